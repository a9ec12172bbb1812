#!/usr/bin/env bash
# Runs a command with a private PulseAudio server whose only sink is a null
# sink, so that the game's audio driver really runs on a machine without a
# sound device. usage: bench/nullsink.sh COMMAND [ARGS...]
set -euo pipefail
private=$(mktemp -d)
. "$(dirname "$0")/../scripts/session/pulsesession.sh"
on_exit 'rm -rf "$private"'
start_pulse cashvale_bench "$private"
"$@"
