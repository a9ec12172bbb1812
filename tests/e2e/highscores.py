#!/usr/bin/env python3
"""Ends a loaded game, or reads the high-score table of a new start, by keyboard and through the
accessibility tree. Every step waits, with a bound, for the state it needs.

  highscores.py end SAVE over|won      load SAVE, advance its last day; a game over answers No
  highscores.py show RESULT CASH       View, High Scores: the newest row is RESULT, CASH, Loaded; Esc; quit
  highscores.py clear PLAYED WON       High Scores: the statistics read PLAYED games, WON won, each value
                                       reached by Tab with its caption; Alt+H and Yes empty the table, then
                                       Alt+S and Yes the statistics, each leaving the other; Esc; quit
  highscores.py unkept SAVE FILE       with a table that cannot be written: SAVE's game over, Yes, and the
                                       welcome is the next box; High Scores says FILE could not be kept;
                                       then SAVE's game over again, and No ends the program
"""
import sys

import pyatspi

from driver import (MAIN, NOTE, TEXT_ROLES, application, close_note, find, focused, has_the_keys, keys, note_with,
                    open_menu_item, shortcut, tab_to, text_of, typed, value, wait, window)


def presses(key, what, probe):
    """Presses a key on the main window once it has the keys, and waits for what it opens; a key
    the window manager still swallowed is pressed again, a few times at most."""
    wait("the main window with the keys", lambda: has_the_keys(MAIN))
    return shortcut(key, what, probe, retries=2, retry_limit=5.0)


def end(save, how):
    close_note("Welcome to Ca$hvale")
    load_and_advance(save, how)


def load_and_advance(save, how):
    presses("ctrl+l", "the load window active", lambda: window("Load", active=True))
    keys("ctrl+a")
    typed(save)
    keys("Return")
    wait("the load window hidden", lambda: window("Load") is None)
    wait("the last day loaded", lambda: value("Days Left") == "1")
    wait("the main window active after loading", lambda: window(MAIN, active=True))
    tab_to("Next day")
    keys("space")
    if how in ("over", "again"):
        wait("the game-over question", lambda: note_with("Sorry you have not met your objective.", active=True))
        keys("n" if how == "over" else "y")
    else:
        close_note("Congratualtions you have beaten this version")
    print(f"ok the loaded game ended ({how})")


def show(result, cash):
    close_note("Welcome to Ca$hvale")
    presses("alt+v", "the View menu", lambda: open_menu_item("High Scores"))
    keys("h")
    scores = wait("the High Scores window, active", lambda: window("High Scores", active=True))
    grid = wait("the high-score table", lambda: find(scores, lambda n: n.getRole() == pyatspi.ROLE_TABLE))
    table = grid.queryTable()
    columns = [table.getColumnDescription(c) for c in range(table.nColumns)]
    rows = [[table.getAccessibleAt(r, c).name for c in range(table.nColumns)] for r in range(table.nRows)]
    print("columns", columns)
    for row in rows:
        print("row", row)
    if columns != ["Rank", "Name", "Result", "Cash", "Days", "Date (UTC)", "Game"]:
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
    wait("the High Scores window hidden", lambda: window("High Scores") is None)
    presses("ctrl+x", "the quit question", lambda: note_with("Are you sure you want to quit?"))
    keys("Return")


STATISTICS = ["Games played", "Games won", "Share of games won", "Best cash", "Game over at objective 1",
              "Game over at objective 2", "Game over at objective 3", "Longest game in days"]


def statistic(scores, caption):
    node = find(scores, lambda n: n.name == caption and n.getRole() in TEXT_ROLES)
    return text_of(node) if node is not None else None


def rows(scores):
    grid = find(scores, lambda n: n.getRole() == pyatspi.ROLE_TABLE)
    return grid.queryTable().nRows if grid is not None else None


def clear(played, won):
    close_note("Welcome to Ca$hvale")
    presses("alt+v", "the View menu", lambda: open_menu_item("High Scores"))
    keys("h")
    scores = wait("the High Scores window, active", lambda: window("High Scores", active=True))
    wait("the high-score table with its rows", lambda: rows(scores) == 2)
    # Tab from the table reaches each value in turn, read with its caption.
    wait("the table with the keys", lambda: find(scores, lambda n: n.getRole() == pyatspi.ROLE_TABLE and focused(n)))
    for caption in STATISTICS:
        keys("Tab")
        node = wait(f"{caption} with the keys", lambda: find(
            scores, lambda n: n.getRole() in TEXT_ROLES and focused(n)))
        if node.name != caption:
            sys.exit(f"FAIL: Tab reached {node.name!r}, not {caption!r}")
        print(f"ok Tab to {caption}: {text_of(node)!r}")
    if [statistic(scores, "Games played"), statistic(scores, "Games won")] != [played, won]:
        sys.exit(f"FAIL: the statistics read {[statistic(scores, c) for c in STATISTICS]}")
    keys("alt+h")
    wait("the question before clearing the table",
         lambda: note_with("Are you sure you want to clear the high scores?", active=True))
    keys("Return")
    wait("the table emptied", lambda: rows(scores) == 0)
    wait("the High Scores window active again", lambda: window("High Scores", active=True))
    if statistic(scores, "Games played") != played:
        sys.exit(f"FAIL: clearing the table changed the statistics to {statistic(scores, 'Games played')!r}")
    print("ok the table is empty, the statistics stay")
    keys("alt+s")
    wait("the question before clearing the statistics",
         lambda: note_with("Are you sure you want to clear the statistics?", active=True))
    keys("Return")
    wait("the statistics emptied", lambda: statistic(scores, "Games played") == "0")
    wait("the High Scores window active again", lambda: window("High Scores", active=True))
    print("ok the statistics are cleared:", [statistic(scores, c) for c in STATISTICS])
    keys("Escape")
    wait("the High Scores window hidden", lambda: window("High Scores") is None)
    presses("ctrl+x", "the quit question", lambda: note_with("Are you sure you want to quit?"))
    keys("Return")


def unkept(save, file):
    close_note("Welcome to Ca$hvale")
    load_and_advance(save, "again")
    # The game's own next box is the welcome of the new game: nothing comes between.
    wait("the next box", lambda: window(NOTE))
    if note_with("could not be kept"):
        sys.exit("FAIL: a box says the score could not be kept")
    close_note("Welcome to Ca$hvale")
    presses("alt+v", "the View menu", lambda: open_menu_item("High Scores"))
    keys("h")
    scores = wait("the High Scores window, active", lambda: window("High Scores", active=True))
    start = "The game you just played could not be kept in"
    line = wait("the line about the game not kept",
                lambda: find(scores, lambda n: n.getRole() == pyatspi.ROLE_LABEL and n.name.startswith(start)))
    if f'"{file}": ' not in line.name or not line.getState().contains(pyatspi.STATE_SHOWING):
        sys.exit(f"FAIL: the line reads {line.name!r}, without the file {file}")
    print("ok the window says:", line.name)
    keys("Escape")
    wait("the High Scores window hidden", lambda: window("High Scores") is None)
    load_and_advance(save, "over")


wait("the program on the accessibility bus", application)
if sys.argv[1] == "end":
    end(sys.argv[2], sys.argv[3])
elif sys.argv[1] == "clear":
    clear(sys.argv[2], sys.argv[3])
elif sys.argv[1] == "unkept":
    unkept(sys.argv[2], sys.argv[3])
else:
    show(sys.argv[2], sys.argv[3])
