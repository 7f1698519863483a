#include "toolkit/check_report.h"

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#endif

#include "host/text.h"

namespace quillet {

int ReportCheck(const std::vector<CheckWrites::Difference>& differences, std::ostream& out,
                std::ostream& err) {
#ifdef _WIN32
  // The diffs carry the files' own line ends: no CR may be added before their LF.
  std::fflush(stdout);
  _setmode(_fileno(stdout), _O_BINARY);
#endif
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
