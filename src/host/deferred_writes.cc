// Files whose commit waits until the whole run has succeeded.
#include "host/deferred_writes.h"

#include <utility>

namespace quillet {

// Writes and prepares through the inner host's file; committing hands that file to the
// host's waiting list instead of putting it in place.
class DeferredFile : public OutFile {
 public:
  DeferredFile(DeferredWrites& host, std::string name, std::unique_ptr<OutFile> inner)
      : host_(host), name_(std::move(name)), inner_(std::move(inner)) {}
  ~DeferredFile() override {
    if (inner_) inner_->Discard();
  }

  void Write(std::string_view text) override {
    if (inner_) inner_->Write(text);
  }
  FileResult Prepare() override {
    if (!inner_) return {};
    FileResult result = inner_->Prepare();
    prepared_ = result.ok;
    return result;
  }
  FileResult Commit() override {
    if (!inner_) return {};
    if (!prepared_) {
      FileResult result = Prepare();
      if (!result.ok) return result;
    }
    host_.pending_.push_back(std::move(inner_));
    FileResult held;
    held.path = name_;
    held.held = true;
    return held;
  }
  void KeepReplacedCopy(ReplacedCopyTest worth_keeping) override {
    if (inner_) inner_->KeepReplacedCopy(worth_keeping);
  }
  void Discard() override {
    if (inner_) inner_->Discard();
    inner_.reset();
  }

 private:
  DeferredWrites& host_;
  std::string name_;
  std::unique_ptr<OutFile> inner_;  // null once it waits in the host or was dropped
  bool prepared_ = false;
};

DeferredWrites::DeferredWrites(Host& inner) : ForwardingHost(inner) {}

DeferredWrites::~DeferredWrites() {
  DiscardAll();
}

std::unique_ptr<OutFile> DeferredWrites::CreateFile(const std::string& name) {
  return std::make_unique<DeferredFile>(*this, name, inner().CreateFile(name));
}

std::vector<FileResult> DeferredWrites::CommitAll() {
  std::vector<FileResult> results;
  for (std::unique_ptr<OutFile>& file : pending_) results.push_back(file->Commit());
  pending_.clear();
  return results;
}

void DeferredWrites::DiscardAll() {
  for (std::unique_ptr<OutFile>& file : pending_) file->Discard();
  pending_.clear();
}

}  // namespace quillet
