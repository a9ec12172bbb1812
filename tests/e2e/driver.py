#!/usr/bin/python3
"""Drives the running game through the accessibility tree for end-to-end tests: finds its windows
and controls, presses keys as a player would (or a control's own action where no keyboard can be
sent), and reads what a screen reader says. Every step waits, with a bound, for the state it needs:
LIMIT seconds unless the step asks for longer.

  driver.py press PID INDEX...   does the action of the control at that path from the program's
                                 accessibility root (what press() runs in a process of its own)
"""
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

LIMIT = 20.0  # seconds any one state may take to come
POLL = 0.05  # seconds between two looks

# libatspi gives up on a call the program has not answered within 0.8 s and raises. A sanitizer build
# on a loaded machine answers later than that now and then: a walk of the tree, dozens of calls,
# then fails as a whole, over and over, until the step's bound runs out. A late answer is not a
# wrong one, so each call may take as long as a state may take to come.
pyatspi.setTimeout(int(LIMIT * 1000), int(LIMIT * 1000))

MAIN = "Ca$hvale"  # the main window's title
NOTE = "ca$hvale"  # the title of every note and question

# Which program the steps look at: the one with this process id, or else the one of this name.
_program = {"pid": None, "name": "cashvale"}


def follow(pid=None, name="cashvale"):
    """Points the steps at the program with that process id, or else at the one of that name."""
    _program.update(pid=pid, name=name)


def poll(probe, limit):
    """Looks at probe() until it gives a true value, for `limit` seconds at most; returns whether it
    did and its last answer. The tree changes while windows come and go, so a probe that raises
    counts as not yet."""
    deadline = time.monotonic() + limit
    while True:
        try:
            last = probe()
        except Exception as error:
            last = error
        if last and not isinstance(last, Exception):
            return True, last
        if time.monotonic() >= deadline:
            return False, last
        time.sleep(POLL)


def wait(what, probe, limit=LIMIT, seen=None):
    """Waits for probe() to give a true value and returns it; fails the test after `limit` seconds,
    telling what was last seen: seen() where given, or else probe()'s last answer."""
    came, last = poll(probe, limit)
    if not came:
        sys.exit(f"FAIL: gave up waiting for {what} (last seen: {seen() if seen else repr(last)})")
    return last


def within(probe, limit):
    """Whether probe() gives a true value within `limit` seconds: a try that may fail."""
    return poll(probe, limit)[0]


# The accessibility tree.

def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None:
            continue
        if _program["pid"] is not None and app.get_process_id() == _program["pid"]:
            return app
        if _program["pid"] is None and app.name == _program["name"]:
            return app
    return None


def window(title, active=False):
    """The program's window of that title on screen; with active, only while it is the active one."""
    for w in application() or []:
        if w is not None and w.name == title and w.getState().contains(pyatspi.STATE_SHOWING):
            if not active or w.getState().contains(pyatspi.STATE_ACTIVE):
                return w
    return None


def active_window():
    for w in application() or []:
        if w is not None and w.getState().contains(pyatspi.STATE_ACTIVE):
            return w
    return None


# Lists and tables are not searched: nothing the steps look for is inside them (a table's cells are
# read through its table interface), and walking their cells makes Qt complain on the program's output.
LEAVES = (pyatspi.ROLE_LIST, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_LIST_BOX)
# Qt's line edits and read-only text boxes: one role or the other, depending on the edit's kind.
TEXT_ROLES = (pyatspi.ROLE_ENTRY, pyatspi.ROLE_TEXT)


def find_all(root, test, depth=12):
    """Every node from root down for which test(node) holds, in the tree's order. A node torn down
    while it is walked (a box that is closing, rows that are refilled) holds nothing to find."""
    if root is None or depth < 0:
        return
    try:
        hit = test(root)
        count = 0 if root.getRole() in LEAVES else root.childCount
    except GLib.GError:
        return
    if hit:
        yield root
    for i in range(count):
        try:
            child = root.getChildAtIndex(i)
        except GLib.GError:
            return
        yield from find_all(child, test, depth - 1)


def find(root, test):
    return next(find_all(root, test), None)


def named(root, role, name):
    """The first node below root with that role and name."""
    return find(root, lambda n: n.getRole() == role and n.name == name)


