// Walks read on several threads while another thread changes the tree: what does not change
// is listed whole every time, and what changes never breaks a walk. Run under ThreadSanitizer
// by scripts/tsan-walk.sh.
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <set>
#include <string>
#include <thread>

#include "host/forwarding_host.h"
#include "host/posix_tree_read.h"
#include "scan/listing_entry.h"
#include "scan/listings.h"
#include "support/temp_dir.h"

namespace quillet {
namespace {

// A host whose walks read on four threads, holding directories open or (`most_held` 0) not.
class FourThreadHost : public ForwardingHost {
 public:
  FourThreadHost(Host& inner, std::size_t most_held)
      : ForwardingHost(inner), most_held_(most_held) {}
  std::unique_ptr<TreeReader> ReadTree(
      const std::string& base, const std::string& dir_pattern,
      const std::vector<std::string>& file_patterns) const override {
    return std::make_unique<PosixTreeReader>(base, dir_pattern, file_patterns, 4, most_held_);
  }

 private:
  std::size_t most_held_;
};

// Makes, fills, renames and removes directories below `root` until told to stop.
void Churn(const std::string& root, const std::atomic<bool>& stop) {
  for (unsigned round = 0; !stop.load(); ++round) {
    const std::string dir = root + "/c" + std::to_string(round % 7);
    const std::string moved = root + "/m" + std::to_string(round % 7);
    mkdir(dir.c_str(), 0755);
    mkdir((dir + "/sub").c_str(), 0755);
    for (int f = 0; f < 5; ++f) {
      const std::string file = dir + "/sub/f" + std::to_string(f) + ".prg";
      if (FILE* out = fopen(file.c_str(), "w")) fclose(out);
    }
    rename(dir.c_str(), moved.c_str());
    for (int f = 0; f < 5; ++f) unlink((moved + "/sub/f" + std::to_string(f) + ".prg").c_str());
    rmdir((moved + "/sub").c_str());
    rmdir(moved.c_str());
  }
}

TEST(PosixWalkChangingTest, WalksOnThreadsWhileTheTreeChanges) {
  TempDir tree;
  std::set<std::string> kept;
  for (int d = 0; d < 60; ++d) {
    const std::string file = "keep/d" + std::to_string(d % 6) + "/e" + std::to_string(d) + "/k.prg";
    tree.WriteFile(file, "");
    kept.insert(file);
  }
  tree.MakeDirs("churn");
  ScopedCwd cwd(tree.path());
  std::atomic<bool> stop{false};
  std::thread churner(Churn, tree.path() + "/churn", std::cref(stop));
  for (int walk = 0; walk < 40; ++walk) {
    FourThreadHost host(CurrentHost(), walk % 2 == 0 ? PosixTreeReader::kHeldByLimit : 0);
    const ScopedHost scoped(host);
    std::set<std::string> listed;
    const List<std::string> listing = GETSOURCEFILES();
    for (const std::string& entry : listing.Items()) {
      const std::string path = EntryPath(entry);
      if (path.rfind("keep/", 0) == 0) listed.insert(path);
    }
    EXPECT_EQ(listed, kept) << "walk " << walk;
  }
  stop.store(true);
  churner.join();
}

}  // namespace
}  // namespace quillet
