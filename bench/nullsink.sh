#!/usr/bin/env bash
# Runs a command with a private PulseAudio server whose only sink is a null
# sink, so that the game's audio driver really runs on a machine without a
# sound device. usage: bench/nullsink.sh COMMAND [ARGS...]
set -euo pipefail
private=$(mktemp -d)
export PULSE_RUNTIME_PATH=$private/runtime PULSE_STATE_PATH=$private/state HOME=$private
export PULSE_SERVER=unix:$private/native PULSE_CLIENTCONFIG=$private/client.conf
mkdir -m 700 "$PULSE_RUNTIME_PATH" "$PULSE_STATE_PATH"
echo 'autospawn = no' >"$PULSE_CLIENTCONFIG"
cat >"$private/server.pa" <<PA
load-module module-null-sink sink_name=cashvale_bench
set-default-sink cashvale_bench
load-module module-native-protocol-unix socket=$private/native auth-anonymous=1
PA
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --log-target=stderr \
  -F "$private/server.pa" >"$private/pulseaudio.log" 2>&1 &
pulse=$!
trap 'kill "$pulse" 2>/dev/null || true; wait "$pulse" 2>/dev/null || true; rm -rf "$private"' EXIT
for _ in $(seq 200); do
  pactl info >/dev/null 2>&1 && break
  kill -0 "$pulse" 2>/dev/null || break
  sleep 0.1
done
pactl info >/dev/null 2>&1 || { echo "pulseaudio did not start" >&2; cat "$private/pulseaudio.log" >&2; exit 1; }
"$@"
