# shellcheck shell=bash
# The one wait of the end-to-end scripts and the session kit: a condition tried again every tenth
# of a second, with a bound, and a line naming what it waited for when the bound passes. Sourced
# by each session script.

# Runs COMMAND until it succeeds, then prints what its last run printed and succeeds. After
# SECONDS without success it says on standard error that it gave up waiting for WHAT, with what
# the last run printed, and fails. With --while PID it gives up as soon as that process is gone,
# as a server that died will never answer.
wait_until() {  # [--while PID] seconds what command...
  local pid='' bound what output='' deadline
  if [ "$1" = --while ]; then
    pid=$2
    shift 2
  fi
  bound=$1 what=$2
  shift 2
  deadline=$(($(date +%s%N) + $(awk -v s="$bound" 'BEGIN { printf "%.0f", s * 1000000000 }')))
  while :; do
    if output=$("$@"); then
      [ -z "$output" ] || printf '%s\n' "$output"
      return 0
    fi
    if [ -n "$pid" ] && ! kill -0 "$pid" 2>/dev/null; then
      echo "gave up waiting for $what: process $pid ended${output:+ (last seen: $output)}" >&2
      return 1
    fi
    (($(date +%s%N) < deadline)) || break
    sleep 0.1
  done
  echo "gave up waiting for $what after $bound s${output:+ (last seen: $output)}" >&2
  return 1
}
