#!/usr/bin/python3
"""Drives a running Qt program through the accessibility tree, where no keyboard or
pointer can be sent (a headless Wayland compositor): each control is pressed by its
own action. Every step waits, with a bound, for the state it needs.

  atspi_driver.py game PID       the welcome note, Save and Load windows, the worth window, How to Play,
                                 the high scores with their statistics cleared (Yes), Exit Game and Yes
  atspi_driver.py window PID T   a window titled T appears with something inside it
"""
import sys

import pyatspi

from driver import (MAIN, NOTE, TEXT_ROLES, answer, application, find, find_all, follow, menu_item, named, press,
                    text_of, wait, window)

LIMIT = 30.0  # seconds any one state may take to appear on the compositor


def game(pid):
    follow(pid=pid)
    wait("the program on the accessibility bus", application, LIMIT)
    wait("the board", lambda: window(MAIN), LIMIT)
    answer(NOTE, "OK", LIMIT)
    print("welcome note seen and dismissed")
    for name in ("Symbol", "Company Name"):
        wait(f'the board\'s "{name}" header', lambda: named(window(MAIN), pyatspi.ROLE_LABEL, name), LIMIT)
    print("board seen")
    for item, title in (("Save Game", "Save"), ("Load Game", "Load")):
        press(wait(f'the menu item "{item}"', lambda: menu_item(item), LIMIT))
        answer(title, "Cancel", LIMIT)
        print(f"{title} window opened and cancelled")
    # The worth window stays open: Exit Game ends the program with it.
    press(wait('the menu item "Worth"', lambda: menu_item("Worth"), LIMIT))
    worth = wait('the window "Your Worth"', lambda: window("Your Worth"), LIMIT)
    chart = wait("its chart", lambda: find(worth, lambda n: n.name == "Worth chart"), LIMIT)
    if not chart.description.startswith("Your worth, 1 day from day 1: 0"):
        sys.exit(f"FAIL: the worth chart reads {chart.description!r}")
    print("worth window opened:", chart.description)
    press(wait('the menu item "How to Play"', lambda: menu_item("How to Play"), LIMIT))
    roles = (pyatspi.ROLE_HEADING, pyatspi.ROLE_PARAGRAPH)
    pieces = wait("How to Play's headings and paragraphs",
                  lambda: list(find_all(window("How to Play"), lambda n: n.getRole() in roles)), LIMIT)
    if pieces[0].getRole() != pyatspi.ROLE_HEADING or pieces[0].name != "What the game is":
        sys.exit(f"FAIL: How to Play begins with {pieces[0].getRoleName()} {pieces[0].name!r}")
    headings = sum(n.getRole() == pyatspi.ROLE_HEADING for n in pieces)
    answer("How to Play", "Close", LIMIT)
    print(f"How to Play read as {headings} headings over {len(pieces) - headings} paragraphs, and closed")
    scores(3)
    press(wait('the menu item "Exit Game"', lambda: menu_item("Exit Game"), LIMIT))
    answer(NOTE, "Yes", LIMIT)
    print("quit question answered Yes")


def scores(played):
    """View, High Scores: the statistics read `played` games with their caption; Clear Statistics and
    Yes set them to none; Close."""
    press(wait('the menu item "High Scores"', lambda: menu_item("High Scores"), LIMIT))
    w = wait('the window "High Scores"', lambda: window("High Scores"), LIMIT)

    def games():
        node = find(w, lambda n: n.name == "Games played" and n.getRole() in TEXT_ROLES)
        return text_of(node) if node is not None else None

    wait(f"the statistics to read {played} games played", lambda: games() == str(played), LIMIT)
    print(f"statistics seen: {played} games played")
    press(wait('the "Clear Statistics" button', lambda: named(w, pyatspi.ROLE_PUSH_BUTTON, "Clear Statistics"),
               LIMIT))
    answer(NOTE, "Yes", LIMIT)
    wait("the statistics to read no games", lambda: games() == "0", LIMIT)
    print("statistics cleared")
    press(wait('the "Close" button', lambda: named(w, pyatspi.ROLE_PUSH_BUTTON, "Close"), LIMIT))
    wait('the window "High Scores" to close', lambda: window("High Scores") is None, LIMIT)


def shown(pid, title):
    follow(pid=pid)
    wait("the program on the accessibility bus", application, LIMIT)
    w = wait(f'the window "{title}"', lambda: window(title), LIMIT)
    wait(f'something inside "{title}"', lambda: w.childCount > 0, LIMIT)
    print(f'window "{title}" seen')


if __name__ == "__main__":
    mode, pid = sys.argv[1], int(sys.argv[2])
    if mode == "game":
        game(pid)
    elif mode == "window":
        shown(pid, sys.argv[3])
    else:
        sys.exit(f"unknown mode {mode}")
