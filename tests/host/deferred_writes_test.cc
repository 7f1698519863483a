// Files held back until the run has succeeded: a failure to prepare one is reported, even when
// it shows only at the commit.
#include "host/deferred_writes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
  const std::vector<FileResult> committed = deferred.CommitAll();
  ASSERT_EQ(committed.size(), 1u);
  EXPECT_TRUE(committed[0].ok);
  EXPECT_EQ(host.FileContent("good.bc"), "x");
}

}  // namespace
}  // namespace quillet
