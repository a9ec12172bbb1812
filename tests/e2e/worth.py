#!/usr/bin/env python3
"""Plays a loaded game's last day by keyboard, then opens View, Worth by its menu keys and reads the
window through the accessibility tree: in front with the keys, whole on the screen, saying that the
game was loaded, and its table listing the two days with the objective reached. Every step waits,
with a bound, for the state it needs.

  worth.py LANGUAGE SAVE       SAVE is a game on the last day of objective 1, with 2500 in cash
"""
import sys

import pyatspi

from driver import (MAIN, application, close_note, expect_whole_on_screen, find, focused, focused_name, has_the_keys, keys,
                    note_with, open_menu_item, shortcut, typed, value, wait, wait_on_top_with_keys, window)

# What the player presses and reads, in each language the test plays in.
WORDS = {
    "en": {
        "welcome": "Welcome to Ca$hvale", "load": "Load", "daysleft": "Days Left", "promoted": "met objective #1",
        "view": "alt+v", "item": "Worth", "mnemonic": "w", "title": "Your Worth", "chart": "Worth chart",
        "loaded": "Loaded on day 100: a saved game keeps no earlier days.",
        "columns": ["Day", "Worth", "Objective"], "reached": "Objective 1 reached", "table": "Worth table",
        "quit": "Are you sure you want to quit?",
        "reads": "Your worth, 2 days from day 100: 2500, 2500; now 2500; objective 1 reached on day 101",
    },
    "de": {
        "welcome": "Willkommen bei Ca$hvale", "load": "Laden", "daysleft": "Tage übrig", "promoted": "Ziel Nr.\u00a01 erreicht",
        "view": "alt+a", "item": "Vermögen", "mnemonic": "v", "title": "Dein Vermögen", "chart": "Vermögensdiagramm",
        "loaded": "An Tag 100 geladen: Ein Spielstand enthält keine früheren Tage.",
        "columns": ["Tag", "Vermögen", "Ziel"], "reached": "Ziel 1 erreicht", "table": "Vermögenstabelle",
        "quit": "Willst du das Spiel wirklich beenden?",
        "reads": "Dein Vermögen, 2 Tage ab Tag 100: 2500, 2500; jetzt 2500; Ziel 1 an Tag 101 erreicht",
    },
}


def presses(key, what, probe):
    """Presses a key on the main window once it has the keys, and waits for what it opens; a key
    the window manager still swallowed is pressed again, a few times at most."""
    wait("the main window with the keys", lambda: has_the_keys(MAIN))
    return shortcut(key, what, probe, retries=2, retry_limit=5.0)


def main(language, save):
    words = WORDS[language]
    wait("the program on the accessibility bus", application)
    close_note(words["welcome"])
    presses("ctrl+l", "the load window active", lambda: window(words["load"], active=True))
    keys("ctrl+a")
    typed(save)
    keys("Return")
    wait("the load window hidden", lambda: window(words["load"]) is None)
    wait("the last day loaded", lambda: value(words["daysleft"]) == "1")
    presses("ctrl+d", "the first objective met", lambda: note_with(words["promoted"]))
    close_note(words["promoted"])

    title = words["title"]
    presses(words["view"], "the View menu", lambda: open_menu_item(words["item"]))
    keys(words["mnemonic"])
    wait_on_top_with_keys(title, "the worth window opened by its menu keys")
    left, top, width, height = expect_whole_on_screen(title)
    print(f"ok the worth window is whole on the screen at {width}x{height}+{left}+{top}")
    worth = window(title)
    chart = wait("the worth chart", lambda: find(worth, lambda n: n.name == words["chart"]))
    wait("the chart with the keys", lambda: focused(chart), seen=focused_name)
    if chart.description != words["reads"]:
        sys.exit(f"FAIL: the chart reads {chart.description!r}")
    print("ok the chart has the keys; it reads:", chart.description)
    note = find(worth, lambda n: n.getRole() == pyatspi.ROLE_LABEL and n.name == words["loaded"])
    if note is None or not note.getState().contains(pyatspi.STATE_SHOWING):
        sys.exit(f"FAIL: no line {words['loaded']!r} in the worth window")
    if not worth.description.startswith(words["loaded"]):
        sys.exit(f"FAIL: the window's description reads {worth.description!r}")
    print("ok the window says:", note.name)

    keys("alt+t")
    grid = wait("the worth table on screen", lambda: find(worth, lambda n: n.getRole() == pyatspi.ROLE_TABLE
                                                          and n.getState().contains(pyatspi.STATE_SHOWING)))
    if grid.name != words["table"]:
        sys.exit(f"FAIL: the table is called {grid.name!r}")
    table = grid.queryTable()
    columns = [table.getColumnDescription(c) for c in range(table.nColumns)]
    rows = [[table.getAccessibleAt(r, c).name for c in range(table.nColumns)] for r in range(table.nRows)]
    print("columns", columns)
    for row in rows:
        print("row", row)
    if columns != words["columns"]:
        sys.exit(f"FAIL: the columns read {columns}")
    if rows != [["100", "2500", ""], ["101", "2500", words["reached"]]]:
        sys.exit(f"FAIL: the rows read {rows}")
    print("ok the table reads the two days and the objective reached")

    keys("Escape")
    wait("the worth window closed", lambda: window(title) is None)
    presses("ctrl+x", "the quit question", lambda: note_with(words["quit"]))
    keys("Return")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
