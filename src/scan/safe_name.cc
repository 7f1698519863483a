#include "scan/safe_name.h"

namespace quillet {
namespace {

// Characters that mean nothing to the make tool, the shell running its rules, or the linker's
// response file, wherever they stand in a name.
constexpr bool IsPlain(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c >= 128 ||
         c == '.' || c == '_' || c == '-' || c == '~' || c == '@' || c == '=';
}

// IsPlain of every byte, looked up rather than worked out for each character of each name.
struct PlainTable {
  bool plain[256] = {};
  constexpr PlainTable() {
    for (int c = 0; c < 256; ++c) plain[c] = IsPlain(static_cast<unsigned char>(c));
  }
};
constexpr PlainTable kPlain;

// First in a word, "-" starts an option, "~" a home directory and "@" a response file.
bool StartsAWord(unsigned char c) {
  return c == '-' || c == '~' || c == '@';
}

}  // namespace

bool IsSafeName(std::string_view name) {
  if (name.empty() || StartsAWord(static_cast<unsigned char>(name.front()))) return false;
  for (const unsigned char c : name) {
    if (!kPlain.plain[c]) return false;
  }
  return true;
}

bool IsSafeEntry(const DirEntry& entry) {
  return !entry.reserved && IsSafeName(entry.name);
}

}  // namespace quillet
