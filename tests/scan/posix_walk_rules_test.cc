// What the walk on the real file system takes and what it names as left out: every source at
// any depth, directories it may not read or enter, and links out of the start directory.
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <set>
#include <thread>

#include "host/forwarding_host.h"
#include "host/posix_tree_read.h"
#include "left_out_recorder.h"
#include "scan/listings.h"
#include "scan/selection.h"
#include "scan/tree_walk.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

namespace quillet {
namespace {

using Texts = std::vector<std::string>;

// The paths of every listed source, as Select All takes them.
Texts ListedPaths() {
  const List<std::string> selection;
  ADDALLFILES(GETSOURCEFILES(), selection);
  return selection.Items();
}

// Removes every file in the directory open as `fd` (directories stay).
void RemoveFilesIn(int fd) {
  DIR* dir = fdopendir(dup(fd));
  if (dir == nullptr) return;
  while (const dirent* item = readdir(dir)) {
    if (item->d_type != DT_DIR) unlinkat(fd, item->d_name, 0);
  }
  closedir(dir);
}

// A chain of `levels` directories all named `name` below `root`. It is made and filled one
// name at a time through descriptors, and removed from the top by moving the rest of the chain
// up each time, so that no call is ever given a long path.
class Chain {
 public:
  Chain(const std::string& root, std::string name, int levels) : name_(std::move(name)) {
    root_ = open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int fd = dup(root_);
    for (int level = 1; level <= levels && fd >= 0; ++level) {
      mkdirat(fd, name_.c_str(), 0755);
      const int next = openat(fd, name_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      close(fd);
      fd = next;
    }
    if (fd < 0) ADD_FAILURE() << "cannot make the chain of " << name_;
    close(fd);
  }
  ~Chain() {
    const std::string two = name_ + "/" + name_;
    for (bool more = true; more;) {
      more = renameat(root_, two.c_str(), root_, ".rest") == 0;
      const int top = openat(root_, name_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (top >= 0) RemoveFilesIn(top);
      if (top >= 0) close(top);
      unlinkat(root_, name_.c_str(), AT_REMOVEDIR);
      if (more) renameat(root_, ".rest", root_, name_.c_str());
    }
    close(root_);
  }
  Chain(const Chain&) = delete;
  Chain& operator=(const Chain&) = delete;

  // The relative directory of level n.
  std::string Rel(int level) const {
    std::string rel;
    for (int n = 0; n < level; ++n) rel += name_ + "/";
    return rel;
  }
  // Writes an empty file into level n.
  bool AddFile(int level, const std::string& file) const {
    int fd = dup(root_);
    for (int n = 0; n < level && fd >= 0; ++n) {
      const int next = openat(fd, name_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      close(fd);
      fd = next;
    }
    if (fd < 0) return false;
    const int out = openat(fd, file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    close(fd);
    if (out < 0) return false;
    close(out);
    return true;
  }

 private:
  std::string name_;
  int root_;
};

// A host whose walks hold no directory open, so that each is opened from the start directory
// by its whole relative path.
class NothingHeldHost : public ForwardingHost {
 public:
  explicit NothingHeldHost(Host& inner) : ForwardingHost(inner) {}
  std::unique_ptr<TreeReader> ReadTree(
      const std::string& base, const std::string& dir_pattern,
      const std::vector<std::string>& file_patterns) const override {
    return std::make_unique<PosixTreeReader>(base, dir_pattern, file_patterns, 0, 0);
  }
};

// Every source of a chain of directories some PATH_MAX bytes deep is listed, at every name
// length, each directory opened from its parent or by its whole path; the files sit around
// each point where the relative path crosses a multiple of PATH_MAX, where a step of the path
// may end, and at the bottom.
TEST(PosixWalkRulesTest, EverySourceAtAnyDepthIsListed) {
  struct Case {
    std::size_t name_length;
    int levels;
  };
  for (const Case& c :
       {Case{1, 5000}, Case{2, 3400}, Case{3, 2600}, Case{10, 950}, Case{NAME_MAX, 45}}) {
    TempDir tree;
    const Chain chain(tree.path(), std::string(c.name_length, 'd'), c.levels);
    std::set<int> levels = {1, c.levels};
    for (int bound = PATH_MAX; bound < c.levels * static_cast<int>(c.name_length + 1);
         bound += PATH_MAX) {
      const int at = bound / static_cast<int>(c.name_length + 1);
      for (int level = at - 2; level <= at + 2; ++level) levels.insert(level);
    }
    Texts expected;
    for (const int level : levels) {
      ASSERT_TRUE(chain.AddFile(level, "f.prg")) << level;
      expected.push_back(chain.Rel(level) + "f.prg");
    }
    ScopedCwd cwd(tree.path());
    LeftOutRecorder recorder;
    EXPECT_EQ(ListedPaths(), expected) << "names of " << c.name_length;
    // By whole paths each read costs the path's length: the longest chain is spared that.
    NothingHeldHost by_path(CurrentHost());
    if (c.levels < 5000) {
      const ScopedHost scoped(by_path);
      EXPECT_EQ(ListedPaths(), expected) << "names of " << c.name_length << ", by path";
    }
    EXPECT_EQ(recorder.reports, std::vector<Texts>{}) << "names of " << c.name_length;
  }
}

// A directory that may not be read, or read but not entered, is named with the reason, and
// the rest of the tree is listed. The walk runs as a user whom permissions bind.
TEST(PosixWalkRulesTest, DirectoriesThatCannotBeReadOrEnteredAreNamed) {
  TempDir tree;
  for (const char* file : {"a.prg", "locked/l.prg", "shut/s.prg", "shut/in/i.prg", "ok/o.c"}) {
    tree.WriteFile(file, "");
  }
  chmod((tree.path() + "/locked").c_str(), 0);
  chmod((tree.path() + "/shut").c_str(), 0444);
  ScopedCwd cwd(tree.path());
  const std::string seen = AsUnprivileged([] {
    LeftOutRecorder recorder;
    std::string text;
    for (const std::string& path : ListedPaths()) text += path + "\n";
    for (const Texts& report : recorder.reports) {
      text += "--\n";
      for (const std::string& path : report) text += path + "\n";
    }
    return text;
  });
  EXPECT_EQ(seen,
            "a.prg\nok/o.c\n--\n"
            "locked/: a directory that cannot be read (Permission denied)\n"
            "shut/: a directory that cannot be entered (Permission denied)\n");
}

// A link to a directory is followed only while it stays inside the start directory, and then
// into a directory not walked yet; a link out of it is named with where it points. Links to
// files are listed; a link that leads nowhere is passed by.
TEST(PosixWalkRulesTest, LinksOutOfTheStartDirectoryAreNamedNotFollowed) {
  TempDir outside;
  outside.WriteFile("e.prg", "");
  TempDir tree;
  for (const char* file : {"src/a.prg", "src/sub/s.prg"}) tree.WriteFile(file, "");
  struct Link {
    const char* where;
    std::string target;
    bool out;  // leads out of the start directory
  };
  const std::vector<Link> links = {{"ext", outside.path(), true}, {"root", "/", true},
                                   {"src/up", "../..", true},     {"src/back", "..", false},
                                   {"src/self", ".", false},      {"alias", "src/sub", false},
                                   {"f.prg", "src/a.prg", false}, {"gone", "nowhere", false}};
  std::set<std::string> named;
  for (const Link& link : links) {
    ASSERT_EQ(symlink(link.target.c_str(), (tree.path() + "/" + link.where).c_str()), 0);
    if (link.out) {
      named.insert(std::string(link.where) + " -> " + link.target +
                   ": a link out of the project, not followed");
    }
  }
  ScopedCwd cwd(tree.path());
  LeftOutRecorder recorder;
  // src/sub was reached first as alias, breadth first, and is not walked again.
  EXPECT_EQ(ListedPaths(), (Texts{"f.prg", "alias/s.prg", "src/a.prg"}));
  ASSERT_EQ(recorder.reports.size(), 1u);
  EXPECT_EQ(std::set<std::string>(recorder.reports[0].begin(), recorder.reports[0].end()), named);
}

// A listener whose user asks for a stop at its n-th question; each question takes 30 ms, so
// that the walk asks the next one at its next look (it asks every 25 ms at most).
class StopAt : public ScanListener {
 public:
  explicit StopAt(int n) : n_(n) {}
  void LeftOut(const std::vector<LeftOutPath>&) override { ++reports; }
  bool StopWanted() override {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    return ++asked_ >= n_;
  }
  int reports = 0;

 private:
  int n_;
  int asked_ = 0;
  ScopedScanListener scoped_{*this};
};

// A stopped walk ends at once with what it has read, inside a directory too, and tells
// nothing; a walk whose user never stops lists everything.
TEST(PosixWalkRulesTest, AStoppedWalkEndsAtOnceAndTellsNothing) {
  TempDir tree;
  tree.WriteFile("bad name.prg", "");
  for (int d = 0; d < 3; ++d) tree.WriteFile("d" + std::to_string(d) + "/a.prg", "");
  constexpr int kFiles = 5000;
  const Chain big(tree.path(), "big", 1);
  for (int f = 0; f < kFiles; ++f) ASSERT_TRUE(big.AddFile(1, "f" + std::to_string(f) + ".c"));
  ScopedCwd cwd(tree.path());
  {
    const StopAt never(1000);
    EXPECT_EQ(GETSOURCEFILES().Len(), kFiles + 3u);
    EXPECT_EQ(never.reports, 1);
  }
  {
    const StopAt first(1);
    EXPECT_EQ(GETSOURCEFILES().Len(), 0u);
    EXPECT_EQ(first.reports, 0);
  }
  // Stopped at a later look, the walk ends inside the large directory, with a part of its
  // files; the listing of a stopped walk is not made.
  bool within = false;
  for (int n = 2; n < 16 && !within; ++n) {
    const StopAt later(n);
    std::size_t read = 0;
    for (const WalkedDir& dir : WalkTree(BasePath(), kSourceMasks)) read += dir.files.size();
    within = read > 3 && read < kFiles;
    EXPECT_EQ(GETSOURCEFILES().Len(), 0u);
    EXPECT_EQ(later.reports, 0) << n;
  }
  EXPECT_TRUE(within);
}

}  // namespace
}  // namespace quillet
