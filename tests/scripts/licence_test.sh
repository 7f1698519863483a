#!/usr/bin/env bash
# LICENSE and the Debian copyright file (data/copyright) give the same licence: the same holder
# and year, and the same terms word for word.
#   bash tests/scripts/licence_test.sh SOURCE_DIR
set -euo pipefail
cd "$1"
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
holder=$(sed -n 's/^Copyright: //p' data/copyright)
grep -qx "Copyright (c) $holder" LICENSE || fail "LICENSE does not name '$holder'"
terms=$(awk 'seen == 2 { sub(/^ /, ""); if ($0 == ".") $0 = ""; print } /^License: Expat$/ { seen++ }' \
  data/copyright)
[ -n "$terms" ] || fail "data/copyright holds no Expat licence paragraph"
diff <(echo "$terms") <(sed -n '/^Permission is hereby granted/,$p' LICENSE) >&2 ||
  fail "the terms of LICENSE and data/copyright differ"
head -n 1 LICENSE | grep -qx "MIT License" || fail "LICENSE is not headed MIT License"
echo "LICENSE and data/copyright agree"
