// The scratch directory of a benchmark run.
#include "scratch_dir.h"

#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <system_error>

namespace quillet {

// Sets path_ only once the directory is both made and entered; after an early return it stays
// empty, and the destructor then has nothing to undo.
ScratchDir::ScratchDir() {
  std::error_code error;
  previous_ = std::filesystem::current_path(error);
  std::string pattern = (std::filesystem::temp_directory_path(error) / "quillet-bench-XXXXXX");
  if (mkdtemp(pattern.data()) == nullptr) return;
  if (chdir(pattern.c_str()) != 0) {
    std::filesystem::remove_all(pattern, error);
    return;
  }
  path_ = pattern;
}

ScratchDir::~ScratchDir() {
  if (path_.empty()) return;
  std::error_code error;
  // Goes back first, so the process is not left standing in a deleted directory.
  std::filesystem::current_path(previous_, error);
  std::filesystem::remove_all(path_, error);
}

}  // namespace quillet
