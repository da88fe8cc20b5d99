# A loop of 10,000,000 additions
def main():
    s = 0
    for i in range(1, 10000001):
        s = s + i
    print(s)


main()
