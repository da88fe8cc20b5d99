# A 1 MB string built by 100,000 concatenations
def main():
    s = ""
    for i in range(1, 100001):
        s = s + "0123456789"
    print(len(s))


main()
