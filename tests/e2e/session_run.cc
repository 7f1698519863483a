#include "e2e/session_run.h"

#include <filesystem>
#include <fstream>

#include "e2e/child_run.h"
#include "support/files.h"

namespace quillet {

SessionRun RunQuillet(const std::string& dir, const std::string& scratch_dir,
                      const std::vector<std::string>& args, const std::string& vl_architecture) {
  const std::string out_path = scratch_dir + "/stdout";
  const std::string err_path = scratch_dir + "/stderr";
  std::vector<std::string> words = {"quillet"};
  words.insert(words.end(), args.begin(), args.end());
  SessionRun run;
  run.status = RunChild(QUILLET_BINARY, dir, out_path, err_path, words, vl_architecture);
  run.out = ReadFile(out_path).value_or("");
  run.err = ReadFile(err_path).value_or("");
  return run;
}

SessionRun ReplaySession(const std::string& tree_dir, const std::string& script_dir,
                         const std::string& script, const std::string& vl_architecture) {
  const std::string script_path = script_dir + "/session";
  std::ofstream(script_path, std::ios::binary) << script;
  return RunQuillet(tree_dir, script_dir, {"--replay", script_path}, vl_architecture);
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
