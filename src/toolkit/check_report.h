// The end of a checking run (`--check`): what the files it would write differ in from the disk.
#pragma once

#include <ostream>
#include <vector>

#include "host/check_writes.h"

namespace quillet {

/// Prints the diff of each file that would change or be made to `out` and why a file on disk
/// cannot be compared to `err`; the exit status of the check: 0 when every file is the same,
/// 1 when one would change or be made, 2 when one cannot be read. On Windows standard output
/// is switched to binary first, so that the diffs keep their bytes.
int ReportCheck(const std::vector<CheckWrites::Difference>& differences, std::ostream& out,
                std::ostream& err);

}  // namespace quillet
