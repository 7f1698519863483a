// Make-file head, directory macros and the opening sequence of both make files.
#include "writers/head_and_macros.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/host.h"
#include "host/text.h"
#include "writers/make_file_out.h"

namespace quillet {

namespace {

// Hashing of directory texts that also takes views, so a lookup copies nothing.
struct DirHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view dir) const { return std::hash<std::string_view>{}(dir); }
};

// The positions of a build list's entries by their directory part, so that the macro pass looks
// a directory up instead of going through the whole list for every macro. The positions of one
// directory form a chain (first, then next_ of each), so a directory costs one map entry and
// joining two directories costs nothing per entry.
class DirIndex {
 public:
  explicit DirIndex(const List<std::string>& list) : list_(list), next_(list.Len(), kEnd) {
    // A sorted list holds the files of a directory mostly side by side: a run of entries in the
    // directory of the one before is added to that chain without a lookup.
    std::string_view last_dir;
    Chain* last = nullptr;
    for (std::size_t i = 0; i < list.Len(); ++i) {
      const std::string_view dir = SplitPathViews(list[i]).dir;
      if (last == nullptr || dir != last_dir) {
        auto it = by_dir_.find(dir);
        if (it == by_dir_.end()) it = by_dir_.emplace(std::string(dir), Chain()).first;
        last = &it->second;
        last_dir = dir;
      }
      Append(*last, i);
    }
  }

  /// When some entry lies in dir: puts `replacement` in place of the directory part of every
  /// entry whose directory is dir (those entries then lie in `replacement`) and returns true.
  bool Replace(const std::string& dir, const std::string& replacement) {
    auto it = by_dir_.find(dir);
    if (it == by_dir_.end()) return false;
    if (dir == replacement) return true;
    const Chain moved = it->second;
    by_dir_.erase(it);
    for (std::size_t i = moved.first; i != kEnd; i = next_[i]) {
      list_[i].replace(0, dir.size(), replacement);
    }
    Chain& target = by_dir_[replacement];
    if (target.first == kEnd) {
      target = moved;
    } else {
      next_[target.last] = moved.first;
      target.last = moved.last;
    }
    return true;
  }

 private:
  static constexpr std::size_t kEnd = static_cast<std::size_t>(-1);
  struct Chain {
    std::size_t first = kEnd;
    std::size_t last = kEnd;
  };

  void Append(Chain& chain, std::size_t i) {
    if (chain.first == kEnd) {
      chain.first = i;
    } else {
      next_[chain.last] = i;
    }
    chain.last = i;
  }

  List<std::string> list_;         // shares the build list it indexes
  std::vector<std::size_t> next_;  // the next position in the same directory, or kEnd
  std::unordered_map<std::string, Chain, DirHash, std::equal_to<>> by_dir_;
};

// Writes "NAME = dir " (the directory without its separator) once per macro.
void DefineOnce(OutFile* file, DirMacro& macro) {
  if (macro.written) return;
  PutLine(file, macro.name + " = " + macro.dir.substr(0, macro.dir.size() - 1) + " ");
  macro.written = true;
}

}  // namespace

TQuillet& TQuillet::WriteMakeFileHeader() {
  OutFile* file = nLinkHandle.get();
  PutLines(file, {"#BCC", "VERSION=BCB.01", "!ifndef BCB", "BCB = $(MAKEDIR)", "!endif", "",
                  "!ifndef BVC", "BVC = $(VMAKEDIR)", "!endif", " "});
  PutLine(file, lRecurse ? "RECURSE = YES " : "RECURSE = NO ");
  PutLine(file, " ");
  // The GUI library directory is written with the blanks that pad its field.
  if (lFwh) {
    PutLine(file, "FWH = " + cFMC);
  } else if (lCw) {
    PutLine(file, "C4W =" + cFMC);
  } else if (lmini) {
    PutLine(file, "MINIGUI =" + cFMC);
  }
  return *this;
}

void WriteDirMacros(TQuillet& project, MakeFileKind kind) {
  OutFile* file = project.nLinkHandle.get();
  const bool objects_have_dir = !Trim(project.cObj).empty();
  DirIndex prgs(project.aPrgs);
  DirIndex cs(project.aCs);
  DirIndex objs(project.aObjs);
  DirIndex objsc(project.aObjsc);
  for (DirMacro& macro : project.aMacros) {
    if (macro.dir.empty()) continue;  // the current directory has no macro line
    const std::string ref = "$(" + macro.name + ")";
    // .prg sources always take a backslash; C sources and objects a slash with gcc.
    const std::string prg_ref = ref + "\\";
    const std::string other_ref = ref + (project.lGcc ? "/" : "\\");

    if (prgs.Replace(macro.dir, prg_ref)) DefineOnce(file, macro);
    // An application keeps the literal directory of C sources that sit beside .prg sources.
    if ((kind == MakeFileKind::kLibrary || !macro.written) && cs.Replace(macro.dir, other_ref)) {
      DefineOnce(file, macro);
    }
    for (DirIndex* objects : {&objs, &objsc}) {
      if (objects_have_dir && objects->Replace(macro.dir, other_ref)) DefineOnce(file, macro);
    }
  }
}

void OpenMakeFile(TQuillet& project, MakeFileKind kind) {
  project.nLinkHandle = CurrentHost().CreateFile(project.cMakefile);
  project.WriteMakeFileHeader();
  WriteDirMacros(project, kind);
}

}  // namespace quillet
