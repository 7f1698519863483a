// The identities of the directories a walk has entered, held side by side in one text with an
// open-addressed table of where each lies, so that a walk of many directories makes no
// allocation per directory to remember them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

class IdentitySet {
 public:
  IdentitySet();

  /// Adds `id` and returns true; returns false when the set already holds it.
  bool Insert(std::string_view id);

 private:
  struct Slot {
    std::uint64_t hash = 0;
    std::uint32_t at = 0;      // where the identity starts in bytes_
    std::uint32_t length = 0;  // its length plus one: 0 marks a free slot
  };

  // Doubles the table and places every held identity anew.
  void Grow();

  std::string bytes_;
  std::vector<Slot> slots_;
  std::size_t held_ = 0;
};

}  // namespace quillet
