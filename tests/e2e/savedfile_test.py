#!/usr/bin/python3
"""The end-to-end tests' saved-file module against files the program itself writes and reads.

Usage: savedfile_test.py CORPUSFOLDER
"""
import os
import sys
import unittest

import savedfile

CORPUS = sys.argv.pop(1) if len(sys.argv) > 1 else None


def corpusfile(name):
    with open(os.path.join(CORPUS, name), "rb") as f:
        return f.read()


class layout(unittest.TestCase):
    def test_a_new_game_is_laid_out_as_the_program_saves_it(self):
        # The program ends its last record with its value; the module fills it out to 128 bytes.
        saved = corpusfile("newgame.sve")
        written = savedfile.layout(savedfile.savedgame())
        self.assertEqual(len(written), 64 * 128)
        self.assertEqual(written[:len(saved)], saved)
        self.assertEqual(written[len(saved):], bytes(len(written) - len(saved)))

    def test_each_field_lands_in_its_record(self):
        game = savedfile.lastday(cash="60000", level=3, daysleft="7")
        game.shares[29], game.prices[0], game.loan = "12", "101", 1
        written = savedfile.layout(game)
        for record, value in ((1, b"\x08\x00\x05\x0060000"), (31, b"\x08\x00\x02\x0012"), (32, b"\x08\x00\x03\x00101"),
                              (62, b"\x08\x00\x01\x007"), (63, b"\x02\x00\x03\x00"), (64, b"\x02\x00\x01\x00")):
            with self.subTest(record=record):
                start = (record - 1) * 128
                self.assertEqual(written[start:start + len(value)], value)
        self.assertEqual(savedfile.decode(written), game)


class reading(unittest.TestCase):
    def test_saved_games_read_back_field_by_field(self):
        cases = (
            ("newgame.sve", "", "0", "42", "100", 1, None),
            ("inplay-fullrecords.sve", "1150", "30", "101", "37", 2, 1),
            ("repaid-blankfill.sve", "", "30", "101", "37", 3, 0),
        )
        for name, cash, shares, price, days, level, loan in cases:
            with self.subTest(name):
                game = savedfile.decode(corpusfile(name))
                self.assertEqual((game.cash, game.shares[0], game.prices[0], game.daysleft, game.level, game.loan),
                                 (cash, shares, price, days, level, loan))

    def test_a_file_that_holds_no_whole_game_is_unreadable(self):
        saved = corpusfile("newgame.sve")
        overlong = bytearray(saved)
        overlong[2:4] = (125).to_bytes(2, "little")  # the cash text would run past its record
        for name, data in (("cut before the loan flag", saved[:-2]), ("cut inside a value", saved[:130]),
                           ("a text longer than its record", bytes(overlong)),
                           ("empty", b""), ("short.sve", corpusfile("short.sve")),
                           ("unknowntype.sve", corpusfile("unknowntype.sve"))):
            with self.subTest(name):
                with self.assertRaises(savedfile.unreadable):
                    savedfile.decode(data)


if __name__ == "__main__":
    unittest.main()
