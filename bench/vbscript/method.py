# 1,000,000 method calls on a class instance
class Counter:
    def __init__(self):
        self.total = 0

    def add(self, n):
        self.total = self.total + n

    def value(self):
        return self.total


def main():
    c = Counter()
    for i in range(1, 1000001):
        c.add(i)
    print(c.value())


main()
