// A regular file read a chunk at a time gives its bytes exactly, never more than a chunk at
// once, also from a descriptor whose offset lies elsewhere, and the bytes it holds as each chunk
// is read when it grows or shrinks meanwhile; what is not a regular file is refused at once.
#include "host/posix_file_chunks.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "support/chunk_cases.h"
#include "support/temp_dir.h"

namespace quillet {
namespace {

TEST(PosixFileChunks, GivesEveryByteAChunkAtATimeAtAndAroundTheChunkSize) {
  TempDir tmp;
  constexpr std::size_t kChunk = kFileChunkBytes;
  for (const std::size_t size :
       {std::size_t{0}, std::size_t{1}, kChunk - 1, kChunk, kChunk + 1, 3 * kChunk + 7}) {
    const std::string bytes = ChunkPattern(size);
    const std::string path = tmp.WriteFile("f" + std::to_string(size), bytes);
    PosixFileChunks by_name(path);
    EXPECT_EQ(by_name.status(), FileBytes::Status::kRead);
    EXPECT_EQ(by_name.size(), size);
    std::size_t count = 0;
    EXPECT_EQ(GatherChunks(by_name, kChunk, count), bytes) << size;
    EXPECT_EQ(count, (size + kChunk - 1) / kChunk) << size;
    EXPECT_EQ(by_name.status(), FileBytes::Status::kRead);

    // An open descriptor is read from its start and keeps its offset (here the end, where a
    // writer left it).
    const int fd = open(path.c_str(), O_RDWR);
    ASSERT_GE(fd, 0);
    const off_t at = lseek(fd, 0, SEEK_END);
    {
      PosixFileChunks by_fd(fd, 1000);
      EXPECT_EQ(GatherChunks(by_fd, 1000, count), bytes) << size;
    }
    EXPECT_EQ(lseek(fd, 0, SEEK_CUR), at);
    EXPECT_NE(fcntl(fd, F_GETFD), -1) << "the descriptor stays open";
    close(fd);
  }
}

TEST(PosixFileChunks, AFileThatGrowsOrShrinksWhileReadGivesWhatItHoldsThen) {
  TempDir tmp;
  const std::string path = tmp.WriteFile("f", "abcdefgh");
  {
    PosixFileChunks chunks(path, 4);
    EXPECT_EQ(chunks.Next(), "abcd");
    const int fd = open(path.c_str(), O_WRONLY | O_APPEND);
    ASSERT_EQ(write(fd, "ijk", 3), 3);
    close(fd);
    EXPECT_EQ(chunks.Next(), "efgh");
    EXPECT_EQ(chunks.Next(), "ijk");
    EXPECT_EQ(chunks.Next(), "");
    EXPECT_EQ(chunks.size(), 8u) << "the size when opened";
    EXPECT_EQ(chunks.status(), FileBytes::Status::kRead);
  }
  {
    PosixFileChunks chunks(path, 4);
    EXPECT_EQ(chunks.Next(), "abcd");
    ASSERT_EQ(truncate(path.c_str(), 6), 0);
    EXPECT_EQ(chunks.Next(), "ef");
    EXPECT_EQ(chunks.Next(), "");
    EXPECT_EQ(chunks.status(), FileBytes::Status::kRead);
  }
}

// A FIFO's open would wait for a writer, a device may never end: both are refused before a byte
// is read, as are a directory and a name of no file.
TEST(PosixFileChunks, OnlyARegularFileIsRead) {
  TempDir tmp;
  ASSERT_EQ(mkfifo((tmp.path() + "/fifo").c_str(), 0644), 0);
  tmp.MakeDirs("dir");
  const struct {
    std::string path;
    FileBytes::Status status;
    const char* reason;
  } cases[] = {
      {tmp.path() + "/fifo", FileBytes::Status::kUnreadable, "not a regular file"},
      {"/dev/zero", FileBytes::Status::kUnreadable, "not a regular file"},
      {"/dev/null", FileBytes::Status::kUnreadable, "not a regular file"},
      {tmp.path() + "/dir", FileBytes::Status::kUnreadable, "Is a directory"},
      {tmp.path() + "/none", FileBytes::Status::kMissing, "No such file or directory"},
  };
  for (const auto& c : cases) {
    PosixFileChunks chunks(c.path);
    EXPECT_EQ(chunks.status(), c.status) << c.path;
    EXPECT_EQ(chunks.reason(), c.reason) << c.path;
    EXPECT_EQ(chunks.Next(), "") << c.path;
    EXPECT_EQ(chunks.status(), c.status) << c.path;
  }
}

}  // namespace
}  // namespace quillet
