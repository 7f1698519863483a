// Files and directories of a check, kept in memory.
#include "host/check_writes.h"

#include <algorithm>
#include <cerrno>
#include <utility>

#include "host/diff_stamp.h"
#include "host/mask.h"
#include "host/unified_diff.h"

namespace quillet {

// Collects the bytes; committing hands them to the host.
class KeptFile : public OutFile {
 public:
  KeptFile(CheckWrites& host, std::string name) : host_(host), name_(std::move(name)) {}
  void Write(std::string_view text) override { bytes_.append(text); }
  FileResult Prepare() override { return {}; }
  FileResult Commit() override {
    if (!done_) host_.kept_.push_back({name_, std::move(bytes_)});
    done_ = true;
    FileResult held;
    held.path = name_;
    held.held = true;
    return held;
  }
  void Discard() override {
    bytes_.clear();
    done_ = true;
  }

 private:
  CheckWrites& host_;
  std::string name_;
  std::string bytes_;
  bool done_ = false;
};

namespace {

// The directory of the walk that `path` (as the run gave it to MakeDir) names, relative to the
// start directory and ending in the separator; empty when it lies outside the start directory.
std::string WalkRel(const Host& host, const std::string& path) {
  const auto separator = [&](char c) { return c == '/' || (!host.IsLinux() && c == '\\'); };
  if (path.empty() || separator(path[0]) || (!host.IsLinux() && path.find(':') != path.npos)) {
    return {};
  }
  std::string rel;
  std::size_t from = 0;
  while (from <= path.size()) {
    std::size_t to = from;
    while (to < path.size() && !separator(path[to])) ++to;
    const std::string part = path.substr(from, to - from);
    if (part == "..") return {};
    if (!part.empty() && part != ".") rel += part + host.Separator();
    from = to + 1;
  }
  return rel;
}

// A walk in which the directories made by the check exist, empty.
class CheckTreeReader : public TreeReader {
 public:
  CheckTreeReader(std::unique_ptr<TreeReader> inner, std::vector<std::string> made,
                  std::string dir_pattern, std::string separator)
      : inner_(std::move(inner)),
        made_(std::move(made)),
        dir_pattern_(std::move(dir_pattern)),
        separator_(std::move(separator)) {}

  WalkRead Read(const std::string& rel) override {
    if (Made(rel)) return MadeRead(rel);
    WalkRead read = inner_->Read(rel);
    AddMade(rel, read);
    return read;
  }
  void ReadAll(const std::vector<const std::string*>& rels, std::vector<WalkRead>& reads) override {
    inner_->ReadAll(rels, reads);
    for (std::size_t i = 0; i < rels.size(); ++i) {
      if (Made(*rels[i])) {
        reads[i] = MadeRead(*rels[i]);
      } else {
        AddMade(*rels[i], reads[i]);
      }
    }
  }
  std::size_t BatchSize() const override { return inner_->BatchSize(); }
  void ReadAhead(const std::string& rel) override {
    if (!Made(rel)) inner_->ReadAhead(rel);
  }

 private:
  bool Made(const std::string& rel) const {
    return std::find(made_.begin(), made_.end(), rel) != made_.end();
  }
  WalkRead MadeRead(const std::string& rel) {
    WalkRead read;
    read.attributes = "D";
    read.id = "made:" + rel;
    AddMade(rel, read);
    return read;
  }
  // Adds the made directories that lie directly in `rel` to its read.
  void AddMade(const std::string& rel, WalkRead& read) const {
    for (const std::string& made : made_) {
      if (made.size() <= rel.size() || made.compare(0, rel.size(), rel) != 0) continue;
      const std::string name =
          made.substr(rel.size(), made.size() - rel.size() - separator_.size());
      if (name.find(separator_) != std::string::npos || !MaskMatches(dir_pattern_, name)) continue;
      DirEntry entry;
      entry.name = name;
      entry.attributes = "D";
      entry.id = "made:" + made;
      read.dirs.push_back(std::move(entry));
    }
  }

  std::unique_ptr<TreeReader> inner_;
  std::vector<std::string> made_;
  std::string dir_pattern_;
  std::string separator_;
};

}  // namespace

std::unique_ptr<OutFile> CheckWrites::CreateFile(const std::string& name) {
  return std::make_unique<KeptFile>(*this, name);
}

int CheckWrites::MakeDir(const std::string& path) {
  if (!inner().DirIdentity(path).empty()) return EEXIST;
  const std::string rel = WalkRel(*this, path);
  if (!rel.empty() && std::find(made_dirs_.begin(), made_dirs_.end(), rel) == made_dirs_.end()) {
    made_dirs_.push_back(rel);
  }
  return 0;
}

std::unique_ptr<TreeReader> CheckWrites::ReadTree(
    const std::string& base, const std::string& dir_pattern,
    const std::vector<std::string>& file_patterns) const {
  std::unique_ptr<TreeReader> reader = inner().ReadTree(base, dir_pattern, file_patterns);
  if (made_dirs_.empty()) return reader;
  return std::make_unique<CheckTreeReader>(std::move(reader), made_dirs_, dir_pattern, Separator());
}

std::vector<CheckWrites::Difference> CheckWrites::Compare() const {
  std::vector<Difference> differences;
  long long now_seconds = 0;
  long now_nanoseconds = 0;
  Now(now_seconds, now_nanoseconds);
  const std::string new_stamp = DiffStamp(now_seconds, now_nanoseconds);
  for (const Kept& file : kept_) {
    Difference difference{file.name, {}, {}};
    const FileBytes disk = inner().ReadWholeFile(file.name);
    if (disk.status == FileBytes::Status::kUnreadable) {
      difference.reason = disk.reason;
    } else {
      // A file still to be made is set against an empty one of the epoch, as diff -N does.
      const bool there = disk.status == FileBytes::Status::kRead;
      const std::string old_stamp =
          there ? DiffStamp(disk.mtime_seconds, disk.mtime_nanoseconds) : DiffStamp(0, 0);
      difference.diff = UnifiedDiff(disk.bytes, file.bytes, file.name + "\t" + old_stamp,
                                    file.name + "\t" + new_stamp);
      // An empty file made anew differs from none, though no line does.
      if (!there && difference.diff.empty()) {
        difference.diff =
            "--- " + file.name + "\t" + old_stamp + "\n+++ " + file.name + "\t" + new_stamp + "\n";
      }
    }
    differences.push_back(std::move(difference));
  }
  return differences;
}

}  // namespace quillet
