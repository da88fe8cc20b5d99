# Recursive Fibonacci of 36: function calls
def fib(n):
    if n < 2:
        return n
    return fib(n - 1) + fib(n - 2)


def main():
    print(fib(36))


main()
