// The XP manifest and resource script: the application name, overwriting, failures.
#include "writers/xp_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/text.h"
#include "written_file.h"

namespace quillet {
namespace {

// Checks the manifest and resource script writers against an in-memory host, by reading back what
// they stored or the result they return. The name cases run one test each on a fresh record, while
// the other tests cover a second write over the first and refused creation.
struct NameCase {
  std::string held;  // cAppLibName as the page leaves it
  std::string line;  // line 6 of the manifest
};

class ManifestNameTest : public WriterTest, public testing::WithParamInterface<NameCase> {};

TEST_P(ManifestNameTest, LineSixCarriesTheName) {
  project_.cAppLibName = GetParam().held;
  ASSERT_TRUE(SETWINXPMANIFEST(project_).ok);
  const std::vector<std::string> lines = Lines("WindowsXP.Manifest");
  EXPECT_EQ(lines.size(), 23u);
  EXPECT_EQ(LineAt(lines, 6), GetParam().line);
}

// Outer blanks are trimmed on both sides, inner ones stay, and a blank name leaves empty quotes.
// The last case covers the five characters XML reserves, each escaped once.
INSTANTIATE_TEST_SUITE_P(
    Names, ManifestNameTest,
    testing::Values(NameCase{Pad("demo", 20), "    name=\"demo\""},
                    NameCase{Blanks(20), "    name=\"\""},
                    NameCase{Pad("my app", 20), "    name=\"my app\""},
                    NameCase{Pad("  A&B <1> \"q\" 'x'", 20),
                             "    name=\"A&amp;B &lt;1&gt; &quot;q&quot; &apos;x&apos;\""}));

TEST_F(WriterTest, EarlierFilesAreOverwrittenCompletely) {
  project_.cAppLibName = Pad("a much longer name", 20);
  ASSERT_TRUE(SETWINXPMANIFEST(project_).ok);
  project_.cAppLibName = Pad("demo", 20);
  ASSERT_TRUE(SETWINXPMANIFEST(project_).ok);
  // The exact size shows that nothing of the first text remains: its name is 14 characters longer,
  // so that file held 664 bytes.
  EXPECT_EQ(host_.FileContent("WindowsXP.Manifest")->size(), 650u);
}

TEST_F(WriterTest, FailedXpWritesAreReported) {
  host_.FailCreate("tmpwinxp.rc", "Access is denied.");
  host_.FailCreate("WindowsXP.Manifest", "Access is denied.");
  const FileResult script = SETUPXPRC();
  const FileResult manifest = SETWINXPMANIFEST(project_);
  EXPECT_FALSE(script.ok);
  EXPECT_FALSE(manifest.ok);
  EXPECT_EQ(manifest.reason, "Access is denied.");
  // Searches for the name within the path, so a directory in front of it is accepted.
  EXPECT_NE(script.path.find("tmpwinxp.rc"), std::string::npos);
  EXPECT_EQ(host_.FileContent("tmpwinxp.rc"), std::nullopt);
}

}  // namespace
}  // namespace quillet
