#include "scan/tree_walk.h"

#include <unordered_set>
#include <utility>

#include "host/text.h"
#include "scan/safe_name.h"

namespace quillet {
namespace {

// The pattern that lists the sub-directories: names without "." on Windows, every name on Linux.
std::string SubDirPattern(const Host& host) {
  return host.IsLinux() ? "*" : "*.";
}

// The walk enters a directory whose attributes hold "D", read-only ("RD") or not, and whose name
// does not begin with "." (".", "..", ".svn"). Hidden and system directories never reach it:
// the listing leaves them out.
bool Enters(const DirEntry& entry) {
  return entry.attributes.find('D') != std::string::npos && !PrefixEquals(entry.name, ".");
}

// One read of `dir`: the sub-directories the walk enters, and the files matching file_patterns.
// The names of directories it would enter but for their unsafe names go to `unsafe_dirs`.
WalkRead ReadLevel(const std::string& dir, const std::vector<std::string>& file_patterns,
                   std::vector<std::string>& unsafe_dirs) {
  const Host& host = CurrentHost();
  WalkRead read = host.ListForWalk(dir, SubDirPattern(host), file_patterns);
  std::erase_if(read.dirs, [&](const DirEntry& entry) {
    if (!Enters(entry)) return true;
    if (IsSafeName(entry.name)) return false;
    unsafe_dirs.push_back(entry.name);
    return true;
  });
  return read;
}

}  // namespace

std::string BasePath() {
  const Host& host = CurrentHost();
  return host.Separator() + host.CurDir() + host.Separator();
}

std::string RelativeDir(const std::string& path, const std::string& base) {
  return PrefixEquals(path, base) ? path.substr(base.size()) : path;
}

List<std::string> GETDIRS(const std::string& dir) {
  const std::string sep = CurrentHost().Separator();
  List<std::string> paths;
  std::vector<std::string> unsafe_dirs;
  for (const DirEntry& sub : ReadLevel(dir, {}, unsafe_dirs).dirs)
    paths.Append(dir + sub.name + sep);
  return paths;
}

std::vector<WalkedDir> WalkTree(const std::string& base,
                                const std::vector<std::string>& file_patterns) {
  const Host& host = CurrentHost();
  const std::string sep = host.Separator();
  std::vector<WalkedDir> dirs{{base, {}, {}}};
  // Identities of the directories already in the list: a link back into the tree would
  // otherwise make the walk endless.
  std::unordered_set<std::string> entered;
  if (std::string id = host.DirIdentity(base); !id.empty()) entered.insert(std::move(id));
  for (std::size_t i = 0; i < dirs.size(); ++i) {
    WalkRead read = ReadLevel(dirs[i].path, file_patterns, dirs[i].unsafe_dirs);
    dirs[i].files = std::move(read.files);
    const std::string parent = dirs[i].path;
    for (const DirEntry& sub : read.dirs) {
      if (!sub.id.empty() && !entered.insert(sub.id).second) continue;
      dirs.push_back({parent + sub.name + sep, {}, {}});
    }
  }
  return dirs;
}

}  // namespace quillet
