#include "scan/build_lists.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "host/parallel.h"
#include "host/prefetch.h"
#include "host/text.h"

namespace quillet {
namespace {

// The room to give a text of `length` bytes: all that the heap block holding it has, as the
// allocators give blocks of 16 bytes and more (8 of them kept), so that a directory macro that
// the writer puts in place of the object directory ($(OBJ) for obj) needs no new block.
constexpr std::size_t RoomInBlock(std::size_t length) {
  return ((length + 1 + 8 + 15) / 16) * 16 - 8 - 1;
}

// The object files of the sources: the object directory, each source's name, "." and the
// object extension that `object_ext` gives for the source's extension. A long list is made in
// parts on the threads there are. Within a part the sources go in blocks: the ends of a block's
// objects are noted in a small text, then its objects made from that text, so that the objects
// lie side by side in memory for the passes that read them.
template <class ObjectExt>
List<std::string> ObjectsOf(const List<std::string>& sources, const std::string& obj,
                            ObjectExt object_ext) {
  constexpr std::size_t kBlock = 1024;
  constexpr std::size_t kSmallestPart = 4096;
  const std::vector<std::string>& paths = sources.Items();
  std::vector<std::string> made(paths.size());
  const std::size_t parts = PartsFor(paths.size(), kSmallestPart);
  ParallelFor(parts, [&](std::size_t part) {
    // The sources mostly share one extension: its object extension is found once per change.
    std::string ext;
    std::string object_ext_text = object_ext(ext);
    std::string tails;  // name "." object extension, of each source of the block
    std::vector<std::size_t> tail_ends;
    tail_ends.reserve(kBlock);
    const std::size_t end = paths.size() * (part + 1) / parts;
    for (std::size_t block = paths.size() * part / parts; block < end; block += kBlock) {
      const std::size_t block_end = std::min(end, block + kBlock);
      tails.clear();
      tail_ends.clear();
      for (std::size_t i = block; i < block_end; ++i) {
        PrefetchEndAhead(paths, i);  // the name is found from the end
        const std::string_view path = paths[i];
        const std::string_view file = path.substr(DirPartView(path).size());
        const std::string_view dot_ext = ExtView(file);
        const std::string_view path_ext = dot_ext.empty() ? dot_ext : dot_ext.substr(1);
        if (path_ext != ext) {
          ext = path_ext;
          object_ext_text = object_ext(ext);
        }
        tails.append(file.substr(0, file.size() - dot_ext.size()))
            .append(".")
            .append(object_ext_text);
        tail_ends.push_back(tails.size());
      }
      std::size_t from = 0;
      for (std::size_t i = block; i < block_end; ++i) {
        const std::size_t to = tail_ends[i - block];
        std::string& object = made[i];
        object.reserve(RoomInBlock(obj.size() + (to - from)));
        object.append(obj).append(tails, from, to - from);
        from = to;
      }
    }
  });
  return List<std::string>(std::move(made));
}

// Takes the C sources out of `sources` (the list stays the same list) and returns them, both
// in the order they had.
List<std::string> TakeCSources(const List<std::string>& sources) {
  std::vector<std::string>& items = sources.Items();
  // Each path is read once, its kind noted: the C sources are counted before they move, since
  // their list becomes aCs and keeps its room as long as the record lives.
  std::vector<char> is_c(items.size());
  std::size_t c_count = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    PrefetchEndAhead(items, i);  // the kind is read from the end
    is_c[i] = IsCSource(items[i]) ? 1 : 0;
    c_count += is_c[i];
  }
  std::vector<std::string> c_sources;
  c_sources.reserve(c_count);
  std::size_t kept = 0;  // the other sources close up in place
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (is_c[i] != 0) {
      c_sources.push_back(std::move(items[i]));
    } else {
      if (kept != i) items[kept] = std::move(items[i]);
      ++kept;
    }
  }
  items.erase(items.begin() + static_cast<std::ptrdiff_t>(kept), items.end());
  // The list keeps what is left as long as the record lives: the room of the C sources goes.
  items.shrink_to_fit();
  return List<std::string>(std::move(c_sources));
}

