#!/usr/bin/python3
"""A saved game as the program lays it out: 64 records of 128 bytes, each opening with a tagged
value (a little-endian type code, then its data). Record 1 holds the cash, 2 to 31 each row's
holding, 32 to 61 each row's price, 62 the days left, 63 the objective and 64 the loan flag.
Numbers the program keeps as texts stay texts here, written and read as they stand.

  savedfile.py PATH FIELD...   prints the fields of a saved game on one line, blank-separated:
                               cash, daysleft, level, loan, shares:ROW or prices:ROW
"""
import dataclasses
import struct
import sys

RECORD = 128
RECORDS = 64
ROWS = 30
CASH, DAYS, LEVEL, LOAN = 1, 62, 63, 64
EMPTY, INTEGER, TEXT = 0, 2, 8

# The prices of a new game, row by row.
OPENING = [42, 79, 82, 47, 53, 58, 87, 58, 83, 56, 62, 65, 70, 70, 68, 66, 97, 56, 59, 47, 94, 93, 118, 40, 71, 45,
           73, 49, 79, 35]


def sharesrecord(row):
    return row + 1


def pricerecord(row):
    return row + 31


@dataclasses.dataclass
class savedgame:
    """The fields a saved game keeps; by default those of a new game with no loan taken."""
    cash: str = ""  # blank
    shares: list = dataclasses.field(default_factory=lambda: ["0"] * ROWS)
    prices: list = dataclasses.field(default_factory=lambda: [str(p) for p in OPENING])
    daysleft: str = "100"
    level: int = 1
    loan: int = None  # unset


def lastday(cash="", level=1, daysleft="1"):
    """A new game's holdings and prices on its last day: the next day ends the period."""
    return savedgame(cash=cash, level=level, daysleft=daysleft)


def text(value):
    value = str(value).encode("latin-1")
    return struct.pack("<HH", TEXT, len(value)) + value


def integer(value):
    return struct.pack("<Hh", INTEGER, value) if value is not None else struct.pack("<H", EMPTY)


def layout(game):
    """The file's bytes, every record filled out to its full length."""
    values = [text(game.cash)] + [text(s) for s in game.shares] + [text(p) for p in game.prices]
    values += [text(game.daysleft), integer(game.level), integer(game.loan)]
    assert len(values) == RECORDS
    return b"".join(v.ljust(RECORD, b"\0") for v in values)


def write(path, game):
    with open(path, "wb") as f:
        f.write(layout(game))


class unreadable(Exception):
    """The bytes do not hold a whole saved game: cut short, or a value of an unknown type."""


def value(data, record):
    start = (record - 1) * RECORD
    head = data[start:start + RECORD]
    if len(head) < 2:
        raise unreadable(f"the file ends before record {record}")
    code, = struct.unpack_from("<H", head)
    if code == EMPTY:
        return None
    if len(head) < 4:
        raise unreadable(f"record {record} is cut off")
    if code == INTEGER:
        return struct.unpack_from("<h", head, 2)[0]
    if code != TEXT:
        raise unreadable(f"record {record} has the type code {code}")
    length, = struct.unpack_from("<H", head, 2)
    if 4 + length > len(head):
        raise unreadable(f"record {record} is cut off")
    return head[4:4 + length].decode("latin-1")


def decode(data):
    """The saved game in the bytes; raises unreadable where they do not hold one."""
    values = {record: value(data, record) for record in range(1, RECORDS + 1)}
    return savedgame(cash=values[CASH], shares=[values[sharesrecord(r)] for r in range(1, ROWS + 1)],
                     prices=[values[pricerecord(r)] for r in range(1, ROWS + 1)], daysleft=values[DAYS],
                     level=values[LEVEL], loan=values[LOAN])


def read(path):
    with open(path, "rb") as f:
        return decode(f.read())


def field(game, name):
    """A field by the name the command line gives it: cash, or shares:3 for row 3's holding."""
    if ":" in name:
        column, row = name.split(":")
        return getattr(game, column)[int(row) - 1]
    return getattr(game, name)


if __name__ == "__main__":
    try:
        game = read(sys.argv[1])
    except (OSError, unreadable) as error:
        sys.exit(f"{sys.argv[1]}: {error}")
    print(*("" if v is None else v for v in (field(game, name) for name in sys.argv[2:])))
