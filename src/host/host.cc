// The parts of the host that are the same on every host, and the process-wide current host.
#include "host/host.h"

#include "host/system_host.h"

namespace quillet {

namespace {

// The host swapped in by the innermost ScopedHost; null means the system's own host.
Host* g_current_host = nullptr;

}  // namespace

void TreeReader::ReadAll(const std::vector<const std::string*>& rels,
                         std::vector<WalkRead>& reads) {
  reads.clear();
  reads.reserve(rels.size());
  for (const std::string* rel : rels) reads.push_back(Read(*rel));
}

FileResult OutFile::Close() {
  FileResult prepared = Prepare();
  if (!prepared.ok) {
    Discard();
    return prepared;
  }
  return Commit();
}

bool Host::IsLinux() const {
  return FindFirst("linux", Lower(OsName())) != 0;
}

std::vector<DirEntry> Host::Directory(const std::string& mask, bool directories) const {
  const char* separators = IsLinux() ? "/" : "\\/:";
  const std::size_t last = mask.find_last_of(separators);
  const std::size_t pattern_at = last == std::string::npos ? 0 : last + 1;
  return ListDirectory(mask.substr(0, pattern_at), {mask.substr(pattern_at)}, directories);
}

Host& CurrentHost() {
  return g_current_host != nullptr ? *g_current_host : SystemHost();
}

ScopedHost::ScopedHost(Host& host) : previous_(g_current_host) {
  g_current_host = &host;
}

ScopedHost::~ScopedHost() {
  g_current_host = previous_;
}

}  // namespace quillet
