#!/usr/bin/env python3
"""Plays a short game by keyboard alone, then plays again from a saved last day, and reads the
board back through the accessibility tree.

Usage: keyboardplay.py SAVEFOLDER [SCREENREADERLOG]
Keys go in with xdotool to whichever window has the focus, as a player's would:
a key that goes nowhere (no window focused) shows as a step whose state never comes.
With SCREENREADERLOG, Orca's debug log, each step also waits for what Orca says.
"""
import os
import re
import subprocess
import sys
import time

import pyatspi

import savedfile

BOUND = 20.0  # seconds any one state may take to come
SCREENREADERLOG = sys.argv[2] if len(sys.argv) > 2 else None
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?= voice=| ?\{)", re.S)


def keys(*names):
    orca_idle()
    subprocess.run(["xdotool", "key", "--delay", "20", *names], check=True)


def typed(text):
    orca_idle()
    subprocess.run(["xdotool", "type", "--delay", "20", text], check=True)


def shortcut(key, what, probe):
    """Presses a shortcut and waits for what it opens. Qt waits only a tenth of a second for a screen
    reader's word on each key; a key answered later reaches the window past its shortcuts. So with Orca
    running, a shortcut that opened nothing is pressed again, a few times at most."""
    tries = 5 if SCREENREADERLOG else 1
    for _ in range(tries - 1):
        keys(key)
        def opened():
            try:
                return bool(probe())
            except Exception:  # the tree changes while the menu or window comes
                return False
        if waitfor_quick(opened, 3.0):
            return waitfor(what, probe)
        print(f"note: {key} opened nothing with Orca running; pressed again")
    keys(key)
    return waitfor(what, probe)


def orca_idle(quiet=0.3):
    """Waits until Orca's log has stood still for `quiet` seconds. Qt asks a screen reader about every key
    and, when the answer is late, delivers the key past the window's shortcuts: a menu key sent while
    Orca still works through the last window's events would be lost."""
    if SCREENREADERLOG is None:
        return
    deadline = time.monotonic() + BOUND
    size, since = -1, time.monotonic()
    while time.monotonic() < deadline:
        now = os.path.getsize(SCREENREADERLOG)
        if now != size:
            size, since = now, time.monotonic()
        elif time.monotonic() - since >= quiet:
            return
        time.sleep(0.05)
    sys.exit("FAIL: Orca never fell quiet")


def waitfor(what, probe):
    """Polls probe() until it gives a true value; fails the test after BOUND seconds."""
    deadline = time.monotonic() + BOUND
    last = None
    while time.monotonic() < deadline:
        try:
            last = probe()
        except Exception as error:  # the tree changes under us while windows come and go
            last = error
        if last and not isinstance(last, Exception):
            return last
        time.sleep(0.05)
    sys.exit(f"FAIL: {what} (last seen: {last!r})")


def utterances():
    """Everything Orca has said so far, each utterance with its blanks and line breaks run together."""
    if SCREENREADERLOG is None:
        return []
    with open(SCREENREADERLOG, encoding="utf-8", errors="replace") as f:
        log = f.read().replace("\r\n", "\n")
    return [" ".join(said.split()) for said in SPOKEN.findall(log)]


def mark():
    """Where the next step's speech starts."""
    return len(utterances())


def says(step, since, *groups):
    """Waits until Orca, after `since`, has said each group of words together in one utterance."""
    if SCREENREADERLOG is None:
        return
    deadline = time.monotonic() + BOUND
    while True:
        said = utterances()[since:]
        missing = [g for g in groups if not any(all(word in u for word in g) for u in said)]
        if not missing:
            print(f"ok {step}: spoken {groups} in {said}")
            return
        if time.monotonic() > deadline:
            sys.exit(f"FAIL: {step}: Orca never said {missing}; it said {said}")
        time.sleep(0.05)


def says_value(step, since, caption, value):
    """Waits until Orca, after `since`, has said the caption and then, next, the whole value."""
    if SCREENREADERLOG is None:
        return
    deadline = time.monotonic() + BOUND
    while True:
        said = utterances()[since:]
        for first, second in zip(said, said[1:]):
            if first.startswith(caption + " ") and second.rstrip(".") == value:
                print(f"ok {step}: spoken {first!r} {second!r}")
                return
        if time.monotonic() > deadline:
            sys.exit(f"FAIL: {step}: Orca never said {caption!r} then {value!r}; it said {said}")
        time.sleep(0.05)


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
    for i in range(root.childCount):
        found = find(root.getChildAtIndex(i), test, depth + 1)
        if found is not None:
            return found
    return None


