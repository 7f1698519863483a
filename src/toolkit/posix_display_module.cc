// Display modules on POSIX systems: found beside the running program, loaded with dlopen.
#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "toolkit/display_module.h"

#ifndef QUILLET_MODULE_DIR_FROM_PROGRAM
#error "QUILLET_MODULE_DIR_FROM_PROGRAM names the module directory relative to the program's"
#endif

namespace quillet {
namespace {

// The directory of the running program's file, or the empty text when the system does not
// tell it.
std::string ProgramDir() {
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
  if (length <= 0 || static_cast<std::size_t>(length) >= sizeof path) return "";
  const std::string program(path, static_cast<std::size_t>(length));
  return program.substr(0, program.rfind('/'));
}

// True when the environment variable `name` is set and not empty.
bool Named(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0';
}

}  // namespace

bool DesktopAvailable() {
  return Named("DISPLAY") || Named("WAYLAND_DISPLAY");
}

std::string DisplayModuleDir() {
  const std::string program_dir = ProgramDir();
  if (program_dir.empty()) return "";
  return program_dir + "/" + QUILLET_MODULE_DIR_FROM_PROGRAM;
}

DisplayModule LoadDisplayModule(const std::string& file_name) {
  DisplayModule module;
  const std::string dir = DisplayModuleDir();
  const std::string path = dir + "/" + file_name;
  if (dir.empty() || access(path.c_str(), F_OK) != 0) {
    module.missing = true;
    return module;
  }
  // Every symbol is bound now, so that a module that does not fit the program is refused
  // here rather than failing in the middle of the wizard.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) {
    const char* reason = dlerror();
    module.error = reason != nullptr ? reason : path + ": cannot be loaded";
    return module;
  }
  module.run = reinterpret_cast<DisplayModuleEntry*>(dlsym(handle, kDisplayModuleEntry));
  if (module.run == nullptr) module.error = path + ": no " + kDisplayModuleEntry;
  return module;
}

}  // namespace quillet
