// The bundled example: its session scripts replayed on a copy of the example project leave
// exactly the make file they promise, and nothing else but the object directory.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "e2e/session_run.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace quillet {
namespace {

struct ExampleCase {
  std::string name;
  std::string script;     // in examples/
  std::string make_file;  // what it writes into the project
  std::string golden;
};

class ExampleSessionTest : public ::testing::TestWithParam<ExampleCase> {};

TEST_P(ExampleSessionTest, WritesTheMakeFileIntoTheProject) {
  const ExampleCase& c = GetParam();
  const std::string examples = QUILLET_EXAMPLES_DIR;
  TempDir tree;
  TempDir scratch;
  std::filesystem::copy(examples + "/demo", tree.path(), std::filesystem::copy_options::recursive);
  std::set<std::string> expected = FilesBelow(tree.path());
  ASSERT_FALSE(expected.empty());
  const std::optional<std::string> script = ReadFile(examples + "/" + c.script);
  ASSERT_TRUE(script.has_value()) << c.script;

  const SessionRun run = ReplaySession(tree.path(), scratch.path(), *script);

  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(ReadFile(tree.path() + "/" + c.make_file).value_or(""), SystemGolden(c.golden));
  expected.insert(c.make_file);
  EXPECT_EQ(FilesBelow(tree.path()), expected);
  EXPECT_TRUE(std::filesystem::is_directory(tree.path() + "/obj"));
}

std::string CaseName(const ::testing::TestParamInfo<ExampleCase>& info) {
  return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Demo, ExampleSessionTest,
                         ::testing::Values(ExampleCase{"Application", "demo.session", "invoice.bc",
                                                       "e2e_demo_invoice.bc"},
                                           ExampleCase{"Library", "demo-library.session",
                                                       "invoicelib.gc", "e2e_demo_invoicelib.gc"}),
                         CaseName);

}  // namespace
}  // namespace quillet