def text_of(node):
    try:
        t = node.queryText()
        return t.getText(0, t.characterCount)
    except NotImplementedError:
        return None


def frame(title):
    a = app()
    if a is None:
        return None
    for i in range(a.childCount):
        w = a.getChildAtIndex(i)
        if w is not None and w.name == title and w.getState().contains(pyatspi.STATE_SHOWING):
            return w
    return None


def active_frame():
    a = app()
    if a is None:
        return None
    for i in range(a.childCount):
        w = a.getChildAtIndex(i)
        if w is not None and w.getState().contains(pyatspi.STATE_ACTIVE):
            return w
    return None


def status():
    """Cash, stock value and days left as the accessibility tree reads them."""
    main = frame("Ca$hvale")
    values = {}
    for caption in ("CASH", "STOCK VALUE", "Days Left"):
        node = find(main, lambda n, c=caption: n.name == c and n.getRoleName() in ("entry", "text"))
        if node is None:
            return None
        values[caption] = text_of(node)
    return values


def expect_status(step, cash, stock, days):
    want = {"CASH": cash, "STOCK VALUE": stock, "Days Left": days}
    waitfor(f"{step}: status {want}", lambda: status() == want)
    print(f"ok {step}: {want}")


def main_window_active():
    w = active_frame()
    return w is not None and w.name == "Ca$hvale"


def focused_name():
    w = active_frame()
    node = find(w, lambda n: n.getState().contains(pyatspi.STATE_FOCUSED))
    return node.name if node is not None else None


def tab_to(name):
    """Presses Tab until the main window's control of that name has the focus."""
    for _ in range(16):
        node = find(frame("Ca$hvale"), lambda n: n.name == name and n.getRoleName() != "label")
        if node is not None and waitfor_quick(lambda: node.getState().contains(pyatspi.STATE_FOCUSED)):
            return node
        keys("Tab")
    focus = subprocess.run(["xdotool", "getwindowfocus", "getwindowname"], capture_output=True, text=True).stdout
    active = active_frame()
    sys.exit(f"FAIL: Tab never reached {name!r} (X focus on {focus.strip()!r}, "
             f"active {active.name if active else None!r}, focused {focused_name()!r})")


def waitfor_quick(probe, bound=1.0):
    deadline = time.monotonic() + bound
    while time.monotonic() < deadline:
        if probe():
            return True
        time.sleep(0.05)
    return False


def close_note(text_start, since, spoken):
    box = waitfor(f"note with {text_start!r}", lambda: note_with(text_start))
    says(f"note {text_start!r}", since, spoken)
    # Keys go to the box once the window manager has focused it.
    waitfor(f"note with {text_start!r} active", lambda: box.getState().contains(pyatspi.STATE_ACTIVE))
    keys("Return")
    waitfor(f"note {text_start!r} closed", lambda: note_with(text_start) is None)
    return box


def note_with(text_start):
    w = frame("ca$hvale")
    if w is None:
        return None
    label = find(w, lambda n: n.getRoleName() == "label" and text_start in n.name)
    return w if label is not None else None


def savedgame(path):
    """Cash, ALD's holding and the days left of a saved game, once the file holds all of it."""
    try:
        game = savedfile.read(path)
    except (OSError, savedfile.unreadable):
        return None
    return {"cash": game.cash, "ALD shares": game.shares[0], "days left": game.daysleft}


def take_loan(step):
    """A loan of a fresh game by the Bank menu's keys: Alt+B, G, and Enter on the note."""
    shortcut("alt+b", "the Bank menu", lambda: find(app(), lambda n: n.getRoleName() == "menu item"
                                                    and n.name == "Get Loan"
                                                    and n.getState().contains(pyatspi.STATE_SHOWING)))
    since = mark()
    keys("g")
    close_note("authorised for a $1000 loan", since,
               ("Because of your poor credit you can only be authorised for a $1000 loan.",))
    expect_status(step, "1000", "", "100")
    waitfor("the main window active after the note", main_window_active)


