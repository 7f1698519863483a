// The inverse of the make-file writers: reading a make file of the format they write back
// into the answers that wrote it. The reading only gathers what the lines say; whether the
// file is one Quillet writes is proved by writing it again from those answers and comparing
// (wizard/make_file_read_back), so the format is described once, by the writers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "writers/make_file_answers.h"

namespace quillet {

/// The lines of a make file, each without its CR LF. `unended` tells whether the last line
/// lacks its CR LF (a file cut short); a file ending with CR LF has no empty last line.
std::vector<std::string_view> MakeFileLines(std::string_view text, bool& unended);

/// The answers that the lines of a make file named `make_file` show, read with the host's
/// path separator `sep`. Lines that are not understood are passed over: the comparison with
/// the file written again names them.
MakeFileReading ReadMakeFileAnswers(const std::vector<std::string_view>& lines,
                                    const std::string& make_file, const std::string& sep);

/// The application name in line 6 of a WindowsXP.Manifest (`    name="..."`); empty when the
/// text has no such line.
std::string ManifestName(std::string_view manifest);

}  // namespace quillet
