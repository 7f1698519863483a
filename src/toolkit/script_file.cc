#include "toolkit/script_file.h"

#include <fstream>

namespace quillet {

ScriptFile ReadScriptFile(const std::string& path, std::size_t max_bytes) {
  ScriptFile file;
  std::ifstream in(path, std::ios::binary);
  if (!in) return file;
  // Read in pieces and stop one byte past the bound, so that an endless device is refused
  // after max_bytes and nothing more.
  constexpr std::size_t kPiece = std::size_t{1} << 16;
  while (in && file.text.size() <= max_bytes) {
    const std::size_t old_size = file.text.size();
    file.text.resize(old_size + kPiece);
    in.read(file.text.data() + old_size, static_cast<std::streamsize>(kPiece));
    file.text.resize(old_size + static_cast<std::size_t>(in.gcount()));
  }
  if (in.bad()) {
    file.text.clear();
    return file;
  }
  if (file.text.size() > max_bytes) {
    file.text.clear();
    file.status = ScriptFile::Status::kTooLarge;
    return file;
  }
  file.status = ScriptFile::Status::kRead;
  return file;
}

}  // namespace quillet
