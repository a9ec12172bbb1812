#!/usr/bin/python3
"""Drives a running Qt program through the accessibility tree, where no keyboard or
pointer can be sent (a headless Wayland compositor). Every step waits, with a bound,
for the state it needs.

  atspi_driver.py game PID       the welcome note, Save and Load windows, Exit Game and Yes
  atspi_driver.py window PID T   a window titled T appears with something inside it
"""
import subprocess
import sys
import time

import pyatspi

BOUND = 30.0  # seconds any one state may take to appear


def wait_for(what, probe, bound=BOUND):
    end = time.monotonic() + bound
    while time.monotonic() < end:
        try:
            found = probe()
        except Exception:  # the tree changes under us while windows open and close
            found = None
        if found:
            return found
        time.sleep(0.1)
    sys.exit(f"gave up waiting for {what}")


def application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def windows(app):
    return [w for w in app if w is not None and w.getState().contains(pyatspi.STATE_SHOWING)]


def window(app, title):
    for w in windows(app):
        if w.name == title:
            return w
    return None


# Lists and tables are not searched: nothing the tests look for is inside them, and
# walking their cells makes Qt complain on the program's output.
LEAVES = (pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_LIST_BOX)


def descendant(node, role, name, depth=8):
    if depth == 0 or node is None:
        return None
    for child in node:
        if child is None:
            continue
        if child.getRole() == role and child.name == name:
            return child
        if child.getRole() in LEAVES:
            continue
        found = descendant(child, role, name, depth - 1)
        if found:
            return found
    return None


def press(node):
    # A press that opens a modal box only answers once the box closes, so it is
    # sent from a child process that is left to finish on its own.
    path = []
    while node.getIndexInParent() >= 0 and node.getRole() != pyatspi.ROLE_APPLICATION:
        path.insert(0, node.getIndexInParent())
        node = node.parent
    subprocess.Popen([sys.executable, __file__, "press", str(node.get_process_id())] + [str(i) for i in path])


def press_path(pid, path):
    node = application(pid)
    for index in path:
        node = node[index]
    action = node.queryAction()
    action.doAction(0)


def note_button(app, title, button):
    w = window(app, title)
    return descendant(w, pyatspi.ROLE_PUSH_BUTTON, button) if w else None


def answer(app, title, button):
    found = wait_for(f'"{button}" on the box "{title}"', lambda: note_button(app, title, button))
    press(found)
    wait_for(f'the box "{title}" to close', lambda: window(app, title) is None)


def menu_item(app, name):
    board = window(app, "Ca$hvale")
    return descendant(board, pyatspi.ROLE_MENU_ITEM, name) if board else None


def game(pid):
    app = wait_for("the program on the accessibility bus", lambda: application(pid))
    wait_for("the board", lambda: window(app, "Ca$hvale"))
    answer(app, "ca$hvale", "OK")
    print("welcome note seen and dismissed")
    board = window(app, "Ca$hvale")
    for name in ("Symbol", "Company Name"):
        wait_for(f'the board\'s "{name}" header', lambda: descendant(board, pyatspi.ROLE_LABEL, name))
    print("board seen")
    for item, title in (("Save Game", "Save"), ("Load Game", "Load")):
        press(wait_for(f'the menu item "{item}"', lambda: menu_item(app, item)))
        answer(app, title, "Cancel")
        print(f"{title} window opened and cancelled")
    press(wait_for('the menu item "Exit Game"', lambda: menu_item(app, "Exit Game")))
    answer(app, "ca$hvale", "Yes")
    print("quit question answered Yes")


def shown(pid, title):
    app = wait_for("the program on the accessibility bus", lambda: application(pid))
    w = wait_for(f'the window "{title}"', lambda: window(app, title))
    wait_for(f'something inside "{title}"', lambda: w.childCount > 0)
    print(f'window "{title}" seen')


if __name__ == "__main__":
    mode, pid = sys.argv[1], int(sys.argv[2])
    if mode == "game":
        game(pid)
    elif mode == "window":
        shown(pid, sys.argv[3])
    elif mode == "press":
        press_path(pid, [int(i) for i in sys.argv[3:]])
    else:
        sys.exit(f"unknown mode {mode}")
