// Fuzz target for the session-script reader and the replay: each input is read as a session
// script and, when it reads, replayed through the whole wizard in this process, on a copy of
// examples/demo made once per run. Files and directories the wizard would write are held in
// memory, so that no input changes the copy or anything outside it. A crash, a sanitizer
// report or a fault other than a replay error (a ReplayError is the script's own fault) ends
// the run with the input that caused it.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "host/forwarding_host.h"
#include "host/host.h"
#include "scan/listing_entry.h"
#include "toolkit/display.h"
#include "toolkit/run_outcome.h"
#include "toolkit/script/script_display.h"
#include "toolkit/script/session_script.h"
#include "wizard/main_page.h"
#include "wizard/project_slot.h"

namespace quillet {
namespace {

// A file whose bytes stay in memory and are dropped with it.
class MemoryFile : public OutFile {
 public:
  void Write(std::string_view text) override { bytes_.append(text); }
  FileResult Prepare() override { return {}; }
  FileResult Commit() override { return {}; }
  void Discard() override { bytes_.clear(); }

 private:
  std::string bytes_;
};

// The real host for reading; every file it is asked to write stays in memory, and a directory
// it is asked to make is not made (the wizard goes on as after a made one).
class MemoryWritesHost : public ForwardingHost {
 public:
  using ForwardingHost::ForwardingHost;
  int MakeDir(const std::string&) override { return 0; }
  std::unique_ptr<OutFile> CreateFile(const std::string&) override {
    return std::make_unique<MemoryFile>();
  }
};

std::filesystem::path g_tree;

void RemoveTree() {
  std::error_code ignored;
  std::filesystem::remove_all(g_tree, ignored);
}

}  // namespace
}  // namespace quillet

// Copies examples/demo into a fresh temporary directory and makes it the current directory.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  using namespace quillet;
  std::string pattern = (std::filesystem::temp_directory_path() / "quillet-fuzz.XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) std::abort();
  g_tree = pattern;
  std::filesystem::copy(QUILLET_DEMO_DIR, g_tree, std::filesystem::copy_options::recursive);
  std::filesystem::current_path(g_tree);
  std::atexit(RemoveTree);
  return 0;
}

// Reads one input as a session script and replays it from the start page with a fresh
// project slot; what the replay would print goes nowhere.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quillet;
  std::string text(reinterpret_cast<const char*>(data), size);
  if (!CheckSessionScript(text).ok()) return 0;
  std::ostream silent(nullptr);
  ScriptDisplay display(std::move(text), silent,
                        [](const std::string& entry) { return EntryPath(entry); });
  ScopedDisplay scoped_display(display);
  MemoryWritesHost host(CurrentHost());
  ScopedHost scoped_host(host);
  TheProjectSlot().reset();
  ClearWriteFailures();
  try {
    MAIN();
    display.Finish();
  } catch (const ReplayError&) {
    // The script's own fault: reported to the user as a replay error, no finding.
  }
  return 0;
}
