// The host: every file-system, environment and operating-system question of the
// wizard goes through one Host, reached through CurrentHost(). The program uses
// the host of the system it was built for (POSIX or Win32); tests swap in their own
// with ScopedHost.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/text.h"

namespace quillet {

/// One file or directory found by a directory listing.
struct DirEntry {
  std::string name;        // the name as the host stores it, without directory
  std::uint64_t size = 0;  // bytes; 0 for a directory
  Date date;               // last write, local time
  bool reserved = false;   // the host opens something else by this name (on Windows a device,
                           // or the name without its last points or blanks); beside the date,
                           // where it takes no room of its own
  std::string time;        // last write, local time, HH:MM:SS
  std::string attributes;  // attribute letters in the fixed order R H S V D A E T P L C O X M
  std::string id;          // identity of a directory (device and inode); empty when unknown
};

/// A name of a directory that a tree reader leaves out of the walk, and why.
struct LeftOutName {
  std::string shown;   // the name as the user is shown it after its directory ("root -> /")
  std::string reason;  // a few words: "a link out of the project, not followed"
};

/// What one read of a directory gives a tree walk: its sub-directories and its wanted files,
/// and, when read through a TreeReader, the directory's own attributes and identity, the names
/// it leaves out and why it could not be read.
struct WalkRead {
  std::vector<DirEntry> dirs;         // directories whose names match the directory pattern
  std::vector<DirEntry> files;        // files matching the file patterns, pattern-major
  std::string attributes;             // TreeReader: letters of the directory read ("D", "RD" ...)
  std::string id;                     // TreeReader: its identity; empty when unknown
  std::vector<LeftOutName> left_out;  // TreeReader: names not given in `dirs` or `files`
  std::string unread;  // TreeReader: why the directory could not be read; empty when it was
};

/// Tells the reads of one walk when to stop. A reader calls Check() now and then, on the thread
/// that asked it to read only; once it gives true, every read ends at once with what it has
/// read so far. Stopped() may be asked on any thread.
class WalkStop {
 public:
  virtual ~WalkStop() = default;
  /// Asks whether the walk is to stop (on the walk's own thread); true once it is.
  bool Check() {
    if (!Stopped() && Wanted()) stopped_.store(true, std::memory_order_relaxed);
    return Stopped();
  }
  /// True once Check() has given true.
  bool Stopped() const { return stopped_.load(std::memory_order_relaxed); }

 protected:
  /// Whether the walk is to stop now; asked on the walk's own thread only.
  virtual bool Wanted() = 0;

