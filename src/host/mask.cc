// Wildcard matching of names against directory-mask patterns.
#include "host/mask.h"

#include <cstddef>

namespace quillet {

namespace {

char Fold(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Glob with "*" as the only wildcard, letter case ignored. Backtracks to the last "*" only,
// which keeps the match linear in practice and never recursive.
bool Glob(std::string_view pattern, std::string_view name) {
  std::size_t p = 0, n = 0;
  std::size_t star = std::string_view::npos, resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (p < pattern.size() && Fold(pattern[p]) == Fold(name[n])) {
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

bool MaskMatches(std::string_view pattern, std::string_view name) {
  if (pattern.empty() || name.empty()) return false;
  if (pattern == "*" || pattern == "*.*") return true;
  if (pattern.back() == '.') {
    if (name == "." || name == "..") return pattern == "*.";
    // A leading "." does not start an extension: ".svn" has none, "my.lib" has one.
    if (name.find('.', 1) != std::string_view::npos) return false;
    pattern.remove_suffix(1);
  }
  // "*" and a tail without wildcards, as in "*.prg": the name ends with the tail.
  if (pattern.size() > 1 && pattern[0] == '*' && pattern.find('*', 1) == std::string_view::npos) {
    const std::string_view tail = pattern.substr(1);
    if (name.size() < tail.size()) return false;
    const std::string_view end = name.substr(name.size() - tail.size());
    for (std::size_t i = 0; i < tail.size(); ++i) {
      if (Fold(tail[i]) != Fold(end[i])) return false;
    }
    return true;
  }
  return Glob(pattern, name);
}

}  // namespace quillet
