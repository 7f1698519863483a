// The set of entered directories: every identity is held once, through the table's growth.
#include "scan/identity_set.h"

#include <gtest/gtest.h>

#include <string>

namespace quillet {
namespace {

TEST(IdentitySetTest, HoldsEachIdentityOnceThroughGrowth) {
  IdentitySet set;
  // Far more than the first table holds, with identities that are prefixes of others.
  for (int i = 0; i < 5000; ++i) EXPECT_TRUE(set.Insert("2049:" + std::to_string(i))) << i;
  for (int i = 0; i < 5000; ++i) EXPECT_FALSE(set.Insert("2049:" + std::to_string(i))) << i;
  EXPECT_TRUE(set.Insert("2049:"));
  EXPECT_TRUE(set.Insert("2050:1"));
  EXPECT_FALSE(set.Insert("2050:1"));
}

}  // namespace
}  // namespace quillet
