// WriteLibMakeFile: the make file of a library.
#include <string>

#include "host/host.h"
#include "host/text.h"
#include "project/tool_chain.h"
#include "project/tquillet.h"
#include "writers/dir_index.h"
#include "writers/file_lists.h"
#include "writers/head_and_macros.h"
#include "writers/make_file_out.h"
#include "writers/rule_section.h"
#include "writers/switches.h"

namespace quillet {

namespace {

// The Linux test comes first because the plain gcc test would also match and lower the name, and
// file names there depend on case. For the name "MyLib " this gives "MyLib.a" with gcc on Linux by
// environment, "mylib.a" with gcc otherwise, and "mylib.lib" for the rest, kNone included.
std::string ProjectLine(const TQuillet& project, ToolChain chain) {
  const std::string name = Trim(project.cAppLibName);
  if (chain == ToolChain::kGcc && LinuxByEnvironment(project)) return "PROJECT = " + name + ".a ";
  if (chain == ToolChain::kGcc) return "PROJECT = " + Lower(name) + ".a ";
  return "PROJECT = " + Lower(name) + ".lib ";
}

// Defines the macros that the recipe of WriteBuildBlock expands, LINKER and ALLOBJ above all, so a
// name changed here must change there too.
void WriteFlagBlock(TQuillet& project, ToolChain chain) {
  OutFile* file = project.nLinkHandle.get();
  switch (chain) {
    case ToolChain::kBorland:
      PutLines(file, {"CFLAG1 =  -OS $(CFLAGS) -d -L$(BVC)\\lib;$(FWH)\\lib -c",
                      "CFLAG2 =  -I$(BVC)\\include;$(BCB)\\include", "RFLAGS = ",
                      "LFLAGS = /P32 /0", "IFLAGS = ", "LINKER = tlib $(LFLAGS) $(PROJECT)", " ",
                      "ALLOBJ =  $(OBJFILES) $(OBJCFILES)", "ALLRES = $(RESFILES)",
                      "ALLLIB = ", ".autodepend"});
      break;
    case ToolChain::kMicrosoft:
      PutLines(file,
               {"CFLAG1 =  -I$(INCLUDE_DIR) -TP -W3 -nologo $(C_USR) $(CFLAGS)", "CFLAG2 =  -c",
                "RFLAGS = ", "LFLAGS = ", "IFLAGS = ", "LINKER = lib $(PROJECT)", " ",
                "ALLOBJ = $(OBJFILES) $(OBJCFILES) ", "ALLRES = $(RESFILES)", "ALLLIB = "});
      break;
    case ToolChain::kGcc: {
      // The C flags follow VL_ARCHITECTURE alone; the librarian also runs bare on a Linux host.
      PutGccCFlags(file, ArchitectureIsLinux());
      PutLines(file, {"RFLAGS = ", "LFLAGS = ", "IFLAGS = "});
      PutLine(file, LinuxByEnvironment(project) || CurrentHost().IsLinux()
                        ? "LINKER = ar -M "
                        : "LINKER = $(BCB)\\ar -M ");
      PutLines(file, {" ", "ALLOBJ = $(OBJFILES) $(OBJCFILES) ", "ALLRES = $(RESFILES) ",
                      "ALLLIB = $(LIBFILES) ", ".autodepend"});
      break;
    }
    case ToolChain::kNone:
      break;
  }
}

// The recipe hands the objects over as inline text: make collects the lines between "@&&!" and the
// closing "!" in a temporary file, which keeps a long object list off the command line. The target
// may name $(CFILES) even when that section was left out, since an undefined macro expands to
// nothing.
void WriteBuildBlock(TQuillet& project, ToolChain chain) {
  OutFile* file = project.nLinkHandle.get();
  constexpr const char* kTarget = "$(PROJECT): $(CFILES) $(OBJFILES)";
  switch (chain) {
    case ToolChain::kBorland:
      PutLines(file,
               {"#BUILD", " ", kTarget, "    $(BCB)\\BIN\\$(LINKER) @&&!", "    $(ALLOBJ)", "!"});
      break;
    case ToolChain::kMicrosoft:
      PutLines(file,
               {"#BUILD", "", kTarget, "    $(BCB)\\BIN\\$(LINKER) @&&!", "    $(ALLOBJ) ", "!"});
      break;
    case ToolChain::kGcc:
      // Here $(PROJECT) stands in the inline text, as gcc's LINKER, unlike the other two, does not
      // name it.
      PutLines(file,
               {"#BUILD", " ", "$(PROJECT): $(CFILES) $(OBJFILES) ",
                LinuxByEnvironment(project) ? "    $(LINKER) @&&!" : "    $(BCB)\\$(LINKER) @&&!",
                "    $(PROJECT) ", "    $(ALLOBJ)  ", "!"});
      break;
    case ToolChain::kNone:
      break;
  }
}

}  // namespace

FileResult TQuillet::WriteLibMakeFile() {
  const ToolChain chain = ChosenToolChain(*this);
  const std::string switches = VelmorSwitches(*this);

  DirIndex index = OpenMakeFile(*this, MakeFileKind::kLibrary);
  // Taken only now because OpenMakeFile creates the file; the pointer does not own it and is dead
  // once CloseMakeFile has run.
  OutFile* file = nLinkHandle.get();
  PutLine(file, ProjectLine(*this, chain));
  WriteFileList(*this, kObjFilesSection, &index);
  WriteFileList(*this, kPrgFilesSection, &index);
  // A library without C sources has no C sections at all.
  if (!aObjsc.Empty()) WriteFileList(*this, kObjCFilesSection, &index);
  if (!aCs.Empty()) WriteFileList(*this, kCFilesSection, &index);
  // Only an empty list can still be pending here. Lists already rewritten are skipped, which
  // matters because a second pass would cut the old directory's length off the new text: 4
  // characters for "src\", taken from "$(X)\a.prg".
  index.Apply();  // any list not written above
  PutLines(file,
           {"RESFILES =", "RESDEPEN = $(RESFILES)", "DEFFILE = ", "VELMORFLAGS = " + switches});
  WriteFlagBlock(*this, chain);
  WriteRuleSection(file, aCommands);
  // Comes after the lists and PROJECT, since make expands the macros of a dependency line as it
  // reads it.
  WriteBuildBlock(*this, chain);
  return CloseMakeFile(*this);
}

}  // namespace quillet
