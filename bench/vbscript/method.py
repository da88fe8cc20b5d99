# 21,000,000 method calls on a class instance, 6,000,000 reads and writes of an attribute
class Counter:
    def __init__(self):
        self.total = 0
        self.calls = 0

    def add(self, n):
        self.total = self.total + n

    @property
    def value(self):
        return self.total


def main():
    c = Counter()
    for i in range(1, 21000001):
        c.add(i)
    for i in range(1, 6000001):
        c.calls = c.calls + 1
    print(c.value, c.calls)


main()
