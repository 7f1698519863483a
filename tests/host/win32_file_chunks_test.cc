// A file on a disk read a chunk at a time gives its bytes exactly, never more than a chunk at
// once, and the bytes it holds as each chunk is read when it grows or shrinks meanwhile; a
// device, a pipe and a directory are refused at once.
#include "host/win32_file_chunks.h"

#include <gtest/gtest.h>

#include <string>

#include "host/win32_api.h"
#include "host/win32_text.h"
#include "support/chunk_cases.h"
#include "support/temp_dir.h"

namespace quillet {
namespace {

// Opens `path` to change it while a reader has it open.
HANDLE OpenToChange(const std::string& path, DWORD access) {
  return CreateFileW(WideFromAnsi(path).c_str(), access, FILE_SHARE_READ | FILE_SHARE_WRITE,
                     nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
}

TEST(Win32FileChunks, GivesEveryByteAChunkAtATimeAtAndAroundTheChunkSize) {
  TempDir tmp;
  constexpr std::size_t kChunk = kFileChunkBytes;
  for (const std::size_t size :
       {std::size_t{0}, std::size_t{1}, kChunk - 1, kChunk, kChunk + 1, 3 * kChunk + 7}) {
    const std::string bytes = ChunkPattern(size);
    Win32FileChunks chunks(WideFromAnsi(tmp.WriteFile("f" + std::to_string(size), bytes)));
    EXPECT_EQ(chunks.status(), FileBytes::Status::kRead);
    EXPECT_EQ(chunks.size(), size);
    std::size_t count = 0;
    EXPECT_TRUE(GatherChunks(chunks, kChunk, count) == bytes) << size;
    EXPECT_EQ(count, (size + kChunk - 1) / kChunk) << size;
    EXPECT_EQ(chunks.status(), FileBytes::Status::kRead);
  }
}

TEST(Win32FileChunks, AFileThatGrowsOrShrinksWhileReadGivesWhatItHoldsThen) {
  TempDir tmp;
  const std::string path = tmp.WriteFile("f", "abcdefgh");
  {
    Win32FileChunks chunks(WideFromAnsi(path), 4);
    EXPECT_EQ(chunks.Next(), "abcd");
    HANDLE writer = OpenToChange(path, FILE_APPEND_DATA);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    DWORD written = 0;
    EXPECT_TRUE(WriteFile(writer, "ijk", 3, &written, nullptr) && written == 3);
    CloseHandle(writer);
    EXPECT_EQ(chunks.Next(), "efgh");
    EXPECT_EQ(chunks.Next(), "ijk");
    EXPECT_EQ(chunks.Next(), "");
    EXPECT_EQ(chunks.size(), 8u) << "the size when opened";
    EXPECT_EQ(chunks.status(), FileBytes::Status::kRead);
  }
  {
    Win32FileChunks chunks(WideFromAnsi(path), 4);
    EXPECT_EQ(chunks.Next(), "abcd");
    HANDLE writer = OpenToChange(path, GENERIC_WRITE);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    EXPECT_NE(SetFilePointer(writer, 6, nullptr, FILE_BEGIN), INVALID_SET_FILE_POINTER);
    EXPECT_TRUE(SetEndOfFile(writer));
    CloseHandle(writer);
    EXPECT_EQ(chunks.Next(), "ef");
    EXPECT_EQ(chunks.Next(), "");
    EXPECT_EQ(chunks.status(), FileBytes::Status::kRead);
  }
}

// A device or a pipe may never end or give its bytes: refused before a byte is read, as are a
// directory and a name of no file. The console, where the process has none, cannot even be
// opened.
TEST(Win32FileChunks, OnlyAFileOnADiskIsRead) {
  TempDir tmp;
  tmp.MakeDirs("dir");
  const std::wstring pipe_name =
      L"\\\\.\\pipe\\quillet-chunks-" + std::to_wstring(GetCurrentProcessId());
  HANDLE pipe = CreateNamedPipeW(pipe_name.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE, 1, 4096,
                                 4096, 0, nullptr);
  ASSERT_NE(pipe, INVALID_HANDLE_VALUE);
  const struct {
    std::wstring path;
    FileBytes::Status status;
    bool not_regular;  // refused as no file on a disk
  } cases[] = {
      {WideFromAnsi(tmp.path() + "\\NUL"), FileBytes::Status::kUnreadable, true},
      {WideFromAnsi(tmp.path() + "\\nul.bc"), FileBytes::Status::kUnreadable, true},
      {L"CON", FileBytes::Status::kUnreadable, false},
      {pipe_name, FileBytes::Status::kUnreadable, true},
      {WideFromAnsi(tmp.path() + "\\dir"), FileBytes::Status::kUnreadable, false},
      {WideFromAnsi(tmp.path() + "\\none"), FileBytes::Status::kMissing, false},
  };
  for (const auto& c : cases) {
    Win32FileChunks chunks(c.path);
    const std::string shown = AnsiFromWideLossy(c.path);
    EXPECT_EQ(chunks.status(), c.status) << shown;
    if (c.not_regular) {
      EXPECT_EQ(chunks.reason(), "not a regular file") << shown;
    }
    EXPECT_FALSE(chunks.reason().empty()) << shown;
    EXPECT_EQ(chunks.Next(), "") << shown;
  }
  CloseHandle(pipe);
}

}  // namespace
}  // namespace quillet
