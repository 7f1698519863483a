// The names of one directory read that some pattern wants, kept side by side in one buffer with
// what the directory told of each, put in listing order: no name becomes a string of its own
// before it becomes an entry. The room is kept from one read to the next.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "host/mask.h"

namespace quillet {

/// One wanted name of the read.
struct WantedName {
  std::uint64_t key;        // its first eight bytes, ASCII letters upper-cased, big-endian
  std::uint32_t at;         // where it begins in the read's buffer of names (ended by a NUL)
  std::uint32_t size;       // its bytes
  std::uint32_t files;      // how many file patterns want it
  std::uint32_t bits;       // its index in the read's wanted bits (when `files` is not 0)
  std::uint64_t inode;      // as the directory tells it
  unsigned char type;       // the kind the directory told (DT_DIR, DT_REG, DT_LNK, DT_UNKNOWN)
  unsigned char rank;       // 0 for ".", 1 for "..", 2 for every other name: the dot entries first
  bool dir_wanted = false;  // a walk's read: the directory pattern wants it
};

class WantedNames {
 public:
  /// For matching against the patterns `file_patterns`, in their order.
  explicit WantedNames(const std::vector<std::string>& file_patterns);

  /// Forgets every name, keeping the room.
  void Clear();
  /// Matches `name` against the file patterns and keeps it when one of them wants it or
  /// `dir_wanted` tells so; `files` false matches no file pattern. Returns whether it was kept.
  bool Add(std::string_view name, unsigned char type, std::uint64_t inode, unsigned char rank,
           bool dir_wanted, bool files);
  /// Puts the names in listing order: dot entries first, then by the name with ASCII letters
  /// upper-cased, then by the name itself, each compared byte by byte as unsigned values.
  void Sort();

  /// The names kept, in the order they were added or, once sorted, in listing order.
  const std::vector<WantedName>& Names() const { return names_; }
  std::size_t PatternCount() const { return masks_.size(); }
  /// The name, ended by a NUL in its buffer (valid until the next Add).
  const char* Text(const WantedName& name) const { return text_.data() + name.at; }
  std::string_view View(const WantedName& name) const { return {Text(name), name.size}; }
  /// True when file pattern `pattern` wants `name`.
  bool Wants(const WantedName& name, std::size_t pattern) const {
    return name.files != 0 && (bits_[name.bits * words_ + pattern / 64] >> (pattern % 64) & 1) != 0;
  }

 private:
  bool Before(const WantedName& a, const WantedName& b) const;

  std::vector<Mask> masks_;
  std::size_t words_;                // words of bits per name
  std::vector<std::uint64_t> bits_;  // which file patterns want each name: a bit per pattern
  std::string text_;                 // the names, each ended by a NUL
  std::vector<WantedName> names_;
};

}  // namespace quillet
