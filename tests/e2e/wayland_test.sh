#!/usr/bin/env bash
# Runs the real program natively on a headless Wayland compositor and drives it through
# the accessibility tree: the welcome note, the board, the Save and Load windows, the worth window,
# How to Play, the high scores (clearing the statistics), and Exit Game with Yes, which must end it
# cleanly with nothing printed. The buy dialog and the credits roll are opened through the window
# preview tool. Usage: wayland_test.sh PROGRAM WINDOWPREVIEW
set -euo pipefail
program=$1
preview=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/session/waylandsession.sh"
. "$here/../../scripts/session/atspisession.sh"
start_wayland

export QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# In a sanitizer build, full stacks let the leak check pass over what Qt's Wayland
# platform keeps to the end; fast stacks stop inside libraries without frame pointers.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}fast_unwind_on_malloc=0"
# The program's session and accessibility buses are private; they and the compositor end
# when this shell does.
start_atspi "$XDG_RUNTIME_DIR" || exit 1
# Three games counted in the statistics, which the driver sees in the high-score window and clears.
data=${XDG_DATA_HOME:?the test names a data folder of its own}/cashvale
rm -rf "$data"
mkdir -p "$data"
printf 'Cashvale statistics, format 1\nwon\t1\ngame over at objective 1\t2\ngame over at objective 2\t0\ngame over at objective 3\t0\nbest cash\t52000\nlongest game in days\t450\n' >"$data/statistics.txt"
log=$(mktemp)
"$program" >"$log" 2>&1 &
app=$!
on_exit 'kill "$app" 2>/dev/null || true; rm -f "$log"'
/usr/bin/python3 "$here/atspi_driver.py" game "$app" || { echo "the game's windows were not as expected"; cat "$log"; exit 1; }
wait_exit "$app" 20 || exit 1
if [ "$EXIT_STATUS" -ne 0 ]; then
  echo "exit status $EXIT_STATUS"; cat "$log"; exit 1
fi
# No warning about the platform. Four kinds of line may stand: the game's own, as the
# compositor has no sound server; Qt's accessibility bridge's bounds check when the
# reader asks for a row of the folder tree that is still filling in; and the bridge's
# answers when the driver asks about an object destroyed after the driver found it, as a
# note answered while the driver looks through the windows (Qt 6.8 prints one at once;
# earlier Qt only in its debug output, and the other when a window or row was torn down
# after the reader listed it).
stale='^qt\.accessibility\.atspi: Could not find accessible on path: "/org/a11y/atspi/accessible/[0-9]+"$'
if grep -v -e '^cashvale: .*silent$' -e '^QAccessibleTree::indexFromLogical: invalid index' \
  -e '^qt.accessibility.atspi: WARNING Qt AtSpiAdaptor: Accessible invalid: ' -E -e "$stale" "$log" |
  grep -q .; then
  echo "the program printed:"; cat "$log"; exit 1
fi
grep -qxF "won	0" "$data/statistics.txt" || { echo "the statistics were not cleared:"; cat "$data/statistics.txt"; exit 1; }
echo "greeted, saved, loaded, read How to Play, cleared the statistics and ended cleanly on Wayland"

# The buy dialog and the credits roll, each opened through the window preview tool.
for shown in 'buy:How Many Shares?' 'credits:Ca$hvale'; do
  "$preview" "${shown%%:*}" >"$log" 2>&1 &
  app=$!
  /usr/bin/python3 "$here/atspi_driver.py" window "$app" "${shown#*:}" || { cat "$log"; exit 1; }
  kill "$app"
  wait "$app" 2>/dev/null || true
done
echo "buy dialog and credits roll opened on Wayland"
