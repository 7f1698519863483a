// The entries of the build lists by their directory part, for the directory-macro pass.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/list.h"
#include "host/prefetch.h"
#include "project/tquillet.h"

namespace quillet {

/// Indexes build lists by the directory part of their entries, with the directory of every
/// macro known beforehand, so that the macro pass takes each macro's directory at once instead
/// of searching the lists for it. Replacing a directory only records the new text; ApplyEach()
/// or Apply() then rewrites the entries in one pass per list in list order, so each entry is
/// read once and written once, both times from front to back; on one thread, ApplyEach() lets
/// the writer of a list read each entry in the same pass. Long lists are indexed, and rewritten
/// by Apply(), in parts on the threads there are.
class DirIndex {
 public:
  static constexpr std::size_t kLists = 4;

  /// Indexes the entries of the lists (shared, not copied) and the directories of the macros.
  DirIndex(const List<DirMacro>& macros, const std::array<List<std::string>, kLists>& lists);

  /// When some entry of lists[list] lies in the directory of macros[macro] (0-based): lets
  /// those entries lie in `replacement` instead and returns true. Entries moved by an earlier
  /// call lie in their new directory.
  bool Replace(std::size_t macro, std::size_t list, const std::string& replacement);

  /// Writes the recorded directories into the entries (each entry's directory part replaced)
  /// of every list not rewritten yet.
  void Apply();

  /// The list of the index that `entries` is, while its entries can still be rewritten one by
  /// one as they are read (on one thread, and no list indexed twice); kLists otherwise.
  std::size_t Pending(const List<std::string>& entries) const;

  /// Rewrites the entries of lists[list] (a Pending one) in order, calling visit on each right
  /// after it was rewritten, so that a writer reads each entry while it is at hand.
  template <class Visit>
  void ApplyEach(std::size_t list, Visit visit) {
    const ListIndex& index = lists_[list];
    for (std::size_t i = 0; i < index.dir_of.size(); ++i) {
      PrefetchAhead(index.entries.Items(), i);
      Rewrite(index, i);
      visit(index.entries[i]);
    }
    applied_[list] = true;
  }

 private:
  static constexpr std::uint32_t kNone = UINT32_MAX;
  // One directory text that entries of a list had when indexed.
  struct Dir {
    std::uint32_t length = 0;    // of the directory part in the entries
    std::uint32_t now = kNone;   // the text it was replaced by (in texts_), kNone when kept
    std::uint32_t next = kNone;  // the next directory of the list lying in the same place
  };
  // A directory text (of a macro or of entries) and, per list, the directories lying in it:
  // a chain through Dir::next, empty (first == kNone) once they moved on.
  static constexpr std::array<std::uint32_t, kLists> kNoDirs = [] {
    std::array<std::uint32_t, kLists> none{};
    none.fill(kNone);
    return none;
  }();
  struct Place {
    std::string_view key;  // views a macro's directory or an entry
    std::size_t hash = 0;
    std::array<std::uint32_t, kLists> first = kNoDirs;
    std::array<std::uint32_t, kLists> last = kNoDirs;
  };
  // Where one list's entries lie.
  struct ListIndex {
    List<std::string> entries;
    std::vector<std::uint32_t> dir_of;  // per entry, its directory in dirs
    std::vector<Dir> dirs;
  };

  // Entries [begin, end) of one list: a part of a pass shared over the threads.
  struct Part {
    std::size_t list, begin, end;
  };
  // A list this long or longer is indexed and rewritten in parts of at least this many entries.
  static constexpr std::size_t kSmallestPart = 4096;

  // Adds the parts of a pass over the `count` entries of lists_[list].
  static void AddParts(std::size_t list, std::size_t count, std::vector<Part>& parts);
  // For entries [begin, end) of the list: the place of each one's directory part among those
  // made so far (kNone when it has none) into dir_of, that part's length into lengths. Makes
  // no place, so that parts of the lists can be read at once.
  void FindPlaces(ListIndex& index, std::size_t begin, std::size_t end,
                  std::vector<std::uint32_t>& lengths) const;
  // Turns the places FindPlaces found for lists_[list] into its directories, in list order,
  // making the places that were missing.
  void TakeDirs(std::size_t list, const std::vector<std::uint32_t>& lengths);
  // Writes the recorded directory of entry i into it.
  void Rewrite(const ListIndex& index, std::size_t i) const {
    const Dir& dir = index.dirs[index.dir_of[i]];
    if (dir.now == kNone) return;
    const auto [at, length] = texts_[dir.now];
    index.entries[i].replace(0, dir.length, text_bytes_, at, length);
  }
  // The place of key, made when there is none yet.
  std::uint32_t PlaceOf(std::string_view key);
  // The place of key, or kNone.
  std::uint32_t Find(std::string_view key) const;
  // The slot that holds the place of key with that hash, or the free slot where it belongs.
  std::size_t SlotOf(std::string_view key, std::size_t hash) const;
  // Doubles the table of slots.
  void Grow();
  // The copy of `replacement` that moved entries take (the last copy when it is the same text).
  std::uint32_t TextOf(const std::string& replacement);

  std::array<ListIndex, kLists> lists_;
  // Per list, whether its entries were rewritten; all are when two lists are one.
  std::array<bool, kLists> applied_{};
  bool one_by_one_ = true;  // no list is indexed twice
  std::vector<std::uint32_t> place_of_macro_;
  std::vector<Place> places_;
  std::vector<std::uint32_t> slots_;    // open addressing: a place, or kNone; at most half full
  std::array<bool, 256> key_starts_{};  // per byte, whether some key begins with it
  // The replacement texts side by side in one text, each by where it starts and its length.
  std::string text_bytes_;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> texts_;
};

}  // namespace quillet
