// The slots that keep the temporary files' paths for the cleanup of an ending process.
#include "host/temp_file_slots.h"

#include <gtest/gtest.h>

#include <string>

namespace quillet {
namespace {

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
