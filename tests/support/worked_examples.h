// The choices of the two worked examples, as the pages leave them in the record before the
// make file is written: the golden files app_bcc_fwh.bc and lib_gcc_win32.gc hold the result.
#pragma once

#include "host/text.h"
#include "project/tquillet.h"

namespace quillet {

/// Borland with FWH in c:\fwh, application Demo with the define DEMO and automatic memvars,
/// make file proj.bc, subdirectories listed, target Win32; the rule table set.
inline void ChooseApplicationExample(TQuillet& project) {
  project.cMakefile = "proj.bc";
  project.lRecurse = true;
  project.lFwh = true;
  project.cFMC = Pad("c:\\fwh", 200);
  project.cAppLibName = Pad("Demo", 20);
  project.cUserdef = Pad("DEMO", 200);
  project.lAutomemvar = true;
  project.cOs = "Win32";
  project.SetMakeCommands();
}

/// gcc for Win32, library MyLib with compile-module-only on, make file mylib.gc,
/// subdirectories listed; the rule table set.
inline void ChooseLibraryExample(TQuillet& project) {
  project.cMakefile = "mylib.gc";
  project.lBcc = false;
  project.lGcc = true;
  project.cOs = "Win32";
  project.lRecurse = true;
  project.cAppLibName = Pad("MyLib", 20);
  project.lCompMod = true;
  project.SetMakeCommands();
}

}  // namespace quillet
