#include "wizard/write_report.h"

#include "scan/listed_file.h"
#include "toolkit/display.h"
#include "toolkit/run_outcome.h"

namespace quillet {

void ReportWriteResult(const FileResult& result) {
  if (result.ok) return;
  CurrentDisplay().ReportWriteFailure(result);
  NoteWriteFailure();
}

bool MakeFileNameFree(const std::string& name) {
  if (!NamesListedFile(name)) return true;
  ReportWriteResult(
      {false, name, "it is a source file or resource script, which the make file never replaces"});
  return false;
}

}  // namespace quillet
