#!/usr/bin/python3
"""Opens every window and note of the game as a player does, by keys alone, in one language, and checks
that each is whole on the screen's available area, frame and all; prints each one's size and place.
F1 from the board and from the high-score window puts How to Play in front with the keys, read as headings and
paragraphs.

  screens.py LANGUAGE
"""
import re
import subprocess
import sys

import pyatspi

from driver import (MAIN, NOTE, active_window, application, expect_whole_on_screen, find_all, focused, has_the_keys, keys,
                    open_menu_item, tab_to, wait, wait_on_top_with_keys, window, x_window)

# Per language: the menus' keys, and the titles and names the player meets.
LANGUAGES = {
    "en": dict(about="alt+a", view="alt+v", scores="h", bank="alt+b", loan="g", company="Company Name",
               buy="Buy", abouttitle="About  Ca$hvale", scorestitle="High Scores", buytitle="How Many Shares?",
               save="Save", load="Load", history="Price History: ", scoresitem="High Scores", loanitem="Get Loan",
               howto="How to Play", howtofirst="What the game is", howtolast="Keys"),
    "de": dict(about="alt+udiaeresis", view="alt+a", scores="b", bank="alt+b", loan="a", company="Unternehmen",
               buy="Kauf", abouttitle="Über Ca$hvale", scorestitle="Bestenliste", buytitle="Aktien kaufen",
               save="Speichern", load="Laden", history="Kursverlauf: ", scoresitem="Bestenliste",
               loanitem="Kredit aufnehmen", howto="Spielanleitung", howtofirst="Worum es geht", howtolast="Tasten"),
    "fr": dict(about="alt+p", view="alt+a", scores="m", bank="alt+b", loan="e", company="Société",
               buy="Achat", abouttitle="À propos de Ca$hvale", scorestitle="Meilleurs scores",
               buytitle="Achat d’actions", save="Enregistrer", load="Charger", history="Historique du cours\u00a0: ",
               scoresitem="Meilleurs scores", loanitem="Emprunter", howto="Comment jouer", howtofirst="Le jeu",
               howtolast="Touches"),
    "es": dict(about="alt+d", view="alt+v", scores="m", bank="alt+b", loan="p", company="Empresa",
               buy="Cpra.", abouttitle="Acerca de Ca$hvale", scorestitle="Mejores puntuaciones",
               buytitle="Comprar acciones", save="Guardar", load="Cargar", history="Historial de precios: ",
               scoresitem="Mejores puntuaciones", loanitem="Pedir préstamo", howto="Cómo se juega",
               howtofirst="El juego", howtolast="Teclas"),
}

places = []


def whole(title):
    left, top, width, height = expect_whole_on_screen(title)
    places.append(f"{title}: {width}x{height}+{left}+{top}")
    print(f"ok {title!r} whole on the screen at {width}x{height}+{left}+{top}")


def active_named(test):
    w = active_window()
    return w.name if w is not None and test(w.name) else None


def opened(what, title):
    """Waits for the window of that title to be the active one, on screen."""
    wait(f"{what} ({title!r}) active with the keys", lambda: has_the_keys(title))
    return title


def back_to_board(after):
    wait(f"the board active again with the keys after {after}", lambda: has_the_keys(MAIN))


def note_closes(what):
    whole(opened(what, NOTE))
    keys("Return")
    wait(f"{what} closed", lambda: window(NOTE) is None)
    back_to_board(what)


def offered(title):
    """What the window manager offers to do with the window, as it says."""
    shown = subprocess.run(["xprop", "-id", str(x_window(title)), "_NET_WM_ALLOWED_ACTIONS"],
                           capture_output=True, text=True).stdout
    return ", ".join(a.replace("_NET_WM_ACTION_", "").lower() for a in re.findall(r"_NET_WM_ACTION_\w+", shown))


def motif_hints(title):
    """The Motif hints the window asks its window manager for, as numbers."""
    shown = subprocess.run(["xprop", "-id", str(x_window(title)), "_MOTIF_WM_HINTS"],
                           capture_output=True, text=True).stdout
    return [int(n, 0) for n in re.findall(r"0x[0-9a-f]+|\d+", shown.partition("=")[2])]


HOWTO_HEADINGS = 9  # what the game is, objectives, bank, prices, splits, buying, saving, high scores, keys


