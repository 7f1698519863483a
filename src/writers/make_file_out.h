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

/// Closes the make file open in nLinkHandle, leaves nLinkHandle empty and reports whether
/// the file was written.
FileResult CloseMakeFile(TQuillet& project);

}  // namespace quillet
