// The program-wide record of the files written and of write failures.
#include "toolkit/run_outcome.h"

#include "host/text.h"

namespace quillet {
namespace {

// Keeps the run's outcome in two process-wide variables, which the Note functions add to and the
// other functions read, print or clear.
bool g_write_failed = false;
std::vector<std::string> g_written;

}  // namespace

void NoteWriteFailure() {
  g_write_failed = true;
}

bool AnyWriteFailure() {
  return g_write_failed;
}

void ClearWriteFailures() {
  g_write_failed = false;
  g_written.clear();
}

void NoteFileWritten(const FileResult& result) {
  // Tested first, so an unchanged file is listed as such even if its result names a backup.
  if (result.unchanged) {
    g_written.push_back(result.path + " unchanged");
  } else if (!result.backup.empty()) {
    g_written.push_back("Wrote " + result.path + "; your edited copy is " + result.backup);
  } else {
    g_written.push_back("Wrote " + result.path);
  }
}

std::vector<std::string> WrittenFiles() {
  return g_written;
}

void PrintWrittenFiles(std::FILE* out) {
  // Escaping happens only here; WrittenFiles returns the names raw.
  for (const std::string& line : g_written)
    std::fprintf(out, "%s\n", EscapedControls(line).c_str());
  std::fflush(out);
}

}  // namespace quillet
