/*
 * Remembers byte strings by hashing each to a slot and probing onward to the next free one; slots
 * refer to the shared text by offset, so growing moves slots and leaves the text alone.
 */
#include "scan/identity_set.h"

#include <functional>

namespace quillet {

IdentitySet::IdentitySet() : slots_(1024) {}

bool IdentitySet::Insert(std::string_view id) {
  const std::uint64_t hash = std::hash<std::string_view>{}(id);
  // The size starts at 1024 and only doubles, so it stays a power of two, which this mask relies
  // on.
  const std::size_t mask = slots_.size() - 1;
  std::size_t at = hash & mask;
  for (; slots_[at].length != 0; at = (at + 1) & mask) {
    const Slot& slot = slots_[at];
    // The length plus one keeps even an empty identity distinct from a free slot.
    if (slot.hash == hash && slot.length == id.size() + 1 &&
        std::string_view(bytes_).substr(slot.at, id.size()) == id) {
      return false;
    }
  }
  slots_[at] = {hash, static_cast<std::uint32_t>(bytes_.size()),
                static_cast<std::uint32_t>(id.size() + 1)};
  bytes_.append(id);
  if (2 * ++held_ > slots_.size()) Grow();  // at most half full
  return true;
}

void IdentitySet::Grow() {
  std::vector<Slot> old(2 * slots_.size());
  old.swap(slots_);
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.length == 0) continue;
    // The stored hash saves reading the text again, and held identities are distinct, so no
    // comparison is needed.
    std::size_t at = slot.hash & mask;
    while (slots_[at].length != 0) at = (at + 1) & mask;
    slots_[at] = slot;
  }
}

}  // namespace quillet
