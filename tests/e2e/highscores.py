#!/usr/bin/env python3
"""Ends a loaded game, or reads the high-score table of a new start, by keyboard and through the
accessibility tree. Every step waits, with a bound, for the state it needs.

  highscores.py end SAVE over|won      load SAVE, advance its last day; a game over answers No
  highscores.py show RESULT CASH       View, High Scores: the newest row is RESULT, CASH, Loaded; Esc; quit
"""
import subprocess
import sys
import time

import pyatspi

BOUND = 20.0


def waitfor(what, probe):
    deadline = time.monotonic() + BOUND
    while time.monotonic() < deadline:
        try:
            found = probe()
        except Exception:  # the tree changes while windows open and close
            found = None
        if found:
            return found
        time.sleep(0.05)
    sys.exit(f"FAIL: gave up waiting for {what}")


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "20", *names], check=True)


def has_the_keys(title):
    """The window is active for the program and has the X input focus: a window manager hands the
    focus back a moment after a box closes, and a key sent before then goes nowhere."""
    if frame(title, active=True) is None:
        return None
    focus = subprocess.run(["xdotool", "getwindowfocus", "getwindowname"], capture_output=True, text=True)
    return focus.stdout.strip() == title


def shortcut(key, what, probe):
    """Presses a key on the main window once it has the keys, and waits for what it opens; a key
    the window manager still swallowed is pressed again, a few times at most."""
    waitfor("the main window with the keys", lambda: has_the_keys("Ca$hvale"))
    for _ in range(2):
        keys(key)
        deadline = time.monotonic() + 5.0
        while time.monotonic() < deadline:
            try:
                if probe():
                    return waitfor(what, probe)
            except Exception:  # the tree changes while the window comes
                pass
            time.sleep(0.05)
        print(f"note: {key} opened nothing; pressed again")
    keys(key)
    return waitfor(what, probe)


def typed(text):
    subprocess.run(["xdotool", "type", "--delay", "20", text], check=True)


def app():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        child = desktop.getChildAtIndex(i)
        if child is not None and child.name == "cashvale":
            return child
    return None


def find(root, test, depth=0):
    if root is None or depth > 12:
        return None
    if test(root):
        return root
    if root.getRole() == pyatspi.ROLE_TABLE:
        return None  # its cells are read through the table interface
    for i in range(root.childCount):
        found = find(root.getChildAtIndex(i), test, depth + 1)
        if found is not None:
            return found
    return None


def frame(title, active=False):
    for w in app() or []:
        if w is not None and w.name == title and w.getState().contains(pyatspi.STATE_SHOWING):
            if not active or w.getState().contains(pyatspi.STATE_ACTIVE):
                return w
    return None


def text_of(node):
    t = node.queryText()
    return t.getText(0, t.characterCount)


def value(caption):
    node = find(frame("Ca$hvale"), lambda n: n.name == caption and n.getRoleName() in ("entry", "text"))
    return text_of(node) if node is not None else None


def note_with(start):
    w = frame("ca$hvale", active=True)
    return w if w is not None and find(w, lambda n: n.getRoleName() == "label" and start in n.name) else None


def close_note(start):
    waitfor(f"the note {start!r}, active", lambda: note_with(start))
    keys("Return")
    waitfor(f"the note {start!r} closed", lambda: note_with(start) is None)


def focused(node):
    return node.getState().contains(pyatspi.STATE_FOCUSED)


def tab_to(name):
    for _ in range(16):
        node = find(frame("Ca$hvale"), lambda n: n.name == name and n.getRoleName() != "label")
        if node is not None:
            deadline = time.monotonic() + 1.0
            while time.monotonic() < deadline:
                if focused(node):
                    return node
                time.sleep(0.05)
        keys("Tab")
    sys.exit(f"FAIL: Tab never reached {name!r}")


def end(save, how):
    close_note("Welcome to Ca$hvale")
    shortcut("ctrl+l", "the load window active", lambda: frame("Load", active=True))
    keys("ctrl+a")
    typed(save)
    keys("Return")
    waitfor("the load window hidden", lambda: frame("Load") is None)
    waitfor("the last day loaded", lambda: value("Days Left") == "1")
    waitfor("the main window active after loading", lambda: frame("Ca$hvale", active=True))
    tab_to("Next day")
    keys("space")
    if how == "over":
        waitfor("the game-over question", lambda: note_with("Sorry you have not met your objective."))
        keys("n")
    else:
        close_note("Congratualtions you have beaten this version")
    print(f"ok the loaded game ended ({how})")


def show(result, cash):
    close_note("Welcome to Ca$hvale")
    shortcut("alt+v", "the View menu", lambda: find(app(), lambda n: n.getRoleName() == "menu item"
                                                     and n.name == "High Scores"
                                                     and n.getState().contains(pyatspi.STATE_SHOWING)))
    keys("h")
    window = waitfor("the High Scores window, active", lambda: frame("High Scores", active=True))
    grid = waitfor("the high-score table", lambda: find(window, lambda n: n.getRole() == pyatspi.ROLE_TABLE))
    table = grid.queryTable()
    columns = [table.getColumnDescription(c) for c in range(table.nColumns)]
    rows = [[table.getAccessibleAt(r, c).name for c in range(table.nColumns)] for r in range(table.nRows)]
    print("columns", columns)
    for row in rows:
        print("row", row)
    if columns != ["Rank", "Name", "Result", "Cash", "Days", "Date", "Game"]:
        sys.exit(f"FAIL: the columns read {columns}")
    if [row[0] for row in rows] != [str(r + 1) for r in range(len(rows))]:
        sys.exit("FAIL: the rows do not read in rank order")
    newest = [r for r in range(table.nRows) if table.getAccessibleAt(r, 0).description == "the newest game"]
    if len(newest) != 1:
        sys.exit(f"FAIL: {len(newest)} rows read as the newest")
    row = rows[newest[0]]
    if row[2:4] != [result, cash] or row[6] != "Loaded" or not row[1]:
        sys.exit(f"FAIL: the newest row reads {row}, not {result}, {cash}, Loaded")
    if grid.description != f"The newest game is in row {newest[0] + 1}.":
        sys.exit(f"FAIL: the table's description reads {grid.description!r}")
    print("ok the newest entry:", row)
    keys("Escape")
    waitfor("the High Scores window hidden", lambda: frame("High Scores") is None)
    shortcut("ctrl+x", "the quit question", lambda: note_with("Are you sure you want to quit?"))
    keys("Return")


waitfor("the program on the accessibility bus", app)
if sys.argv[1] == "end":
    end(sys.argv[2], sys.argv[3])
else:
    show(sys.argv[2], sys.argv[3])
