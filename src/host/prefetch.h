// Reading ahead in long lists of texts: a pass over the texts of a list reads each one where it
// lies on the heap, so without a word beforehand it waits for memory once per text.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace quillet {

/// How many texts ahead of the one at hand a pass asks for.
inline constexpr std::size_t kTextsAhead = 8;

/// Asks the processor to fetch the memory at `address`, which is read a few steps later.
inline void Prefetch(const void* address) {
#if defined(__GNUC__) || defined(__clang__)
  __builtin_prefetch(address);
#else
  (void)address;
#endif
}

/// Asks for the first bytes of texts[i + kTextsAhead], when there is one: called at each step
/// of a front-to-back pass over texts, so that each is at hand when its turn comes.
inline void PrefetchAhead(const std::vector<std::string>& texts, std::size_t i) {
  if (i + kTextsAhead < texts.size()) Prefetch(texts[i + kTextsAhead].data());
}

/// As PrefetchAhead, for a pass that reads the last bytes of each text first.
inline void PrefetchEndAhead(const std::vector<std::string>& texts, std::size_t i) {
  if (i + kTextsAhead < texts.size()) {
    const std::string& text = texts[i + kTextsAhead];
    Prefetch(text.data() + (text.empty() ? 0 : text.size() - 1));
  }
}

}  // namespace quillet