def main():
    folder = sys.argv[1]
    waitfor("the program on the accessibility bus", app)

    # The welcome note, over the main window, read whole.
    close_note("Welcome to Ca$hvale", 0,
               ("Welcome to Ca$hvale Version 1.1 Created By: Quorvane You are a ca$hvale investor.",
                "You now need to prove yourslef.", "make $2000 dolars after paying back your loan. You have 100 days."))
    waitfor("the main window active again", main_window_active)
    expect_status("new game", "", "", "100")

    take_loan("loan")

    # Tab to the buy list; the focus arriving buys nothing.
    tab_to("Buy")
    expect_status("Tab to Buy", "1000", "", "100")
    if frame("How Many Shares?") is not None:
        sys.exit("FAIL: the buy dialog opened when the focus arrived")

    # Arrow to row 1 (ALD at 42), buy 5.
    since = mark()
    keys("Down")
    dialog = waitfor("the buy dialog", lambda: frame("How Many Shares?"))
    labels = [dialog.getChildAtIndex(i).name for i in range(dialog.childCount)]
    for shown in ("ALD", "42", "23"):
        if shown not in labels:
            sys.exit(f"FAIL: buy dialog does not read {shown!r}: {labels}")
    waitfor("the quantity box focused", lambda: focused_name() == "How many shares")
    says("the buy dialog", since, ("How many shares of ALD at $42 each do you wish to buy? max. 23",))
    typed("5")
    keys("Return")
    waitfor("the buy dialog closed", lambda: frame("How Many Shares?") is None)
    expect_status("bought 5 ALD", "790", "210", "100")

    # The picture by Tab, then Space for a day.
    waitfor("the main window active after the dialog", main_window_active)
    picture = tab_to("Next day")
    if picture.getRoleName() != "push button":
        sys.exit(f"FAIL: the picture is a {picture.getRoleName()!r}")
    keys("space")
    waitfor("a day gone", lambda: (status() or {}).get("Days Left") == "99")
    after = status()
    print(f"ok next day: {after}")

    # Save by Ctrl+S, a name and Enter.
    save = shortcut("ctrl+s", "the save window", lambda: frame("Save"))
    waitfor("the save window active", lambda: save.getState().contains(pyatspi.STATE_ACTIVE))
    namebox = waitfor("the save window's name box", lambda: find(save, lambda n: n.getRoleName() in ("text", "entry")
                                                                   and text_of(n) == "*.sve"))
    waitfor("the name box focused", lambda: namebox.getState().contains(pyatspi.STATE_FOCUSED))
    keys("ctrl+a")
    typed("kbgame")
    keys("Return")
    path = os.path.join(folder, "kbgame.sve")
    saved = waitfor(f"the saved game (folder holds {os.listdir(folder)})", lambda: savedgame(path))
    want = {"cash": "790", "ALD shares": "5", "days left": "99"}
    if saved != want:
        sys.exit(f"FAIL: saved {saved}, not {want}")
    waitfor("the save window hidden", lambda: frame("Save") is None)
    # The keys work again without a click: Tab moves the focus in the board.
    waitfor("the main window active after saving", main_window_active)
    # Keys reach the board again without a click: Tab on to the cash value, read with its caption.
    print("ok saved", saved)
    # Each status value by Tab, read with its caption.
    for caption in ("CASH", "STOCK VALUE", "Days Left"):
        since = mark()
        value = tab_to(caption)
        if text_of(value) != after[caption] or not value.getState().contains(pyatspi.STATE_READ_ONLY):
            sys.exit(f"FAIL: the focused {caption} value reads {text_of(value)!r}, not {after[caption]!r}")
        says_value(f"Tab to {caption}", since, caption, after[caption])

    # The last day of a saved game, loaded by keys; the next day ends the period and Yes plays again.
    savedfile.write(os.path.join(folder, "last.sve"), savedfile.lastday())
    load = shortcut("ctrl+l", "the load window", lambda: frame("Load"))
    waitfor("the load window active", lambda: load.getState().contains(pyatspi.STATE_ACTIVE))
    keys("ctrl+a")
    typed("last.sve")
    keys("Return")
    waitfor("the load window hidden", lambda: frame("Load") is None)
    waitfor("the last day loaded", lambda: (status() or {}).get("Days Left") == "1")
    waitfor("the main window active after loading", main_window_active)
    tab_to("Next day")
    since = mark()
    keys("space")
    close_note("Sorry you have not met your objective.", since,
               ("Sorry you have not met your objective.", "Do you wish to play again?"))
    since = mark()
    close_note("Welcome to Ca$hvale", since, ("Welcome to Ca$hvale",))
    waitfor("the new game's window active", main_window_active)
    expect_status("played again", "", "", "100")

    # The new game reads and takes keys as the first did.
    take_loan("a loan in the new game")
    since = mark()
    value = tab_to("CASH")
    if text_of(value) != "1000":
        sys.exit(f"FAIL: the focused CASH value reads {text_of(value)!r} in the new game")
    says_value("Tab to CASH in the new game", since, "CASH", "1000")


main()