def howto_reads(title, t, since):
    """How to Play as a screen reader meets it: headings and paragraphs in reading order, each read by its
    text, the first heading holding the keys."""
    roles = (pyatspi.ROLE_HEADING, pyatspi.ROLE_PARAGRAPH)

    def pieces():
        found = list(find_all(window(title), lambda n: n.getRole() in roles))
        return found if sum(n.getRole() == pyatspi.ROLE_HEADING for n in found) >= HOWTO_HEADINGS else None

    found = wait(f"How to Play's headings and paragraphs, opened from {since}", pieces)
    headings = [n.name for n in found if n.getRole() == pyatspi.ROLE_HEADING]
    if found[0].getRole() != pyatspi.ROLE_HEADING or headings[0] != t["howtofirst"] or headings[-1] != t["howtolast"]:
        sys.exit(f"FAIL: How to Play reads its headings as {headings}")
    if len(headings) != HOWTO_HEADINGS or any(not n.name for n in found):
        sys.exit(f"FAIL: How to Play reads {len(headings)} headings, or a piece with no text: {[n.name for n in found]}")
    for before, after in zip(found, found[1:]):
        if before.getRole() == after.getRole() == pyatspi.ROLE_HEADING:
            sys.exit(f"FAIL: the heading {before.name!r} has no paragraph under it")
    wait("How to Play's first heading holding the keys", lambda: focused(found[0]))
    print(f"ok How to Play, opened from {since}, reads {len(headings)} headings, from {headings[0]!r} to "
          f"{headings[-1]!r}, each over its paragraphs, the first one focused")


def howto_opens(t, since, opener):
    """F1 in the window that has the keys opens How to Play in front of it, whole and holding the keys;
    Escape closes it and gives the keys back to that window."""
    keys("F1")
    howto = opened(f"How to Play by F1 from {since}", t["howto"])
    wait_on_top_with_keys(howto, f"How to Play by F1 from {since}")
    whole(howto)
    howto_reads(howto, t, since)
    keys("Escape")
    wait(f"How to Play closed, opened from {since}", lambda: window(howto) is None)
    wait(f"{opener!r} with the keys again after How to Play", lambda: has_the_keys(opener))


def main(language, manager):
    t = LANGUAGES[language]
    if language == "de":
        # A German player's keyboard has its own key for Ü. On the server's US map, xdotool
        # would have to map a spare key for it on the fly, a change the program may read
        # only after the key has gone by.
        subprocess.run(["setxkbmap", "de"], check=True)
    wait("the program on the accessibility bus", application)
    wait("the board", lambda: window(MAIN))
    whole(MAIN)
    note_closes("the welcome note")

    keys(t["about"])
    whole(opened("the about window", t["abouttitle"]))
    keys("Escape")
    wait("the about window closed", lambda: window(t["abouttitle"]) is None)
    back_to_board("the about window")

    howto_opens(t, "the board", MAIN)

    keys(t["view"])
    wait("the view menu open", lambda: open_menu_item(t["scoresitem"]))
    keys(t["scores"])
    scores = opened("the high-score window", t["scorestitle"])
    whole(scores)
    role = window(scores).getRole()
    if role not in (pyatspi.ROLE_DIALOG, pyatspi.ROLE_FRAME, pyatspi.ROLE_WINDOW):
        sys.exit(f"FAIL: the high-score window reads as a {window(scores).getRoleName()!r}, not a window")
    print(f"ok the high-score window reads as a {window(scores).getRoleName()} named {scores!r}")
    howto_opens(t, "the high-score window", scores)
    keys("Escape")
    wait("the high-score window closed", lambda: window(scores) is None)
    back_to_board("the high-score window")

    keys(t["bank"])
    wait("the bank menu open", lambda: open_menu_item(t["loanitem"]))
    keys(t["loan"])
    note_closes("the loan note")

    tab_to(t["company"])
    keys("Return")
    history = wait("the price history active", lambda: active_named(lambda n: n.startswith(t["history"])))
    opened("the price history", history)
    whole(history)
    keys("Escape")
    wait("the price history closed", lambda: window(history) is None)
    back_to_board("the price history")

    tab_to(t["buy"])
    keys("Down")
    buy = opened("the buy dialog", t["buytitle"])
    whole(buy)
    asked = motif_hints(buy)
    # Flags, functions, decorations: with functions given, neither minimise (8) nor maximise (16);
    # with decorations given, neither button (32, 64).
    if len(asked) < 3 or (asked[0] & 1 and asked[1] & (8 | 16)) or (asked[0] & 2 and asked[2] & (32 | 64)):
        sys.exit(f"FAIL: the buy dialog asks for minimise or maximise buttons: {asked}")
    print("ok the buy dialog asks for no minimise or maximise button", f"(the window manager offers: {offered(buy)})")
    keys("Escape")
    wait("the buy dialog closed", lambda: window(buy) is None)
    back_to_board("the buy dialog")

    for key, title in (("ctrl+s", t["save"]), ("ctrl+l", t["load"])):
        keys(key)
        whole(opened(f"the {title} window", title))
        keys("Escape")
        wait(f"the {title} window closed", lambda: window(title) is None)
        back_to_board(f"the {title} window")

    keys("ctrl+x")
    whole(opened("the quit question", NOTE))
    keys("Return")
    print("every window whole on the screen:")
    for place in places:
        print("  " + place)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
