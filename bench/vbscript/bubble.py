# Bubble sort of 7,500 numbers (a fixed pseudo-random sequence): list elements
N = 7500


def main():
    a = [0] * N
    seed = 12345
    for i in range(N):
        seed = (seed * 1103 + 12345) % 65536
        a[i] = seed
    for i in range(N - 1):
        for j in range(N - 1 - i):
            if a[j] > a[j + 1]:
                t = a[j]
                a[j] = a[j + 1]
                a[j + 1] = t
    print(a[0], a[N - 1])


main()
