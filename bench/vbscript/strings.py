# String functions over a 200,000-character string: slicing, find, replace, split, upper
def main():
    s = ""
    for i in range(1, 20001):
        s += "ab cd efg "
    # s[i]: every character, counting the spaces
    n = 0
    for i in range(len(s)):
        if s[i] == " ":
            n = n + 1
    # find: every "efg", one after the other
    p = s.find("efg")
    while p >= 0:
        n = n + 1
        p = s.find("efg", p + 3)
    # replace, split and upper of the whole string, 20 times each
    for i in range(20):
        r = s.replace("cd", "XYZ")
        parts = s.split(" ")
        u = s.upper()
    print(len(s), n, len(r), len(parts), len(u))


main()
