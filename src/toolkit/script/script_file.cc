#include "toolkit/script/script_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace quillet {
namespace {

// Reserves room for the whole of a file whose size is known (a regular file) plus one piece,
// at most `limit` bytes, so that reading it never moves the text; a device or a pipe, whose
// size cannot be asked, grows as it is read.
void ReserveForFile(std::ifstream& in, std::size_t limit, std::string& text) {
  const std::streampos end = in.seekg(0, std::ios::end).tellg();
  in.clear();
  in.seekg(0, std::ios::beg);
  in.clear();
  if (end <= 0) return;
  text.reserve(std::min(static_cast<std::size_t>(end) + (std::size_t{1} << 16), limit));
}

// Marks `file` unreadable with the reason the system gave in `error` (0 when it gave none).
ScriptFile& Unreadable(ScriptFile& file, int error) {
  file.text.clear();
  file.status = ScriptFile::Status::kUnreadable;
  file.reason = error != 0 ? std::strerror(error) : "it cannot be read";
  return file;
}

}  // namespace

ScriptFile ReadScriptFile(const std::string& path, std::size_t max_bytes) {
  ScriptFile file;
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) return Unreadable(file, errno);
  // Read in pieces and stop one byte past the bound, so that an endless device is refused
  // after max_bytes and nothing more.
  constexpr std::size_t kPiece = std::size_t{1} << 16;
  ReserveForFile(in, max_bytes + kPiece, file.text);
  while (in && file.text.size() <= max_bytes) {
    const std::size_t old_size = file.text.size();
    file.text.resize(old_size + kPiece);
    in.read(file.text.data() + old_size, static_cast<std::streamsize>(kPiece));
    file.text.resize(old_size + static_cast<std::size_t>(in.gcount()));
  }
  if (in.bad()) return Unreadable(file, errno);
  if (file.text.size() > max_bytes) {
    file.text.clear();
    file.status = ScriptFile::Status::kTooLarge;
    return file;
  }
  file.status = ScriptFile::Status::kRead;
  return file;
}

}  // namespace quillet
