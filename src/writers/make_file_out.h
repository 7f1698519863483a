// Writing the lines of the files the wizard makes: every line ends with the host newline.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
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

/// Creates the make file `name` on the current host. A make file on disk that the new one
/// replaces with other bytes when it is committed, and that the hand-edit test then finds
/// edited, is kept as NAME.bak.
std::unique_ptr<OutFile> CreateMakeFile(const std::string& name);

/// Closes the make file open in nLinkHandle (made by CreateMakeFile), leaves nLinkHandle empty
/// and reports whether the file was written.
FileResult CloseMakeFile(TQuillet& project);

}  // namespace quillet
