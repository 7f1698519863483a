// Make-file head, directory macros and the opening sequence of both make files.
#include "writers/head_and_macros.h"

#include <string>

#include "host/host.h"
#include "host/text.h"
#include "writers/make_file_out.h"

namespace quillet {

namespace {

bool HasEntryIn(const List<std::string>& list, const std::string& dir) {
  for (const std::string& entry : list) {
    if (SplitPath(entry).dir == dir) return true;
  }
  return false;
}

// Puts `replacement` in place of the directory part of every entry whose directory is `dir`.
void ReplaceDir(const List<std::string>& list, const std::string& dir,
                const std::string& replacement) {
  for (std::string& entry : list) {
    if (SplitPath(entry).dir == dir) entry = replacement + entry.substr(dir.size());
  }
}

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
  for (DirMacro& macro : project.aMacros) {
    if (macro.dir.empty()) continue;  // the current directory has no macro line
    const std::string ref = "$(" + macro.name + ")";
    // .prg sources always take a backslash; C sources and objects a slash with gcc.
    const std::string prg_ref = ref + "\\";
    const std::string other_ref = ref + (project.lGcc ? "/" : "\\");

    if (HasEntryIn(project.aPrgs, macro.dir)) {
      ReplaceDir(project.aPrgs, macro.dir, prg_ref);
      DefineOnce(file, macro);
    }
    // An application keeps the literal directory of C sources that sit beside .prg sources.
    if (HasEntryIn(project.aCs, macro.dir) && (kind == MakeFileKind::kLibrary || !macro.written)) {
      ReplaceDir(project.aCs, macro.dir, other_ref);
      DefineOnce(file, macro);
    }
    for (const List<std::string>* objects : {&project.aObjs, &project.aObjsc}) {
      if (objects_have_dir && HasEntryIn(*objects, macro.dir)) {
        ReplaceDir(*objects, macro.dir, other_ref);
        DefineOnce(file, macro);
      }
    }
  }
}

void OpenMakeFile(TQuillet& project, MakeFileKind kind) {
  project.nLinkHandle = CurrentHost().CreateFile(project.cMakefile);
  project.WriteMakeFileHeader();
  WriteDirMacros(project, kind);
}

}  // namespace quillet
