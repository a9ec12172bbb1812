#!/usr/bin/python3
"""Reads the game in French through the accessibility tree: the welcome note, the
loan note and the quit question, each answered with its French button.

  language.py PID
"""
import sys

import pyatspi

from atspi_driver import application, descendant, menu_item, press, wait_for, window

NOTE = "ca$hvale"


def note_text(app):
    box = window(app, NOTE)
    if box is None:
        return None
    labels = []

    def collect(node, depth=6):
        for child in node:
            if child is None or depth == 0:
                continue
            if child.getRole() == pyatspi.ROLE_LABEL and child.name:
                labels.append(child.name)
            collect(child, depth - 1)

    collect(box)
    return "\n".join(labels) or None


def read_and_answer(app, expected, button):
    text = wait_for(f"a note saying {expected!r}", lambda: (lambda t: t if t and expected in t else None)(note_text(app)))
    print(f"read: {text.splitlines()[0].strip()!r}")
    found = wait_for(f'"{button}" on the note', lambda: descendant(window(app, NOTE), pyatspi.ROLE_PUSH_BUTTON, button))
    press(found)
    wait_for("the note to close", lambda: window(app, NOTE) is None)


def main(pid):
    app = wait_for("the program on the accessibility bus", lambda: application(pid))
    wait_for("the board", lambda: window(app, "Ca$hvale"))
    read_and_answer(app, "Bienvenue dans Ca$hvale", "OK")
    board = window(app, "Ca$hvale")
    wait_for('the board\'s "Société" header', lambda: descendant(board, pyatspi.ROLE_LABEL, "Société"))
    press(wait_for('the menu item "Emprunter"', lambda: menu_item(app, "Emprunter")))
    read_and_answer(app, "la banque ne vous prête que 1000\u00a0$", "OK")
    press(wait_for('the menu item "Quitter la partie"', lambda: menu_item(app, "Quitter la partie")))
    read_and_answer(app, "Voulez-vous vraiment quitter\u202f?", "Oui")
    print("welcome note, loan note and quit question read in French")


if __name__ == "__main__":
    main(int(sys.argv[1]))
