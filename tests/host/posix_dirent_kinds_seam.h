// A link seam under the POSIX directory reads: while a HiddenKinds lives, every name the
// system's getdents64 gives comes with the kind DT_UNKNOWN, as on a file system that does not
// tell kinds (some network and older file systems).
#pragma once

namespace quillet {

class HiddenKinds {
 public:
  HiddenKinds();
  ~HiddenKinds();
  HiddenKinds(const HiddenKinds&) = delete;
  HiddenKinds& operator=(const HiddenKinds&) = delete;

  /// How many names came through the seam with their kind hidden.
  static int NamesHidden();
};

}  // namespace quillet
