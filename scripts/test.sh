#!/usr/bin/env bash
# Installs what is missing of both package sets, builds Cashvale and runs every test. Exits non-zero on any failure.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh --test
# A failure in one part is reported at the end; the other parts still run.
status=0

# The checks that need no build: every C++ file in the committed format, and
# no shell or Python script with a warning.
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run --Werror "${sources[@]}" || status=1
mapfile -t scripts < <(git ls-files '*.sh')
shellcheck -x -S warning "${scripts[@]}" .ci/run || status=1
mapfile -t pythonscripts < <(git ls-files '*.py')
pyflakes3 "${pythonscripts[@]}" || status=1

cmake -S . -B build -G Ninja -DBUILD_TESTING=ON -DCASHVALE_BENCHMARKS=ON -DCASHVALE_WERROR=ON
cmake --build build

# No display is needed: Qt tests draw offscreen, end-to-end tests start their own X server.
export QT_QPA_PLATFORM=offscreen
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
ctest --test-dir build --output-on-failure -j"$(nproc)" || status=1

# The same tests built by clang with AddressSanitizer and UndefinedBehaviorSanitizer,
# plus the saved-game reader's fuzzer, which runs for a bounded time.
CC=clang CXX=clang++ cmake -S . -B build-sanitize -G Ninja -DCASHVALE_SANITIZE=ON -DCASHVALE_FUZZ=ON -DCASHVALE_WERROR=ON
cmake --build build-sanitize
LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0" \
  ctest --test-dir build-sanitize --output-on-failure -j"$(nproc)" || status=1

# The sound tests under ThreadSanitizer: the player's loader thread shares its state with the player.
CC=clang CXX=clang++ cmake -S . -B build-tsan -G Ninja -DCASHVALE_TSAN=ON -DCASHVALE_BENCHMARKS=OFF -DCASHVALE_WERROR=ON
cmake --build build-tsan --target sound_tests cashvale_soundmodule
TSAN_OPTIONS="halt_on_error=1 suppressions=$PWD/tests/tsan.supp" \
  ctest --test-dir build-tsan -L sound --output-on-failure -j"$(nproc)" || status=1
exit "$status"
