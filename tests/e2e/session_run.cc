#include "e2e/session_run.h"

#include <filesystem>
#include <fstream>
#include <string>

#include "e2e/child_run.h"
#include "support/files.h"

namespace quillet {
namespace {

// What the program printed, its line ends as "\n" (the C runtime of Windows writes CR LF).
std::string PrintedText(const std::string& path) {
  const std::string bytes = ReadFile(path).value_or("");
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (!(bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')) text += bytes[i];
  }
  return text;
}

}  // namespace

SessionRun RunQuillet(const std::string& dir, const std::string& scratch_dir,
                      const std::vector<std::string>& args, const std::string& vl_architecture,
                      const std::function<void()>& before_start) {
  const std::string out_path = scratch_dir + "/stdout";
  const std::string err_path = scratch_dir + "/stderr";
  std::vector<std::string> words = {"quillet"};
  words.insert(words.end(), args.begin(), args.end());
  SessionRun run;
  run.status =
      RunChild(QUILLET_BINARY, dir, out_path, err_path, words, vl_architecture, before_start);
  run.out = PrintedText(out_path);
  run.err = PrintedText(err_path);
  return run;
}

SessionRun ReplaySession(const std::string& tree_dir, const std::string& script_dir,
                         const std::string& script, const std::string& vl_architecture,
                         const std::function<void()>& before_start) {
  const std::string script_path = script_dir + "/session";
  std::ofstream(script_path, std::ios::binary) << script;
  return RunQuillet(tree_dir, script_dir, {"--replay", script_path}, vl_architecture, before_start);
}

std::set<std::string> FilesBelow(const std::string& dir) {
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    if (entry.is_regular_file()) {
      files.insert(std::filesystem::relative(entry.path(), dir).generic_string());
    }
  }
  return files;
}

std::vector<std::string> FileLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) end = bytes.size();
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

}  // namespace quillet
