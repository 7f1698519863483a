// The outcome of the whole run that decides the program's exit status: whether any file the
// wizard meant to write could not be written.
#pragma once

namespace quillet {

/// Notes that a file could not be written (the program then ends with exit status 1).
void NoteWriteFailure();
/// True once a write failure has been noted in this run.
bool AnyWriteFailure();
/// Forgets noted write failures (for a fresh run within one process, as tests do).
void ClearWriteFailures();

}  // namespace quillet
