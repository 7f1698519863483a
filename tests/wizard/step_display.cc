/*
 * Runs pages against a script and records what they show. Each queue is used up from the front:
 * Run feeds the page one step at a time until it ends, and ChooseFolder hands out one answer per
 * call. An empty queue fails the test instead of blocking it.
 */
#include "wizard/step_display.h"

#include <gtest/gtest.h>

#include <utility>

namespace quillet {

void StepDisplay::Run(Page& page) {
  shown.push_back(page.Template().key);
  page.RunInit();
  while (!page.Ended()) {
    if (steps.empty()) {
      ADD_FAILURE() << "no step left for page " << page.Template().key;
      page.Escape();
      return;
    }
    const Step step = std::move(steps.front());
    // Removed before the call, so a step may itself add to the queue.
    steps.pop_front();
    step(page);
  }
}

std::string StepDisplay::ChooseFolder(Page&, const std::string& title) {
  EXPECT_EQ(title, "Select Directory...");
  if (folders.empty()) {
    ADD_FAILURE() << "no folder answer left";
    return {};
  }
  std::string answer = std::move(folders.front());
  folders.pop_front();
  return answer;
}

void StepDisplay::ReportWriteFailure(const FileResult& failure) {
  failures.push_back(failure.path + ": " + failure.reason);
}

void StepDisplay::ReportFault(const std::string& description, const std::string&) {
  ADD_FAILURE() << "fault reported: " << description;
}

std::string TextOf(const Page& page, int id) {
  const Control* control = page.Find(id);
  if (control == nullptr) {
    ADD_FAILURE() << "control " << id << " is not on page " << page.Template().key;
    return {};
  }
  return control->text;
}

}  // namespace quillet
