# shellcheck shell=bash
# Starts a private PulseAudio server whose only sink is a null sink; sourced by the
# sound tests and the benchmarks. start_pulse SINK FOLDER points the PulseAudio
# clients at it, sets PULSE_PID, and waits until it answers; the server is stopped
# by stop_pulse or when the shell exits.
. "$(dirname "${BASH_SOURCE[0]}")/exits.sh"
. "$(dirname "${BASH_SOURCE[0]}")/waits.sh"

start_pulse() {
  local sink=$1 private=$2
  export PULSE_RUNTIME_PATH=$private/runtime PULSE_STATE_PATH=$private/state HOME=$private
  export PULSE_SERVER=unix:$private/native PULSE_CLIENTCONFIG=$private/client.conf
  mkdir -m 700 "$PULSE_RUNTIME_PATH" "$PULSE_STATE_PATH"
  echo 'autospawn = no' >"$PULSE_CLIENTCONFIG"
  cat >"$private/server.pa" <<PA
load-module module-null-sink sink_name=$sink
set-default-sink $sink
load-module module-native-protocol-unix socket=$private/native auth-anonymous=1
PA
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --log-target=stderr \
    -F "$private/server.pa" >"$private/pulseaudio.log" 2>&1 &
  PULSE_PID=$!
  on_exit stop_pulse
  wait_until --while "$PULSE_PID" 20 "pulseaudio to answer" pulse_answers && return 0
  cat "$private/pulseaudio.log" >&2
  return 1
}

# Whether the server answers its clients.
pulse_answers() { pactl info >/dev/null 2>&1; }

# Stops the server and waits until it is gone.
stop_pulse() {
  [ -n "${PULSE_PID:-}" ] || return 0
  kill "$PULSE_PID" 2>/dev/null || true
  wait "$PULSE_PID" 2>/dev/null || true
  PULSE_PID=
}
