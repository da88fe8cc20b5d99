# A 100,000-row HTML table built the way pages are written: s += ... + ...
def main():
    s = "<table>" + "\r\n"
    for i in range(1, 100001):
        s += "<tr><td>" + str(i) + "</td></tr>" + "\r\n"
    s += "</table>" + "\r\n"
    print(len(s))


main()
