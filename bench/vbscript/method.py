# 14,000,000 method calls on a class instance, 4,000,000 reads and writes of an attribute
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
    for i in range(1, 14000001):
        c.add(i)
    for i in range(1, 4000001):
        c.calls = c.calls + 1
    print(c.value, c.calls)


main()
