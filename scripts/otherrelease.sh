#!/usr/bin/env bash
# Runs the whole test command, ./scripts/test.sh, inside a clean root of the other Debian
# release (on Debian 12 a Debian 13 root, on 13 a Debian 12 one), made with mmdebstrap
# from this machine's mirrors and kept in ~/.cache/cashvale with the packages fetched.
# The tests run on a copy of this work tree, uncommitted changes included, as the root's
# own root user, and scripts/setup.sh installs what they need there: that checks the set-up
# on that release too. Exits with the test command's status.
# ctest's logs are kept in ~/.cache/cashvale/otherrelease-SUITE/ for reading afterwards.
# Needs root (or password-less sudo). Usage: otherrelease.sh
set -euo pipefail
tree=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=scripts/roots.sh
. "$tree/scripts/roots.sh"

become_root "$@" || exit 1
known_releases otherrelease.sh || exit 1
suite=$OTHER_RELEASE
read_root_sources "$suite" || exit 1

work=$(mktemp -d)
root=$work/root
cleanup() { remove_unmounted "$work" || true; }
trap cleanup EXIT

tarball=$(root_tarball "$suite" "${ROOT_SOURCES[@]}")
unpack_root "$tarball" "$root" "$suite"
# The copy is a git repository of its own: the format and script checks list its files.
copy_tree "$tree" "$root/root/cashvale"
git -C "$root/root/cashvale" init -q
git -C "$root/root/cashvale" add -A
git -C "$root/root/cashvale" -c user.name=otherrelease -c user.email=otherrelease@localhost commit -q -m "the tree under test"

echo "running ./scripts/test.sh in a clean $suite root ($work)"
status=0
in_root "$root" CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-6}" \
  /bin/bash -c 'cd /root/cashvale && ./scripts/test.sh' || status=$?
keep_fetched "$root" "$suite"
logs=$(root_cache)/otherrelease-$suite
rm -rf "$logs"
mkdir -p "$logs"
for build in build build-sanitize build-tsan; do
  [ -d "$root/root/cashvale/$build/Testing/Temporary" ] && cp -r "$root/root/cashvale/$build/Testing/Temporary" "$logs/$build"
done
echo "ctest's logs: $logs"
echo "./scripts/test.sh in the $suite root ended with status $status"
exit "$status"
