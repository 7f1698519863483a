#include "wizard/left_out_notice.h"

#include "host/text.h"

namespace quillet {

std::string LeftOutNotice(const std::vector<LeftOutPath>& paths) {
  std::string names;
  std::string others;
  for (const LeftOutPath& left : paths) {
    if (left.reason.empty()) {
      names.append("  ").append(EscapedControls(left.path)).append("\n");
    } else {
      others.append("  ").append(EscapedControls(left.path)).append(": ");
      others.append(EscapedControls(left.reason)).append("\n");
    }
  }
  std::string text;
  if (!names.empty()) {
    text = "Left out of the listing, as their names cannot stand in a make file:\n" + names;
  }
  if (!others.empty()) text += "Left out of the listing:\n" + others;
  return text;
}

}  // namespace quillet
