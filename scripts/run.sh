#!/usr/bin/env bash
# Installs what building and playing need and is missing, builds Cashvale and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh
# Only the game: the tests and benchmarks need the test set (scripts/setup.sh --test).
cmake -S . -B build-play -G Ninja -DBUILD_TESTING=OFF -DCASHVALE_BENCHMARKS=OFF
cmake --build build-play --target cashvale
exec ./build-play/bin/cashvale