def text_of(node):
    try:
        t = node.queryText()
        return t.getText(0, t.characterCount)
    except NotImplementedError:
        return None


def focused(node):
    return node.getState().contains(pyatspi.STATE_FOCUSED)


def focused_name():
    node = find(active_window(), focused)
    return node.name if node is not None else None


def value(caption):
    """The text of the main window's read-only value with that caption."""
    node = find(window(MAIN), lambda n: n.name == caption and n.getRole() in TEXT_ROLES)
    return text_of(node) if node is not None else None


def menu_item(name):
    """A menu item of the main window's menu bar, whether its menu is open or not."""
    return named(window(MAIN), pyatspi.ROLE_MENU_ITEM, name)


def open_menu_item(name):
    """A menu item on screen: its menu is open."""
    return find(application(), lambda n: n.getRole() == pyatspi.ROLE_MENU_ITEM and n.name == name
                and n.getState().contains(pyatspi.STATE_SHOWING))


def note_with(start, active=False):
    """The note or question whose text holds `start`, on screen (and, with active, the active window)."""
    w = window(NOTE, active)
    return w if w is not None and find(w, lambda n: n.getRole() == pyatspi.ROLE_LABEL and start in n.name) else None


# Presses by a control's action, where no keyboard can be sent.

def press(node):
    # A press that opens a modal box only answers once the box closes, so it is
    # sent from a child process that is left to finish on its own.
    path = []
    while node.getIndexInParent() >= 0 and node.getRole() != pyatspi.ROLE_APPLICATION:
        path.insert(0, node.getIndexInParent())
        node = node.parent
    subprocess.Popen([sys.executable, __file__, "press", str(node.get_process_id())] + [str(i) for i in path])


def press_path(pid, path):
    follow(pid=pid)
    node = application()
    for index in path:
        node = node[index]
    node.queryAction().doAction(0)


def answer(title, button, limit=LIMIT):
    """Presses the button of that name on the box of that title, and waits for the box to close."""
    found = wait(f'"{button}" on the box "{title}"', lambda: named(window(title), pyatspi.ROLE_PUSH_BUTTON, button),
                 limit)
    press(found)
    wait(f'the box "{title}" to close', lambda: window(title) is None, limit)


# Keys, sent by the X server to whichever window has the input focus, as a player's would.

def keys(*names):
    screenreader_idle()
    subprocess.run(["xdotool", "key", "--delay", "20", *names], check=True)


def typed(text):
    screenreader_idle()
    subprocess.run(["xdotool", "type", "--delay", "20", text], check=True)


def x_focus_name():
    focus = subprocess.run(["xdotool", "getwindowfocus", "getwindowname"], capture_output=True, text=True)
    return focus.stdout.strip()


def has_the_keys(title):
    """The window is active for the program and has the X input focus: a window manager hands the
    focus back a moment after a box closes, and a key sent before then goes nowhere."""
    return window(title, active=True) is not None and x_focus_name() == title


def x_window(title):
    """The X id of the window on the screen with exactly that title, or None."""
    found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "."], capture_output=True, text=True)
    for xid in found.stdout.split():
        name = subprocess.run(["xdotool", "getwindowname", xid], capture_output=True, text=True).stdout
        if name.rstrip("\n") == title:
            return int(xid)
    return None


def _x_name(xid):
    return subprocess.run(["xdotool", "getwindowname", str(xid)], capture_output=True, text=True).stdout.strip()


def _xprop_window(prop):
    """The last window id of a root window property, or None where it is not set."""
    shown = subprocess.run(["xprop", "-root", prop], capture_output=True, text=True).stdout
    ids = re.findall(r"0x[0-9a-f]+", shown)
    return int(ids[-1], 16) if ids else None


