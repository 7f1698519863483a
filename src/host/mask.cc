// Wildcard matching of names against directory-mask patterns.
#include "host/mask.h"

#include <cstddef>

namespace quillet {

namespace {

char Fold(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Glob with "*" as the only wildcard, letter case ignored (`pattern` is folded already).
// Backtracks to the last "*" only, which keeps the match linear in practice and never recursive.
bool Glob(std::string_view pattern, std::string_view name) {
  std::size_t p = 0, n = 0;
  std::size_t star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (p < pattern.size() && pattern[p] == Fold(name[n])) {
      ++p;
      ++n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

}  // namespace

Mask::Mask(std::string_view pattern) {
  if (pattern.empty()) return;
  if (pattern == "*" || pattern == "*.*") {
    kind_ = Kind::kEvery;
    return;
  }
  if (pattern.back() == '.') {
    no_extension_ = true;
    dots_ = pattern == "*.";
    pattern.remove_suffix(1);
  }
  const bool tail =
      pattern.size() > 1 && pattern[0] == '*' && pattern.find('*', 1) == std::string_view::npos;
  kind_ = tail ? Kind::kTail : Kind::kGlob;
  if (tail) pattern.remove_prefix(1);
  text_.reserve(pattern.size());
  for (const char c : pattern) text_ += Fold(c);
}

bool Mask::Matches(std::string_view name) const {
  if (kind_ == Kind::kNothing || name.empty()) return false;
  if (kind_ == Kind::kEvery) return true;
  if (no_extension_) {
    if (name == "." || name == "..") return dots_;
    // A leading "." does not start an extension: ".svn" has none, "my.lib" has one.
    if (name.find('.', 1) != std::string_view::npos) return false;
  }
  if (kind_ == Kind::kGlob) return Glob(text_, name);
  if (name.size() < text_.size()) return false;
  // From the last character back: most names that do not match differ there.
  const char* end = name.data() + name.size() - text_.size();
  for (std::size_t i = text_.size(); i > 0; --i) {
    if (text_[i - 1] != Fold(end[i - 1])) return false;
  }
  return true;
}

bool MaskMatches(std::string_view pattern, std::string_view name) {
  return Mask(pattern).Matches(name);
}

}  // namespace quillet
