#!/usr/bin/env bash
# The install script while another package manager holds its locks: it waits for a lock held by
# flock or by fcntl (as apt and dpkg hold theirs) and installs once it is free, gives up after
# QUILLET_LOCK_WAIT seconds, and waits for nothing when nothing is missing. A stand-in apt-get
# logs when it was run; the locks are files of the test's own.
#   bash tests/scripts/install_missing_test.sh SOURCE_DIR
set -euo pipefail
script="$1/scripts/install-missing.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/quillet-install-test.XXXXXX")
holders=()
cleanup() {
  for pid in "${holders[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  [ -s "$work/err" ] && sed 's/^/  stderr: /' "$work/err" >&2
  exit 1
}

cat >"$work/apt-get" <<'APT'
#!/bin/sh
echo "$(date +%s.%N) $*" >>"$(dirname "$0")/apt.log"
APT
chmod +x "$work/apt-get"
touch "$work/lock-frontend" "$work/lock"
export QUILLET_APT_LOCKS="$work/lock-frontend $work/lock" QUILLET_APT_GET="$work/apt-get"
missing=quillet-test-package-that-is-not-installed

# Holds LOCK for SECONDS in the background, the KIND of lock (flock or fcntl) that apt's rivals
# take; returns once it is held. The time of its release is written to LOCK.released.
hold() {
  local kind=$1 lock=$2 seconds=$3
  rm -f "$lock.held" "$lock.released"
  if [ "$kind" = flock ]; then
    flock "$lock" sh -c "touch '$lock.held'; sleep $seconds; date +%s.%N >'$lock.released'" &
  else
    # struct flock of a 64-bit Linux: type, whence, start, length, pid.
    perl -e 'use Fcntl; open(my $f, "+<", $ARGV[0]) or die;
      my $lock = pack("s s x4 q q i x4", F_WRLCK, 0, 0, 0, 0);
      fcntl($f, F_SETLKW, $lock) or die "fcntl: $!";
      open(my $h, ">", "$ARGV[0].held"); close $h; sleep $ARGV[1];
      system("date +%s.%N >$ARGV[0].released")' "$lock" "$seconds" &
  fi
  holders+=($!)
  for _ in $(seq 100); do
    [ -e "$lock.held" ] && return
    sleep 0.05
  done
  fail "the $kind lock on $lock could not be taken"
}

for kind in flock fcntl; do
  lock="$work/lock"
  [ "$kind" = fcntl ] && lock="$work/lock-frontend"
  rm -f "$work/apt.log"
  hold "$kind" "$lock" 2
  bash "$script" bash "$missing" 2>"$work/err" || fail "$kind: the install failed"
  [ -f "$lock.released" ] || fail "$kind: apt-get ran while the lock was held"
  first_run=$(head -n 1 "$work/apt.log" | cut -d' ' -f1)
  awk -v run="$first_run" -v free="$(cat "$lock.released")" 'BEGIN { exit !(run >= free) }' ||
    fail "$kind: apt-get ran at $first_run, before the lock was released"
  grep -q " update -qq$" "$work/apt.log" || fail "$kind: no update"
  grep -q " install .* $missing$" "$work/apt.log" || fail "$kind: $missing was not installed"
  grep -q " bash$" "$work/apt.log" && fail "$kind: an installed package is installed again"
  [ "$(grep -c "^install-missing: $lock is held by process" "$work/err")" -eq 1 ] ||
    fail "$kind: the wait is not told in one line"
done

# A lock held longer than the wait: the script gives up with the holder named, installs nothing.
rm -f "$work/apt.log"
hold flock "$work/lock" 5
status=0
QUILLET_LOCK_WAIT=1 bash "$script" "$missing" 2>"$work/err" || status=$?
[ "$status" -ne 0 ] || fail "the script succeeded while the lock was held"
[ ! -e "$work/apt.log" ] || fail "apt-get ran while the lock was held"
grep -q "gave up waiting for another package manager: $work/lock is held by process" "$work/err" ||
  fail "the holder is not named"

# Nothing missing: no wait, no word, no apt-get, though the lock is still held.
bash "$script" bash 2>"$work/err" || fail "the script failed with nothing to install"
[ ! -s "$work/err" ] && [ ! -e "$work/apt.log" ] || fail "nothing to install, yet it waited or ran"
echo "install-missing waits for the locks"
