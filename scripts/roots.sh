# shellcheck shell=bash
# Clean Debian roots for the package test and scripts/otherrelease.sh, sourced by both:
# going on as root, which releases are known, the mirrors a root is made from, the cached
# tarball of a root, running a command inside one and removing it again.

# Goes on as root: a caller that is not root runs its own script again, with the arguments
# given, under password-less sudo. Where there is neither, says why and fails.
become_root() {  # arguments...
  [ "$(id -u)" -ne 0 ] || return 0
  if sudo -n true 2>/dev/null; then exec sudo -n "$0" "$@"; fi
  echo "making a root file system needs root or password-less sudo"
  return 1
}

# This machine's Debian release by its code name, as /etc/os-release gives it.
this_release() {
  # shellcheck disable=SC1091 # the machine's own file
  (. /etc/os-release && echo "${VERSION_CODENAME:-${ID:-unknown}}")
}

# The other release of the two the project builds on, or nothing for one it does not know.
other_release() {
  case $1 in
    bookworm) echo trixie ;;
    trixie) echo bookworm ;;
  esac
}

# Sets OWN_RELEASE to this machine's release and OTHER_RELEASE to the other one; on a release
# the project does not know, says that WHO knows only the two and fails.
known_releases() {  # who
  OWN_RELEASE=$(this_release)
  OTHER_RELEASE=$(other_release "$OWN_RELEASE")
  [ -z "$OTHER_RELEASE" ] || return 0
  echo "$1 knows Debian 12 (bookworm) and Debian 13 (trixie), not $OWN_RELEASE"
  return 1
}

# The apt sources of a root of SUITE: the mirrors this machine's apt uses for its own
# release, with its updates and security suites, renamed to SUITE. One "deb URI SUITE
# COMPONENT" line each.
root_sources() {
  local suite=$1 own
  own=$(this_release)
  # shellcheck disable=SC2016 # apt fills in the $(...) fields itself
  apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' 'Created-By: Packages' |
    awk -v own="$own" -v suite="$suite" '$2 ~ "^" own "(-|$)" { sub("^" own, suite, $2); print "deb " $0 }' | sort -u
}

