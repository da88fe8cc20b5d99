# A 200,000-entry dict: fill, then look every key up
def main():
    d = {}
    for i in range(1, 200001):
        d["k" + str(i)] = i
    s = 0
    for i in range(1, 200001):
        s = s + d["k" + str(i)]
    print(len(d), s)


main()
