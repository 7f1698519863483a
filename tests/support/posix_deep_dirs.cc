/*
 * Builds, uses and removes directory chains too deep for one path, by opening one name at a time
 * relative to the descriptor of the directory above. The constructor makes the chain and records
 * its relative path; AddFile and ReadFile walk down it again through OpenLevel, and the destructor
 * removes it from level 1 down. No descriptor is kept between calls. Rel depends on all level
 * names having the same length.
 */
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string_view>

#include "support/deep_dirs.h"
#include "support/temp_dir.h"

namespace quillet {
namespace {

std::string LevelName(int level, std::size_t length) {
  std::string name = "d" + std::to_string(level) + "_";
  // Pads or cuts to exactly length characters: level 3 with length 6 gives "d3_xxx".
  name.resize(length, 'x');
  return name;
}

// Opens `rel` below `at` one name at a time; -1 on failure.
int OpenEachName(int at, std::string_view rel) {
  // Works on a duplicate, so the loop can close each descriptor it leaves while the caller keeps
  // its own.
  int fd = dup(at);
  while (fd >= 0 && !rel.empty()) {
    const std::size_t slash = rel.find('/');
    const std::string name(rel.substr(0, slash));
    const int next = openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    close(fd);
    fd = next;
    rel.remove_prefix(slash == std::string_view::npos ? rel.size() : slash + 1);
  }
  return fd;
}

// Removes `name` in `parent` and everything below it, links not followed.
void RemoveAt(int parent, const std::string& name) {
  const int fd = openat(parent, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  // Files and symbolic links end up here, since O_DIRECTORY and O_NOFOLLOW make the open fail for
  // them.
  if (fd < 0) {
    unlinkat(parent, name.c_str(), 0);
    return;
  }
  fchmod(fd, 0700);
  // closedir closes the descriptor given to fdopendir, so it gets a duplicate and fd stays open
  // for the calls on the children.
  if (DIR* dir = fdopendir(dup(fd))) {
    while (const dirent* item = readdir(dir)) {
      const std::string child = item->d_name;
      if (child != "." && child != "..") RemoveAt(fd, child);
    }
    closedir(dir);
  }
  close(fd);
  unlinkat(parent, name.c_str(), AT_REMOVEDIR);
}

}  // namespace

DeepDirs::DeepDirs(const std::string& root, int levels, std::size_t name_length)
    : root_(root), first_(LevelName(1, name_length)), name_length_(name_length) {
  int fd = open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  for (int level = 1; level <= levels && fd >= 0; ++level) {
    const std::string name = LevelName(level, name_length);
    // The result is not needed: if the directory is not there, the openat below fails and ends the
    // loop.
    mkdirat(fd, name.c_str(), 0755);
    const int next = openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    close(fd);
    fd = next;
    rel_all_ += name + "/";
  }
  if (fd < 0) ADD_FAILURE() << "cannot make the deep directories below " << root;
  if (fd >= 0) close(fd);
}

DeepDirs::~DeepDirs() {
  const int fd = open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  RemoveAt(fd, first_);
  close(fd);
}

std::string DeepDirs::Rel(int level) const {
  // A level takes its name and one slash: with names of 200 characters, level 3 ends after 603.
  return rel_all_.substr(0, static_cast<std::size_t>(level) * (name_length_ + 1));
}

int DeepDirs::OpenLevel(int level) const {
  const int root = open(root_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (root < 0) return -1;
  const int dir = OpenEachName(root, Rel(level));
  close(root);
  return dir;
}

bool DeepDirs::AddFile(int level, const std::string& name) const {
  const int dir = OpenLevel(level);
  if (dir < 0) return false;
  const int file = openat(dir, name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  bool ok = file >= 0 && write(file, "x", 1) == 1;
  if (file >= 0) close(file);
  // Comes after the write, which would set the time anew.
  ok = ok && SetExampleTimeAt(dir, name);
  close(dir);
  return ok;
}

std::optional<std::string> DeepDirs::ReadFile(int level, const std::string& name) const {
  const int dir = OpenLevel(level);
  if (dir < 0) return std::nullopt;
  const int file = openat(dir, name.c_str(), O_RDONLY | O_CLOEXEC);
  close(dir);
  if (file < 0) return std::nullopt;
  std::string bytes;
  char buffer[4096];
  ssize_t got;
  while ((got = read(file, buffer, sizeof buffer)) > 0) bytes.append(buffer, got);
  close(file);
  return bytes;
}

bool EnterDir(const std::string& path) {
  std::string_view rest(path);
  while (!rest.empty()) {
    std::size_t cut = rest.size();
    if (cut >= PATH_MAX) {
      // PATH_MAX counts the closing null. With 4096 the slash is at index 4094 at most, so the
      // piece has at most 4095 characters.
      cut = rest.rfind('/', PATH_MAX - 2);
      if (cut == std::string_view::npos) return false;
      ++cut;
    }
    // Later pieces are relative to the directory just entered. After a failure the process stays
    // where the earlier steps took it.
    if (chdir(std::string(rest.substr(0, cut)).c_str()) != 0) return false;
    rest.remove_prefix(cut);
  }
  return true;
}

}  // namespace quillet
