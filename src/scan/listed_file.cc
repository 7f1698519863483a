#include "scan/listed_file.h"

#include <algorithm>
#include <vector>

#include "host/host.h"
#include "host/mask.h"
#include "host/text.h"
#include "scan/listings.h"

namespace quillet {

bool NamesListedFile(const std::string& name) {
  Host& host = CurrentHost();
  // A Windows host takes both separators; on Linux "\" is a character of the name.
  const std::size_t slash = name.find_last_of(host.IsLinux() ? "/" : "/\\");
  const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  const std::string dir = name.substr(0, start);
  const std::string file = name.substr(start);
  std::vector<std::string> masks = kSourceMasks;
  masks.insert(masks.end(), kResourceMasks.begin(), kResourceMasks.end());
  const auto matches = [&](const std::string& mask) { return MaskMatches(mask, file); };
  if (std::none_of(masks.begin(), masks.end(), matches)) return false;
  // Only the directory's listing tells whether the file exists and would be shown; a Windows
  // host's names ignore letter case.
  const auto same = [&](const DirEntry& entry) {
    return host.IsLinux() ? entry.name == file : Upper(entry.name) == Upper(file);
  };
  const std::vector<DirEntry> entries = host.ListDirectory(dir, masks, false);
  return std::any_of(entries.begin(), entries.end(), same);
}

}  // namespace quillet
