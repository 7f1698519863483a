// What the host tests of chunked reads and of the commit's comparison share on every host:
// bytes that differ from one chunk to the next, a reader's chunks gathered, the files that differ
// from a written one at and around the chunk size, a test of a replaced file's copy that notes
// what it is asked, and the checks of what a commit leaves, replaces and keeps.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {

class FileChunks;
class Host;
class TempDir;

/// `size` bytes that differ from one chunk to the next.
std::string ChunkPattern(std::size_t size);

/// Everything `chunks` gives, in `count` chunks, each of at most `most` bytes; the end stays
/// the end.
std::string GatherChunks(FileChunks& chunks, std::size_t most, std::size_t& count);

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

/// Writes `ours` through `host` over a file at `name` in `dir` that holds those bytes already:
/// it is left as it is (the same file) and the copy's test is not asked.
void ExpectSameBytesLeftInPlace(Host& host, const TempDir& dir, const std::string& name,
                                const std::string& ours);

/// What the commit leaves, replaces and keeps is decided on the file at `name` in `dir` as it
/// is when it commits, however that file changed after the new one was prepared: one that came
/// to hold the new bytes stays, one that came to hold others is replaced (and kept as NAME.bak
/// when the copy's test wants it), also when it held the new bytes as the new one was prepared.
void ExpectCommitDecidesOnTheFileAsItIsThen(Host& host, const TempDir& dir,
                                            const std::string& name);

}  // namespace quillet
