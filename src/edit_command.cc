// --script-from and --edit.
#include "edit_command.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "host/text.h"
#include "scan/listing_entry.h"
#include "scan/listings.h"
#include "toolkit/script/session_prelude.h"
#include "wizard/answer_script.h"
#include "wizard/make_file_read_back.h"

namespace quillet {
namespace {

// Exit status for a make file that cannot be read or is refused, a directory that cannot be
// entered and a failed write to standard output.
constexpr int kUsageOrReadError = 2;

// The bytes of file `path`; nothing, with the system's reason in `why`, when it cannot be read.
std::optional<std::string> ReadWhole(const std::string& path, std::string& why) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    why = std::strerror(errno);
    return std::nullopt;
  }
  std::string bytes;
  char buffer[1 << 16];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
  // A return of 0 from fread means end of file or an error; only ferror tells them apart. Bytes
  // read before an error are dropped, so a caller never gets part of a file.
  const bool failed = std::ferror(file) != 0;
  // Saved before fclose, which may set errno itself.
  const int error = errno;
  std::fclose(file);
  if (failed) {
    why = std::strerror(error);
    return std::nullopt;
  }
  return bytes;
}

// The answers of make file `path`; nothing once standard error has said why there are none.
std::optional<MakeFileAnswers> ReadAnswers(const std::string& path) {
  std::string why;
  const std::optional<std::string> text = ReadWhole(path, why);
  if (!text) {
    std::cerr << "quillet: cannot read the make file " << EscapedControls(path) << ": " << why
              << '\n';
    return std::nullopt;
  }
  // The manifest is looked up in the current directory, not beside `path`, and is optional:
  // without it an empty text is passed on and the reason in `why` goes unused.
  const std::optional<std::string> manifest = ReadWhole("WindowsXP.Manifest", why);
  ReadBack back = ReadBackMakeFile(*text, path, manifest ? *manifest : std::string());
  if (back.ok) return std::move(back.answers);
  if (back.line == 0) {
    std::cerr << "quillet: " << EscapedControls(path) << ": " << back.message << '\n';
  } else {
    std::cerr << EscapedControls(path) << ':' << back.line << ": " << back.message << '\n';
  }
  return std::nullopt;
}

// Where each path of a listing stands: its position and the path as listed.
ListedAt ListingIndex(const List<std::string>& listing) {
  // Held by a shared pointer because the returned function outlives this call; its copies share
  // one map.
  auto index =
      std::make_shared<std::unordered_map<std::string, std::pair<std::size_t, std::string>>>();
  // Positions count from 1, as At() does here.
  for (std::size_t pos = 1; pos <= listing.Len(); ++pos) {
    const std::string path = EntryPath(listing.At(pos));
    // The key is lowered so that lookups ignore case, while the value keeps the listed spelling.
    // emplace leaves an existing entry alone: with "Main.c" at 2 and "main.c" at 5, both spellings
    // find position 2.
    index->emplace(Lower(path), std::pair{pos, path});
  }
  return [index](const std::string& path) -> std::optional<std::pair<std::size_t, std::string>> {
    const auto found = index->find(Lower(path));
    if (found == index->end()) return std::nullopt;
    return found->second;
  };
}

// The paths of `paths` that `listed` does not hold, joined by ", ".
std::string Unlisted(const std::vector<std::string>& paths, const ListedAt& listed) {
  std::string names;
  for (const std::string& path : paths) {
    if (listed(path)) continue;
    names += (names.empty() ? "" : ", ") + path;
  }
  return names;
}

}  // namespace

int PrintScriptFrom(const std::string& path) {
  const std::optional<MakeFileAnswers> answers = ReadAnswers(path);
  if (!answers) return kUsageOrReadError;
  // Both listings use the make file's own recurse answer, since it decides which files are listed.
  ScriptListings listings{ListingIndex(GETSOURCEFILES(answers->recurse)),
                          ListingIndex(GETRESFILES(answers->recurse))};
  // The tuples hold pointers, so neither the path lists nor the indexes are copied.
  for (const auto& [paths, listed, what] :
       {std::tuple{&answers->sources, &listings.source, "sources"},
        std::tuple{&answers->resources, &listings.resource, "resource scripts"}}) {
    // Missing files only cause a warning; the script is still printed and the status can still be
    // 0.
    if (const std::string gone = Unlisted(*paths, *listed); !gone.empty()) {
      std::cerr << "quillet: warning: " << EscapedControls(path) << " names " << what
                << " that this directory does not hold (" << EscapedControls(gone)
                << "); a replay stops at them\n";
    }
  }
  std::cout << "# The session script of " << path << ", written by quillet --script-from.\n"
            << "# Replayed in this directory with quillet --replay FILE, it writes " << path
            << (answers->xp_style ? " and its XP files" : "") << " again.\n\n"
            << AnswerScript(*answers, ScriptUse::kWholeRun, &listings);
  // Flushed before the test, so that an error in writing buffered output still changes the exit
  // status.
  std::cout.flush();
  if (std::cout) return 0;
  std::cerr << "quillet: cannot write to standard output\n";
  return kUsageOrReadError;
}

bool PrepareEdit(const std::string& path) {
  const std::optional<MakeFileAnswers> answers = ReadAnswers(path);
  if (!answers) return false;
  // A copy for the callback below, which is kept in the prelude after this call returns.
  const std::string name = path;
  SetCurrentPrelude(std::make_shared<SessionPrelude>(
      PreludeActions(*answers),
      [](const std::string& entry, std::string& scratch) { return EntryPathView(entry, scratch); },
      [name](int box, const std::vector<std::string>& items) {
        std::string names;
        for (const std::string& item : items) names += (names.empty() ? "" : ", ") + item;
        // Box 1542 is reported as the sources, every other box as the resource scripts.
        const char* what = box == 1542 ? "Sources" : "Resource scripts";
        return std::string(what) + " of " + name +
               " that no longer exist, left out of the choice: " + names;
      }));
  return true;
}

std::optional<int> TakeMakeFileArgument(int& argc, char**& argv) {
  // Only a single argument that is neither empty nor an option is taken as a make file.
  if (argc != 2 || argv[1][0] == '-' || argv[1][0] == '\0') return std::nullopt;
  const std::filesystem::path file(argv[1]);
  std::error_code error;
  // A bare file name has no parent path, so the directory stays and `error` remains clear. For
  // "proj/app.mak" the run enters "proj" and goes on with "app.mak".
  if (file.has_parent_path()) std::filesystem::current_path(file.parent_path(), error);
  if (error) {
    std::cerr << "quillet: cannot enter the directory of " << EscapedControls(argv[1]) << ": "
              << error.message() << '\n';
    return kUsageOrReadError;
  }
  // Static, because the caller's argv points into these after the return.
  static std::string name;
  static std::string edit = "--edit";
  static char* edit_args[4];
  // Assigned before data() is taken below, as an assignment may move the characters.
  name = file.filename().string();
  edit_args[0] = argv[0];
  edit_args[1] = edit.data();
  edit_args[2] = name.data();
  // Keeps argv[argc] null, as in the arguments main receives.
  edit_args[3] = nullptr;
  argc = 3;
  argv = edit_args;
  return std::nullopt;
}

}  // namespace quillet
