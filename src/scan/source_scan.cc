#include "scan/source_scan.h"

#include "scan/dir_macros.h"
#include "scan/listings.h"

namespace quillet {

List<std::string> SetSourceMacrosAndList(TQuillet& project) {
  // The flat listing reads the current directory alone: the macros' walk need not read the
  // files of every directory for it.
  if (!project.lRecurse) {
    SETSOURCEMACROS(project);
    return GETSOURCEFILES(false);
  }
  return SourceListingOf(SetSourceMacrosWalking(project, kSourceMasks));
}

}  // namespace quillet
