#!/usr/bin/env python3
"""Plays a short game by keyboard alone, then plays again from a saved last day, and reads the
board back through the accessibility tree; on the way, reads the start of How to Play by F1 and Tab.

Usage: keyboardplay.py SAVEFOLDER [SCREENREADERLOG]
Keys go in with xdotool to whichever window has the focus, as a player's would:
a key that goes nowhere (no window focused) shows as a step whose state never comes.
With SCREENREADERLOG, Orca's debug log, each step also waits for what Orca says.
"""
import os
import sys

import pyatspi

import savedfile
from driver import (MAIN, TEXT_ROLES, application, close_note, find, focused_name, keys, listen, listening, mark, named,
                    open_menu_item, says, says_value, shortcut, tab_to, text_of, typed, value, wait, window)


def presses(key, what, probe):
    """A shortcut and what it opens. Qt waits only a tenth of a second for a screen reader's word on
    each key; a key answered later reaches the window past its shortcuts. So with Orca running, a
    shortcut that opened nothing is pressed again, a few times at most."""
    return shortcut(key, what, probe, retries=4 if listening() else 0, retry_limit=3.0)


def status():
    """Cash, stock value and days left as the accessibility tree reads them."""
    values = {caption: value(caption) for caption in ("CASH", "STOCK VALUE", "Days Left")}
    return values if None not in values.values() else None


def expect_status(step, cash, stock, days):
    want = {"CASH": cash, "STOCK VALUE": stock, "Days Left": days}
    wait(f"{step}: status {want}", lambda: status() == want)
    print(f"ok {step}: {want}")


def main_window_active():
    return window(MAIN, active=True) is not None


def savedgame(path):
    """Cash, ALD's holding and the days left of a saved game, once the file holds all of it."""
    try:
        game = savedfile.read(path)
    except (OSError, savedfile.unreadable):
        return None
    return {"cash": game.cash, "ALD shares": game.shares[0], "days left": game.daysleft}


def take_loan(step):
    """A loan of a fresh game by the Bank menu's keys: Alt+B, G, and Enter on the note."""
    presses("alt+b", "the Bank menu", lambda: open_menu_item("Get Loan"))
    since = mark()
    keys("g")
    close_note("authorised for a $1000 loan", since,
               ("Because of your poor credit you can only be authorised for a $1000 loan.",))
    expect_status(step, "1000", "", "100")
    wait("the main window active after the note", main_window_active)