def not_on_top_with_keys(xid):
    """None when the X window is in front and holds the keys as the player sees it, else what is there
    instead: the X input focus is on it and, where a window manager runs, it is the active window and
    the top of the window manager's stacking; with none, the front one of the root's children on the screen."""
    focus = subprocess.run(["xdotool", "getwindowfocus"], capture_output=True, text=True).stdout.strip()
    if not focus or int(focus) != xid:
        return f"the keys go to {focus or 'nothing'} {_x_name(focus) if focus else ''!r}"
    if _xprop_window("_NET_SUPPORTING_WM_CHECK") is not None:
        active = _xprop_window("_NET_ACTIVE_WINDOW")
        if active != xid:
            return f"the active window is {active} {_x_name(active) if active else ''!r}"
        top = _xprop_window("_NET_CLIENT_LIST_STACKING")  # bottom up: the last one is the top
        return None if top == xid else f"the top of the stacking is {top} {_x_name(top) if top else ''!r}"
    tree = subprocess.run(["xwininfo", "-root", "-children"], capture_output=True, text=True).stdout
    for child in re.findall(r"^\s+(0x[0-9a-f]+)", tree, re.M):
        shown = subprocess.run(["xwininfo", "-id", child], capture_output=True, text=True).stdout
        if "Map State: IsViewable" in shown:
            return None if int(child, 16) == xid else f"in front is {child} {_x_name(child)!r}"
    return "nothing is on the screen"


def wait_on_top_with_keys(title, what, limit=LIMIT):
    """Waits for the window of that title to be in front with the keys; returns its X id."""
    state = {}

    def front():
        xid = x_window(title)
        state["seen"] = not_on_top_with_keys(xid) if xid else "no such window"
        return xid if state["seen"] is None else None

    xid = wait(f"{what}: {title!r} in front with the keys", front, limit, seen=lambda: state.get("seen"))
    print(f"ok {what}: {title!r} is in front with the keys")
    return xid


def shortcut(key, what, probe, retries=0, retry_limit=3.0):
    """Presses a key and waits for what it opens. A key can be lost on its way (a window manager that
    swallows it, a screen reader that answers it late): with retries, a key that opened nothing within
    `retry_limit` seconds is pressed again, that many times at most."""
    for _ in range(retries):
        keys(key)
        if within(probe, retry_limit):
            return wait(what, probe)
        print(f"note: {key} opened nothing; pressed again")
    keys(key)
    return wait(what, probe)


def tab_to(name):
    """Presses Tab until the main window's control of that name has the focus, and returns it."""
    for _ in range(16):
        node = find(window(MAIN), lambda n: n.name == name and n.getRole() != pyatspi.ROLE_LABEL)
        if node is not None and within(lambda: focused(node), 1.0):
            return node
        keys("Tab")
    active = active_window()
    sys.exit(f"FAIL: Tab never reached {name!r} (X focus on {x_focus_name()!r}, "
             f"active {active.name if active else None!r}, focused {focused_name()!r})")


def close_note(start, since=0, spoken=()):
    """Waits for the note whose text holds `start`, and for the screen reader to have said every text
    of `spoken` in one utterance since `since`; presses Enter once the note is active, and waits for
    the note to close."""
    box = wait(f"the note {start!r}", lambda: note_with(start))
    if spoken:
        says(f"the note {start!r}", since, spoken)
    # Keys go to the box once the window manager has focused it.
    wait(f"the note {start!r} active", lambda: box.getState().contains(pyatspi.STATE_ACTIVE))
    keys("Return")
    wait(f"the note {start!r} closed", lambda: note_with(start) is None)
    return box


# What a screen reader says: Orca's debug log, where one is followed.

_speechlog = {"path": None}
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'(?= voice=| ?\{)", re.S)


def listen(path):
    """Follows the screen reader's debug log at that path: keys wait for it to fall quiet, and
    says() waits for what it says."""
    _speechlog["path"] = path


def listening():
    return _speechlog["path"] is not None


def screenreader_idle(quiet=0.3):
    """Waits until the screen reader's log has stood still for `quiet` seconds. Qt asks a screen reader
    about every key and, when the answer is late, delivers the key past the window's shortcuts: a menu
    key sent while the reader still works through the last window's events would be lost."""
    if not listening():
        return
    last = {"size": -1, "since": time.monotonic()}

    def still():
        size = os.path.getsize(_speechlog["path"])
        if size != last["size"]:
            last.update(size=size, since=time.monotonic())
        return time.monotonic() - last["since"] >= quiet

    def lastlines():
        with open(_speechlog["path"], encoding="utf-8", errors="replace") as f:
            return "its log still growing, ending " + repr(f.read()[-600:])

    wait("the screen reader to fall quiet", still, seen=lastlines)


