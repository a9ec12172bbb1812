#!/usr/bin/env bash
# Installs what is missing of both package sets, builds Cashvale and runs every test. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh --test
cmake -S . -B build -G Ninja -DBUILD_TESTING=ON -DCASHVALE_BENCHMARKS=ON
cmake --build build

# No display is needed: Qt tests draw offscreen, end-to-end tests start their own X server.
export QT_QPA_PLATFORM=offscreen
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
# A failure in one half is reported at the end; the other half still runs.
status=0
ctest --test-dir build --output-on-failure -j"$(nproc)" || status=1

# The same tests built by clang with AddressSanitizer and UndefinedBehaviorSanitizer,
# plus the saved-game reader's fuzzer, which runs for a bounded time.
CC=clang CXX=clang++ cmake -S . -B build-sanitize -G Ninja -DCASHVALE_SANITIZE=ON -DCASHVALE_FUZZ=ON
cmake --build build-sanitize
LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
  ctest --test-dir build-sanitize --output-on-failure -j"$(nproc)" || status=1
exit "$status"
