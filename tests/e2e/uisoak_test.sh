#!/usr/bin/env bash
# The real program under Xvfb takes 2,000 random clicks and keys: the next-day
# picture, both lists, the columns, the menus, and whatever windows and boxes
# they open. It must never crash or stop answering, and its memory must stay
# flat. A legitimate end (quitting, or declining another game) starts it anew.
# usage: uisoak_test.sh PROGRAM XPING [ACTIONS] [SEED] [GROWTH-KB]
# GROWTH-KB bounds how much resident memory may grow; 0 leaves memory unchecked,
# as under AddressSanitizer, whose quarantine keeps freed memory on purpose.
set -euo pipefail
program=$(realpath "$1")
xping=$(realpath "$2")
actions=${3:-2000}
RANDOM=${4:-2026}
growth_kb=${5:-30000}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/session/xsession.sh"
. "$here/layoutplaces.sh"
# The program saves where it was started: keep its saved games out of the tree.
workdir=$(mktemp -d)
cd "$workdir"
start_x
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR

app=
BOARD_X=0
BOARD_Y=0
started_at=0
baseline_rss=0
baseline_at=0
restarts=0
on_exit 'kill "$app" 2>/dev/null || true; rm -rf "$workdir"'

rss_kb() { awk '/^VmRSS/ { print $2 }' "/proc/$1/status" 2>/dev/null || echo 0; }

start_program() {
  "$program" >/dev/null 2>&1 &
  app=$!
  main=$(wait_window 'Ca$hvale') || { echo "no main window after a start"; exit 1; }
  [ -n "${MENUBAR_HEIGHT:-}" ] || measure_menubar "$main" || exit 1
  locate_board
  started_at=$1
  baseline_rss=0
}

# Where the board is now: a window manager moves it when its maximise button is
# clicked, and a game played again has a window of its own.
locate_board() {
  # shellcheck disable=SC2034 # the geometry sets all of them; only the place is used
  local id X Y WIDTH HEIGHT SCREEN WINDOW
  for id in $(xdotool search --onlyvisible --pid "$app" --name . 2>/dev/null || true); do
    [ "$(xdotool getwindowname "$id" 2>/dev/null)" = 'Ca$hvale' ] || continue
    eval "$(xdotool getwindowgeometry --shell "$id" 2>/dev/null)" || return 0
    BOARD_X=$X
    BOARD_Y=$((Y + MENUBAR_HEIGHT))
    return 0
  done
}

# A window manager's own buttons take clicks too. A window iconified there comes
# back as the player brings it back with no task bar: by Alt+Tab, which the window
# manager's window cycle answers with the next window, iconified ones too.
restore_iconified() {
  local id
  for id in $(xdotool search --pid "$app" --name . 2>/dev/null || true); do
    if xprop -id "$id" WM_STATE 2>/dev/null | grep -q 'window state: Iconic'; then
      xdotool key alt+Tab 2>/dev/null || true
    fi
  done
}

# Ends the test if the program died of anything but a clean exit; restarts it after a clean one.
check_alive() {
  if kill -0 "$app" 2>/dev/null; then return 0; fi
  local status=0
  wait "$app" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "the program died with status $status after action $1"
    exit 1
  fi
  restarts=$((restarts + 1))
  start_program "$1"
}

# Pings the program's visible windows until one answers. A window being replaced
# (another game, a restart) can be gone when it is pinged, or its successor not
# shown yet, so the search is repeated; only three pings left unanswered for ten
# seconds each make a hang. A program that shows no window for twenty seconds
# has nothing to hang in.
check_answers() {
  rm -f "$workdir/silent" "$workdir/fault"
  wait_until 20 "a window of the program to answer a ping" ping_round 2>/dev/null || true
  [ ! -s "$workdir/fault" ] || { echo "$(cat "$workdir/fault") after action $1"; exit 1; }
}

# One round of pings over the program's visible windows: succeeds once one answers, the program has
# ended (check_alive sees to it) or a fault is found, which it notes in the work folder for check_answers.
ping_round() {
  local id status
  kill -0 "$app" 2>/dev/null || return 0
  for id in $(xdotool search --onlyvisible --pid "$app" --name . 2>/dev/null || true); do
    status=0
    "$xping" "$id" 10000 || status=$?
    case $status in
      0) return 0 ;;
      1)
        echo "$id" >>"$workdir/silent"
        if [ "$(wc -l <"$workdir/silent")" -ge 3 ]; then
          echo "the program stopped answering" >"$workdir/fault"
          return 0
        fi
        ;;
      3) ;;  # destroyed since the search
      *) echo "cannot ping window $id (status $status)" >"$workdir/fault"; return 0 ;;
    esac
  done
  return 1
}