 private:
  std::atomic<bool> stopped_{false};
};

/// Reads the directories of one tree walk, each named by its relative directory: "" for the
/// directory where the walk starts, and for a sub-directory that a read returned, the relative
/// directory of that read, the sub-directory's name and the host's Separator(). A host may hold
/// directories open for the walk and reach each one from a directory it already holds, so that
/// no length of path limits the walk. A reader serves one walk: what it holds lives no longer.
///
/// Read gives, for the directory named: its sub-directories and files as ListForWalk gives them,
/// except that a sub-directory's entry need only carry its name (its attributes and identity
/// come from its own read), and the directory's own attributes and identity; a directory whose
/// entry in its parent's read carried its identity may give none of its own (the walk takes the
/// entry's then), and "D" alone as its attributes. A directory that
/// cannot be read gives no entries, but still its attributes and identity when the host can
/// tell them, and in `unread` why it could not be read. A name the walk must not take (a link
/// that leads out of the start directory) comes in `left_out` with the reason.
class TreeReader {
 public:
  virtual ~TreeReader() = default;
  /// Reads the directory `rel` of the walk (see above).
  virtual WalkRead Read(const std::string& rel) = 0;
  /// Reads the directories `rels` of the walk, each as Read would, into `reads` (one read per
  /// name, in their order). This version reads them one after the other; a reader may read
  /// them on several threads at once.
  virtual void ReadAll(const std::vector<const std::string*>& rels, std::vector<WalkRead>& reads);
  /// How many directories ReadAll is best given at once; one for a reader that reads them one
  /// after the other, so that a walk reports its progress after every directory.
  virtual std::size_t BatchSize() const { return 1; }
  /// Tells the reader that the walk will ask for `rel` later (directories are named in the
  /// order they will be asked for): a reader may read it meanwhile on another thread. This
  /// version does nothing.
  virtual void ReadAhead(const std::string& rel) { (void)rel; }
  /// Makes the reads ask `stop` (which outlives them) whether to end early; a reader that never
  /// asks leaves the stop to the walk, between its reads.
  virtual void SetStop(WalkStop* stop) { (void)stop; }
};

/// Outcome of writing one file: whether it was written and, if not, where and why.
struct FileResult {
  bool ok = true;
  std::string path;        // the file, as the writer named it
  std::string reason;      // the system's reason, as a sentence for the user
  bool unchanged = false;  // written: the file on disk held these bytes already and was left alone
  bool held = false;       // written only as far as a later commit of the whole run (not in place)
  std::string backup;      // written: the name the replaced file was kept under; empty when none
};

/// The result of a file that could not be written: where and why.
inline FileResult WriteFailure(std::string path, std::string reason) {
  FileResult result;
  result.ok = false;
  result.path = std::move(path);
  result.reason = std::move(reason);
  return result;
}

/// A whole file read from the disk, as a check compares it with what would be written.
struct FileBytes {
  enum class Status { kRead, kMissing, kUnreadable };
  Status status = Status::kMissing;
  std::string bytes;
  std::string reason;           // kUnreadable: the system's reason
  long long mtime_seconds = 0;  // kRead: last write, seconds since 1970 (UTC)
  long mtime_nanoseconds = 0;   // and the part of a second
};

/// Tells, from the bytes of a file that a commit replaces with other bytes, whether to keep it.
using ReplacedCopyTest = bool (*)(std::string_view replaced);

/// A file being written. Nothing reaches the target until it is committed: Prepare() puts
/// every byte into a temporary file beside the target and flushes it, Commit() then puts
/// that file in place of the target. A file never committed leaves the target untouched
/// and no temporary file behind.
class OutFile {
 public:
  virtual ~OutFile() = default;
  /// Appends the bytes of text as they are (no newline or code-page translation).
  virtual void Write(std::string_view text) = 0;
  /// Writes and flushes everything to the temporary file; reports whether that worked.
  virtual FileResult Prepare() = 0;
  /// Replaces the target by the prepared file; reports whether that worked.
  virtual FileResult Commit() = 0;
  /// Drops what was written or prepared; the target stays as it was.
  virtual void Discard() = 0;
  /// Prepare, then Commit: the usual way to finish a file.
  virtual FileResult Close();
  /// Asks that a commit which replaces an existing file of other bytes keeps that file as
  /// NAME.bak beside it (replacing an older NAME.bak) when `worth_keeping`, asked then with the
  /// bytes of the file replaced, says so; a failed commit leaves both as they were.
  virtual void KeepReplacedCopy(ReplacedCopyTest worth_keeping) { keep_test_ = worth_keeping; }

 protected:
  /// Whether a commit that replaces the file read as `replaced` keeps it: a copy was asked for
  /// and its test, given the bytes, says so.
  bool WorthKeeping(const FileBytes& replaced) const {
    return keep_test_ != nullptr && replaced.status == FileBytes::Status::kRead &&
           keep_test_(replaced.bytes);
  }

  ReplacedCopyTest keep_test_ = nullptr;  // KeepReplacedCopy's test; null when none was asked
};

class Host {
 public:
  virtual ~Host() = default;

  /// Name of the host operating system.
  virtual std::string OsName() const = 0;
  /// True when the host OS name, in lower case, contains "linux".
  bool IsLinux() const;
  /// Path separator of the walk and the listings: "/" on a Linux host, "\" otherwise.
  std::string Separator() const { return IsLinux() ? "/" : "\\"; }
  /// The newline of every written file: CR LF.
  std::string Newline() const { return "\r\n"; }

  /// Value of an environment variable; empty when unset.
  virtual std::string GetEnv(const std::string& name) const = 0;

