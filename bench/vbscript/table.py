# A 300,000-row HTML table built the way pages are written, s += ... + ..., eleven times
def table(rows):
    s = "<table>" + "\r\n"
    for i in range(1, rows + 1):
        s += "<tr><td>" + str(i) + "</td><td>row " + str(i) + "</td></tr>" + "\r\n"
    return s + "</table>" + "\r\n"


def main():
    n = 0
    for k in range(11):
        n = n + len(table(300000))
    print(n)


main()
