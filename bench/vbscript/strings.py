# String functions over a 3,000,000-character string: indexing, find, replace, split, join,
# upper, lower, len
def main():
    s = ""
    for i in range(1, 300001):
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
    # the whole string through replace, split, join, upper and lower, 15 times each
    for i in range(15):
        r = s.replace("cd", "XYZ")
        parts = r.split(" ")
        j = "-".join(parts)
        u = j.upper()
        l = u.lower()
        n = n + len(l)
    print(len(s), n, len(r), len(parts), len(l))


main()
