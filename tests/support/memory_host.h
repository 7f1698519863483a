// An in-memory host with the rules of a Windows host, for tests of the layers above the host:
// a drive letter, "\" paths, case-insensitive names and masks, 8.3 short names, hidden and
// system entries, and directory entries in the order the fixture added them.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "host/host.h"

namespace quillet {

class MemoryHost : public Host {
 public:
  /// A host with the empty root directory of drive "C" as its current directory.
  MemoryHost();
  ~MemoryHost() override;

  /// Sets the host OS name ("Windows XP 5.1" by default).
  void SetOsName(std::string name) { os_name_ = std::move(name); }
  /// Sets the drive letter of the current directory ("C" by default).
  void SetDrive(std::string drive) { drive_ = std::move(drive); }
  /// Sets the current directory, e.g. "work\\proj" (empty: the root), creating what is missing.
  void SetCurDir(const std::string& path);
  /// Sets an environment variable (names ignore letter case, as on Windows).
  void SetEnv(const std::string& name, std::string value);

  /// Adds a directory, or sets the attributes of an existing one; missing parents become "D".
  void AddDir(const std::string& path, std::string attributes = "D");
  /// Adds a file, or replaces the entry data of an existing one; missing parents become "D".
  void AddFile(const std::string& path, std::uint64_t size = 0, Date date = {21, 12, 2002},
               std::string time = "10:11:12", std::string attributes = "A",
               std::string short_name = "");
  /// The bytes last written to that file through CreateFile; nullopt when none were.
  std::optional<std::string> FileContent(const std::string& path) const;
  /// Makes every later attempt to write that file fail with reason; the file stays as it is.
  void FailCreate(const std::string& path, std::string reason);

  std::string OsName() const override { return os_name_; }
  std::string GetEnv(const std::string& name) const override;
  std::string CurDrive() const override { return drive_; }
  std::string CurDir() const override;
  int DirChange(const std::string& path) override;
  int MakeDir(const std::string& path) override;
  std::vector<DirEntry> ListDirectory(const std::string& dir,
                                      const std::vector<std::string>& patterns,
                                      bool directories) const override;
  std::string DirIdentity(const std::string& dir) const override;
  std::unique_ptr<OutFile> CreateFile(const std::string& name) override;
  /// "C:\\..." with the names as stored, trailing dots and blanks of the last name dropped.
  std::string ReachedName(const std::string& name) const override;
  /// Drive and upper-cased path of an existing file or directory.
  std::string FileIdentity(const std::string& name) const override;
  /// 1 for an existing file or directory: this host has no hard links.
  unsigned FileLinkCount(const std::string& name) const override {
    return FileIdentity(name).empty() ? 0 : 1;
  }
  /// What was written to the file; a fixture's file holds as many blanks as its size.
  FileBytes ReadWholeFile(const std::string& name) const override;

  struct Node;

 private:
  friend class MemoryOutFile;

  // A path resolved to the names of its directories from the root; nullopt when the path
  // cannot name anything on this host (another drive, a network path).
  std::optional<std::vector<std::string>> Resolve(const std::string& path) const;
  Node* Find(const std::vector<std::string>& names) const;
  Node* MakeParents(const std::vector<std::string>& names, std::size_t count);
  // Why a file of that path cannot be written now, or nullopt when it can.
  std::optional<std::string> WriteRefusal(const std::string& path) const;
  void StoreFile(const std::string& path, std::string content);

  std::string os_name_ = "Windows XP 5.1";
  std::string drive_ = "C";
  std::vector<std::string> cur_dir_;
  std::map<std::string, std::string> env_;
  std::map<std::string, std::string> failures_;  // upper-cased full path -> reason
  std::unique_ptr<Node> root_;
};

}  // namespace quillet