  /// Drive letter of the current directory ("C"); empty on a host without drives.
  virtual std::string CurDrive() const = 0;
  /// Current directory without drive, leading and trailing separator; empty at a root.
  virtual std::string CurDir() const = 0;
  /// Changes the current directory: 0, or the host's error number (never 0) and no change.
  virtual int DirChange(const std::string& path) = 0;
  /// Creates one directory whose parent exists: 0, or the host's error number.
  virtual int MakeDir(const std::string& path) = 0;

  /// Reads directory `dir` (empty: the current directory) once and returns, for each pattern in
  /// order, its matching entries in the host's order (pattern-major: all of the first pattern, then
  /// the second ...). Hidden and system entries never come; directories only when `directories` is
  /// true. A directory that cannot be read gives nothing.
  virtual std::vector<DirEntry> ListDirectory(const std::string& dir,
                                              const std::vector<std::string>& patterns,
                                              bool directories) const = 0;
  /// Directory listing for one mask: its directory part, then its last part as the pattern.
  std::vector<DirEntry> Directory(const std::string& mask, bool directories) const;
  /// Reads directory `dir` for a tree walk: the directories whose names match `dir_pattern`
  /// (never "." or "..", which no walk enters) and, pattern-major, the files matching
  /// `file_patterns`, each in the host's order. A file that matches no file pattern is not
  /// returned, so a host that reads the directory once need not look up its size or date.
  /// This version reads once per kind of entry.
  virtual WalkRead ListForWalk(const std::string& dir, const std::string& dir_pattern,
                               const std::vector<std::string>& file_patterns) const {
    WalkRead read;
    for (DirEntry& entry : ListDirectory(dir, {dir_pattern}, true)) {
      const bool dots = entry.name == "." || entry.name == "..";
      if (!dots && entry.attributes.find('D') != std::string::npos) {
        read.dirs.push_back(std::move(entry));
      }
    }
    if (!file_patterns.empty()) read.files = ListDirectory(dir, file_patterns, false);
    return read;
  }
  /// Identity (device and inode) of a directory; empty when it cannot be read.
  virtual std::string DirIdentity(const std::string& dir) const = 0;
  /// Starts a walk of the tree below directory `base` (a whole path, as the walk's base path
  /// names it) that reads, in every directory, the sub-directories matching `dir_pattern` and
  /// the files matching `file_patterns`. This version reads each directory by its whole path
  /// (base and relative directory) with ListForWalk, and takes a sub-directory's attributes
  /// and identity from its parent's read (the start's from DirIdentity).
  virtual std::unique_ptr<TreeReader> ReadTree(const std::string& base,
                                               const std::string& dir_pattern,
                                               const std::vector<std::string>& file_patterns) const;

  /// Starts writing file `name` (relative to the current directory).
  virtual std::unique_ptr<OutFile> CreateFile(const std::string& name) = 0;
  /// The whole path of the file that a write of `name` replaces or creates: links followed to
  /// their final target, and the name as the host takes it (on Windows without trailing dots
  /// and blanks); `name` itself when it cannot be told.
  virtual std::string ReachedName(const std::string& name) const = 0;
  /// Identity of the existing file `name` reaches (device and inode; on Windows the volume and
  /// file id), links followed; empty when there is no such file.
  virtual std::string FileIdentity(const std::string& name) const = 0;
  /// How many names (hard links) the existing file `name` reaches has; 0 when there is none.
  virtual unsigned FileLinkCount(const std::string& name) const = 0;
  /// Reads the whole file `name` (links followed).
  virtual FileBytes ReadWholeFile(const std::string& name) const = 0;
};

/// The host in use: the system's own host unless a ScopedHost has swapped another in.
Host& CurrentHost();

/// Makes `host` the current host for the lifetime of this object.
class ScopedHost {
 public:
  explicit ScopedHost(Host& host);
  ~ScopedHost();
  ScopedHost(const ScopedHost&) = delete;
  ScopedHost& operator=(const ScopedHost&) = delete;

 private:
  Host* previous_;
};

}  // namespace quillet
