#include "host/win32_tree_read.h"

#include <utility>

#include "host/win32_api.h"
#include "host/win32_text.h"

namespace quillet {
namespace {

// A batch smaller than this is read on the calling thread alone: waking the others would cost
// more than it gains.
constexpr std::size_t kLeastForThreads = 8;

// `path` as a whole path in the form that no length limits, ending in "\": "\\?\C:\dir\" or
// "\\?\UNC\server\share\dir\"; empty when it cannot be made whole.
std::wstring LongFormOf(const std::string& path) {
  const std::wstring wide = WideFromAnsi(path);
  const DWORD length = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
  if (length == 0) return {};
  std::wstring full(length, L'\0');
  full.resize(GetFullPathNameW(wide.c_str(), length, full.data(), nullptr));
  if (full.empty()) return {};
  if (full.back() != L'\\') full += L'\\';
  if (full.rfind(L"\\\\?\\", 0) == 0) return full;
  if (full.rfind(L"\\\\", 0) == 0) return L"\\\\?\\UNC\\" + full.substr(2);
  return L"\\\\?\\" + full;
}

}  // namespace

Win32TreeReader::Win32TreeReader(const std::string& base, std::string dir_pattern,
                                 std::vector<std::string> file_patterns, unsigned threads)
    : base_(LongFormOf(base)),
      dir_pattern_(std::move(dir_pattern)),
      file_patterns_(std::move(file_patterns)),
      pool_(threads == 0 ? WorkerPool::ThreadsForThisMachine(kMostThreads) : threads) {
  buffers_.resize(pool_.Threads());
}

WalkRead Win32TreeReader::Read(const std::string& rel) {
  Win32DirFacts facts = TakeFacts(rel);
  WalkRead read = ReadWith(0, rel, facts);
  KeepFacts(rel, facts.serial, read);
  return read;
}

void Win32TreeReader::ReadAll(const std::vector<const std::string*>& rels,
                              std::vector<WalkRead>& reads) {
  reads.clear();
  reads.resize(rels.size());
  if (rels.size() < kLeastForThreads) {
    for (std::size_t i = 0; i < rels.size(); ++i) reads[i] = Read(*rels[i]);
    return;
  }
  // The map of facts is used on this thread only: before the threads read, and after.
  std::vector<Win32DirFacts> facts(rels.size());
  for (std::size_t i = 0; i < rels.size(); ++i) facts[i] = TakeFacts(*rels[i]);
  pool_.Run(rels.size(), [&](std::size_t i, unsigned thread) {
    reads[i] = ReadWith(thread, *rels[i], facts[i]);
  });
  for (std::size_t i = 0; i < rels.size(); ++i) KeepFacts(*rels[i], facts[i].serial, reads[i]);
}

std::size_t Win32TreeReader::BatchSize() const {
  return pool_.Threads() > 1 ? 64 * std::size_t{pool_.Threads()} : 1;
}

WalkRead Win32TreeReader::ReadWith(unsigned thread, const std::string& rel, Win32DirFacts& facts) {
  if (base_.empty()) return {};
  const std::wstring dir = base_ + WideFromAnsi(rel);
  if (facts.attributes.empty()) facts = Win32DirectoryFacts(dir);
  if (facts.attributes.empty()) return {};
  WalkRead read =
      ReadWin32TreeLevel(dir, facts.serial, dir_pattern_, file_patterns_, buffers_[thread]);
  read.attributes = facts.attributes;
  read.id = facts.id;
  return read;
}

Win32DirFacts Win32TreeReader::TakeFacts(const std::string& rel) {
  auto found = found_.extract(rel);
  return found ? std::move(found.mapped()) : Win32DirFacts{};
}

void Win32TreeReader::KeepFacts(const std::string& rel, unsigned long serial, WalkRead& read) {
  for (DirEntry& sub : read.dirs) {
    if (sub.id.empty()) continue;
    // A sub-directory that is no link lies on the volume of the directory it is listed in.
    found_[rel + sub.name + "\\"] = {std::move(sub.attributes), std::move(sub.id), serial};
  }
}

}  // namespace quillet
