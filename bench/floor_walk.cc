// The floor the wizard's source discovery is measured against: the least a program can do to
// list the .prg and .c files of a tree with their sizes and dates. Each directory is opened
// relative to its parent and read with getdents64; the kind of every name comes from the
// directory (d_type), and only a matching file is looked up (one fstatat) and given its local
// date and time. The listing goes to standard output, one line per file.
//   quillet_floor_walk DIR
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <ctime>
#include <string>
#include <string_view>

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

// Lists the directory open as `fd`, whose path is `path` ("" or ending with "/"), then each
// of its sub-directories; closes fd.
void Walk(int fd, std::string& path, std::string& out) {
  alignas(dirent64) char buffer[32 * 1024];
  std::string subs;  // the sub-directories' names, each ended by a NUL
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
        subs.append(name).push_back('\0');
      } else if (type == DT_REG && IsSource(name) && fstatat(fd, item->d_name, &st, 0) == 0) {
        const std::size_t keep = path.size();
        PutFile(out, path.append(name), st);
        path.resize(keep);
      }
    }
  }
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

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
    return 2;
  }
  const int fd = open(argv[1], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    std::perror(argv[1]);
    return 1;
  }
  std::string path;
  std::string out;
  Walk(fd, path, out);
  return fwrite(out.data(), 1, out.size(), stdout) == out.size() ? 0 : 1;
}
