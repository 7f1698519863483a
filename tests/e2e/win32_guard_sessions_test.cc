// A make-file name that Windows takes for one of the project's sources (trailing dots and
// blanks, which it drops, or another letter case) is refused, and the source keeps its bytes.
#include <string>

#include "e2e/session_cases.h"

namespace quillet {
namespace {

std::string ToMainFileWithMakeFile(const std::string& name) {
  return kToInitOptions + "type 4755 " + name + "\nclick 106\npage WIZARD2\n" + kOptionsToMainFile +
         kDone;
}

INSTANTIATE_TEST_SUITE_P(
    WindowsNamesOfASource, SessionTest,
    ::testing::Values(SessionCase{.name = "TrailingDot",
                                  .script = ToMainFileWithMakeFile("util.prg."),
                                  .status = 1,
                                  .reports = {"Could not write util.prg.: it is a source file"}},
                      SessionCase{.name = "TrailingBlankAndDot",
                                  .script = ToMainFileWithMakeFile("\"util.prg .\""),
                                  .status = 1,
                                  .reports = {"Could not write util.prg .: it is a source file"}},
                      SessionCase{.name = "OtherLetterCase",
                                  .script = ToMainFileWithMakeFile("UTIL.PRG"),
                                  .status = 1,
                                  .reports = {"Could not write UTIL.PRG: it is a source file"}},
                      SessionCase{
                          .name = "ResourceScriptWithTrailingDots",
                          .script = ToMainFileWithMakeFile("res\\icons.rc.."),
                          .status = 1,
                          .reports = {"Could not write res\\icons.rc..: it is a source file"}}),
    CaseName);

}  // namespace
}  // namespace quillet
