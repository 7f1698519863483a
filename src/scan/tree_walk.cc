#include "scan/tree_walk.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <utility>

#include "host/text.h"
#include "scan/identity_set.h"
#include "scan/safe_name.h"
#include "scan/walk_progress.h"

namespace quillet {
namespace {

// The pattern that lists the sub-directories: every name, on every host. "*." would leave out
// directories whose names hold a point ("v1.2", "my.lib") with every source below them.
constexpr const char* kSubDirPattern = "*";

// The walk enters a directory whose attributes hold "D", read-only ("RD") or not, and whose name
// does not begin with "." (".", "..", ".svn"). Hidden and system directories never reach it:
// the listing leaves them out. A walk reads the attributes of a directory with the directory
// itself, its name with its parent.
bool EntersAttributes(const std::string& attributes) {
  return attributes.find('D') != std::string::npos;
}

bool EntersName(const std::string& name) {
  return !PrefixEquals(name, ".");
}

bool Enters(const DirEntry& entry) {
  return EntersAttributes(entry.attributes) && EntersName(entry.name);
}

// A walk's stop: the scan listener is asked at the first check and then every kAskEvery at
// most, so that Esc acts within a fraction of a second however large the tree.
class ListenerStop : public WalkStop {
 public:
  static constexpr std::chrono::milliseconds kAskEvery{25};

 protected:
  bool Wanted() override {
    if (listener_ == nullptr) return false;
    const auto now = std::chrono::steady_clock::now();
    if (now < next_ask_) return false;
    next_ask_ = now + kAskEvery;
    return listener_->StopWanted();
  }

 private:
  ScanListener* listener_ = CurrentScanListener();
  std::chrono::steady_clock::time_point next_ask_;
};

}  // namespace

std::string BasePath() {
  const Host& host = CurrentHost();
  return host.Separator() + host.CurDir() + host.Separator();
}

std::string RelativeDir(const std::string& path, const std::string& base) {
  return PrefixEquals(path, base) ? path.substr(base.size()) : path;
}

List<std::string> GETDIRS(const std::string& dir) {
  const Host& host = CurrentHost();
  const std::string sep = host.Separator();
  List<std::string> paths;
  for (const DirEntry& sub : host.ListForWalk(dir, kSubDirPattern, {}).dirs) {
    if (Enters(sub) && IsSafeEntry(sub)) paths.Append(dir + sub.name + sep);
  }
  return paths;
}

std::vector<WalkedDir> WalkTree(const std::string& base,
                                const std::vector<std::string>& file_patterns) {
  const Host& host = CurrentHost();
  const std::string sep = host.Separator();
  const std::unique_ptr<TreeReader> reader = host.ReadTree(base, kSubDirPattern, file_patterns);
  ListenerStop stop;
  reader->SetStop(&stop);
  std::vector<WalkedDir> dirs{{"", 0, {}, {}}};
  // The identity of each directory of the list as its parent's read told it, if it did.
  std::vector<std::string> told_ids{""};
  WalkProgress progress;
  // Whether each directory of the list is walked: a sub-directory's attributes and identity
  // are known only once it is read, so one that is not entered leaves the list afterwards.
  std::vector<bool> walked;
  // Identities of the directories already walked: a link back into the tree would otherwise
  // make the walk endless.
  IdentitySet entered;
  // The directories known and not yet read are asked for together, a batch at a time (the
  // reader may read a batch on several threads), and taken in list order as one by one. Each
  // is named to the reader as it joins the list, so that a reader may read it ahead.
  const std::size_t batch_size = std::max<std::size_t>(1, reader->BatchSize());
  std::vector<const std::string*> batch;
  std::vector<WalkRead> reads;
  for (std::size_t start = 0; start < dirs.size() && !stop.Check(); start += batch.size()) {
    batch.clear();
    for (std::size_t i = start; i < dirs.size() && batch.size() < batch_size; ++i) {
      batch.push_back(&dirs[i].rel);
    }
    reader->ReadAll(batch, reads);
    for (std::size_t k = 0; k < reads.size(); ++k) {
      const std::size_t i = start + k;
      WalkRead& read = reads[k];
      // The base is always walked; its identity still keeps links back to it out.
      const bool enters = i == 0 || EntersAttributes(read.attributes);
      const std::string& id = read.id.empty() ? told_ids[i] : read.id;
      const bool fresh = enters && (id.empty() || entered.Insert(id));
      walked.push_back(i == 0 || fresh);
      if (!walked.back()) continue;
      dirs[i].files = std::move(read.files);
      progress.DirRead(dirs[i].files.size());
      // Named by index: the list grows below, so no reference into it lasts.
      if (!read.unread.empty()) {
        dirs[i].left_out.push_back({dirs[i].rel.empty() ? "." + sep : dirs[i].rel, read.unread});
      }
      for (LeftOutName& name : read.left_out) {
        dirs[i].left_out.push_back({dirs[i].rel + name.shown, std::move(name.reason)});
      }
      for (const DirEntry& sub : read.dirs) {
        if (!EntersName(sub.name)) continue;
        // A directory the walk would enter but for its name is left out, and told.
        if (!IsSafeEntry(sub)) {
          dirs[i].left_out.push_back({dirs[i].rel + sub.name + sep, ""});
          continue;
        }
        std::string rel;
        rel.reserve(dirs[i].rel.size() + sub.name.size() + sep.size());
        rel.append(dirs[i].rel).append(sub.name).append(sep);
        reader->ReadAhead(rel);
        dirs.push_back({std::move(rel), i, {}, {}});
        told_ids.push_back(sub.id);
      }
    }
  }
  // A stopped walk keeps what it has read. A directory not walked has no sub-directories in
  // the list, so every parent stays.
  walked.resize(dirs.size(), false);
  std::vector<std::size_t> now_at(dirs.size());
  std::size_t kept = 0;
  for (std::size_t i = 0; i < dirs.size(); ++i) {
    if (!walked[i]) continue;
    now_at[i] = kept;
    dirs[i].parent = now_at[dirs[i].parent];
    if (kept != i) dirs[kept] = std::move(dirs[i]);
    ++kept;
  }
  dirs.resize(kept);
  return dirs;
}

}  // namespace quillet
