// WriteMakeFile: the make file of an application.
#include <string>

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

// The run-time libraries of the linker line, one list per kind of linker command.
struct RuntimeLibraries {
  // These are the lists for a plain build; WriteMakeFile extends its own copy for debugging and
  // lKolt before one of them is written.
  std::string windows =
      "tirn.lib kest.lib moba.lib fenk.lib zopl.lib drub.lib wixa.lib wixo.lib yarb.lib "
      "scrana.lib";
  // The linker searches plain archives from left to right, so the second -lmoba and -lkest can
  // resolve symbols that the libraries before them ask for.
  std::string gcc =
      "-lkest -lmoba -lscrbel -ltirn -lfenk -lmoba -lkest -lzopl -ldrub -lwixa -lwixo -lyarb";
  std::string os2 =
      "-lkest -lmoba -lscrcor -ltirn -lfenk -lmoba -lkest -lzopl -ldrub -lwixa -lwixo -lyarb";
  std::string linux_libs =
      "-lkest -lmoba -lscrdun -ltirn -lfenk -lmoba -lkest -lzopl -ldrub -lwixa -lwixo -lyarb "
      "-lslang -lm";
};

// Extension of the main file without its point.
std::string MainExtension(const std::string& topfile) {
  // The extension comes with its point and positions count from 1, so ".prg" taken from position 2
  // gives "prg".
  return PartFrom(SplitPath(topfile).ext, 2);
}

// Gcc names the program after the main file; the other chains use cAppLibName. With Gcc,
// "src/main.prg" gives "src/main" when LinuxByEnvironment holds and "main.exe", without the
// directory, when it does not.
std::string ProjectLine(const TQuillet& project, ToolChain chain) {
  if (chain == ToolChain::kGcc && LinuxByEnvironment(project)) {
    // A Linux executable has no extension; the main file's directory stays in the name.
    const char* prg = StartsUpper(MainExtension(project.cTopfile)) ? ".PRG" : ".prg";
    return "PROJECT = " + ReplaceAll(project.cTopfile, prg) + " $(PR) ";
  }
  if (chain == ToolChain::kGcc) {
    const PathParts main = SplitPath(project.cTopfile);
    return "PROJECT = " + main.name + "." +
           ReplaceAll(Lower(MainExtension(project.cTopfile)), "prg", "exe") + " $(PR) ";
  }
  // The name is trimmed because a blank before ".exe" would split it into two words in the make
  // file.
  return "PROJECT = " + Trim(project.cAppLibName) + ".exe $(PR) ";
}

// The resource scripts in lower case, each followed by a blank (RESFILES), and the compiled
// resources they give (RESDEPEN): only a script's own ".rc" extension becomes ".res", so a
// directory such as "my.rc.d/" keeps its name.
void WriteResourceLines(TQuillet& project) {
  // For "Res/App.RC" the lower-case form is "res/app.rc"; dropping its last 3 characters and
  // adding ".res" puts "res/app.res" in RESDEPEN. An entry with another extension goes into both
  // lists unchanged.
  std::string scripts;
  std::string compiled;
  for (const std::string& script : project.aRes) {
    const std::string lower = Lower(script);
    scripts += lower + " ";
    const bool rc = lower.ends_with(".rc");
    compiled += (rc ? lower.substr(0, lower.size() - 3) + ".res" : lower) + " ";
  }
  PutLine(project.nLinkHandle.get(), "RESFILES = " + scripts);
  PutLine(project.nLinkHandle.get(), "RESDEPEN = " + compiled);
}

