#!/usr/bin/env bash
# Fuzzes the session-script reader and the replay with libFuzzer for SECONDS seconds (default
# 60), built with clang, AddressSanitizer and UndefinedBehaviorSanitizer into build-fuzz/ (or
# $QUILLET_FUZZ_BUILD). Seeds: tests/fuzz/corpus/ and the example session scripts; inputs that
# reach new code collect in BUILD/corpus/ and are kept for the next run. A crash, a leak, a
# sanitizer report or a fault of the replay fails the run and leaves the input as
# BUILD/crash-*. Further arguments go to the fuzzer (e.g. -jobs=4). With QUILLET_FUZZ_BUILD_ONLY=1
# it only installs what it needs and builds the target.
#
#     bash scripts/fuzz.sh            # the run of CI
#     bash scripts/fuzz.sh 3600       # an hour
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
# Absolute paths: the fuzz target works in a copy of examples/demo as its current directory.
build="$(realpath -m "${QUILLET_FUZZ_BUILD:-build-fuzz}")"

bash scripts/install-missing.sh clang-14 libclang-rt-14-dev

flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
  -DCMAKE_CXX_FLAGS="$flags" -DQUILLET_TESTS=OFF -DQUILLET_FUZZ=ON >/dev/null
cmake --build "$build" --target replay_fuzz -j"${QUILLET_JOBS:-$(nproc)}"
[ "${QUILLET_FUZZ_BUILD_ONLY:-0}" = 1 ] && exit 0

mkdir -p "$build/corpus" "$build/seeds"
cp tests/fuzz/corpus/* examples/*.session "$build/seeds/"
export ASAN_OPTIONS="detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
"$build/tests/fuzz/replay_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -dict="$PWD/tests/fuzz/session.dict" -artifact_prefix="$build/" -print_final_stats=1 "$@" \
  "$build/corpus" "$build/seeds"
