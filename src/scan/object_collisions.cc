#include "scan/object_collisions.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "host/prefetch.h"

namespace quillet {
namespace {

char FoldAscii(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Object names compared as the target's file system compares them: byte for byte, or with
// ASCII letter case ignored.
struct ObjectNames {
  bool case_counts;

  std::uint64_t Hash(std::string_view name) const {
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (const char c : name) {
      hash = (hash ^ static_cast<unsigned char>(case_counts ? c : FoldAscii(c))) * 1099511628211ull;
    }
    return hash;
  }

  bool Same(std::string_view a, std::string_view b) const {
    if (a.size() != b.size()) return false;
    if (case_counts) return a == b;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (FoldAscii(a[i]) != FoldAscii(b[i])) return false;
    }
    return true;
  }
};

// The sources of the build lists and the objects they compile to, by one position: aPrgs/aObjs
// first, then aCs/aObjsc (the shorter list of a pair sets how far it goes).
class BuiltFiles {
 public:
  explicit BuiltFiles(const TQuillet& project)
      : prgs_(project.aPrgs.Items()),
        objs_(project.aObjs.Items()),
        cs_(project.aCs.Items()),
        objsc_(project.aObjsc.Items()),
        prg_count_(std::min(prgs_.size(), objs_.size())),
        count_(prg_count_ + std::min(cs_.size(), objsc_.size())) {}

  std::size_t size() const { return count_; }
  const std::string& Source(std::size_t i) const {
    return i < prg_count_ ? prgs_[i] : cs_[i - prg_count_];
  }
  const std::string& Object(std::size_t i) const {
    return i < prg_count_ ? objs_[i] : objsc_[i - prg_count_];
  }

 private:
  const std::vector<std::string>& prgs_;
  const std::vector<std::string>& objs_;
  const std::vector<std::string>& cs_;
  const std::vector<std::string>& objsc_;
  std::size_t prg_count_;
  std::size_t count_;
};

// For every source, the position of the first source with the same object (itself when it is
// the first), and for each first source whether another shares its object: an open-addressing
// table of positions, so that no name is copied. Each slot keeps a part of its name's hash
// beside the position, so a probe reads another name only when the hashes agree.
struct SameObjects {
  std::vector<std::uint32_t> first;
  std::vector<char> shared;
};

SameObjects FirstWithSameObject(const BuiltFiles& built, const ObjectNames& names) {
  struct Slot {
    std::uint32_t position = UINT32_MAX;  // UINT32_MAX marks a free slot
    std::uint32_t tag = 0;
  };
  std::size_t slots = 16;
  while (2 * slots < 3 * built.size()) slots *= 2;  // at most two thirds full
  std::vector<Slot> table(slots);
  SameObjects same{std::vector<std::uint32_t>(built.size()), std::vector<char>(built.size())};
  // The hashes are taken a few names ahead and the slot each will look at is fetched then, so
  // that the lookups of a long list do not wait for memory one by one.
  constexpr std::uint32_t kAhead = 8;
  std::array<std::uint64_t, kAhead> ahead{};
  const auto hash_ahead = [&](std::uint32_t i) {
    if (i + kAhead < built.size()) Prefetch(built.Object(i + kAhead).data());
    if (i >= built.size()) return;
    ahead[i % kAhead] = names.Hash(built.Object(i));
    Prefetch(&table[ahead[i % kAhead] & (slots - 1)]);
  };
  for (std::uint32_t i = 0; i < kAhead; ++i) hash_ahead(i);
  for (std::uint32_t i = 0; i < built.size(); ++i) {
    const std::uint64_t hash = ahead[i % kAhead];
    hash_ahead(i + kAhead);
    const auto tag = static_cast<std::uint32_t>(hash >> 32);
    std::size_t at = hash & (slots - 1);
    while (
        table[at].position != UINT32_MAX &&
        (table[at].tag != tag || !names.Same(built.Object(table[at].position), built.Object(i)))) {
      at = (at + 1) & (slots - 1);
    }
    if (table[at].position == UINT32_MAX) {
      table[at] = {i, tag};
    } else {
      same.shared[table[at].position] = 1;
    }
    same.first[i] = table[at].position;
  }
  return same;
}

}  // namespace

std::vector<ObjectCollision> CollidingObjects(const TQuillet& project) {
  // The selection holds each path once, so every entry of a list is a source of its own.
  const BuiltFiles built(project);
  const SameObjects same = FirstWithSameObject(built, ObjectNames{project.cOs == "Linux"});
  // Each shared object in the order of its first source, with every source that compiles to it.
  std::vector<ObjectCollision> objects;
  std::unordered_map<std::uint32_t, std::size_t> place;  // first source -> its object's place
  for (std::uint32_t i = 0; i < built.size(); ++i) {
    const std::uint32_t f = same.first[i];
    if (same.shared[f] == 0) continue;
    if (f == i) {
      place.emplace(i, objects.size());
      objects.push_back({built.Object(i), {}});
    }
    objects[place.at(f)].sources.push_back(built.Source(i));
  }
  return objects;
}

}  // namespace quillet
