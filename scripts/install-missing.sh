#!/usr/bin/env bash
# Installs those of the named Debian packages that are missing (with sudo when not run as root),
# quietly, in one line that names them; installs nothing and prints nothing when every one is
# there. While another package
# manager holds its locks (a first boot's upgrades, a second apt), it waits for them, up to
# $QUILLET_LOCK_WAIT seconds (default 600), saying once what it waits for.
#   bash scripts/install-missing.sh PACKAGE...
# QUILLET_APT_LOCKS (the lock files to wait for) and QUILLET_APT_GET (the command run in place of
# apt-get) let a test stand in for the package manager.
set -euo pipefail
missing=()
for p in "$@"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -gt 0 ] || exit 0

read -r -a locks <<<"${QUILLET_APT_LOCKS:-/var/lib/dpkg/lock-frontend /var/lib/dpkg/lock \
/var/lib/apt/lists/lock /var/cache/apt/archives/lock}"
deadline=$((SECONDS + ${QUILLET_LOCK_WAIT:-600}))

# Which lock is held by which process (by flock or fcntl: /proc/locks lists both), or nothing
# when all are free.
lock_holder() {
  local lock dev id pid
  for lock in "${locks[@]}"; do
    [ -e "$lock" ] || continue
    dev=$(stat -c %d "$lock")
    id=$(printf '%02x:%02x:%d' $(((dev >> 8) & 0xfff)) $(((dev & 0xff) | ((dev >> 12) & 0xfff00))) \
      "$(stat -c %i "$lock")")
    pid=$(awk -v id="$id" '{ for (i = 2; i <= NF; i++) if ($i == id) { print $(i - 1); exit } }' \
      /proc/locks)
    if [ -n "$pid" ]; then
      echo "$lock is held by process $pid ($(cat "/proc/$pid/comm" 2>/dev/null || echo gone))"
      return
    fi
  done
  return 0
}

# Waits until no other package manager holds a lock; false once the deadline has passed.
said=""
wait_for_locks() {
  local holder
  while holder=$(lock_holder) && [ -n "$holder" ]; do
    if [ "$SECONDS" -ge "$deadline" ]; then
      echo "install-missing: gave up waiting for another package manager: $holder" >&2
      return 1
    fi
    if [ -z "$said" ]; then
      echo "install-missing: $holder; waiting for it at most $((deadline - SECONDS)) s" >&2
      said=1
    fi
    sleep 1
  done
}

# Runs apt-get with the arguments once the locks are free; should another package manager take
# them between the wait and the start, apt-get waits for the rest of the time itself, and a run
# that failed for a lock taken after all is tried again.
apt_get() {
  local status
  while true; do
    wait_for_locks || return 1
    status=0
    $sudo "${apt_command[@]}" -o DPkg::Lock::Timeout=$((deadline - SECONDS)) "$@" >"$log" 2>&1 ||
      status=$?
    [ "$status" -ne 0 ] && [ -n "$(lock_holder)" ] && [ "$SECONDS" -lt "$deadline" ] || break
  done
  [ "$status" -eq 0 ] || cat "$log" >&2
  return "$status"
}

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
# apt's output is shown only when it fails.
log=$(mktemp)
trap 'rm -f "$log"' EXIT
read -r -a apt_command <<<"${QUILLET_APT_GET:-apt-get}"
export DEBIAN_FRONTEND=noninteractive
echo "install-missing: installing ${missing[*]}" >&2
apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}"
