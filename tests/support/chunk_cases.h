// What the host tests of chunked reads and of the commit's comparison share on every host:
// bytes that differ from one chunk to the next, the files that differ from a written one at and
// around the chunk size, a test of a replaced file's copy that notes what it is asked, and the
// check that each such file is replaced.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

class Host;
class TempDir;

/// `size` bytes that differ from one chunk to the next.
std::string ChunkPattern(std::size_t size);

/// Files that differ from `ours` (more than two chunks long) at either end, on either side of a
/// chunk's end, by being a byte longer or shorter, a chunk long, or empty.
std::vector<std::string> DifferingAroundChunks(const std::string& ours);

/// A test of a replaced file's copy that counts its questions, notes the bytes it was asked
/// with and keeps a file that holds "# mine".
struct ReplacedCopyProbe {
  static int asked;
  static std::string replaced;
  static bool CountsAndKeepsMine(std::string_view bytes);
};

/// Writes `ours` through `host` over each of DifferingAroundChunks(ours), put in turn at `name`
/// in `dir`, with the probe as the copy's test: each is replaced, and the test is asked once,
/// with its bytes.
void ExpectEveryDifferenceReplaced(Host& host, const TempDir& dir, const std::string& name,
                                   const std::string& ours);

}  // namespace quillet
