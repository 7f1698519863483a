// The in-memory Windows host: a tree of nodes per drive, resolved and listed by Windows rules.
#include "support/memory_host.h"

#include <gtest/gtest.h>

#include "host/mask.h"

namespace quillet {

// One file or directory of the tree. A parent owns its children through unique_ptr, so Node
// pointers stay valid while the children vector grows. The root is recognised by its null parent.
struct MemoryHost::Node {
  std::string name;
  bool directory = false;
  std::string attributes;
  std::uint64_t size = 0;
  Date date{21, 12, 2002};
  std::string time = "10:11:12";
  std::string short_name;
  std::optional<std::string> content;  // set once the file was written through CreateFile
  Node* parent = nullptr;
  std::vector<std::unique_ptr<Node>> children;  // in the order they were added

  // Compares upper-cased names, so "A.TXT" finds "a.txt" while the stored spelling stays. Short
  // names are not looked at here; they count in ListDirectory.
  Node* Child(const std::string& child_name) const {
    for (const auto& child : children) {
      if (Upper(child->name) == Upper(child_name)) return child.get();
    }
    return nullptr;
  }
  // Does not look for an existing child of that name: callers ask Child first, since a second node
  // of the same name would be hidden behind the first.
  Node* AddChild(const std::string& child_name, bool is_directory) {
    auto child = std::make_unique<Node>();
    child->name = child_name;
    child->directory = is_directory;
    child->attributes = is_directory ? "D" : "A";
    child->parent = this;
    children.push_back(std::move(child));
    return children.back().get();
  }
};

namespace {

// Windows error numbers, as the host's calls report them.
constexpr int kFileNotFound = 2;
constexpr int kPathNotFound = 3;
constexpr int kAccessDenied = 5;
constexpr int kAlreadyExists = 183;
constexpr int kNotADirectory = 267;

const char kPathMissing[] = "The system cannot find the path specified.";
const char kDenied[] = "Access is denied.";

bool IsSeparator(char c) {
  return c == '\\' || c == '/';
}

// Either separator counts, also mixed: "\\srv", "//srv" and "\/srv" are all network paths.
bool IsNetworkPath(const std::string& path) {
  return path.size() >= 2 && IsSeparator(path[0]) && IsSeparator(path[1]);
}

bool Listable(const std::string& attributes) {
  return attributes.find('H') == std::string::npos && attributes.find('S') == std::string::npos;
}

// The key of a resolved path in the failure table: its upper-cased names.
std::string PathKey(const std::vector<std::string>& names) {
  // The names work and a.txt give "\WORK\A.TXT"; the root gives the empty key. The drive is left
  // out, as Resolve accepts no other.
  std::string key;
  for (const auto& name : names) key += "\\" + Upper(name);
  return key;
}

// Unique text of a node: drive and upper-cased path from the root.
std::string Identity(const std::string& drive, const MemoryHost::Node* node) {
  std::string path;
  // Climbs from the node to the root, putting each name in front. The loop stops before the root's
  // own empty name, so a.txt in work gives "C:\WORK\A.TXT" and the root itself "C:\".
  for (; node->parent != nullptr; node = node->parent) path = "\\" + Upper(node->name) + path;
  return Upper(drive) + ":" + (path.empty() ? "\\" : path);
}

// The name is passed separately because "." and ".." are listed with the data of a node that is
// stored under another name.
DirEntry EntryOf(const std::string& drive, const MemoryHost::Node& node, std::string name) {
  DirEntry entry;
  entry.name = std::move(name);
  entry.size = node.directory ? 0 : node.size;
  entry.date = node.date;
  entry.time = node.time;
  entry.attributes = node.attributes;
  // The same text that DirIdentity returns for this directory, so a listed entry and a path can be
  // compared.
  if (node.directory) entry.id = Identity(drive, &node);
  return entry;
}

// The path as Windows takes a file's name: without the dots and blanks that end it.
std::string WindowsName(std::string path) {
  // Without a separator find_last_of returns npos, and adding 1 wraps to 0, the start of the whole
  // text.
  const std::size_t start = path.find_last_of("\\/:") + 1;
  std::size_t end = path.size();
  while (end > start && (path[end - 1] == '.' || path[end - 1] == ' ')) --end;
  const std::string last = path.substr(start);
  // "work\a.txt. " becomes "work\a.txt", but "." and ".." keep their meaning, and a last part that
  // is empty or made of dots and blanks alone is left as given.
  if (last == "." || last == ".." || end == start) return path;
  path.resize(end);
  return path;
}

}  // namespace

// A file written into the host's memory; the bytes land in the tree on Commit.
class MemoryOutFile : public OutFile {
 public:
  // target_ is computed from path_, so path_ must stay declared before it: members are initialized
  // in the order of declaration.
  MemoryOutFile(MemoryHost& host, std::string path)
      : host_(host), path_(std::move(path)), target_(WindowsName(path_)) {}

