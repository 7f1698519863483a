// The scan layer's reports on the display.
#include "wizard/scan_reports.h"

#include "toolkit/display.h"
#include "wizard/left_out_notice.h"

namespace quillet {
namespace {

// Any count but 1 takes the plural, zero included: 0 gives "0 directories", 1 gives "1 directory".
std::string Counted(std::size_t n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

void DisplayScanListener::LeftOut(const std::vector<LeftOutPath>& paths) {
  CurrentDisplay().ShowNotice(LeftOutNotice(paths));
}

void DisplayScanListener::Progress(const ScanProgress& progress) {
  // The final report just ends the progress display; its counts are not shown.
  if (progress.finished) {
    CurrentDisplay().EndProgress();
  } else {
    CurrentDisplay().ShowProgress(ProgressText(progress));
  }
}

bool DisplayScanListener::StopWanted() {
  return CurrentDisplay().StopWanted();
}

// One directory and no files give "Reading the tree: 1 directory", without a comma.
std::string ProgressText(const ScanProgress& progress) {
  std::string text = "Reading the tree: " + Counted(progress.dirs, "directory", "directories");
  if (progress.files > 0) text += ", " + Counted(progress.files, "file", "files");
  return text;
}

}  // namespace quillet
