#include "wizard/write_report.h"

#include "toolkit/display.h"
#include "toolkit/run_outcome.h"

namespace quillet {

void ReportWriteResult(const FileResult& result) {
  if (result.ok) return;
  CurrentDisplay().ReportWriteFailure(result);
  NoteWriteFailure();
}

}  // namespace quillet