  void Write(std::string_view text) override {
    if (!done_) bytes_.append(text);
  }
  FileResult Prepare() override {
    if (done_) return WriteFailure(path_, "The file is already closed.");
    // Asks about the trimmed name but reports the caller's. Nothing in the tree changes in this
    // step.
    if (auto refusal = host_.WriteRefusal(target_)) return WriteFailure(path_, *refusal);
    prepared_ = true;
    return {};
  }
  FileResult Commit() override {
    if (!prepared_) {
      FileResult prepared = Prepare();
      if (!prepared.ok) return prepared;
    }
    // Asked again even after a successful Prepare, because the tree or the failure table may have
    // changed in between.
    if (auto refusal = host_.WriteRefusal(target_)) return WriteFailure(path_, *refusal);
    done_ = true;
    FileResult result;
    result.path = path_;
    const FileBytes old = host_.ReadWholeFile(target_);
    // Equal bytes leave the node alone and make no backup; the caller learns of it through
    // unchanged.
    if (old.status == FileBytes::Status::kRead && old.bytes == bytes_) {
      result.unchanged = true;
      return result;
    }
    // The old bytes go to the backup before the target is replaced. For a.txt the backup is
    // a.txt.bak in the same directory, whose existence the refusal check has just confirmed.
    if (WorthKeeping(old)) {
      host_.StoreFile(target_ + ".bak", old.bytes);
      result.backup = path_ + ".bak";
    }
    // Moves the text out of bytes_, so this has to come after the comparison above.
    host_.StoreFile(target_, std::move(bytes_));
    return result;
  }
  void Discard() override {
    bytes_.clear();
    // With prepared_ cleared and done_ set, a later Commit goes through Prepare and is refused as
    // already closed.
    prepared_ = false;
    done_ = true;
  }

