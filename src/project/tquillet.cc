// The project record: its delivered defaults and its reset.
#include "project/tquillet.h"

namespace quillet {

TQuillet::TQuillet()
    : cObj("obj" + Blanks(40)),
      cUserdef(Blanks(200)),
      cUserInclude(Blanks(200)),
      cFMC(Blanks(200)),
      cAppLibName(Blanks(20)) {}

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