# Where the actions click on the board, from its layout table: the next-day picture's middle, the
# middles of the sell and buy lists' rows, and the value columns from the symbols to the shares. The
# menus' titles lie within the menu bar's first 200 pixels.
read -r PICTURE_X PICTURE_Y <<<"$(layout_middle board.daypicture)"
read -r SELL_X _ <<<"$(layout_middle board.selllist)"
read -r BUY_X _ <<<"$(layout_middle board.buylist)"
read -r _ LIST_TOP _ LIST_HEIGHT <<<"$(layout_place board.selllist)"
PITCH=$(layout_place board.linepitch)
LIST_ROWS=$((LIST_HEIGHT / PITCH))
read -r COLUMNS_LEFT _ <<<"$(layout_place board.symbols)"
read -r _ COLUMNS_TOP _ COLUMNS_HEIGHT <<<"$(layout_place board.companies)"
read -r SHARES_LEFT _ SHARES_WIDTH _ <<<"$(layout_place board.numberofshares)"
COLUMNS_WIDTH=$((SHARES_LEFT + SHARES_WIDTH - COLUMNS_LEFT))
read -r SCREEN_WIDTH SCREEN_HEIGHT <<<"$(xdotool getdisplaygeometry)"

# One random action, as a line of an xdotool script.
keys=(Down Up Tab space Left Right)
shortcuts=(ctrl+s ctrl+l ctrl+s ctrl+l ctrl+s ctrl+x)
action() {
  local roll=$((RANDOM % 100))
  if ((roll < 18)); then echo "mousemove $((BOARD_X + PICTURE_X)) $((BOARD_Y + PICTURE_Y)) click --delay 0 1"  # next day
  elif ((roll < 32)); then echo "mousemove $((BOARD_X + SELL_X)) $((BOARD_Y + LIST_TOP + PITCH / 2 + PITCH * (RANDOM % LIST_ROWS))) click --delay 0 1"  # sell
  elif ((roll < 46)); then echo "mousemove $((BOARD_X + BUY_X)) $((BOARD_Y + LIST_TOP + PITCH / 2 + PITCH * (RANDOM % LIST_ROWS))) click --delay 0 1"  # buy
  elif ((roll < 54)); then echo "type --delay 0 $((RANDOM % 40))"; echo "key --delay 0 Return"
  elif ((roll < 64)); then echo "key --delay 0 Return"
  elif ((roll < 66)); then echo "key --delay 0 Escape"
  elif ((roll < 72)); then echo "mousemove $((BOARD_X + COLUMNS_LEFT + RANDOM % COLUMNS_WIDTH)) $((BOARD_Y + COLUMNS_TOP + RANDOM % COLUMNS_HEIGHT)) click --delay 0 1"  # a column
  elif ((roll < 78)); then echo "mousemove $((BOARD_X + 10 + RANDOM % 190)) $((BOARD_Y - MENUBAR_HEIGHT / 2)) click --delay 0 1"  # the menus' titles
  elif ((roll < 84)); then echo "key --delay 0 ${keys[RANDOM % 6]}"
  elif ((roll < 88)); then echo "key --delay 0 ${shortcuts[RANDOM % 6]}"
  else echo "mousemove $((RANDOM % SCREEN_WIDTH)) $((RANDOM % SCREEN_HEIGHT)) click --delay 0 1"  # anywhere
  fi
  echo "sleep 0.005"
}

start_program 0
batch=50
for ((i = batch; i <= actions; i += batch)); do
  script=$(for ((k = 0; k < batch; k++)); do action; done)
  xdotool - <<<"$script" >/dev/null 2>&1 || true
  check_alive "$i"
  restore_iconified
  check_answers "$i"
  locate_board
  rss=$(rss_kb "$app")
  if ((baseline_rss == 0 && i - started_at >= 250)); then baseline_rss=$rss baseline_at=$i; fi
  if ((growth_kb > 0 && baseline_rss > 0 && rss - baseline_rss > growth_kb)); then
    echo "resident memory grew from $baseline_rss kB to $rss kB by action $i"
    exit 1
  fi
done
check_alive "$actions"
check_answers "$actions"
[ -n "${SOAK_SHOT:-}" ] && import -window root "$SOAK_SHOT"
if ((baseline_rss > 0)); then
  echo "$actions actions, $restarts clean restarts; resident memory $baseline_rss kB at action $baseline_at, $(rss_kb "$app") kB at the end"
else
  echo "$actions actions, $restarts clean restarts; no run lasted long enough to measure its memory"
fi