def utterances():
    """Everything said so far, each utterance with its blanks and line breaks run together."""
    if not listening():
        return []
    with open(_speechlog["path"], encoding="utf-8", errors="replace") as f:
        log = f.read().replace("\r\n", "\n")
    return [" ".join(said.split()) for said in SPOKEN.findall(log)]


def mark():
    """Where the next step's speech starts."""
    return len(utterances())


def says(step, since, *groups):
    """Waits until the screen reader, after `since`, has said each group of words together in one utterance."""
    if not listening():
        return

    def missing():
        said = utterances()[since:]
        return [g for g in groups if not any(all(word in u for word in g) for u in said)]

    wait(f"{step}: the screen reader to say {groups}", lambda: not missing(),
         seen=lambda: f"never said {missing()}; said {utterances()[since:]}")
    print(f"ok {step}: spoken {groups} in {utterances()[since:]}")


def says_value(step, since, caption, value):
    """Waits until the screen reader, after `since`, has said the caption and then, next, the whole value."""
    if not listening():
        return

    def pair():
        said = utterances()[since:]
        for first, second in zip(said, said[1:]):
            if first.startswith(caption + " ") and second.rstrip(".") == value:
                return first, second
        return None

    first, second = wait(f"{step}: the screen reader to say {caption!r} then {value!r}", pair,
                         seen=lambda: utterances()[since:])
    print(f"ok {step}: spoken {first!r} {second!r}")


if __name__ == "__main__":
    if sys.argv[1:2] != ["press"]:
        sys.exit(__doc__)
    press_path(int(sys.argv[2]), [int(i) for i in sys.argv[3:]])


# What the screen shows: where a window stands, and whether all of it is on the screen.

def _xwininfo(*arguments):
    return subprocess.run(["xwininfo", *arguments], capture_output=True, text=True, check=True).stdout


def frame_geometry(xid):
    """(left, top, width, height) of the window's frame on the screen: the window manager's frame around it,
    or the window itself where nothing frames it."""
    root = re.search(r"Window id: (0x[0-9a-f]+)", _xwininfo("-root")).group(1)
    top = xid
    for _ in range(10):
        parent = re.search(r"Parent window id: (0x[0-9a-f]+)", _xwininfo("-tree", "-id", str(top)))
        if parent is None or int(parent.group(1), 16) == int(root, 16):
            break
        top = int(parent.group(1), 16)
    info = _xwininfo("-id", str(top))
    number = lambda label: int(re.search(label + r":\s+(-?\d+)", info).group(1))
    return number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"), number("Height")


def available_area():
    """(left, top, width, height) of the screen's area that windows may take: the window manager's work area,
    else the whole screen."""
    work = subprocess.run(["xprop", "-root", "_NET_WORKAREA"], capture_output=True, text=True).stdout
    numbers = [int(n) for n in re.findall(r"-?\d+", work.partition("=")[2])]
    if len(numbers) >= 4:
        return tuple(numbers[:4])
    size = subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True, text=True, check=True).stdout
    width, height = (int(n) for n in size.split())
    return 0, 0, width, height


def off_screen(title):
    """Why the window of that title is not whole on the screen's available area: None when it is, frame and
    all. A window that is not (yet) on screen counts as not whole."""
    xid = x_window(title)
    if xid is None:
        return f"no window {title!r} on screen"
    left, top, width, height = frame_geometry(xid)
    aleft, atop, awidth, aheight = available_area()
    if left < aleft or top < atop or left + width > aleft + awidth or top + height > atop + aheight:
        return f"{title!r} at {width}x{height}+{left}+{top} is not inside {awidth}x{aheight}+{aleft}+{atop}"
    return None


def expect_whole_on_screen(title, limit=LIMIT):
    """Waits until the window of that title is whole on the screen's available area (a window manager may
    place it a moment after it maps); fails the test otherwise. Returns its frame's place and size."""
    wait(f"{title!r} whole on the screen", lambda: off_screen(title) is None, limit, seen=lambda: off_screen(title))
    return frame_geometry(x_window(title))