 private:
  MemoryHost& host_;
  std::string path_;    // as the caller gave it
  std::string target_;  // as the host takes it
  std::string bytes_;
  bool prepared_ = false;
  bool done_ = false;
};

std::string MemoryHost::ReachedName(const std::string& name) const {
  auto names = Resolve(WindowsName(name));
  // A name that cannot be resolved, such as one on another drive, comes back unchanged.
  if (!names) return name;
  std::string path;
  for (const auto& part : *names) path += "\\" + part;
  return drive_ + ":" + (path.empty() ? "\\" : path);
}

std::string MemoryHost::FileIdentity(const std::string& name) const {
  auto names = Resolve(WindowsName(name));
  const Node* node = names ? Find(*names) : nullptr;
  // The empty text means that nothing of that name exists; FileLinkCount relies on this for its 0.
  return node == nullptr ? std::string() : Identity(drive_, node);
}

FileBytes MemoryHost::ReadWholeFile(const std::string& name) const {
  FileBytes file;
  auto names = Resolve(WindowsName(name));
  const Node* node = names ? Find(*names) : nullptr;
  // A missing file is reported by the default state of FileBytes, with no reason set.
  if (node == nullptr) return file;
  if (node->directory) {
    file.status = FileBytes::Status::kUnreadable;
    file.reason = "Access is denied.";
    return file;
  }
  file.status = FileBytes::Status::kRead;
  // A file the fixture added holds as many blanks as its size says.
  file.bytes = node->content ? *node->content : std::string(node->size, ' ');
  return file;
}

MemoryHost::MemoryHost() : root_(std::make_unique<Node>()) {
  root_->directory = true;
  root_->attributes = "D";
}

// Defined here because destroying root_ needs the complete Node, which the header merely declares.
MemoryHost::~MemoryHost() = default;

void MemoryHost::SetCurDir(const std::string& path) {
  // The added separator makes the path start at the root whatever the current directory is. A path
  // that already begins with one would turn into a network path and fail the test.
  auto names = Resolve("\\" + path);
  if (!names || MakeParents(*names, names->size()) == nullptr) {
    ADD_FAILURE() << "MemoryHost: cannot make current directory " << path;
    return;
  }
  cur_dir_ = *names;
}

void MemoryHost::SetEnv(const std::string& name, std::string value) {
  env_[Upper(name)] = std::move(value);
}

void MemoryHost::AddDir(const std::string& path, std::string attributes) {
  auto names = Resolve(path);
  // The count covers the last name as well, so the directory itself is made. A file anywhere along
  // the path gives nullptr.
  Node* node = names ? MakeParents(*names, names->size()) : nullptr;
  // A null parent means the path resolved to the root, whose attributes cannot be set here.
  if (node == nullptr || node->parent == nullptr) {
    ADD_FAILURE() << "MemoryHost: cannot add directory " << path;
    return;
  }
  node->attributes = std::move(attributes);
}

void MemoryHost::AddFile(const std::string& path, std::uint64_t size, Date date, std::string time,
                         std::string attributes, std::string short_name) {
  auto names = Resolve(path);
  // Stops one name short: for work\src\a.txt it makes work and src and leaves a.txt to the code
  // below. An empty list is the root, which cannot be a file.
  Node* parent = names && !names->empty() ? MakeParents(*names, names->size() - 1) : nullptr;
  Node* node = parent != nullptr ? parent->Child(names->back()) : nullptr;
  if (parent == nullptr || (node != nullptr && node->directory)) {
    ADD_FAILURE() << "MemoryHost: cannot add file " << path;
    return;
  }
  if (node == nullptr) node = parent->AddChild(names->back(), false);
  node->size = size;
  node->date = date;
  node->time = std::move(time);
  node->attributes = std::move(attributes);
  node->short_name = std::move(short_name);
}

std::optional<std::string> MemoryHost::FileContent(const std::string& path) const {
  auto names = Resolve(path);
  const Node* node = names ? Find(*names) : nullptr;
  if (node == nullptr || node->directory) return std::nullopt;
  // Still nullopt for a file that came from AddFile and was not written since.
  return node->content;
}

void MemoryHost::FailCreate(const std::string& path, std::string reason) {
  auto names = Resolve(path);
  if (!names) {
    ADD_FAILURE() << "MemoryHost: cannot resolve " << path;
    return;
  }
  // Kept by resolved name, so the file need not exist yet, and a relative path stays tied to the
  // directory that was current at this call.
  failures_[PathKey(*names)] = std::move(reason);
}

std::string MemoryHost::GetEnv(const std::string& name) const {
  auto found = env_.find(Upper(name));
  // An unset variable and one set to the empty text look the same to the caller.
  return found != env_.end() ? found->second : "";
}

std::string MemoryHost::CurDir() const {
  std::string path;
  // No drive and no leading separator: work and proj give "work\proj", the root gives the empty
  // text. SetCurDir takes the same form.
  for (const auto& name : cur_dir_) path += (path.empty() ? "" : "\\") + name;
  return path;
}

int MemoryHost::DirChange(const std::string& path) {
  auto names = Resolve(path);
  if (!names) return kPathNotFound;
  const Node* node = Find(*names);
  if (node == nullptr) return kFileNotFound;
  if (!node->directory) return kNotADirectory;
  // Reached after all checks, so a failed change leaves the current directory as it was.
  cur_dir_ = *names;
  return 0;
}

int MemoryHost::MakeDir(const std::string& path) {
  auto names = Resolve(path);
  if (!names) return kPathNotFound;
  if (names->empty()) return kAccessDenied;
  // Looks up the parent without making it: unlike the fixture's AddDir, this call creates one
  // level and fails when the parent is missing.
  Node* parent = Find({names->begin(), names->end() - 1});
  if (parent == nullptr || !parent->directory) return kPathNotFound;
  // A file of that name blocks the new directory just as a directory does.
  if (parent->Child(names->back()) != nullptr) return kAlreadyExists;
  parent->AddChild(names->back(), true);
  return 0;
}

std::vector<DirEntry> MemoryHost::ListDirectory(const std::string& dir,
                                                const std::vector<std::string>& patterns,
                                                bool directories) const {
  std::vector<DirEntry> entries;
  if (IsNetworkPath(dir)) return entries;
  auto names = Resolve(dir);
  const Node* node = names ? Find(*names) : nullptr;
  if (node == nullptr || !node->directory) return entries;

  std::vector<std::pair<std::string, const Node*>> candidates;
  // The root has no parent, so its listing has no "." and "..". Elsewhere they come first, ahead
  // of the children in the order they were added.
  if (node->parent != nullptr) {
    candidates.emplace_back(".", node);
    candidates.emplace_back("..", node->parent);
  }
  for (const auto& child : node->children) candidates.emplace_back(child->name, child.get());

  // Patterns form the outer loop, so results are grouped by pattern, and an entry that matches two
  // patterns is listed twice.
  for (const auto& pattern : patterns) {
    for (const auto& [name, entry] : candidates) {
      // The directories flag adds directories to the files; it does not leave the files out. A
      // hidden directory also loses its own "." entry.
      if (!Listable(entry->attributes) || (entry->directory && !directories)) continue;
      const bool short_match =
          !entry->short_name.empty() && MaskMatches(pattern, entry->short_name);
      // A match by short name is listed under the long name, and one that matches by both names
      // still gives one entry per pattern.
      if (MaskMatches(pattern, name) || short_match)
        entries.push_back(EntryOf(drive_, *entry, name));
    }
  }
  return entries;
}

std::string MemoryHost::DirIdentity(const std::string& dir) const {
  if (IsNetworkPath(dir)) return {};
  auto names = Resolve(dir);
  const Node* node = names ? Find(*names) : nullptr;
  if (node == nullptr || !node->directory) return {};
  return Identity(drive_, node);
}

std::unique_ptr<OutFile> MemoryHost::CreateFile(const std::string& name) {
  // Nothing appears in the tree until Commit. The object keeps a reference to this host, so the
  // host must outlive it.
  return std::make_unique<MemoryOutFile>(*this, name);
}

// Works on the text alone and does not check that anything exists. With work\proj as current
// directory, "..\out\.\a.txt" gives work, out, a.txt.
std::optional<std::vector<std::string>> MemoryHost::Resolve(const std::string& path) const {
  if (IsNetworkPath(path)) return std::nullopt;
  std::string rest = path;
  if (rest.size() >= 2 && rest[1] == ':') {
    if (Upper(rest.substr(0, 1)) != Upper(drive_)) return std::nullopt;
    rest.erase(0, 2);
  }
  std::vector<std::string> names;
  // Tested after the drive is cut off, so "C:a.txt" is relative to the current directory while
  // "C:\a.txt" starts at the root.
  if (rest.empty() || !IsSeparator(rest[0])) names = cur_dir_;
  std::size_t from = 0;
  while (from <= rest.size()) {
    std::size_t to = from;
    while (to < rest.size() && !IsSeparator(rest[to])) ++to;
    const std::string part = rest.substr(from, to - from);
    if (part == "..") {
      // At the root ".." has nothing to remove and stays there.
      if (!names.empty()) names.pop_back();
    } else if (!part.empty() && part != ".") {
      names.push_back(part);
    }
    // Steps over the separator. After the last part this is size + 1, which ends the loop; empty
    // parts from doubled or trailing separators were skipped above.
    from = to + 1;
  }
  return names;
}

MemoryHost::Node* MemoryHost::Find(const std::vector<std::string>& names) const {
  // An empty list of names therefore finds the root.
  Node* node = root_.get();
  for (const auto& name : names) {
    if (!node->directory) return nullptr;
    node = node->Child(name);
    if (node == nullptr) return nullptr;
  }
  return node;
}

MemoryHost::Node* MemoryHost::MakeParents(const std::vector<std::string>& names,
                                          std::size_t count) {
  Node* node = root_.get();
  for (std::size_t i = 0; i < count; ++i) {
    Node* child = node->Child(names[i]);
    if (child == nullptr) child = node->AddChild(names[i], true);
    // Stops at a file in the way; directories made before that point stay in the tree.
    if (!child->directory) return nullptr;
    node = child;
  }
  return node;
}

std::optional<std::string> MemoryHost::WriteRefusal(const std::string& path) const {
  auto names = Resolve(path);
  if (!names) return std::string(kPathMissing);
  // Planned failures are looked up before the tree, so the reason given to FailCreate wins even
  // when the parent directory is missing.
  if (auto failure = failures_.find(PathKey(*names)); failure != failures_.end())
    return failure->second;
  if (names->empty()) return std::string(kDenied);
  const Node* parent = Find({names->begin(), names->end() - 1});
  if (parent == nullptr || !parent->directory) return std::string(kPathMissing);
  const Node* node = parent->Child(names->back());
  if (node != nullptr && (node->directory || node->attributes.find('R') != std::string::npos)) {
    return std::string(kDenied);
  }
  return std::nullopt;
}

void MemoryHost::StoreFile(const std::string& path, std::string content) {
  auto names = Resolve(path);
  // Relies on the caller having passed WriteRefusal for a file in this directory: the path must
  // resolve to at least one name and the parent must exist, as neither is checked here.
  Node* parent = Find({names->begin(), names->end() - 1});
  Node* node = parent->Child(names->back());
  // A new file gets the default date and time of Node; an existing one keeps its own date, time
  // and attributes.
  if (node == nullptr) node = parent->AddChild(names->back(), false);
  // The size is taken before the move, which may leave content empty.
  node->size = content.size();
  node->content = std::move(content);
}

}  // namespace quillet
