#!/usr/bin/env bash
# A loaded game that ends goes on the high-score table, and a new start shows it under
# View, High Scores: first a game over at objective 1 with 1999 in cash (answered No, so
# the program ends), then a win from objective 3 with 60000. Then, with a table that cannot be
# written, the game's own boxes come as ever and the window and standard error say why. The
# scores live in a private data folder, never the user's own.
# Usage: [CASHVALE_TEST_WM=openbox|none] highscores_test.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/session/xsession.sh"
. "$here/../../scripts/session/atspisession.sh"
start_x

work=$(mktemp -d)
enter_private_home "$work"
export XDG_DATA_HOME="$work/data"
start_atspi "$work" || exit 1
scores=$XDG_DATA_HOME/cashvale/highscores.txt
app=
on_exit 'kill ${app:-} 2>/dev/null || true'

start() {
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$program" >>program.log 2>&1 &
  app=$!
}
# The program ends by itself within a bound, and cleanly.
ended() {
  wait_exit "$app" 20 "FAIL: the program" || { cat program.log; exit 1; }
  [ "$EXIT_STATUS" -eq 0 ] || { echo "FAIL: the program ended with status $EXIT_STATUS"; cat program.log; exit 1; }
}
# Runs a step of highscores.py. Each of its waits has a bound and says what it waited for; this
# bound only catches a driver that hangs between them, and says so rather than ending in silence.
drive() {
  local status=0
  timeout 60 /usr/bin/python3 "$here/highscores.py" "$@" || status=$?
  [ "$status" -ne 124 ] || echo "FAIL: highscores.py $* did not end within 60 s"
  [ "$status" -eq 0 ] || { cat program.log; exit 1; }
}
# Waits up to 20 seconds for a line of the score file that starts so.
recorded() {
  wait_until 20 "a line \"$1\" in the score file" grep -qs "^$1" "$scores" && return 0
  echo "FAIL: no line \"$1\" in the score file:"; cat "$scores" 2>/dev/null || true
  exit 1
}

# Waits up to 20 seconds for a line of the statistics file that reads so.
counted() {
  for _ in $(seq 200); do
    grep -qxF "$1" "$statistics" 2>/dev/null && return 0
    sleep 0.1
  done
  echo "FAIL: no line \"$1\" in the statistics file:"; cat "$statistics" 2>/dev/null || true
  exit 1
}
statistics="$(dirname "$scores")/statistics.txt"

# A game over: No to playing again ends the program, and the game is on the table.
/usr/bin/python3 "$here/lastday.py" over.sve 1999 1
start
drive end over.sve over
ended
recorded "Objective 1	1999	1	[0-9: -]*	loaded	."
start
drive show "Game over at objective 1" 1999
ended

# A win: the credits roll stays open, and the entry is there before it closes.
/usr/bin/python3 "$here/lastday.py" won.sve 60000 3
start
drive end won.sve won
recorded "Won	60000	1	[0-9: -]*	loaded	."
counted "won	1"
kill "$app"
wait "$app" || true
start
drive show Won 60000
ended
[ "$(grep -c "	loaded	" "$scores")" -eq 2 ] || { echo "FAIL: not two loaded games:"; cat "$scores"; exit 1; }
echo "ok both games are on the table"

# Both games are counted; a player clears the table, then the statistics, by keyboard.
counted "game over at objective 1	1"
start
timeout 90 /usr/bin/python3 "$here/highscores.py" clear 2 1
ended
[ "$(grep -c "	loaded	" "$scores")" -eq 0 ] || { echo "FAIL: the table is not empty:"; cat "$scores"; exit 1; }
grep -qxF "won	0" "$statistics" || { echo "FAIL: the statistics are not cleared:"; cat "$statistics"; exit 1; }
echo "ok the table and the statistics are cleared"

# A table that cannot be written: a file where its folder goes.
export XDG_DATA_HOME="$work/blocked"
mkdir -p "$XDG_DATA_HOME"
: >"$XDG_DATA_HOME/cashvale"
: >program.log
start
timeout 90 /usr/bin/python3 "$here/highscores.py" unkept over.sve "$XDG_DATA_HOME/cashvale/highscores.txt"
ended
said="cashvale: your score could not be kept in the high-score table \"$XDG_DATA_HOME/cashvale/highscores.txt\": its folder's name is taken by a file"
[ "$(grep -cxF "$said" program.log)" -eq 2 ] || { echo "FAIL: not two lines \"$said\":"; cat program.log; exit 1; }
echo "ok each game not kept is one line on standard error"
