#include "scan/build_lists.h"

#include <algorithm>
#include <vector>

#include "host/text.h"

namespace quillet {
namespace {

// A copy of the sources and their object files: the object directory, each source's name, "."
// and the object extension that `object_ext` gives for the source's extension. One pass makes
// both, so every source is read once.
template <class ObjectExt>
void SourcesAndObjects(const List<std::string>& sources, const std::string& obj,
                       ObjectExt object_ext, List<std::string>& copy, List<std::string>& objects) {
  std::vector<std::string> copied;
  std::vector<std::string> made;
  copied.reserve(sources.Len());
  made.reserve(sources.Len());
  for (const std::string& path : sources) {
    copied.push_back(path);
    const PathViews parts = SplitPathViews(path);
    const std::string_view ext = parts.ext.empty() ? parts.ext : parts.ext.substr(1);  // no "."
    const std::string object_ext_text = object_ext(ext);
    std::string object;
    object.reserve(obj.size() + parts.name.size() + 1 + object_ext_text.size());
    object.append(obj).append(parts.name).append(".").append(object_ext_text);
    made.push_back(std::move(object));
  }
  copy = List<std::string>(std::move(copied));
  objects = List<std::string>(std::move(made));
}

// Takes the C sources out of `sources` (the list stays the same list) and returns them, both
// in the order they had.
List<std::string> TakeCSources(const List<std::string>& sources) {
  std::vector<std::string>& items = sources.Items();
  std::vector<std::string> c_sources;
  std::size_t kept = 0;  // the other sources close up in place
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (IsCSource(items[i])) {
      c_sources.push_back(std::move(items[i]));
    } else {
      if (kept != i) items[kept] = std::move(items[i]);
      ++kept;
    }
  }
  items.erase(items.begin() + static_cast<std::ptrdiff_t>(kept), items.end());
  return List<std::string>(std::move(c_sources));
}

// Fills aPrgs/aObjs from the .prg sources and aCs/aObjsc from the C sources.
void FillBuildLists(const List<std::string>& prgs, const List<std::string>& c_sources,
                    const std::string& obj, TQuillet& project) {
  const int prg_mode = project.lGcc ? 3 : 2;
  const int c_mode = project.lGcc ? 1 : 2;
  SourcesAndObjects(
      prgs, obj, [&](std::string_view ext) { return EXTE(ext, prg_mode); }, project.aPrgs,
      project.aObjs);
  SourcesAndObjects(
      c_sources, obj, [&](std::string_view ext) { return EXTEN(ext, c_mode); }, project.aCs,
      project.aObjsc);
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
  const std::string_view ext = ExtView(path);
  return ext == ".c" || ext == ".C";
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
  FillBuildLists(selection, c_sources, obj, project);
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
