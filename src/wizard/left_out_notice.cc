/*
 * Builds the notice from a fixed heading and one indented line per path; an empty list still gives
 * the heading.
 */
#include "wizard/left_out_notice.h"

#include "host/text.h"

namespace quillet {

std::string LeftOutNotice(const std::vector<std::string>& paths) {
  std::string text = "Left out of the listing, as their names cannot stand in a make file:\n";
  for (const std::string& path : paths)
    text.append("  ").append(EscapedControls(path)).append("\n");
  return text;
}

}  // namespace quillet
