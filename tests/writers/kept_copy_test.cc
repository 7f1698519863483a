// A make file that the hand-edit test finds edited is kept as NAME.bak when a new one replaces
// it, also when the run's files wait for a commit of the whole run; one it finds as written,
// or one with the same bytes, is not, and the test reads only a file of other bytes.
#include <gtest/gtest.h>

#include <string_view>

#include "host/deferred_writes.h"
#include "project/set_compiler.h"
#include "writers/make_file_out.h"
#include "written_file.h"

namespace quillet {
namespace {

// A make file counts as edited when it holds a line "# mine".
bool HoldsMyLine(std::string_view on_disk) {
  return on_disk.find("# mine\r\n") != std::string_view::npos;
}

class KeptCopyTest : public WriterTest {
 protected:
  KeptCopyTest() {
    SetHandEditTest(HoldsMyLine);
    project_.aMacros.Assign({{"SRC01", ""}});
    project_.aPrgs.Assign({"a.prg"});
    project_.cMakefile = "lib";
    SETCOMPILER(1, 1, project_);
    project_.SetMakeCommands();
  }
  ~KeptCopyTest() override { SetHandEditTest(nullptr); }

  // The make file as the writer writes it.
  std::string Written() {
    EXPECT_TRUE(project_.WriteLibMakeFile().ok);
    return host_.FileContent("lib.bc").value_or("");
  }
  // Puts `bytes` in lib.bc, as a file on disk before the run.
  void OnDisk(const std::string& bytes) {
    auto file = host_.CreateFile("lib.bc");
    file->Write(bytes);
    ASSERT_TRUE(file->Close().ok);
  }
};

TEST_F(KeptCopyTest, AnEditedMakeFileIsKeptAsBak) {
  const std::string written = Written();
  OnDisk(written + "# mine\r\n");
  const FileResult result = project_.WriteLibMakeFile();
  EXPECT_TRUE(result.ok && !result.unchanged);
  EXPECT_EQ(result.backup, "lib.bc.bak");
  EXPECT_EQ(host_.FileContent("lib.bc"), written);
  EXPECT_EQ(host_.FileContent("lib.bc.bak"), written + "# mine\r\n");
}

TEST_F(KeptCopyTest, AFileAsWrittenOrWithTheSameBytesIsNotKept) {
  const std::string written = Written();
  OnDisk(written.substr(0, written.size() / 2));
  const FileResult changed = project_.WriteLibMakeFile();
  EXPECT_TRUE(changed.ok && changed.backup.empty());
  const FileResult same = project_.WriteLibMakeFile();
  EXPECT_TRUE(same.ok && same.unchanged && same.backup.empty());
  EXPECT_EQ(host_.FileContent("lib.bc.bak"), std::nullopt);
}

int g_asked = 0;

bool CountsAndHoldsMyLine(std::string_view on_disk) {
  ++g_asked;
  return HoldsMyLine(on_disk);
}

// A file of the new bytes is left as it is, so the test, which reads a whole make file back, is
// not asked; a file shorter or longer by a byte, or with its last byte changed, is one of
// other bytes.
TEST_F(KeptCopyTest, TheTestIsAskedOnlyOfAFileOfOtherBytes) {
  const std::string written = Written();
  SetHandEditTest(CountsAndHoldsMyLine);
  g_asked = 0;
  OnDisk(written);
  EXPECT_TRUE(project_.WriteLibMakeFile().unchanged);
  EXPECT_EQ(g_asked, 0);
  std::string last_changed = written;
  last_changed.back() = 'x';
  for (const std::string& other :
       {written.substr(0, written.size() - 1), written + "\n", last_changed}) {
    OnDisk(other);
    const FileResult result = project_.WriteLibMakeFile();
    EXPECT_TRUE(result.ok && !result.unchanged && result.backup.empty());
    EXPECT_EQ(host_.FileContent("lib.bc"), written);
  }
  EXPECT_EQ(g_asked, 3);
}

TEST_F(KeptCopyTest, AHeldFileKeepsTheCopyWhenTheRunCommits) {
  const std::string written = Written();
  OnDisk("# mine\r\n");
  DeferredWrites deferred(host_);
  {
    ScopedHost scoped(deferred);
    const FileResult held = project_.WriteLibMakeFile();
    EXPECT_TRUE(held.ok && held.held);
  }
  EXPECT_EQ(host_.FileContent("lib.bc"), "# mine\r\n");
  const std::vector<FileResult> results = deferred.CommitAll();
  ASSERT_EQ(results.size(), 1u);
  EXPECT_EQ(results[0].backup, "lib.bc.bak");
  EXPECT_EQ(host_.FileContent("lib.bc"), written);
  EXPECT_EQ(host_.FileContent("lib.bc.bak"), "# mine\r\n");
}

}  // namespace
}  // namespace quillet
