// Two files read a chunk at a time are the same only when every byte agrees to the end of both,
// wherever the chunks of either fall; a read that fails is never the same.
#include "host/file_chunks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

namespace quillet {
namespace {

// A file whose reads go wrong: its size is told as `size` when opened, its bytes come in
// chunks of `chunk_bytes`, and once `fail_at` bytes have been given the next read fails.
class ChangingFile : public FileChunks {
 public:
  ChangingFile(std::string bytes, std::uint64_t size, std::size_t chunk_bytes,
               std::size_t fail_at = std::string::npos)
      : bytes_(std::move(bytes)), chunk_bytes_(chunk_bytes), fail_at_(fail_at) {
    size_ = size;
  }
  ChangingFile(const ChangingFile&) = delete;
  ChangingFile& operator=(const ChangingFile&) = delete;

  std::string_view Next() override {
    if (given_ >= fail_at_) {
      status_ = FileBytes::Status::kUnreadable;
      reason_ = "Input/output error";
      return {};
    }
    const std::size_t count = std::min({chunk_bytes_, bytes_.size() - given_, fail_at_ - given_});
    const std::string_view chunk(bytes_.data() + given_, count);
    given_ += count;
    return chunk;
  }

 private:
  std::string bytes_;
  std::size_t chunk_bytes_;
  std::size_t fail_at_;
  std::size_t given_ = 0;
};

TEST(SameChunks, EveryByteCountsWhereverTheChunksFall) {
  const std::string ours = "abcdefghijkl";
  const auto changed = [&](std::size_t at) {
    std::string bytes = ours;
    bytes[at] = '*';
    return bytes;
  };
  const std::pair<const char*, std::string> theirs[] = {
      {"first byte", changed(0)},
      {"last byte", changed(11)},
      {"last byte of a chunk of 3", changed(2)},
      {"first byte after a chunk of 3", changed(3)},
      {"first byte after a chunk of 4", changed(4)},
      {"one byte shorter", ours.substr(0, 11)},
      {"one byte longer", ours + "m"},
      {"empty", ""},
  };
  const std::pair<std::size_t, std::size_t> chunk_sizes[] = {
      {1, 1}, {3, 3}, {4, 3}, {3, 4}, {5, 12}, {12, 1}, {kFileChunkBytes, 4}};
  for (const auto& [ours_chunk, theirs_chunk] : chunk_sizes) {
    const std::string sizes = std::to_string(ours_chunk) + "/" + std::to_string(theirs_chunk);
    BytesInChunks same_a(ours, ours_chunk);
    BytesInChunks same_b(ours, theirs_chunk);
    EXPECT_TRUE(SameChunks(same_a, same_b)) << sizes;
    for (const auto& [what, bytes] : theirs) {
      BytesInChunks a(ours, ours_chunk);
      BytesInChunks b(bytes, theirs_chunk);
      EXPECT_FALSE(SameChunks(a, b)) << what << ", chunks " << sizes;
      BytesInChunks c(bytes, theirs_chunk);
      BytesInChunks d(ours, ours_chunk);
      EXPECT_FALSE(SameChunks(c, d)) << what << " on the other side, chunks " << sizes;
    }
  }
  BytesInChunks empty_a("", 4);
  BytesInChunks empty_b("", 3);
  EXPECT_TRUE(SameChunks(empty_a, empty_b));
}

// Sizes taken when the files were opened settle nothing when one changes as it is read.
TEST(SameChunks, AFileThatChangedAfterItWasOpenedOrFailsIsNotTheSame) {
  const std::string ours = "abcdefgh";
  struct Case {
    const char* what;
    ChangingFile theirs;
  };
  Case cases[] = {
      {"grew after it was opened", ChangingFile(ours + "ij", 8, 3)},
      {"shrank after it was opened", ChangingFile("abcdef", 8, 3)},
      {"failed at its end", ChangingFile(ours, 8, 4, 8)},
      {"failed after a chunk", ChangingFile(ours, 8, 4, 4)},
  };
  for (Case& c : cases) {
    BytesInChunks a(ours, 4);
    EXPECT_FALSE(SameChunks(a, c.theirs)) << c.what;
  }
  ChangingFile unread(ours, 8, 4, 0);
  unread.Next();
  BytesInChunks a(ours, 4);
  EXPECT_FALSE(SameChunks(a, unread)) << "unreadable before the comparison";
}

TEST(ReadAllChunks, GathersTheBytesOrTellsTheFailure) {
  ChangingFile whole("abcdefgh", 8, 3);
  const FileBytes read = ReadAllChunks(whole);
  EXPECT_EQ(read.status, FileBytes::Status::kRead);
  EXPECT_EQ(read.bytes, "abcdefgh");
  ChangingFile failing("abcdefgh", 8, 3, 5);
  const FileBytes failed = ReadAllChunks(failing);
  EXPECT_EQ(failed.status, FileBytes::Status::kUnreadable);
  EXPECT_EQ(failed.reason, "Input/output error");
  EXPECT_EQ(failed.bytes, "");
}

}  // namespace
}  // namespace quillet
