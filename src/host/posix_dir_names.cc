#include "host/posix_dir_names.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace quillet {
namespace {

unsigned char UpperAscii(char c) {
  return static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
}

// The first eight bytes of the upper-cased name, big-endian, a shorter name filled with zeros:
// two keys compare as those bytes do, and a name never holds a zero. The eight bytes are
// upper-cased at once: a byte from 'a' to 'z' loses 0x20.
std::uint64_t KeyOf(std::string_view name) {
  unsigned char bytes[8] = {};
  std::memcpy(bytes, name.data(), std::min<std::size_t>(name.size(), 8));
  std::uint64_t key = 0;
  std::memcpy(&key, bytes, sizeof key);
  if constexpr (std::endian::native == std::endian::little) key = __builtin_bswap64(key);
  constexpr std::uint64_t kHigh = 0x8080808080808080u;
  constexpr std::uint64_t kEach = 0x0101010101010101u;
  const std::uint64_t low7 = key & ~kHigh;
  // A byte's high bit, where the byte without it is from 'a' (0x61) on, and where it is past 'z'.
  const std::uint64_t from_a = (low7 + (0x80 - 'a') * kEach) & kHigh;
  const std::uint64_t past_z = (low7 + (0x80 - 'z' - 1) * kEach) & kHigh;
  const std::uint64_t lower = from_a & ~past_z & ~key;
  return key - (lower >> 2);
}

}  // namespace

WantedNames::WantedNames(const std::vector<std::string>& file_patterns)
    : words_((file_patterns.size() + 63) / 64) {
  masks_.reserve(file_patterns.size());
  for (const std::string& pattern : file_patterns) masks_.emplace_back(pattern);
}

void WantedNames::Clear() {
  bits_.clear();
  text_.clear();
  names_.clear();
}

bool WantedNames::Add(std::string_view name, unsigned char type, std::uint64_t inode,
                      unsigned char rank, bool dir_wanted, bool files) {
  const std::size_t at = bits_.size();
  std::uint32_t count = 0;
  for (std::size_t p = 0; files && p < masks_.size(); ++p) {
    if (!masks_[p].Matches(name)) continue;
    if (count++ == 0) bits_.resize(at + words_, 0);
    bits_[at + p / 64] |= std::uint64_t{1} << (p % 64);
  }
  if (count == 0 && !dir_wanted) return false;
  WantedName& wanted = names_.emplace_back();
  wanted.key = KeyOf(name);
  wanted.at = static_cast<std::uint32_t>(text_.size());
  wanted.size = static_cast<std::uint32_t>(name.size());
  wanted.files = count;
  wanted.bits = count == 0 ? 0 : static_cast<std::uint32_t>(at / words_);
  wanted.inode = inode;
  wanted.type = type;
  wanted.rank = rank;
  wanted.dir_wanted = dir_wanted;
  text_.append(name).push_back('\0');
  return true;
}

bool WantedNames::Before(const WantedName& a, const WantedName& b) const {
  if (a.rank != b.rank) return a.rank < b.rank;
  if (a.key != b.key) return a.key < b.key;
  // The first eight bytes are alike but for letter case: the rest decides.
  const char* x = Text(a);
  const char* y = Text(b);
  const std::size_t common = std::min(a.size, b.size);
  for (std::size_t i = 8; i < common; ++i) {
    if (UpperAscii(x[i]) != UpperAscii(y[i])) return UpperAscii(x[i]) < UpperAscii(y[i]);
  }
  if (a.size != b.size) return a.size < b.size;
  return std::memcmp(x, y, a.size) < 0;
}

void WantedNames::Sort() {
  std::sort(names_.begin(), names_.end(),
            [this](const WantedName& a, const WantedName& b) { return Before(a, b); });
}

}  // namespace quillet
