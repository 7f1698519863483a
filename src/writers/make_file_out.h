// Writing the lines of the files the wizard makes: every line ends with the host newline.
#pragma once

#include <initializer_list>
#include <string_view>

#include "host/host.h"
#include "project/tquillet.h"

namespace quillet {

/// Writes text as it is to file; nothing when no file is open (file is null).
void Put(OutFile* file, std::string_view text);
/// Writes one line followed by the host newline.
void PutLine(OutFile* file, std::string_view line);
/// Writes the lines in order, each followed by the host newline.
void PutLines(OutFile* file, std::initializer_list<std::string_view> lines);

/// Tells, from the bytes of the make file on disk that a new one is to replace, whether they
/// hold lines this program would not write (a hand edit, another tool's line).
using HandEditTest = bool (*)(std::string_view make_file_on_disk);
/// Sets the test that decides whether a replaced make file is kept as NAME.bak: the make-file
/// reader sets it once at start-up. Without a test no copy is kept.
void SetHandEditTest(HandEditTest test);

/// Closes the make file open in nLinkHandle, leaves nLinkHandle empty and reports whether
/// the file was written. A make file on disk that the hand-edit test finds edited, and that
/// the new one replaces, is kept as NAME.bak.
FileResult CloseMakeFile(TQuillet& project);

}  // namespace quillet
