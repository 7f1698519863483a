// Comparing the make file written again with the make file read.
#include "wizard/rewrite_comparison.h"

#include <algorithm>

namespace quillet {

void RewriteComparison::Restart() {
  same_ = 0;
  parted_ = false;
  lines_before_ = 0;
  tail_.clear();
}

void RewriteComparison::Add(std::string_view text) {
  if (parted_) {
    tail_.append(text);
    return;
  }
  const std::size_t common = std::min(text.size(), original_.size() - same_);
  const std::string_view before = original_.substr(same_, common);
  std::size_t agree = common;
  if (before != text.substr(0, common)) {
    agree = static_cast<std::size_t>(
        std::mismatch(before.begin(), before.end(), text.begin()).first - before.begin());
  }
  same_ += agree;
  if (agree < text.size()) Part(text.substr(agree));
}

std::size_t RewriteComparison::LinesBefore() {
  if (!parted_) Part({});
  return lines_before_;
}

std::string_view RewriteComparison::WrittenTail() {
  if (!parted_) Part({});
  return tail_;
}

void RewriteComparison::Part(std::string_view rest) {
  parted_ = true;
  // The lines ended before the first byte that differs are the same in both texts.
  const std::string_view agreed = original_.substr(0, same_);
  const std::size_t last_end = agreed.rfind("\r\n");
  const std::size_t line_from = last_end == std::string_view::npos ? 0 : last_end + 2;
  for (std::size_t at = agreed.find("\r\n"); at < line_from; at = agreed.find("\r\n", at + 2)) {
    ++lines_before_;
  }
  tail_.assign(agreed.substr(line_from)).append(rest);
}

}  // namespace quillet
