# A loop of 100,000,000 additions
def main():
    s = 0
    for i in range(1, 100000001):
        s = s + i
    print(s)


main()
