#!/usr/bin/env bash
# Builds the program and every test with AddressSanitizer and UndefinedBehaviorSanitizer (leak
# checking on) into build-sanitize/ (or $QUILLET_SANITIZE_BUILD) and runs the whole suite there,
# with $QUILLET_JOBS parallel jobs (default: every processor).
# Any sanitizer report fails the run. Benchmarks are not built.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${QUILLET_SANITIZE_BUILD:-build-sanitize}"
jobs="${QUILLET_JOBS:-$(nproc)}"
flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
# The desktop display's module is built with the same flags and linked against the same
# sanitizer runtimes as the program that loads it.
link="-fsanitize=address,undefined"
# -O1 with line tables only: half the compile time of -O2 -g, and reports still name files
# and lines.
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
  -DCMAKE_EXE_LINKER_FLAGS="$link" -DCMAKE_MODULE_LINKER_FLAGS="$link" \
  -DCMAKE_SHARED_LINKER_FLAGS="$link" >/dev/null
cmake --build "$build" -j"$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$PWD/scripts/sanitizers/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir "$build" --output-on-failure -j"$jobs"
