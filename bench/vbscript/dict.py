# A 1,500,000-entry dict: fill, then look every key up and check it is there
def main():
    d = {}
    for i in range(1, 1500001):
        d["k" + str(i)] = i
    s = 0
    for i in range(1, 1500001):
        k = "k" + str(i)
        if k in d:
            s = s + d[k]
    print(len(d), s)


main()
