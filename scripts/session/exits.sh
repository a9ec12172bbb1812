# shellcheck shell=bash
# What the end-to-end scripts share for ending: a stack of exit handlers and one
# wait for the program's end. Sourced by xsession.sh and waylandsession.sh.

_exit_handlers=()

# Adds a command to run when the script exits; the last added runs first, so
# what a test started goes before the server it started it on.
on_exit() {
  _exit_handlers+=("$1")
  trap _run_exit_handlers EXIT
}

_run_exit_handlers() {
  local i
  for ((i = ${#_exit_handlers[@]} - 1; i >= 0; i--)); do
    eval "${_exit_handlers[i]}" || true
  done
}

# Waits up to SECONDS for the program PID to end and sets EXIT_STATUS to its
# status; returns 1, saying so, if it is still running then.
wait_exit() {  # pid seconds
  EXIT_STATUS=
  timeout "$2" tail --pid="$1" -f /dev/null || { echo "the program did not end"; return 1; }
  EXIT_STATUS=0
  # shellcheck disable=SC2034 # for the caller
  wait "$1" || EXIT_STATUS=$?
}
