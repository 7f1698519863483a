#include "scan/listings.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "host/heap.h"
#include "host/parallel.h"
#include "host/text.h"
#include "scan/listing_entry.h"
#include "scan/safe_name.h"
#include "scan/scan_notices.h"
#include "scan/tree_walk.h"
#include "scan/walk_order.h"

namespace quillet {
namespace {

char UpperAscii(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// True when the upper-case form of name holds mark (itself in upper case).
bool UpperHolds(std::string_view name, std::string_view mark) {
  if (mark.empty() || mark.size() > name.size()) return false;
  const std::size_t last = name.size() - mark.size();
  // A first character without letter case ("." of ".PRG") is found by a search of the name.
  const bool first_cased = mark[0] >= 'A' && mark[0] <= 'Z';
  for (std::size_t at = 0; at <= last; ++at) {
    if (!first_cased) {
      at = name.find(mark[0], at);
      if (at > last) return false;
    } else if (UpperAscii(name[at]) != mark[0]) {
      continue;
    }
    std::size_t i = 1;
    while (i < mark.size() && UpperAscii(name[at + i]) == mark[i]) ++i;
    if (i == mark.size()) return true;
  }
  return false;
}

// True when the upper-case name of the file holds one of the marks.
bool Wanted(const DirEntry& file, const std::vector<std::string>& marks) {
  return std::any_of(marks.begin(), marks.end(),
                     [&](const std::string& mark) { return UpperHolds(file.name, mark); });
}

const std::vector<std::string> kSourceMarks = {".PRG", ".C"};

// True when the user has stopped the step at work: its listing is of no use then.
bool Stopped() {
  ScanListener* listener = CurrentScanListener();
  return listener != nullptr && listener->StopWanted();
}

// Tells the scan listener, once for the whole listing, which paths it left out; a listing the
// user stopped tells nothing.
void ReportLeftOut(const std::vector<LeftOutPath>& left_out) {
  ScanListener* listener = CurrentScanListener();
  if (listener != nullptr && !left_out.empty() && !Stopped()) listener->LeftOut(left_out);
}

// Lists the files of `dir` whose names pass `marks` into `entries` from `at` on, and returns
// the place after them; a wanted file whose name is unsafe is left out, and so is what the walk
// left out of the directory. With `let_go` the directory's files go once they are listed, and
// the listing takes their room.
std::size_t ListDir(WalkedDir& dir, const std::vector<std::string>& marks, bool let_go,
                    std::vector<std::string>& entries, std::size_t at,
                    std::vector<LeftOutPath>& left_out) {
  const EntryDir entry_dir(dir.rel);
  for (const DirEntry& file : dir.files) {
    if (!Wanted(file, marks)) continue;
    if (IsSafeEntry(file)) {
      entries[at++] = FormatEntry(entry_dir, file.name, file, false);
    } else {
      left_out.push_back({dir.rel + file.name, ""});
    }
  }
  for (LeftOutPath& left : dir.left_out) left_out.push_back(std::move(left));
  if (let_go) std::vector<DirEntry>().swap(dir.files);
  return at;
}

// The recursive listing of a walk's files whose names pass `marks`, what it leaves out reported.
// The directories, in path order, are listed in parts of about equal numbers of files on the
// threads there are, each part from the place of its first file on, and the gaps that files not
// listed leave closed up after.
List<std::string> ListWalk(std::vector<WalkedDir> dirs, const std::vector<std::string>& marks) {
  if (Stopped()) return List<std::string>();
  // Every path of the walk begins with the base, so the relative directories order the paths.
  const std::vector<std::size_t> order = PathOrder(dirs);
  std::size_t files = 0;
  for (const WalkedDir& dir : dirs) files += dir.files.size();
  constexpr std::size_t kSmallestPart = 4096;
  const std::size_t parts = PartsFor(files, kSmallestPart);
  // Part p lists order[bounds[p]] to order[bounds[p + 1] - 1], from place first_file[p] on.
  std::vector<std::size_t> bounds{0};
  std::vector<std::size_t> first_file{0};
  std::size_t counted = 0;
  for (std::size_t k = 0; k < order.size(); ++k) {
    counted += dirs[order[k]].files.size();
    if (bounds.size() < parts && counted * parts >= files * bounds.size()) {
      bounds.push_back(k + 1);
      first_file.push_back(counted);
    }
  }
  while (bounds.size() <= parts) {
    bounds.push_back(order.size());
    first_file.push_back(counted);
  }
  // On one thread each directory's files go as soon as they are listed. On several, freeing
  // them there would have the threads wait for one another on this thread's heap: the walk goes
  // at the end instead, and its room goes back to the system, as the threads took new room for
  // the listing.
  const bool one_part = parts == 1;
  List<std::string> listing;
  std::vector<std::string>& entries = listing.Items();
  entries.resize(files);
  std::vector<std::size_t> ends(parts);
  std::vector<std::vector<LeftOutPath>> left_out(parts);
  ParallelFor(parts, [&](std::size_t p) {
    std::size_t at = first_file[p];
    for (std::size_t k = bounds[p]; k < bounds[p + 1]; ++k) {
      at = ListDir(dirs[order[k]], marks, one_part, entries, at, left_out[p]);
    }
    ends[p] = at;
  });
  std::size_t kept = ends[0];
  for (std::size_t p = 1; p < parts; ++p) {
    if (kept == first_file[p]) {  // no gap yet: the part stays where it is
      kept = ends[p];
    } else {
      for (std::size_t i = first_file[p]; i < ends[p]; ++i) entries[kept++] = std::move(entries[i]);
    }
    std::move(left_out[p].begin(), left_out[p].end(), std::back_inserter(left_out[0]));
  }
  entries.resize(kept);
  if (!one_part) {
    std::vector<WalkedDir>().swap(dirs);
    ReturnFreeHeap();
  }
  ReportLeftOut(left_out[0]);
  return listing;
}

// The listing of the files matching `patterns` whose names pass `marks`.
List<std::string> ListFiles(const std::vector<std::string>& patterns,
                            const std::vector<std::string>& marks, bool recursive) {
  const std::string base = BasePath();
  if (recursive) return ListWalk(WalkTree(base, patterns), marks);
  // The flat form shows only the current directory's files, so only it is read.
  List<std::string> listing;
  std::vector<LeftOutPath> left_out;
  for (const DirEntry& file : CurrentHost().ListDirectory(base, patterns, false)) {
    if (!Wanted(file, marks)) continue;
    if (IsSafeEntry(file)) {
      listing.Append(FormatEntry(file.name, file, true));
    } else {
      left_out.push_back({file.name, ""});
    }
  }
  ReportLeftOut(left_out);
  return listing;
}

}  // namespace

List<std::string> GETSOURCEFILES(bool recursive) {
  return ListFiles(kSourceMasks, kSourceMarks, recursive);
}

List<std::string> SourceListingOf(std::vector<WalkedDir> walk) {
  return ListWalk(std::move(walk), kSourceMarks);
}

List<std::string> GETRESFILES(bool recursive) {
  return ListFiles(kResourceMasks, {".RC"}, recursive);
}

List<DirEntry> DIR_MULTI(const std::string& masks, const std::string& attributes) {
  const Host& host = CurrentHost();
  const std::size_t last = masks.find_last_of(host.IsLinux() ? "/" : "\\/:");
  const std::size_t patterns_at = last == std::string::npos ? 0 : last + 1;
  const List<std::string> pieces = LISTASARRAY2(std::string_view(masks).substr(patterns_at), '|');
  const bool directories = Upper(attributes).find('D') != std::string::npos;
  return List<DirEntry>(
      host.ListDirectory(masks.substr(0, patterns_at), pieces.Items(), directories));
}

List<std::string> LISTASARRAY2(std::string_view text, char delimiter) {
  List<std::string> pieces;
  for (std::size_t at; (at = text.find(delimiter)) != std::string_view::npos;
       text.remove_prefix(at + 1)) {
    pieces.Append(Trim(text.substr(0, at)));
  }
  pieces.Append(Trim(text));
  return pieces;
}

}  // namespace quillet
