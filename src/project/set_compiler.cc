// SETCOMPILER: flags, target system and make-file name from the initial options page.
#include "project/set_compiler.h"

#include <string>

#include "host/text.h"

namespace quillet {

void SETCOMPILER(int os_choice, int compiler_choice, TQuillet& project) {
  // A point anywhere counts, in the directory part as well as in the name.
  const bool has_point = FindFirst(".", project.cMakefile) != 0;
  project.cMakefile = Trim(project.cMakefile);

  // Only Win32 offers the Borland and Microsoft tool chains; gcc exists for every target.
  const bool win32 = os_choice == 1;
  project.lBcc = win32 && compiler_choice == 1;
  project.lVcc = win32 && compiler_choice == 2;
  project.lGcc = compiler_choice == 3;

  project.cOs = os_choice == 1 ? "Win32" : os_choice == 2 ? "OS/2" : "Linux";

  if (!has_point) {
    project.cMakefile += project.lBcc ? ".bc" : project.lVcc ? ".vc" : ".gc";
  }
}

}  // namespace quillet
