#!/usr/bin/env python3
"""Writes a saved game on its last day: no cash, no shares, the opening prices, objective 1.
The next day ends the period, and the game asks whether to play again. CASH and OBJECTIVE
give the game other cash and another objective: with objective 3 and 50000 or more, the
next day wins it. DAYS gives it that many days left instead of one.

Usage: lastday.py PATH [CASH [OBJECTIVE [DAYS]]]
"""
import sys

import savedfile

if __name__ == "__main__":
    cash, level, days = (sys.argv[2:5] + [None] * 3)[:3]
    savedfile.write(sys.argv[1], savedfile.lastday(cash=cash or "", level=int(level or 1), daysleft=days or "1"))
