#!/usr/bin/env python3
"""A game as a player meets it on the board, by clicks and keys: where the keys land after each note and in
each round of Tab, the arrow keys after a click on a list, the rows left unhighlighted after a trade, Ctrl+D
from anywhere on the board, and New Game taking the old game's buy dialog away. Every step checks which
window is in front with the keys; nothing is focused, raised or moved by the test.

Usage: boardchoice.py HERE   (the folder of the end-to-end kit, for layoutplaces.sh)
"""
import subprocess
import sys

import pyatspi

from driver import (MAIN, NOTE, application, find, focused, has_the_keys, keys, typed, value, wait,
                    wait_on_top_with_keys, window, x_window)

BUY = "How Many Shares?"
KIT = sys.argv[1] if len(sys.argv) > 1 else "."


def click(title, entry, row=None):
    """Clicks the middle of an entry of the layout tables, or of one row of a board's column or list, in the
    window of that title, at the place layoutplaces.sh gives."""
    xid = wait(f"the window {title!r}", lambda: x_window(title))
    step = 'click_row "$2" "$3" "$4"' if row else 'click_middle "$2" "$3"'
    subprocess.run(["bash", "-c", f'. "$1"; {step}', "click", f"{KIT}/layoutplaces.sh", str(xid), entry,
                    str(row or "")], check=True)


def focused_node():
    """The accessible that holds the keys in the main window."""
    return find(window(MAIN, active=True), focused)


def focused_now():
    """The name of what holds the keys in the main window, or None."""
    try:
        node = focused_node()
    except Exception:  # the tree changes while windows come and go
        return None
    return node.name if node is not None else None


def keys_on_the_board(step):
    """The main window in front with the keys, and the keys on a named part of the board, never on
    something a screen reader has no word for. Returns the name."""
    wait_on_top_with_keys(MAIN, step)
    node = wait(f"{step}: a focused part of the board", focused_node)
    if not node.name or node.getRole() in (pyatspi.ROLE_FILLER, pyatspi.ROLE_SCROLL_PANE, pyatspi.ROLE_PANEL):
        sys.exit(f"FAIL: {step}: the keys are on an unnamed {node.getRoleName()!r} ({node.name!r})")
    return node.name


def answer_note(start, step, key="Return"):
    """The note or question holding `start` in front with the keys; the key answers it."""
    def shown():
        return find(window(NOTE), lambda n: n.getRole() == pyatspi.ROLE_LABEL and start in n.name)

    wait(f"{step}: the note {start!r}", shown)
    wait_on_top_with_keys(NOTE, f"{step}: the note")
    keys(key)
    wait(f"{step}: the note closed", lambda: shown() is None)


def focus_moves_to(name, step):
    wait(f"{step}: the keys on {name!r}", lambda: focused_now() == name)


def tab_to(name):
    for _ in range(14):
        if focused_now() == name:
            return
        before = focused_now()
        keys("Tab")
        wait(f"Tab from {before!r}", lambda: focused_now() not in (before, None))
    sys.exit(f"FAIL: Tab never reached {name!r}")


def column_line(caption, row):
    """Row `row` (1 for the first) of a board column as a screen reader reads it."""
    node = find(window(MAIN), lambda n: n.name == caption and n.getRole() == pyatspi.ROLE_TEXT)
    text = node.queryText()
    return text.getText(0, text.characterCount).splitlines()[row - 1].strip()


def highlighted_rows(caption):
    """How many rows of the Sell or Buy list are shown selected."""
    node = find(window(MAIN), lambda n: n.name == caption and n.getRole() in (pyatspi.ROLE_LIST,
                                                                                pyatspi.ROLE_LIST_BOX))
    rows = (node.getChildAtIndex(i) for i in range(node.childCount))
    return sum(1 for row in rows if row is not None and row.getState().contains(pyatspi.STATE_SELECTED))


def buy_dialog_for(symbol):
    """The buy dialog, in front with the keys, asking about that symbol."""
    dialog = wait(f"the buy dialog for {symbol}", lambda: window(BUY))
    wait(f"the buy dialog asking about {symbol}",
         lambda: any(dialog.getChildAtIndex(i).name.strip() == symbol for i in range(dialog.childCount)),
         seen=lambda: [dialog.getChildAtIndex(i).name for i in range(dialog.childCount)])
    wait_on_top_with_keys(BUY, f"the buy dialog for {symbol}")


def expect_days(days, step):
    wait(f"{step}: {days} days left", lambda: value("Days Left") == days, seen=lambda: value("Days Left"))
    print(f"ok {step}: {days} days left")


