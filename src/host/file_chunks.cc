// Comparing and gathering files read a chunk at a time.
#include "host/file_chunks.h"

#include <algorithm>

namespace quillet {

BytesInChunks::BytesInChunks(std::string_view bytes, std::size_t chunk_bytes)
    : rest_(bytes), chunk_bytes_(chunk_bytes) {
  size_ = bytes.size();
}

std::string_view BytesInChunks::Next() {
  const std::string_view chunk = rest_.substr(0, chunk_bytes_);
  rest_.remove_prefix(chunk.size());
  return chunk;
}

bool SameChunks(FileChunks& a, FileChunks& b) {
  constexpr auto kRead = FileBytes::Status::kRead;
  if (a.status() != kRead || b.status() != kRead || a.size() != b.size()) return false;
  std::string_view from_a;
  std::string_view from_b;
  for (;;) {
    if (from_a.empty()) from_a = a.Next();
    if (from_b.empty()) from_b = b.Next();
    // One at its end while the other still gives bytes, or a read that failed.
    if (from_a.empty() || from_b.empty()) {
      return from_a.empty() && from_b.empty() && a.status() == kRead && b.status() == kRead;
    }
    const std::size_t common = std::min(from_a.size(), from_b.size());
    if (from_a.substr(0, common) != from_b.substr(0, common)) return false;
    from_a.remove_prefix(common);
    from_b.remove_prefix(common);
  }
}

FileBytes ReadAllChunks(FileChunks& chunks) {
  FileBytes file;
  file.status = chunks.status();
  file.reason = chunks.reason();
  file.mtime_seconds = chunks.mtime_seconds();
  file.mtime_nanoseconds = chunks.mtime_nanoseconds();
  if (file.status != FileBytes::Status::kRead) return file;
  // Room for the whole file at once: growing by chunks could hold up to twice its size.
  file.bytes.reserve(static_cast<std::size_t>(chunks.size()));
  for (std::string_view chunk = chunks.Next(); !chunk.empty(); chunk = chunks.Next()) {
    file.bytes.append(chunk);
  }
  if (chunks.status() != FileBytes::Status::kRead) {
    file.status = chunks.status();
    file.reason = chunks.reason();
    file.bytes = std::string();
  }
  return file;
}

}  // namespace quillet
