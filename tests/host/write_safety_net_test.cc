// The safety net under the writes: files held back until the run has succeeded, and the slots
// that keep the temporary files' paths for the cleanup of an ending process.
#include <gtest/gtest.h>

#include <string>

#include "host/deferred_writes.h"
#include "host/temp_file_slots.h"
#include "support/memory_host.h"

namespace quillet {
namespace {

// A file that cannot be prepared, committed without being prepared first: the commit reports
// the failure, and nothing waits to be put in place.
TEST(DeferredWritesTest, AFailedPreparationInsideACommitIsReported) {
  MemoryHost host;
  host.FailCreate("proj.bc", "Access is denied.");
  DeferredWrites deferred(host);
  auto file = deferred.CreateFile("proj.bc");
  file->Write("all:\r\n");
  const FileResult result = file->Commit();
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.reason, "Access is denied.");
  EXPECT_EQ(deferred.Pending(), 0u);
  EXPECT_TRUE(deferred.CommitAll().empty());
  EXPECT_FALSE(host.FileContent("proj.bc").has_value());
  // A file that can be prepared waits, and lands only with CommitAll.
  auto good = deferred.CreateFile("good.bc");
  good->Write("x");
  EXPECT_TRUE(good->Commit().ok);
  EXPECT_EQ(deferred.Pending(), 1u);
  EXPECT_FALSE(host.FileContent("good.bc").has_value());
  EXPECT_TRUE(deferred.CommitAll().empty());
  EXPECT_EQ(host.FileContent("good.bc"), "x");
}

// A path is kept whole or not at all; every slot can be held, and a released slot is free again.
TEST(TempFileSlotsTest, PathsTooLongForASlotAreRefusedAndReleasedSlotsServeAgain) {
  static TempFileSlots<char> slots;
  EXPECT_EQ(slots.Hold(std::string(4096, 'a')), -1);
  EXPECT_EQ(slots.Hold(std::string(5000, 'a')), -1);
  const std::string longest(4095, 'b');
  const int hold = slots.Hold(longest);
  ASSERT_GE(hold, 0);
  std::string removed;
  slots.RemoveAll([&](const char* path) { removed = path; });
  EXPECT_EQ(removed, longest);

  int held = 0;
  for (int round = 0; round < 3; ++round) {
    int holds[64];
    int count = 0;
    while (count < 64 && (holds[count] = slots.Hold("/tmp/t" + std::to_string(count))) >= 0) {
      ++count;
    }
    if (round == 0) held = count;
    EXPECT_GT(count, 0) << round;
    EXPECT_EQ(count, held) << round;
    for (int i = 0; i < count; ++i) slots.Release(holds[i]);
  }
  slots.Release(-1);
}

}  // namespace
}  // namespace quillet
