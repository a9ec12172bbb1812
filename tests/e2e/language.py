#!/usr/bin/python3
"""Reads the game in French through the accessibility tree: the welcome note, the
loan note and the quit question, each answered with its French button.

  language.py PID
"""
import sys

import pyatspi

from driver import MAIN, NOTE, answer, application, find_all, follow, menu_item, named, press, wait, window

LIMIT = 30.0  # seconds any one state may take to come


def note_text():
    box = window(NOTE)
    if box is None:
        return None
    labels = [n.name for n in find_all(box, lambda n: n.getRole() == pyatspi.ROLE_LABEL and n.name)]
    return "\n".join(labels) or None


def read_and_answer(expected, button):
    text = wait(f"a note saying {expected!r}", lambda: (lambda t: t if t and expected in t else None)(note_text()), LIMIT)
    print(f"read: {text.splitlines()[0].strip()!r}")
    answer(NOTE, button, LIMIT)


def main(pid):
    follow(pid=pid)
    wait("the program on the accessibility bus", application, LIMIT)
    wait("the board", lambda: window(MAIN), LIMIT)
    read_and_answer("Bienvenue dans Ca$hvale", "OK")
    wait('the board\'s "Société" header', lambda: named(window(MAIN), pyatspi.ROLE_LABEL, "Société"), LIMIT)
    press(wait('the menu item "Emprunter"', lambda: menu_item("Emprunter"), LIMIT))
    read_and_answer("la banque ne peut vous prêter que 1000\u00a0$", "OK")
    press(wait('the menu item "Quitter le jeu"', lambda: menu_item("Quitter le jeu"), LIMIT))
    read_and_answer("Voulez-vous vraiment quitter\u202f?", "Oui")
    print("welcome note, loan note and quit question read in French")


if __name__ == "__main__":
    main(int(sys.argv[1]))