def main(folder):
    wait("the program on the accessibility bus", application)

    # The welcome note, over the main window, read whole.
    close_note("Welcome to Ca$hvale", 0,
               ("Welcome to Ca$hvale Version 1.1 Created By: Quorvane You are a ca$hvale investor.",
                "You now need to prove yourslef.", "make $2000 dolars after paying back your loan. You have 100 days."))
    wait("the main window active again", main_window_active)
    expect_status("new game", "", "", "100")

    take_loan("loan")

    # How to Play by F1, its first heading read as a heading; Tab reads the paragraph under it, and Esc closes
    # it, leaving the keys with the board.
    since = mark()
    presses("F1", "How to Play", lambda: window("How to Play", active=True))
    howto = window("How to Play")
    wait("How to Play's first heading focused",
         lambda: named(howto, pyatspi.ROLE_HEADING, "What the game is").getState().contains(pyatspi.STATE_FOCUSED))
    says("How to Play by F1", since, ("What the game is", "heading"))
    since = mark()
    keys("Tab")
    wait("How to Play's first paragraph focused",
         lambda: find(howto, lambda n: n.getRole() == pyatspi.ROLE_PARAGRAPH and n.name.startswith("Ca$hvale is a")
                      and n.getState().contains(pyatspi.STATE_FOCUSED)))
    says("Tab in How to Play", since, ("Ca$hvale is a stock-market game.",))
    keys("Escape")
    wait("How to Play closed", lambda: window("How to Play") is None)
    wait("the main window active after How to Play", main_window_active)

    # Tab to the buy list; the focus arriving buys nothing.
    tab_to("Buy")
    expect_status("Tab to Buy", "1000", "", "100")
    if window("How Many Shares?") is not None:
        sys.exit("FAIL: the buy dialog opened when the focus arrived")

    # Arrow to row 1 (ALD at 42), buy 5.
    since = mark()
    keys("Down")
    dialog = wait("the buy dialog", lambda: window("How Many Shares?"))
    labels = [dialog.getChildAtIndex(i).name for i in range(dialog.childCount)]
    for shown in ("ALD", "42", "23"):
        if shown not in labels:
            sys.exit(f"FAIL: buy dialog does not read {shown!r}: {labels}")
    wait("the quantity box focused", lambda: focused_name() == "How many shares")
    says("the buy dialog", since, ("How many shares of ALD at $42 each do you wish to buy? max. 23",))
    typed("5")
    keys("Return")
    wait("the buy dialog closed", lambda: window("How Many Shares?") is None)
    expect_status("bought 5 ALD", "790", "210", "100")

    # The picture by Tab, then Space for a day.
    wait("the main window active after the dialog", main_window_active)
    picture = tab_to("Next day")
    if picture.getRole() != pyatspi.ROLE_PUSH_BUTTON:
        sys.exit(f"FAIL: the picture is a {picture.getRoleName()!r}")
    keys("space")
    wait("a day gone", lambda: (status() or {}).get("Days Left") == "99")
    after = status()
    print(f"ok next day: {after}")

    # Save by Ctrl+S, a name and Enter.
    save = presses("ctrl+s", "the save window", lambda: window("Save"))
    wait("the save window active", lambda: save.getState().contains(pyatspi.STATE_ACTIVE))
    namebox = wait("the save window's name box",
                   lambda: find(save, lambda n: n.getRole() in TEXT_ROLES and text_of(n) == "*.sve"))
    wait("the name box focused", lambda: namebox.getState().contains(pyatspi.STATE_FOCUSED))
    keys("ctrl+a")
    typed("kbgame")
    keys("Return")
    path = os.path.join(folder, "kbgame.sve")
    saved = wait(f"the saved game (folder holds {os.listdir(folder)})", lambda: savedgame(path))
    want = {"cash": "790", "ALD shares": "5", "days left": "99"}
    if saved != want:
        sys.exit(f"FAIL: saved {saved}, not {want}")
    wait("the save window hidden", lambda: window("Save") is None)
    # Keys reach the board again without a click: Tab moves the focus in the board.
    wait("the main window active after saving", main_window_active)
    print("ok saved", saved)
    # Each status value by Tab, read with its caption.
    for caption in ("CASH", "STOCK VALUE", "Days Left"):
        since = mark()
        node = tab_to(caption)
        if text_of(node) != after[caption] or not node.getState().contains(pyatspi.STATE_READ_ONLY):
            sys.exit(f"FAIL: the focused {caption} value reads {text_of(node)!r}, not {after[caption]!r}")
        says_value(f"Tab to {caption}", since, caption, after[caption])

    # The last day of a saved game, loaded by keys; the next day ends the period and Yes plays again.
    savedfile.write(os.path.join(folder, "last.sve"), savedfile.lastday())
    load = presses("ctrl+l", "the load window", lambda: window("Load"))
    wait("the load window active", lambda: load.getState().contains(pyatspi.STATE_ACTIVE))
    keys("ctrl+a")
    typed("last.sve")
    keys("Return")
    wait("the load window hidden", lambda: window("Load") is None)
    wait("the last day loaded", lambda: (status() or {}).get("Days Left") == "1")
    wait("the main window active after loading", main_window_active)
    tab_to("Next day")
    since = mark()
    keys("space")
    close_note("Sorry you have not met your objective.", since,
               ("Sorry you have not met your objective.", "Do you wish to play again?"))
    since = mark()
    close_note("Welcome to Ca$hvale", since, ("Welcome to Ca$hvale",))
    wait("the new game's window active", main_window_active)
    expect_status("played again", "", "", "100")

    # The new game reads and takes keys as the first did.
    take_loan("a loan in the new game")
    since = mark()
    node = tab_to("CASH")
    if text_of(node) != "1000":
        sys.exit(f"FAIL: the focused CASH value reads {text_of(node)!r} in the new game")
    says_value("Tab to CASH in the new game", since, "CASH", "1000")


if __name__ == "__main__":
    if len(sys.argv) > 2:
        listen(sys.argv[2])
    main(sys.argv[1])
