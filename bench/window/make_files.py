#!/usr/bin/env python3
"""Writes the benchmark's files: markup lines (CR LF) and minified one-line pages of markup drawn
at random, with a marker in the middle that the benchmark finds to type there.

usage: bench/window/make_files.py DIR   (writes lines-100mb.htm, line-5mb.htm, line-20mb.htm)
"""
import os
import random
import sys

TAGS = ["div", "span", "a", "p", "li", "td", "b", "i", "em", "section"]
WORDS = ["lorem", "ipsum", "dolor", "sit", "amet", "page", "menu", "item", "link", "42", "2026"]


def piece(rnd):
    tag = rnd.choice(TAGS)
    words = " ".join(rnd.choice(WORDS) for _ in range(rnd.randint(1, 6)))
    return f'<{tag} class="c{rnd.randint(0, 999)}" id="i{rnd.randint(0, 99999)}">{words}</{tag}>'


def one_line(size, rnd):
    parts, n = [], 0
    while n < size:
        p = piece(rnd)
        parts.append(p)
        n += len(p)
    text = "".join(parts)[:size]
    mid = len(text) // 2
    return (text[:mid] + "@MIDDLE@" + text[mid + 8:]).encode()


def lines(size, rnd):
    out, n = [], 0
    while n < size:
        line = ("  " * rnd.randint(0, 6) + piece(rnd) + "\r\n").encode()
        out.append(line)
        n += len(line)
    return b"".join(out)[:size]


def main():
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    rnd = random.Random(7)
    for name, data in (("line-5mb.htm", lambda: one_line(5 << 20, rnd)),
                       ("line-20mb.htm", lambda: one_line(20 << 20, rnd)),
                       ("lines-100mb.htm", lambda: lines(100 << 20, rnd))):
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data())


if __name__ == "__main__":
    main()
