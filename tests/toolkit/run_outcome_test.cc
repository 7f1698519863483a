// The lines a run ends with: one per file in place, in the order they were put there.
#include "toolkit/run_outcome.h"

#include <gtest/gtest.h>

namespace quillet {
namespace {

TEST(RunOutcomeTest, OneLinePerFileSaysWhatBecameOfIt) {
  ClearWriteFailures();
  FileResult wrote;
  wrote.path = "tmpwinxp.rc";
  FileResult same;
  same.path = "WindowsXP.Manifest";
  same.unchanged = true;
  FileResult kept;
  kept.path = "invoice.bc";
  kept.backup = "invoice.bc.bak";
  for (const FileResult& result : {wrote, same, kept}) NoteFileWritten(result);
  EXPECT_EQ(WrittenFiles(),
            (std::vector<std::string>{"Wrote tmpwinxp.rc", "WindowsXP.Manifest unchanged",
                                      "Wrote invoice.bc; your edited copy is invoice.bc.bak"}));
  ClearWriteFailures();
  EXPECT_TRUE(WrittenFiles().empty());
}

}  // namespace
}  // namespace quillet
