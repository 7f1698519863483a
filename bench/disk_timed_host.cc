// The timed file of DiskTimedHost: writes go straight on, finishing is timed.
#include "disk_timed_host.h"

#include <chrono>
#include <utility>

namespace quillet::bench {
namespace {

// Forwards to the file it owns and adds the wall time of each finishing step to one total, which
// lives in the host and is shared by reference with its other files, so the host must outlive
// them.
class DiskTimedFile : public OutFile {
 public:
  DiskTimedFile(std::unique_ptr<OutFile> inner, double& disk_ms)
      : inner_(std::move(inner)), disk_ms_(disk_ms) {}

  void Write(std::string_view text) override { inner_->Write(text); }
  void KeepReplacedCopy(ReplacedCopyTest worth_keeping) override {
    inner_->KeepReplacedCopy(worth_keeping);
  }
  FileResult Prepare() override {
    return Timed([&] { return inner_->Prepare(); });
  }
  FileResult Commit() override {
    return Timed([&] { return inner_->Commit(); });
  }
  void Discard() override {
    Timed([&] {
      inner_->Discard();
      // Discard has no result, but Timed must return one, so a default one is made here and
      // dropped.
      return FileResult{};
    });
  }

 private:
  template <class Step>
  FileResult Timed(Step step) {
    const auto start = std::chrono::steady_clock::now();
    FileResult result = step();
    // A step that returns a failure is counted too; steps of 2 ms and 3 ms raise the total by 5.
    disk_ms_ +=
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return result;
  }

  std::unique_ptr<OutFile> inner_;
  double& disk_ms_;
};

}  // namespace

std::unique_ptr<OutFile> DiskTimedHost::CreateFile(const std::string& name) {
  // Creating the inner file is not timed.
  return std::make_unique<DiskTimedFile>(inner().CreateFile(name), disk_ms_);
}

}  // namespace quillet::bench
