#include "toolkit/check_report.h"

#include "host/text.h"

namespace quillet {

int ReportCheck(const std::vector<CheckWrites::Difference>& differences, std::ostream& out,
                std::ostream& err) {
  bool changed = false;
  bool unreadable = false;
  for (const CheckWrites::Difference& file : differences) {
    if (!file.reason.empty()) {
      err << "quillet: cannot compare with " << EscapedControls(file.name) << ": " << file.reason
          << '\n';
      unreadable = true;
    } else if (!file.diff.empty()) {
      out << file.diff;
      changed = true;
    }
  }
  out.flush();
  if (!out) {
    err << "quillet: cannot write to standard output\n";
    return 2;
  }
  if (unreadable) return 2;
  return changed ? 1 : 0;
}

}  // namespace quillet