// Picks one library list by chain, then by GUI library or target system. Without a chain no
// LIBFILES line is written. The order of the GUI tests matters little, as the options page lets at
// most one of the three be ticked.
void WriteLibraryLine(TQuillet& project, ToolChain chain, const RuntimeLibraries& libs) {
  OutFile* file = project.nLinkHandle.get();
  if (chain == ToolChain::kBorland || chain == ToolChain::kMicrosoft) {
    if (project.lFwh) {
      PutLine(file, "LIBFILES = $(FWH)\\lib\\fiveh.lib $(FWH)\\lib\\fivehc.lib " + libs.windows);
    } else if (project.lmini) {
      PutLine(file, "LIBFILES = Minigui.lib " + libs.windows);
    } else if (project.lCw) {
      PutLine(file,
              "LIBFILES = $(C4W)\\c4wclass.lib $(C4W)\\wbrowset.lib $(C4W)\\otabt.lib "
              "$(C4W)\\clip4win.lib " +
                  libs.windows);
    } else {
      PutLine(file, "LIBFILES = " + libs.windows);
    }
  } else if (chain == ToolChain::kGcc) {
    if (project.cOs == "Linux") {
      // Inside the group the linker searches the archives again until no more symbols can be
      // resolved, so their order does not matter.
      PutLine(file, "LIBFILES = -Wl,--start-group " + libs.linux_libs + " -Wl,--end-group ");
    } else if (project.cOs == "OS/2") {
      PutLine(file, "LIBFILES = " + libs.os2);
    } else {
      PutLine(file, "LIBFILES = " + libs.gcc);
    }
  }
}

// Defines the macros that the build block's commands expand, such as LINKER, LFLAGS, ALLOBJ and
// ALLLIB; a macro renamed here must be renamed there too. Without a chain nothing is written.
void WriteFlagBlock(TQuillet& project, ToolChain chain) {
  OutFile* file = project.nLinkHandle.get();
  const bool linux_target = project.cOs == "Linux";
  switch (chain) {
    case ToolChain::kBorland:
      PutLines(file, {"CFLAG1 =  -OS $(CFLAGS) -d -L$(BVC)\\lib;$(FWH)\\lib -c",
                      "CFLAG2 =  -I$(BVC)\\include;$(BCB)\\include", "RFLAGS = "});
      // For ilink32, -aa asks for a windowed program and -ap for a console one.
      PutLine(file,
              std::string("LFLAGS = -L$(BCB)\\lib\\obj;$(BCB)\\lib;$(BVC)\\lib;$(FWH)\\lib -Gn -M "
                          "-m -s -Tpe") +
                  (project.lFwh || project.lmini ? " -aa" : " -ap"));
      PutLines(file, {"IFLAGS = ", "LINKER = ilink32", " "});
      // The start-up object has to stand first, ahead of the project's own objects.
      PutLine(file, std::string("ALLOBJ = ") + (project.lFwh ? "c0w32.obj" : "c0x32.obj") +
                        " $(OBJFILES) $(OBJCFILES)");
      PutLines(file, {"ALLRES = $(RESDEPEN)", "ALLLIB = $(LIBFILES) import32.lib cw32.lib",
                      ".autodepend"});
      break;
    case ToolChain::kMicrosoft:
      PutLines(file, {"CFLAG1 =  -I$(INCLUDE_DIR) -TP -W3 -nologo $(C_USR) $(CFLAGS)",
                      "CFLAG2 =  -c", "RFLAGS = ",
                      "LFLAGS = /LIBPATH:$(BCB)\\lib;$(BVC)\\lib;$(C4W)\\lib /SUBSYSTEM:CONSOLE",
                      "IFLAGS = ", "LINKER = link", " "});
      PutLine(file, std::string("ALLOBJ = ") + (project.lCw ? "$(C4W)\\initc.obj " : "") +
                        "$(OBJFILES) $(OBJCFILES)");
      PutLines(file, {"ALLRES = $(RESFILES)",
                      "ALLLIB = $(LIBFILES) comdlg32.lib shell32.lib user32.lib gdi32.lib"});
      break;
    case ToolChain::kGcc:
      PutGccCFlags(file, linux_target);
      PutLines(file, {"RFLAGS = ", "LFLAGS = $(CFLAG2)", "IFLAGS = ", "LINKER = gcc", " ",
                      "ALLOBJ = $(OBJFILES)  $(OBJCFILES)", "ALLRES = $(RESFILES) ",
                      "ALLLIB = $(LIBFILES) ", ".autodepend"});
      break;
    case ToolChain::kNone:
      break;
  }
}

