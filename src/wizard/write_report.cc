/*
 * Shows a failed write on the display and notes it for the run, notes a finished one silently, and
 * follows a good make-file result with one notice of the sources that share an object file.
 */
#include "wizard/write_report.h"

#include <string>

#include "toolkit/display.h"
#include "toolkit/run_outcome.h"

namespace quillet {
namespace {

// One line per object file: its sources, then the object.
std::string CollisionNotice(const std::vector<ObjectCollision>& collisions) {
  std::string text;
  for (const ObjectCollision& collision : collisions) {
    // The break goes in before every line but the first, so the notice never ends with a newline.
    if (!text.empty()) text += '\n';
    text += "Sources that compile to the same object file: ";
    for (std::size_t i = 0; i < collision.sources.size(); ++i) {
      if (i > 0) text += ", ";
      text += collision.sources[i];
    }
    text += " -> " + collision.object;
  }
  return text;
}

}  // namespace

void ReportWriteResult(const FileResult& result) {
  if (result.ok) {
    if (!result.held) NoteFileWritten(result);
    return;
  }
  CurrentDisplay().ReportWriteFailure(result);
  NoteWriteFailure();
}

void ReportMakeFileResult(const FileResult& result,
                          const std::vector<ObjectCollision>& collisions) {
  ReportWriteResult(result);
  // With no collisions CollisionNotice would return an empty text, so the notice is skipped.
  if (result.ok && !collisions.empty()) CurrentDisplay().ShowNotice(CollisionNotice(collisions));
}

}  // namespace quillet
