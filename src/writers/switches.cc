// The Velmor compiler switch string and gcc's C flags.
#include "writers/switches.h"

#include "host/text.h"
#include "writers/make_file_out.h"

namespace quillet {

std::string VelmorSwitches(const TQuillet& project) {
  std::string switches;
  // The define and the include path are written as typed, blanks inside included.
  const std::string define = Trim(project.cUserdef);
  if (!define.empty()) switches += " -D" + define + " ";
  const std::string include = Trim(project.cUserInclude);
  if (!include.empty()) switches += " -I" + include + " ";
  if (project.lAutomemvar) switches += " -a ";
  if (project.lvarismemvar) switches += " -v ";
  if (project.ldebug) switches += " -b ";
  if (project.lSupressline) switches += " -l ";
  if (project.lGenppo) switches += " -p ";
  if (project.lCompMod) switches += " -m ";
  return switches;
}

void PutGccCFlags(OutFile* file, bool linux_paths) {
  PutLine(file, std::string("CFLAG1 = ") +
                    (linux_paths ? "-I$(VL_INC_INSTALL)" : " -I$(BVC)/include") + " -c -Wall");
  PutLine(file,
          std::string("CFLAG2 = ") + (linux_paths ? "-L $(VL_LIB_INSTALL)" : " -L $(BVC)/lib"));
}

}  // namespace quillet
