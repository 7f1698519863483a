// A display for in-process tests of the pages: each time a page takes input it gets the next
// step, a function that may look at the page and feeds it events; the folder chooser takes
// the next of the given answers.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "toolkit/display.h"
#include "toolkit/page.h"

namespace quillet {

class StepDisplay : public Display {
 public:
  using Step = std::function<void(Page&)>;

  /// Steps in the order the pages will take input; a page left open after its step gets the
  /// next one too.
  std::deque<Step> steps;
  /// Answers of the folder chooser, in order; the empty text cancels.
  std::deque<std::string> folders;
  /// The keys of the pages shown, in order.
  std::vector<std::string> shown;
  /// What ReportWriteFailure was told, one "path: reason" each.
  std::vector<std::string> failures;
  /// The notices shown, in order.
  std::vector<std::string> notices;
  /// The progress texts shown, in order, an empty one where the progress ended.
  std::vector<std::string> progress;

  /// Runs the init callback, then steps until the page has ended; without a step left the
  /// test fails and the page is closed with Esc.
  void Run(Page& page) override;
  /// The next folder answer; the test fails when none is left.
  std::string ChooseFolder(Page& page, const std::string& title) override;
  /// Records the failure.
  void ReportWriteFailure(const FileResult& failure) override;
  /// Records the notice.
  void ShowNotice(const std::string& text) override { notices.push_back(text); }
  /// Records the progress text.
  void ShowProgress(const std::string& text) override { progress.push_back(text); }
  /// Records the end as an empty progress text.
  void EndProgress() override { progress.emplace_back(); }
  /// Fails the test: the pages raise no faults.
  void ReportFault(const std::string& description, const std::string& calls) override;
};

/// The caption of control `id` of `page`; the empty text, and a test failure, when it is missing.
std::string TextOf(const Page& page, int id);

}  // namespace quillet
