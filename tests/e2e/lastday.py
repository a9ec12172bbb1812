#!/usr/bin/env python3
"""Writes a saved game on its last day: no cash, no shares, the opening prices, objective 1.
The next day ends the period, and the game asks whether to play again. CASH and OBJECTIVE
give the game other cash and another objective: with objective 3 and 50000 or more, the
next day wins it. DAYS gives it that many days left instead of one.

Usage: lastday.py PATH [CASH [OBJECTIVE [DAYS]]]
"""
import struct
import sys

OPENING = [42, 79, 82, 47, 53, 58, 87, 58, 83, 56, 62, 65, 70, 70, 68, 66, 97, 56, 59, 47, 94, 93, 118, 40, 71, 45,
           73, 49, 79, 35]


def write(path, cash="", objective=1, days="1"):
    def text(t):
        return struct.pack("<HH", 8, len(t)) + t.encode()

    records = [text(cash)] + [text("0")] * 30 + [text(str(p)) for p in OPENING]
    records += [text(days), struct.pack("<Hh", 2, objective), struct.pack("<H", 0)]
    with open(path, "wb") as f:
        for r in records:
            f.write(r.ljust(128, b"\0"))


if __name__ == "__main__":
    write(sys.argv[1], *sys.argv[2:3], *[int(a) for a in sys.argv[3:4]], *sys.argv[4:5])
