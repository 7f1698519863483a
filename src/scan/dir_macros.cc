#include "scan/dir_macros.h"

#include "host/host.h"
#include "host/text.h"
#include "scan/tree_walk.h"

namespace quillet {
namespace {

// The separators of a path that the user typed on this host.
bool IsSeparator(const Host& host, char c) {
  return c == '/' || (!host.IsLinux() && c == '\\');
}

// The current directory as a path that DirChange can return to from anywhere.
std::string CurrentDirPath(const Host& host) {
  const std::string drive = host.CurDrive();
  return (drive.empty() ? "" : drive + ":") + host.Separator() + host.CurDir();
}

// Enters the object directory for a moment to see whether it is there; when it is not, makes
// it together with every missing directory above it. Failures are not reported: the make file
// then names a directory that the make run cannot use, as when the user typed a bad name.
void PrepareObjectDir(Host& host, const std::string& obj) {
  const std::string back = CurrentDirPath(host);
  if (host.DirChange(obj) == 0) {
    host.DirChange(back);
    return;
  }
  for (std::size_t pos = 1; pos < obj.size(); ++pos) {
    if (IsSeparator(host, obj[pos]) && !IsSeparator(host, obj[pos - 1])) {
      host.MakeDir(obj.substr(0, pos));
    }
  }
  host.MakeDir(obj);
}

// One macro per walked directory, in walk order.
List<DirMacro> MacrosOf(const std::vector<WalkedDir>& walk) {
  List<DirMacro> macros;
  macros.Items().reserve(walk.size());
  std::size_t n = 0;
  for (const WalkedDir& dir : walk) macros.Append({SrcMacroName(++n), dir.rel, false});
  return macros;
}

}  // namespace

std::string SrcMacroName(std::size_t n) {
  return "SRC" + (n < 100 ? TwoDigit(static_cast<long long>(n)) : std::to_string(n));
}

List<DirMacro> GETSOURCEDIRMACROS() {
  return MacrosOf(WalkTree(BasePath()));
}

void SETSOURCEMACROS(TQuillet& project) {
  SetSourceMacrosWalking(project, {});
}

std::vector<WalkedDir> SetSourceMacrosWalking(TQuillet& project,
                                              const std::vector<std::string>& file_patterns) {
  Host& host = CurrentHost();
  project.cObj = Trim(project.cObj);
  if (!project.cObj.empty()) PrepareObjectDir(host, project.cObj);
  std::vector<WalkedDir> walk = WalkTree(BasePath(), file_patterns);
  project.aMacros = MacrosOf(walk);

  // One separator ends the object directory, however often the page is left with Next.
  project.cObj = Trim(project.cObj);
  if (project.cObj.empty()) return walk;
  const char last = project.cObj.back();
  if (last != '\\' && last != '/') project.cObj += host.Separator();

  // Only the directory that is the object directory becomes OBJ, not every one whose text
  // happens to occur inside it. Where the host ignores letter case in names (every host but
  // Linux), an existing "OBJ" is the object directory "obj\\" too.
  const bool case_exact = host.IsLinux();
  const std::string obj_key = case_exact ? project.cObj : Upper(project.cObj);
  for (DirMacro& macro : project.aMacros) {
    if (case_exact ? macro.dir == obj_key : Upper(macro.dir) == obj_key) {
      macro.name = "OBJ";
      macro.dir = project.cObj;
    }
  }
  return walk;
}

}  // namespace quillet