def main():
    wait("the program on the accessibility bus", application)

    # The keys after the welcome note, and one whole round of Tab: every stop a named part of the board.
    answer_note("Welcome to Ca$hvale", "the welcome note")
    first = keys_on_the_board("after the welcome note")
    stops = [first]
    for _ in range(12):
        keys("Tab")
        wait(f"Tab from {stops[-1]!r}", lambda: focused_now() not in (stops[-1], None))
        stops.append(keys_on_the_board(f"Tab from {stops[-1]!r}"))
    if stops[-1] != first or len(set(stops[:-1])) != 12:
        sys.exit(f"FAIL: a round of Tab goes {stops}")
    print(f"ok a round of Tab: {stops}")

    # After a note the keys are back where they were: on the picture, after View, Objective.
    tab_to("Next day")
    keys("alt+v")
    wait("the View menu", lambda: find(application(), lambda n: n.getRole() == pyatspi.ROLE_MENU_ITEM
                                        and n.name == "Objective" and n.getState().contains(pyatspi.STATE_SHOWING)))
    keys("o")
    answer_note("Your objective is to get $2000", "the objective note")
    if keys_on_the_board("after the objective note") != "Next day":
        sys.exit(f"FAIL: after the note the keys are on {focused_node().name!r}, not the picture")
    print("ok after the objective note the keys are back on the picture")

    # Cash to trade with: Bank, Get Loan.
    keys("alt+b")
    wait("the Bank menu", lambda: find(application(), lambda n: n.getRole() == pyatspi.ROLE_MENU_ITEM
                                        and n.name == "Get Loan" and n.getState().contains(pyatspi.STATE_SHOWING)))
    keys("g")
    answer_note("authorised for a $1000 loan", "the loan")
    wait("the cash", lambda: value("CASH") == "1000")

    # Buy: click row 5 (BA), Cancel; Down opens row 6 (CAT), not row 1; Down after a purchase opens row 7 (CHV).
    click(MAIN, "board.buylist", 5)
    buy_dialog_for("BA")
    click(BUY, "buy.cancel")
    wait("the buy dialog cancelled", lambda: window(BUY) is None)
    keys_on_the_board("after Cancel")
    keys("Down")
    buy_dialog_for("CAT")
    typed("2")
    keys("Return")
    wait("the purchase of CAT", lambda: window(BUY) is None)
    keys_on_the_board("after buying CAT")
    wait("no row of Buy highlighted after the purchase", lambda: highlighted_rows("Buy") == 0)
    keys("Down")
    buy_dialog_for("CHV")
    typed("3")
    keys("Return")
    wait("the purchase of CHV", lambda: window(BUY) is None)
    wait("2 CAT and 3 CHV held, none of ALD or BA",
         lambda: [column_line("Shares", row) for row in (1, 5, 6, 7)] == ["0", "0", "2", "3"],
         seen=lambda: [column_line("Shares", row) for row in (1, 5, 6, 7)])
    print("ok Down after a click or a purchase in Buy opens the next row's dialog")

    # Sell: a click on row 6 sells CAT, and Down then sells row 7, CHV.
    click(MAIN, "board.selllist", 6)
    wait("CAT sold", lambda: column_line("Shares", 6) == "0", seen=lambda: column_line("Shares", 6))
    keys_on_the_board("after the click on Sell")
    wait("no row of Sell highlighted after the sale", lambda: highlighted_rows("Sell") == 0)
    keys("Down")
    wait("CHV sold by Down", lambda: column_line("Shares", 7) == "0", seen=lambda: column_line("Shares", 7))
    wait("no row of Sell highlighted after the sale by key", lambda: highlighted_rows("Sell") == 0)
    print("ok Down after a click on Sell sells the next row, and the rows sold are not left highlighted")

    # Ctrl+D from the Sell list, where the keys are, advances a day.
    focus_moves_to("Sell", "after the sales")
    expect_days("100", "before Ctrl+D")
    keys("ctrl+d")
    expect_days("99", "Ctrl+D in the Sell list")

    # New Game takes the old game's open buy dialog away.
    click(MAIN, "board.buylist", 1)
    buy_dialog_for("ALD")
    click(MAIN, "board.cashcaption")
    # The dialog belongs to the board and may stay in front of it; the keys go to the board.
    wait("the board clicked beside the buy dialog has the keys", lambda: has_the_keys(MAIN))
    keys("ctrl+n")
    answer_note("start a new game", "New Game")
    answer_note("Welcome to Ca$hvale", "the new game's welcome")
    keys_on_the_board("the new game")
    expect_days("100", "the new game")
    if window(BUY) is not None or x_window(BUY) is not None:
        sys.exit("FAIL: the old game's buy dialog is still open in the new game")
    print("ok New Game closed the old game's buy dialog")


if __name__ == "__main__":
    main()
