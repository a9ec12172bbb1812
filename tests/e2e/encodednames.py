#!/usr/bin/env python3
"""Loads and saves a game whose file name is not UTF-8, beside a twin that looks alike once decoded,
as a player does: the file is picked by a click on the name the list shows, and a click on Load or
Save loads or saves it. Every step waits, with a bound, for the state it needs.

  encodednames.py SHOWN CASH   SHOWN: the listed name to pick (its marks included); CASH: its cash
"""
import subprocess
import sys

import pyatspi
from gi.repository import GLib

from driver import (MAIN, application, close_note, find, focused, has_the_keys, keys, named, note_with, shortcut, text_of,
                    value, wait, window)


def cells(files):
    return [files.getChildAtIndex(i) for i in range(files.childCount)]


def whole_on_screen(w):
    width, height = (int(n) for n in subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True,
                                                   text=True, check=True).stdout.split())
    x, y, w_, h = w.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return x >= 0 and y >= 0 and x + w_ <= width and y + h <= height


def click(node):
    """A click in the middle of what the node shows, where the player sees it."""
    x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", "--sync", str(x + w // 2), str(y + h // 2), "click", "1"], check=True)


def pick_and_act(title, shortcut_key, shown, listed):
    wait("the main window with the keys", lambda: has_the_keys(MAIN))
    shown_window = shortcut(shortcut_key, f"the {title} window active", lambda: window(title, active=True),
                            retries=2, retry_limit=5.0)
    wait(f"the {title} window with the keys", lambda: has_the_keys(title))
    if not whole_on_screen(shown_window):
        sys.exit(f"FAIL: the {title} window is not whole on the screen")
    namebox = wait("the name box", lambda: find(shown_window, lambda n: n.getRole() == pyatspi.ROLE_TEXT))
    wait("the name box with the keys", lambda: focused(namebox))
    # The list is found afresh on each look: Qt may replace its accessible while the folder is read.
    def file_names():
        files = find(shown_window, lambda n: n.getRole() == pyatspi.ROLE_LIST)
        try:
            return [c.name for c in cells(files)] if files is not None else None
        except GLib.GError:
            return None

    names = wait(f"the files {listed} listed", lambda: sorted(file_names() or []) == sorted(listed) and file_names(),
                 seen=file_names)
    print(f"ok the {title} window reads the files {names}")
    files = find(shown_window, lambda n: n.getRole() == pyatspi.ROLE_LIST)
    click(next(c for c in cells(files) if c.name == shown))
    wait(f"the name box showing {shown}", lambda: text_of(namebox) == shown, seen=lambda: text_of(namebox))
    click(wait(f"the {title} button", lambda: named(shown_window, pyatspi.ROLE_PUSH_BUTTON, title)))
    wait(f"the {title} window hidden", lambda: window(title) is None, seen=shown_windows)


def shown_windows():
    return [w.name for w in application() or [] if w is not None and w.getState().contains(pyatspi.STATE_SHOWING)]


def main(shown, cash, twin):
    wait("the program on the accessibility bus", application)
    close_note("Welcome to Ca$hvale")
    pick_and_act("Load", "ctrl+l", shown, [shown, twin])
    wait(f"the cash of the picked file, {cash}", lambda: value("CASH") == cash, seen=lambda: value("CASH"))
    print(f"ok {shown} loaded: cash {cash}")
    pick_and_act("Save", "ctrl+s", shown, [shown, twin])
    print(f"ok {shown} saved")
    wait("the main window with the keys", lambda: has_the_keys(MAIN))
    shortcut("ctrl+x", "the quit question", lambda: note_with("Are you sure you want to quit?"), retries=2,
             retry_limit=5.0)
    keys("Return")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], sys.argv[3])
