#!/usr/bin/env bash
# Builds the host and scan tests with ThreadSanitizer into build-tsan/ (or $QUILLET_TSAN_BUILD)
# and runs the tests of the threaded tree readers, the pools and the passes on several threads
# (the sort, the source listing and the object lists among them), with walks on four threads
# while another thread changes the tree, with $QUILLET_JOBS parallel jobs (default 4). Any race
# report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${QUILLET_TSAN_BUILD:-build-tsan}"
jobs="${QUILLET_JOBS:-4}"
flags="-fsanitize=thread -fno-omit-frame-pointer"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_EXE_LINKER_FLAGS="$flags" \
  -DCMAKE_SHARED_LINKER_FLAGS="$flags" -DCMAKE_MODULE_LINKER_FLAGS="$flags" >/dev/null
cmake --build "$build" -j"$jobs" --target host_tests scan_tests
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1"
# As in ctest, the tests of unreadable directories run as an unprivileged user when root starts them.
unprivileged=tests/support/run_unprivileged.sh
"$unprivileged" "$build/tests/host_tests" --gtest_filter='WorkerPool*:PosixTreeRead*:Parallel*:TextTest.Sort*'
"$unprivileged" "$build/tests/scan_tests" --gtest_filter='PosixWalk*:PosixScan*:PosixLongPath*:ListingsTest.ALongListing*:BuildListsTest.LongLists*'
echo "tsan-walk: no race found"
