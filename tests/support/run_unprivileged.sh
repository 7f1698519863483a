#!/bin/sh
# Runs a test program as an unprivileged user when it is started by root, so that tests of
# read-only and unreadable files see the refusals a user sees (the superuser is never refused).
# The user is $QUILLET_TEST_USER, else quillet-test (scripts/test.sh makes it when run as
# root), else nobody. Started by anyone else, the program runs as it is.
set -eu
if [ "$(id -u)" -ne 0 ]; then
  exec "$@"
fi
user="${QUILLET_TEST_USER:-quillet-test}"
if ! id -u "$user" >/dev/null 2>&1; then
  user=nobody
fi
exec setpriv --reuid="$(id -u "$user")" --regid="$(id -g "$user")" --clear-groups -- "$@"
