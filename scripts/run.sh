#!/usr/bin/env bash
# Installs what is missing, builds Cashvale and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh
cmake -S . -B build -G Ninja
cmake --build build --target cashvale
exec ./build/bin/cashvale
