# shellcheck shell=bash
# What the end-to-end scripts share for ending: a stack of exit handlers and one
# wait for the program's end. Sourced by each session script; sourced again, it keeps
# the handlers already added.

[ -n "${_exit_handlers_kept:-}" ] && return 0
_exit_handlers_kept=1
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
# status; returns 1, saying that WHAT (the program) did not end, if it is still
# running then.
wait_exit() {  # pid seconds [what]
  EXIT_STATUS=
  timeout "$2" tail --pid="$1" --sleep-interval=0.05 -f /dev/null || { echo "${3:-the program} did not end"; return 1; }
  EXIT_STATUS=0
  # shellcheck disable=SC2034 # for the caller
  wait "$1" || EXIT_STATUS=$?
}