void WriteBuildBlock(TQuillet& project, ToolChain chain) {
  OutFile* file = project.nLinkHandle.get();
  // RESDEPEN is among the prerequisites, so a changed resource leads to a new link. Make expands
  // the macros of this line as it reads it, so their definitions must stand above it.
  constexpr const char* kTarget = "$(PROJECT): $(CFILES) $(OBJFILES) $(RESDEPEN) $(DEFFILE)";
  switch (chain) {
    case ToolChain::kBorland:
      // The lines between "@&&!" and the closing "!" go to the linker as a response file, which
      // avoids the length limit of a command line. ilink32 tells its arguments apart by commas:
      // objects, program, map, libraries, definition file, resources. The empty place after
      // $(PROJECT) is the map file, so that second comma must stay.
      PutLines(file, {"#BUILD", " ", kTarget, "    $(BCB)\\BIN\\$(LINKER) @&&!", "    $(LFLAGS) +",
                      "    $(ALLOBJ), +", "    $(PROJECT),, +", "    $(ALLLIB), +",
                      "    $(DEFFILE), +", "    $(ALLRES) ", "!"});
      break;
    case ToolChain::kMicrosoft:
      PutLines(file, {"#BUILD", "", kTarget, "    $(BCB)\\BIN\\$(LINKER) @&&!", "    $(LFLAGS)",
                      "    $(ALLOBJ) ", "    $(PROJECT)", "    $(PROJECTMAP)", "    $(ALLLIB) ",
                      "    $(DEFFILE) ", "    $(ALLRES) ", "!"});
      break;
    case ToolChain::kGcc:
      // On Linux the linker is found through the search path; for other targets it is taken from
      // the bin directory under $(BCB).
      PutLines(file,
               {"#BUILD", " ", kTarget,
                project.cOs == "Linux" ? "    $(LINKER) @&&!" : "    $(BCB)\\bin\\$(LINKER) @&&!",
                "    $(PROJECT) ", "    $(ALLOBJ)  ", "    $(LFLAGS)  ", "    $(ALLLIB)  ", "!"});
      break;
    case ToolChain::kNone:
      break;
  }
}

}  // namespace

// Writes the make file from top to bottom through nLinkHandle, which the helpers fetch from the
// record; they can therefore run only between OpenMakeFile and CloseMakeFile. The result of
// CloseMakeFile is the result of the whole write.
FileResult TQuillet::WriteMakeFile() {
  const ToolChain chain = ChosenToolChain(*this);
  const std::string switches = VelmorSwitches(*this);
  RuntimeLibraries libs;
  // All four lists get the debug library, because the one to be used is not picked until
  // WriteLibraryLine.
  if (ldebug) {
    libs.windows += " snag.lib ";
    libs.gcc += " -lsnag ";
    libs.os2 += " -lsnag ";
    libs.linux_libs += " -lsnag ";
  }

  DirIndex index = OpenMakeFile(*this, MakeFileKind::kApplication);
  // Fetched after OpenMakeFile, which sets up the handle; the pointer is not to be used once
  // CloseMakeFile has run.
  OutFile* file = nLinkHandle.get();
  PutLine(file, ProjectLine(*this, chain));
  // The four sections share one directory index, passed by address, so that they all work with the
  // same directory macros.
  for (const FileListSection* section :
       {&kObjFilesSection, &kPrgFilesSection, &kObjCFilesSection, &kCFilesSection}) {
    WriteFileList(*this, *section, &index);
  }
  WriteResourceLines(*this);
  // This must come before WriteLibraryLine to reach the file. It extends the Windows list alone,
  // so a Gcc make file is not affected by lKolt here.
  if (lKolt) libs.windows += " kolt.lib ace32.lib";
  WriteLibraryLine(*this, chain, libs);
  PutLines(file, {"DEFFILE = ", "VELMORFLAGS = " + switches});
  WriteFlagBlock(*this, chain);
  WriteRuleSection(file, aCommands);
  WriteBuildBlock(*this, chain);
  return CloseMakeFile(*this);
}

}  // namespace quillet
