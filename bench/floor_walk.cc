// The floor the wizard's source discovery is measured against: the least a program can do to
// list the .prg and .c files of a tree with their sizes and dates. Each directory is opened
// by its name from its parent's descriptor and read with getdents64; the kind of every name
// comes from the directory (d_type), and only a matching file is looked up (one fstatat) and
// given its local date and time. The listing goes to standard output, one line per file.
// With --threads N (N > 1) the directories are read on N threads: a thread opens each
// sub-directory of the directory it reads from that directory's descriptor and hands it to
// whichever thread is free, so the lines come in no fixed order.
//   quillet_floor_walk [--threads N] DIR
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

// True for a name ending in ".prg" or ".c", letter case ignored.
bool IsSource(std::string_view name) {
  const auto ends_with = [&](std::string_view ext) {
    if (name.size() <= ext.size()) return false;
    for (std::size_t i = 0; i < ext.size(); ++i) {
      const char c = name[name.size() - ext.size() + i];
      if ((c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) != ext[i]) return false;
    }
    return true;
  };
  return ends_with(".prg") || ends_with(".c");
}

void PutTwo(std::string& out, int n) {
  out += static_cast<char>('0' + n / 10 % 10);
  out += static_cast<char>('0' + n % 10);
}

// Appends the line of one file: path, size, MM/DD/YY and HH:MM:SS of its last write.
void PutFile(std::string& out, const std::string& path, const struct stat& st) {
  char digits[24];
  out.append(path).append(" ");
  out.append(digits, std::to_chars(digits, digits + sizeof digits, st.st_size).ptr);
  std::tm local{};
  localtime_r(&st.st_mtime, &local);
  out += ' ';
  PutTwo(out, local.tm_mon + 1);
  out += '/';
  PutTwo(out, local.tm_mday);
  out += '/';
  PutTwo(out, local.tm_year % 100);
  out += ' ';
  PutTwo(out, local.tm_hour);
  out += ':';
  PutTwo(out, local.tm_min);
  out += ':';
  PutTwo(out, local.tm_sec);
  out += '\n';
}

// Reads the directory open as `fd` with getdents64 and hands each name to `on_dir` or, for a
// matching file, to `on_file` with its stat; a name's kind comes from the directory (d_type),
// looked up only where the directory does not tell it or it is a link.
template <typename OnDir, typename OnFile>
void ReadEntries(int fd, OnDir on_dir, OnFile on_file) {
  alignas(dirent64) char buffer[32 * 1024];
  for (ssize_t got; (got = getdents64(fd, buffer, sizeof buffer)) > 0;) {
    for (ssize_t at = 0; at < got;) {
      const auto* item = reinterpret_cast<const dirent64*>(buffer + at);
      at += item->d_reclen;
      const std::string_view name(item->d_name);
      if (name[0] == '.') continue;
      unsigned char type = item->d_type;
      struct stat st {};
      if (type == DT_UNKNOWN || type == DT_LNK) {
        if (fstatat(fd, item->d_name, &st, 0) != 0) continue;
        type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_UNKNOWN;
      }
      if (type == DT_DIR) {
        on_dir(item->d_name);
      } else if (type == DT_REG && IsSource(name) && fstatat(fd, item->d_name, &st, 0) == 0) {
        on_file(name, st);
      }
    }
  }
}

// Lists the directory open as `fd`, whose path is `path` ("" or ending with "/"), then each
// of its sub-directories; closes fd.
void Walk(int fd, std::string& path, std::string& out) {
  std::string subs;  // the sub-directories' names, each ended by a NUL
  ReadEntries(
      fd, [&](const char* name) { subs.append(name).push_back('\0'); },
      [&](std::string_view name, const struct stat& st) {
        const std::size_t keep = path.size();
        PutFile(out, path.append(name), st);
        path.resize(keep);
      });
  for (std::size_t at = 0; at < subs.size(); at = subs.find('\0', at) + 1) {
    const char* name = subs.c_str() + at;
    const int sub = openat(fd, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (sub < 0) continue;
    const std::size_t keep = path.size();
    path.append(name).push_back('/');
    Walk(sub, path, out);
    path.resize(keep);
  }
  close(fd);
}

// Directories opened and not yet read, shared by the threads of a parallel walk.
class OpenDirs {
 public:
  struct Dir {
    int fd;
    std::string path;
  };
  void Put(Dir dir) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      dirs_.push_back(std::move(dir));
    }
    ready_.notify_one();
  }
  // The next directory to read; false once every directory is read. The caller calls Done
  // when it has read the one it got.
  bool Take(Dir& dir) {
    std::unique_lock<std::mutex> lock(mutex_);
    ready_.wait(lock, [&] { return !dirs_.empty() || busy_ == 0; });
    if (dirs_.empty()) return false;
    dir = std::move(dirs_.back());
    dirs_.pop_back();
    ++busy_;
    return true;
  }
  void Done() {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (--busy_ == 0 && dirs_.empty()) ready_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable ready_;
  std::vector<Dir> dirs_;
  unsigned busy_ = 0;
};

// Lists the directory open as `fd` (its path `path`), opens each of its sub-directories from
// it and hands them on; closes fd.
void ReadOne(int fd, const std::string& path, std::string& out, OpenDirs& open_dirs) {
  std::string file_path;
  ReadEntries(
      fd,
      [&](const char* name) {
        const int sub = openat(fd, name, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (sub >= 0) open_dirs.Put({sub, path + name + "/"});
      },
      [&](std::string_view name, const struct stat& st) {
        file_path.assign(path).append(name);
        PutFile(out, file_path, st);
      });
  close(fd);
}

}  // namespace

int main(int argc, char** argv) {
  unsigned threads = 1;
  int arg = 1;
  if (argc == 4 && std::strcmp(argv[1], "--threads") == 0) {
    threads = static_cast<unsigned>(std::atoi(argv[2]));
    arg = 3;
  }
  if (argc != arg + 1 || threads < 1) {
    std::fprintf(stderr, "usage: %s [--threads N] DIR\n", argv[0]);
    return 2;
  }
  const int fd = open(argv[arg], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    std::perror(argv[arg]);
    return 1;
  }
  std::string out;
  if (threads == 1) {
    std::string path;
    Walk(fd, path, out);
  } else {
    OpenDirs open_dirs;
    open_dirs.Put({fd, ""});
    std::vector<std::string> outs(threads);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) {
      pool.emplace_back([&, t] {
        for (OpenDirs::Dir dir; open_dirs.Take(dir); open_dirs.Done()) {
          ReadOne(dir.fd, dir.path, outs[t], open_dirs);
        }
      });
    }
    for (std::thread& thread : pool) thread.join();
    for (const std::string& part : outs) out += part;
  }
  return fwrite(out.data(), 1, out.size(), stdout) == out.size() ? 0 : 1;
}