// The object extension of a .prg source's extension for the project's compiler.
auto PrgObjectExt(const TQuillet& project) {
  const int mode = project.lGcc ? 3 : 2;
  return [mode](std::string_view ext) { return EXTE(ext, mode); };
}

// The object extension of a C source's extension for the project's compiler.
auto CObjectExt(const TQuillet& project) {
  const int mode = project.lGcc ? 1 : 2;
  return [mode](std::string_view ext) { return EXTEN(ext, mode); };
}

// Fills aCs/aObjsc from the C sources, a list that no one else holds: aCs takes it over
// instead of copying it again.
void FillCLists(List<std::string> c_sources, const std::string& obj, TQuillet& project) {
  project.aObjsc = ObjectsOf(c_sources, obj, CObjectExt(project));
  project.aCs = std::move(c_sources);
}

// Fills aPrgs/aObjs from the .prg sources and aCs/aObjsc from the C sources. Both lists are
// copies that no one else holds, so aPrgs and aCs take them over instead of copying them again.
void FillBuildLists(List<std::string> prgs, List<std::string> c_sources, const std::string& obj,
                    TQuillet& project) {
  project.aObjs = ObjectsOf(prgs, obj, PrgObjectExt(project));
  project.aPrgs = std::move(prgs);
  FillCLists(std::move(c_sources), obj, project);
}

// Moves the main file to the front. The element equal to it moves, so that a namesake in other
// letter case (MAIN.PRG beside main.prg) keeps its place; when none is equal, the first element
// equal but for letter case goes and the main file, as written in cTopfile, stands at position 1.
void MainFileFirst(const List<std::string>& paths, const std::string& top) {
  if (top.empty()) return;
  std::vector<std::string>& items = paths.Items();
  auto it = std::find(items.begin(), items.end(), top);
  if (it == items.end()) {
    const std::string wanted = Lower(top);
    it = std::find_if(items.begin(), items.end(),
                      [&](const std::string& item) { return Lower(item) == wanted; });
  }
  if (it == items.end()) return;
  items.erase(it);
  items.insert(items.begin(), top);
}

}  // namespace

bool IsCSource(std::string_view path) {
  // The extension ".c" or ".C": the path ends with it, and a name stands before the dot (a
  // name that begins with its only dot has no extension).
  const std::size_t n = path.size();
  if (n < 3 || path[n - 2] != '.' || (path[n - 1] != 'c' && path[n - 1] != 'C')) return false;
  const char before = path[n - 3];
  return before != '\\' && before != '/' && before != ':';
}

std::string EXTE(std::string_view ext, int mode) {
  if (Lower(ext) != "prg") return "";
  switch (mode) {
    case 1:
      return "c";
    case 2:
      return "obj";
    case 3:
      return "o";
    default:
      return "";
  }
}

std::string EXTEN(std::string_view ext, int mode) {
  if (ext != "c" && ext != "C") return "";
  switch (mode) {
    case 1:
      return "o";
    case 2:
      return "obj";
    default:
      return "";
  }
}

void BUILDLIBFILES(const List<std::string>& selection, TQuillet& project) {
  const std::string obj = Trim(project.cObj);
  project.aOut = selection;
  const List<std::string> c_sources = TakeCSources(selection);
  Sort(selection);
  project.aObjs = ObjectsOf(selection, obj, PrgObjectExt(project));
  // aPrgs is the sorted selection itself, not a copy of it: the program ends once the make file
  // is written, and nothing reads aOut in between, so the writer may rewrite the entries of
  // both with the directory macros.
  project.aPrgs = selection;
  FillCLists(c_sources, obj, project);
}

void BUILDFILES(const List<std::string>& selection, TQuillet& project) {
  project.cObj = Trim(project.cObj);
  project.aOut = selection;
  Sort(selection);
  const List<std::string> c_sources = TakeCSources(selection);
  const List<std::string> prgs = selection.Clone();
  MainFileFirst(prgs, project.cTopfile);
  FillBuildLists(prgs, c_sources, project.cObj, project);
}

List<std::string> BUILDMAINFILES(TQuillet& project) {
  project.cObj = Trim(project.cObj);
  List<std::string> candidates = project.aOut.Clone();
  Sort(candidates);
  TakeCSources(candidates);
  return candidates;
}

}  // namespace quillet
