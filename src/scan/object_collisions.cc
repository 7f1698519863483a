#include "scan/object_collisions.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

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

// One source of the build lists and the object it compiles to.
struct Built {
  const std::string* source;
  const std::string* object;
};

std::vector<Built> BuiltOf(const TQuillet& project) {
  std::vector<Built> built;
  const auto add = [&](const List<std::string>& sources, const List<std::string>& made) {
    const std::size_t count = std::min(sources.Len(), made.Len());
    for (std::size_t i = 1; i <= count; ++i) built.push_back({&sources.At(i), &made.At(i)});
  };
  built.reserve(std::min(project.aPrgs.Len(), project.aObjs.Len()) +
                std::min(project.aCs.Len(), project.aObjsc.Len()));
  add(project.aPrgs, project.aObjs);
  add(project.aCs, project.aObjsc);
  return built;
}

// For every source, the position of the first source with the same object (itself when it is
// the first): an open-addressing table of positions, so that no name is copied. Each slot keeps
// a part of its name's hash beside the position, so a probe reads another name only when the
// hashes agree.
std::vector<std::uint32_t> FirstWithSameObject(const std::vector<Built>& built,
                                               const ObjectNames& names) {
  struct Slot {
    std::uint32_t position = UINT32_MAX;  // UINT32_MAX marks a free slot
    std::uint32_t tag = 0;
  };
  std::size_t slots = 16;
  while (2 * slots < 3 * built.size()) slots *= 2;  // at most two thirds full
  std::vector<Slot> table(slots);
  std::vector<std::uint32_t> first(built.size());
  // The hashes are taken a few names ahead and the slot each will look at is fetched then, so
  // that the lookups of a long list do not wait for memory one by one.
  constexpr std::uint32_t kAhead = 8;
  std::array<std::uint64_t, kAhead> ahead{};
  const auto hash_ahead = [&](std::uint32_t i) {
    if (i + kAhead < built.size()) Prefetch(built[i + kAhead].object->data());
    if (i >= built.size()) return;
    ahead[i % kAhead] = names.Hash(*built[i].object);
    Prefetch(&table[ahead[i % kAhead] & (slots - 1)]);
  };
  for (std::uint32_t i = 0; i < kAhead; ++i) hash_ahead(i);
  for (std::uint32_t i = 0; i < built.size(); ++i) {
    const std::uint64_t hash = ahead[i % kAhead];
    hash_ahead(i + kAhead);
    const auto tag = static_cast<std::uint32_t>(hash >> 32);
    std::size_t at = hash & (slots - 1);
    while (table[at].position != UINT32_MAX &&
           (table[at].tag != tag ||
            !names.Same(*built[table[at].position].object, *built[i].object))) {
      at = (at + 1) & (slots - 1);
    }
    if (table[at].position == UINT32_MAX) table[at] = {i, tag};
    first[i] = table[at].position;
  }
  return first;
}

}  // namespace

std::vector<ObjectCollision> CollidingObjects(const TQuillet& project) {
  // The selection holds each path once, so every entry of a list is a source of its own.
  const std::vector<Built> built = BuiltOf(project);
  const std::vector<std::uint32_t> first =
      FirstWithSameObject(built, ObjectNames{project.cOs == "Linux"});
  // How many sources each first source's object has; then, for a colliding one, its place in
  // the result.
  std::vector<std::uint32_t> count(built.size(), 0);
  for (const std::uint32_t f : first) ++count[f];
  std::vector<ObjectCollision> objects;
  std::vector<std::uint32_t> place(built.size(), 0);
  for (std::uint32_t i = 0; i < built.size(); ++i) {
    const std::uint32_t f = first[i];
    if (count[f] < 2) continue;
    if (f == i) {
      place[i] = static_cast<std::uint32_t>(objects.size());
      objects.push_back({*built[i].object, {}});
      objects.back().sources.reserve(count[i]);
    }
    objects[place[f]].sources.push_back(*built[i].source);
  }
  return objects;
}

}  // namespace quillet
