// The outcome of the whole run: whether any file the wizard meant to write could not be
// written (which decides the program's exit status), and what became of each file written.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "host/host.h"

namespace quillet {

/// Notes that a file could not be written (the program then ends with exit status 1).
void NoteWriteFailure();
/// True once a write failure has been noted in this run.
bool AnyWriteFailure();
/// Forgets noted write failures and written files (for a fresh run within one process).
void ClearWriteFailures();

/// Notes a file that is in place (written, or left unchanged), for the lines of WrittenFiles.
void NoteFileWritten(const FileResult& result);
/// One line per file noted, in their order: "Wrote NAME", "NAME unchanged", or
/// "Wrote NAME; your edited copy is NAME.bak".
std::vector<std::string> WrittenFiles();
/// Prints the lines of WrittenFiles to `out`, control characters escaped.
void PrintWrittenFiles(std::FILE* out);

}  // namespace quillet
