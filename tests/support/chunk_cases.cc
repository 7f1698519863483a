#include "support/chunk_cases.h"

#include <gtest/gtest.h>

#include "host/file_chunks.h"
#include "host/host.h"
#include "support/files.h"
#include "support/temp_dir.h"

namespace quillet {

std::string ChunkPattern(std::size_t size) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + (i * 7 + i / 251) % 26);
  return bytes;
}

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

int ReplacedCopyProbe::asked = 0;
std::string ReplacedCopyProbe::replaced;

bool ReplacedCopyProbe::CountsAndKeepsMine(std::string_view bytes) {
  ++asked;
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
    EXPECT_TRUE(ReplacedCopyProbe::replaced == theirs) << theirs.size();
  }
}

}  // namespace quillet