# Sets ROOT_SOURCES to the apt sources of a SUITE root, as root_sources gives them; says so
# and fails when this machine's apt lists none to take the mirrors from.
read_root_sources() {  # suite
  mapfile -t ROOT_SOURCES < <(root_sources "$1")
  [ ${#ROOT_SOURCES[@]} -eq 0 ] || return 0
  echo "apt on this machine lists no $(this_release) sources to take the mirrors from"
  return 1
}

# The folder where roots and the packages fetched into them are kept between runs.
root_cache() {
  echo "${XDG_CACHE_HOME:-$HOME/.cache}/cashvale"
}

# Runs a command with no descriptor open but the standard three. mmdebstrap hands apt
# the next free descriptor for its hooks, and /bin/sh (dash) takes no number above 9 in a
# redirection: under ctest, with the cache's lock and ctest's own descriptors open, that
# number was 11 and apt's download failed.
without_inherited_fds() {
  (
    for fd in /proc/self/fd/*; do
      fd=${fd##*/}
      if [ "$fd" -gt 2 ]; then eval "exec $fd>&-" 2>/dev/null || true; fi
    done
    exec "$@"
  )
}

# Prints the path of a tarball of a clean SUITE root made by mmdebstrap from the given
# sources, making it first unless it is in the cache; its name comes from what it holds.
root_tarball() {
  local suite=$1 cache key tarball
  shift
  cache=$(root_cache)
  mkdir -p "$cache"
  key=$(printf '%s\n' mmdebstrap --variant=apt "$suite" "$@" | sha256sum | cut -c1-16)
  tarball=$cache/root-$suite-apt-$key.tar
  (
    flock 9
    [ -s "$tarball" ] && exit 0
    echo "making a clean $suite root" >&2
    # A later release's Release file may be out of date on the mirror for a while.
    # Its whole output is kept, and shown when it fails: apt's own error is in there.
    if ! without_inherited_fds mmdebstrap --variant=apt --format=tar --aptopt='Acquire::Check-Valid-Until "false"' \
      "$suite" "$tarball.part" "$@" >"$tarball.log" 2>&1; then
      tail -n 40 "$tarball.log" >&2
      exit 1
    fi
    rm -f "$tarball.log"
    mv "$tarball.part" "$tarball"
  ) 9>"$cache/root.lock" || return 1
  echo "$tarball"
}

# Unpacks a SUITE root from TARBALL into the new folder ROOT, ready for apt: name
# resolution from this machine, and the packages fetched for SUITE before offered again.
unpack_root() {
  local tarball=$1 root=$2 suite=$3 archives
  mkdir "$root" && tar -C "$root" -xf "$tarball" && cp /etc/resolv.conf "$root/etc/resolv.conf" || return 1
  archives=$(root_cache)/archives-$suite
  mkdir -p "$archives"
  find "$archives" -name '*.deb' -exec cp -t "$root/var/cache/apt/archives" {} +
}

# Keeps the packages apt fetched into ROOT for the next run of SUITE.
keep_fetched() {
  local root=$1 suite=$2 archives
  archives=$(root_cache)/archives-$suite
  mkdir -p "$archives"
  find "$root/var/cache/apt/archives" -maxdepth 1 -name '*.deb' -exec cp -n -t "$archives" {} +
}

# Runs a command in ROOT as its root user, in mount and process namespaces of its own: the
# root bound onto itself, a /proc of its own, a new devpts instance and a tmpfs at /dev/shm, so that nothing stays
# mounted or running when it ends. The root keeps its own device nodes; nothing of this
# machine's /dev, /sys or /proc is bound in. Extra NAME=VALUE words before the command
# go into its environment.
in_root() {
  local root=$1
  shift
  unshare --mount --pid --fork --propagation private /bin/bash -c '
    set -e
    root=$1
    shift
    # The root a mount point of its own, so that programs in it may make mount
    # namespaces of their own too (they change the propagation of their "/").
    mount --bind "$root" "$root"
    mount -t proc -o nosuid,nodev,noexec proc "$root/proc"
    mount -t devpts -o newinstance,ptmxmode=0666,mode=0620,gid=5,nosuid,noexec devpts "$root/dev/pts"
    mount -t tmpfs -o mode=1777,nosuid,nodev shm "$root/dev/shm"
    exec chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 \
      DEBIAN_FRONTEND=noninteractive "$@"
  ' in-root "$root" "$@" </dev/null
}

# What is mounted under a folder, as this process sees it.
mounted_under() {
  awk -v top="$1" 'index($5, top) == 1 { print $5 }' /proc/self/mountinfo
}

# Processes whose root directory lies under a folder: a root's namespaces end with its
# last process, and with them whatever was mounted in them.
running_under() {
  local proc top
  for proc in /proc/[0-9]*; do
    top=$(readlink "$proc/root" 2>/dev/null) || continue
    case $top in "$1" | "$1"/*) echo "${proc#/proc/}" ;; esac
  done
}

# Removes FOLDER unless anything is still mounted under it or running in a root inside
# it; then it says so and leaves it.
remove_unmounted() {
  if [ -n "$(mounted_under "$1")" ]; then
    echo "still mounted under $1, so it is left there:"
    mounted_under "$1"
    return 1
  fi
  if [ -n "$(running_under "$1")" ]; then
    echo "processes still run in a root under $1, so it is left there: $(running_under "$1" | tr '\n' ' ')"
    return 1
  fi
  rm -rf "$1"
}

# Copies the files of the git work tree SOURCE, uncommitted changes and new files
# included, into the folder DEST.
copy_tree() {
  local source=$1 dest=$2
  mkdir -p "$dest"
  git -C "$source" ls-files -z --cached --others --exclude-standard |
    (cd "$source" && xargs -0 cp --parents -t "$dest" 2>/dev/null || true)
  [ -f "$dest/debian/control" ] || { echo "could not copy the sources of $source"; return 1; }
}
