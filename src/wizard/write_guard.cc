#include "wizard/write_guard.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "host/host.h"
#include "host/text.h"
#include "scan/listed_file.h"
#include "wizard/write_report.h"

namespace quillet {
namespace {

constexpr const char* kSourceReason =
    "it is a source file or resource script, which the make file never replaces";
constexpr const char* kXpReason = "it is one of the XP files, which the make file never replaces";
constexpr const char* kXpScript = "tmpwinxp.rc";

// The last name of a path, on either separator the host takes.
std::string LastName(const Host& host, const std::string& path) {
  const std::size_t slash = path.find_last_of(host.IsLinux() ? "/" : "/\\:");
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Names compared as the host compares them: letter case ignored except on Linux.
std::string NameKey(const Host& host, const std::string& name) {
  return host.IsLinux() ? name : Upper(name);
}

}  // namespace

// The identities of the chosen files, found once and only when some target exists.
class WriteGuard::ChosenIdentities {
 public:
  explicit ChosenIdentities(const List<std::string>& chosen) : chosen_(chosen) {}
  // True when `identity` is that of a chosen file (the XP script left out when `skip_xp`).
  bool Holds(const std::string& identity, bool skip_xp) {
    if (!ids_) Find();
    const auto found = ids_->find(identity);
    return found != ids_->end() && !(skip_xp && found->second);
  }

 private:
  void Find() {
    Host& host = CurrentHost();
    ids_.emplace();
    for (const std::string& path : chosen_) {
      const std::string id = host.FileIdentity(path);
      if (id.empty()) continue;
      const bool xp = Lower(path) == kXpScript;
      // A file chosen both as the XP script and under another name stays protected.
      auto [at, added] = ids_->emplace(id, xp);
      if (!added && !xp) at->second = false;
    }
  }
  const List<std::string>& chosen_;
  std::optional<std::map<std::string, bool>> ids_;  // identity -> chosen only as the XP script
};

WriteGuard::WriteGuard(const List<std::string>& chosen)
    : chosen_(std::make_unique<ChosenIdentities>(chosen)) {}

WriteGuard::~WriteGuard() = default;

bool WriteGuard::Free(const WriteTarget& target) {
  Host& host = CurrentHost();
  const std::string reached = host.ReachedName(target.name);
  const std::string identity = host.FileIdentity(target.name);
  const std::string key = NameKey(host, reached);
  // A target is redirected when a link (or the host's rule) leads to another name.
  const bool redirected =
      NameKey(host, LastName(host, reached)) != NameKey(host, LastName(host, target.name));
  const bool skip_xp = target.xp_file && Lower(LastName(host, target.name)) == kXpScript;
  std::string reason;
  // A file of one name is reached by a chosen one's name only through that name, which the
  // listed-name rule below judges: the identities of the chosen files (a look-up of each) are
  // needed only for a file of several names.
  const bool several_names = !identity.empty() && host.FileLinkCount(target.name) > 1;
  if (several_names && chosen_->Holds(identity, skip_xp)) {
    reason = kSourceReason;
  } else if ((!target.xp_file && NamesListedFile(target.name)) ||
             ((!target.xp_file || redirected) && NamesListedFile(reached))) {
    reason = kSourceReason;
  } else if (std::any_of(earlier_.begin(), earlier_.end(), [&](const auto& other) {
               return other.first == key || (!identity.empty() && other.second == identity);
             })) {
    reason = kXpReason;
  }
  earlier_.emplace_back(key, identity);
  if (reason.empty()) return true;
  ReportWriteResult(WriteFailure(target.name, reason));
  return false;
}

}  // namespace quillet
