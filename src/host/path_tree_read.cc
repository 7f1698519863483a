// The tree reader of a host without a reader of its own: every directory is read by its whole
// path, and a sub-directory's attributes and identity are those its parent's read gave.
#include <unordered_map>
#include <utility>

#include "host/host.h"

namespace quillet {
namespace {

class PathTreeReader : public TreeReader {
 public:
  PathTreeReader(const Host& host, std::string base, std::string dir_pattern,
                 std::vector<std::string> file_patterns)
      : host_(host),
        base_(std::move(base)),
        dir_pattern_(std::move(dir_pattern)),
        file_patterns_(std::move(file_patterns)),
        separator_(host.Separator()) {}

  WalkRead Read(const std::string& rel) override {
    WalkRead read = host_.ListForWalk(base_ + rel, dir_pattern_, file_patterns_);
    if (rel.empty()) {
      read.attributes.push_back('D');  // the start is a directory, always entered
      read.id = host_.DirIdentity(base_);
    } else if (auto found = found_.extract(rel)) {
      read.attributes = std::move(found.mapped().attributes);
      read.id = std::move(found.mapped().id);
    }
    for (DirEntry& sub : read.dirs) {
      found_[rel + sub.name + separator_] = {sub.attributes, sub.id};
    }
    return read;
  }

 private:
  // What the parent's read told of a sub-directory that is not read yet.
  struct Found {
    std::string attributes;
    std::string id;
  };

  const Host& host_;
  const std::string base_;
  const std::string dir_pattern_;
  const std::vector<std::string> file_patterns_;
  const std::string separator_;
  std::unordered_map<std::string, Found> found_;
};

}  // namespace

std::unique_ptr<TreeReader> Host::ReadTree(const std::string& base, const std::string& dir_pattern,
                                           const std::vector<std::string>& file_patterns) const {
  return std::make_unique<PathTreeReader>(*this, base, dir_pattern, file_patterns);
}

}  // namespace quillet
