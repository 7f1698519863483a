// The notice that tells the user which paths a listing left out, and why.
#pragma once

#include <string>
#include <vector>

#include "scan/scan_notices.h"

namespace quillet {

/// The notice's text: the paths whose names cannot stand in a make file under one line that
/// says so, then the paths left out for other reasons under a line of their own, each as
/// "path: reason"; one line per path, control characters shown escaped, each group in the
/// order given.
std::string LeftOutNotice(const std::vector<LeftOutPath>& paths);

}  // namespace quillet
