// Resource names compare without letter case: "wizard2" names WIZARD2, "bmpfol" names BMPFOL.
#pragma once

#include <algorithm>
#include <string_view>

namespace quillet {

/// True when both names are equal once ASCII letters are taken without case.
inline bool SameResourceName(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace quillet
