// Make-file head, directory macros and the opening sequence of both make files.
#include "writers/head_and_macros.h"

#include <string>

#include "host/host.h"
#include "host/text.h"
#include "writers/dir_index.h"
#include "writers/make_file_out.h"

namespace quillet {

namespace {

// Writes "NAME = dir " (the directory without its separator) once per macro; the line is
// built in `line`, which the calls reuse.
void DefineOnce(OutFile* file, DirMacro& macro, std::string& line) {
  if (macro.written) return;
  line.assign(macro.name).append(" = ").append(macro.dir, 0, macro.dir.size() - 1).append(" ");
  PutLine(file, line);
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

namespace {

// Writes the macro lines and records in the index returned what the entries become.
DirIndex DefineDirMacros(TQuillet& project, MakeFileKind kind) {
  OutFile* file = project.nLinkHandle.get();
  const bool objects_have_dir = !Trim(project.cObj).empty();
  enum { kPrgs, kCs, kObjs, kObjsc };
  DirIndex index(project.aMacros, {project.aPrgs, project.aCs, project.aObjs, project.aObjsc});
  std::string line;
  for (std::size_t m = 0; m < project.aMacros.Len(); ++m) {
    DirMacro& macro = project.aMacros[m];
    if (macro.dir.empty()) continue;  // the current directory has no macro line
    const std::string ref = "$(" + macro.name + ")";
    // .prg sources always take a backslash; C sources and objects a slash with gcc.
    const std::string prg_ref = ref + "\\";
    const std::string other_ref = ref + (project.lGcc ? "/" : "\\");

    if (index.Replace(m, kPrgs, prg_ref)) DefineOnce(file, macro, line);
    // An application keeps the literal directory of C sources that sit beside .prg sources.
    if ((kind == MakeFileKind::kLibrary || !macro.written) && index.Replace(m, kCs, other_ref)) {
      DefineOnce(file, macro, line);
    }
    for (std::size_t objects : {kObjs, kObjsc}) {
      if (objects_have_dir && index.Replace(m, objects, other_ref)) DefineOnce(file, macro, line);
    }
  }
  return index;
}

}  // namespace

void WriteDirMacros(TQuillet& project, MakeFileKind kind) {
  DefineDirMacros(project, kind).Apply();
}

DirIndex OpenMakeFile(TQuillet& project, MakeFileKind kind) {
  project.nLinkHandle = CreateMakeFile(project.cMakefile);
  project.WriteMakeFileHeader();
  return DefineDirMacros(project, kind);
}

}  // namespace quillet
