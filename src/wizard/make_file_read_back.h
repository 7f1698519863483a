// Reading a make file back into the answers that wrote it, and proving that it is one Quillet
// writes: the answers read are given to the pages' own operations and writers, and the file
// they write must be the file read, byte for byte.
#pragma once

#include <string>
#include <string_view>

#include "writers/make_file_answers.h"

namespace quillet {

/// The outcome of reading a make file back: its answers, or the first line that no answers
/// account for (1-based) and what is wrong with it.
struct ReadBack {
  bool ok = false;
  MakeFileAnswers answers;
  int line = 0;
  std::string message;
};

/// The make file that the wizard writes for `answers` in this environment (target system from
/// VL_ARCHITECTURE, the host), with the directory macros the answers name.
std::string RewrittenMakeFile(const MakeFileAnswers& answers);

/// Reads back `text`, the make file `name` of the current directory. `manifest` is the text of
/// the WindowsXP.Manifest beside it (empty when there is none): a gcc application's name shows
/// only there.
ReadBack ReadBackMakeFile(std::string_view text, const std::string& name,
                          std::string_view manifest = {});

/// True when the make file `bytes` holds lines Quillet would not write as they stand (a hand
/// edit, an added line, another tool's file): a new make file that replaces it keeps it as
/// NAME.bak.
bool HoldsLinesQuilletWouldNotWrite(std::string_view bytes);

}  // namespace quillet
