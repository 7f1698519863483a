/*
 * Makes byte strings laid out around the file chunk size, and runs writes through a host to check
 * what a commit replaces, leaves or backs up. Each check puts a file at the target, writes new
 * bytes over it and compares the result, the file's identity and the probe's notes. Those notes
 * are static and shared by all checks, so the count has to be zeroed before a commit whose
 * questions are counted.
 */
#include "support/chunk_cases.h"

#include <gtest/gtest.h>

#include "host/file_chunks.h"
#include "host/host.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace quillet {

std::string ChunkPattern(std::size_t size) {
  std::string bytes(size, '\0');
  // The letters repeat every 26 bytes, and i / 251 moves them on by one every 251: byte 251 is 'q'
  // where the plain cycle would give 'p'. Only lowercase letters come out, so the probe never
  // finds its mark in them.
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + (i * 7 + i / 251) % 26);
  return bytes;
}

// Needs more than two chunks: at exactly two, the cut to 2 * kChunk would equal `ours` and the
// change at that index would fall past the last byte.
std::vector<std::string> DifferingAroundChunks(const std::string& ours) {
  constexpr std::size_t kChunk = kFileChunkBytes;
  const auto changed = [&](std::size_t at) {
    std::string bytes = ours;
    bytes[at] = bytes[at] == 'x' ? 'y' : 'x';
    return bytes;
  };
  return {changed(0),
          changed(kChunk - 1),
          changed(kChunk),
          changed(2 * kChunk),
          ours.substr(0, 2 * kChunk),
          ours + "q",
          ours.substr(0, kChunk),
          std::string()};
}

std::string GatherChunks(FileChunks& chunks, std::size_t most, std::size_t& count) {
  std::string bytes;
  count = 0;
  for (std::string_view chunk = chunks.Next(); !chunk.empty(); chunk = chunks.Next()) {
    EXPECT_LE(chunk.size(), most);
    bytes.append(chunk);
    ++count;
  }
  // An empty chunk marks the end, so one more call checks that reading past it gives nothing
  // again.
  EXPECT_TRUE(chunks.Next().empty()) << "the end stays the end";
  return bytes;
}

int ReplacedCopyProbe::asked = 0;
std::string ReplacedCopyProbe::replaced;

bool ReplacedCopyProbe::CountsAndKeepsMine(std::string_view bytes) {
  ++asked;
  // Copies the bytes, as the view need not outlive the call.
  replaced = bytes;
  return bytes.find("# mine") != std::string_view::npos;
}

void ExpectEveryDifferenceReplaced(Host& host, const TempDir& dir, const std::string& name,
                                   const std::string& ours) {
  for (const std::string& theirs : DifferingAroundChunks(ours)) {
    const std::string target = dir.WriteFile(name, theirs);
    ReplacedCopyProbe::asked = 0;
    auto file = host.CreateFile(target);
    file->KeepReplacedCopy(ReplacedCopyProbe::CountsAndKeepsMine);
    file->Write(ours);
    const FileResult result = file->Close();
    EXPECT_TRUE(result.ok && !result.unchanged) << theirs.size();
    EXPECT_TRUE(ReadFile(target) == ours) << theirs.size();
    EXPECT_EQ(ReplacedCopyProbe::asked, 1);
    // The preceding case left other bytes here, so a stale note cannot pass, even for the empty
    // file.
    EXPECT_TRUE(ReplacedCopyProbe::replaced == theirs) << theirs.size();
  }
}

void ExpectSameBytesLeftInPlace(Host& host, const TempDir& dir, const std::string& name,
                                const std::string& ours) {
  const std::string target = dir.WriteFile(name, ours);
  const std::string identity = host.FileIdentity(target);
  ReplacedCopyProbe::asked = 0;
  auto file = host.CreateFile(target);
  file->KeepReplacedCopy(ReplacedCopyProbe::CountsAndKeepsMine);
  file->Write(ours);
  EXPECT_TRUE(file->Close().unchanged);
  EXPECT_EQ(host.FileIdentity(target), identity);
  EXPECT_EQ(ReplacedCopyProbe::asked, 0);
}

void ExpectCommitDecidesOnTheFileAsItIsThen(Host& host, const TempDir& dir,
                                            const std::string& name) {
  const std::string target = dir.WriteFile(name, "old\r\n");
  auto file = host.CreateFile(target);
  file->KeepReplacedCopy(ReplacedCopyProbe::CountsAndKeepsMine);
  file->Write("new\r\n");
  ASSERT_TRUE(file->Prepare().ok);
  dir.WriteFile(name, "new\r\n");
  // Taken after the rewrite, so that only the commit could change it.
  const std::string identity = host.FileIdentity(target);
  ReplacedCopyProbe::asked = 0;
  EXPECT_TRUE(file->Commit().unchanged);
  EXPECT_EQ(host.FileIdentity(target), identity);
  EXPECT_EQ(ReplacedCopyProbe::asked, 0);

  file = host.CreateFile(target);
  file->KeepReplacedCopy(ReplacedCopyProbe::CountsAndKeepsMine);
  file->Write("new\r\n");
  ASSERT_TRUE(file->Prepare().ok);
  dir.WriteFile(name, "new\r\n# mine\r\n");
  const FileResult result = file->Commit();
  EXPECT_TRUE(result.ok && !result.unchanged);
  EXPECT_EQ(result.backup, target + ".bak");
  EXPECT_EQ(ReadFile(target), "new\r\n");
  EXPECT_EQ(ReadFile(target + ".bak"), "new\r\n# mine\r\n");
  // Not zeroed since the first commit, so this one question covers both Prepare and Commit.
  EXPECT_EQ(ReplacedCopyProbe::asked, 1);

  // Prepared as the target's equal, and the target changed before the commit: the new bytes
  // still take its place.
  dir.WriteFile(name, "new\r\n");
  file = host.CreateFile(target);
  file->Write("new\r\n");
  ASSERT_TRUE(file->Prepare().ok);
  dir.WriteFile(name, "other\r\n");
  const FileResult replaced = file->Commit();
  EXPECT_TRUE(replaced.ok && !replaced.unchanged) << replaced.reason;
  EXPECT_EQ(ReadFile(target), "new\r\n");
}

}  // namespace quillet
