# A loop of 30,000,000 additions
def main():
    s = 0
    for i in range(1, 30000001):
        s = s + i
    print(s)


main()
