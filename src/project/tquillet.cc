// The project record: its delivered defaults and its reset.
#include "project/tquillet.h"

namespace quillet {

TQuillet::TQuillet()
    : cObj(Pad("obj", kObjWidth)),
      cUserdef(Blanks(kUserdefWidth)),
      cUserInclude(Blanks(kUserIncludeWidth)),
      cFMC(Blanks(kFMCWidth)),
      cAppLibName(Blanks(kAppLibNameWidth)) {}

TQuillet& TQuillet::Reset() {
  // Emptied in place: every holder of these lists sees them empty.
  aCommands.Clear();
  aMacros.Clear();
  aPrgs.Clear();
  aCs.Clear();
  aObjs.Clear();
  aObjsc.Clear();
  return *this;
}

}  // namespace quillet
