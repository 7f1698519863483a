// A display shows pages and turns the user's input into page events. It holds no
// wizard logic: everything a page does lives in the Page model.
#pragma once

#include <string>

#include "host/host.h"

namespace quillet {

class Page;

class Display {
 public:
  virtual ~Display() = default;
  /// Shows `page` modally: runs its init callback, feeds it the user's events and
  /// returns once the page has ended.
  virtual void Run(Page& page) = 0;
  /// The system's folder chooser, owned by `page`; the empty text when cancelled.
  virtual std::string ChooseFolder(Page& page, const std::string& title) = 0;
  /// Tells the user that a file could not be written (its path and the system's reason).
  virtual void ReportWriteFailure(const FileResult& failure) = 0;
  /// Tells the user something the wizard noticed that is no failure (names a listing left out,
  /// sources whose objects collide); the run goes on and its exit status stays as it is.
  virtual void ShowNotice(const std::string& text) = 0;
  /// Shows that a long step is at work inside a button's action, `text` saying how far it has
  /// got; called again as it gets further, until EndProgress.
  virtual void ShowProgress(const std::string& text) = 0;
  /// Takes away what ShowProgress showed; nothing happens when nothing is shown.
  virtual void EndProgress() = 0;
  /// Asked a few times a second while a step works inside a button's action (a walk of the
  /// tree): true once the user has asked to stop it (Esc, Ctrl-C), and from then on until the
  /// next page opens, which then ends at once as on Esc. False unless overridden.
  virtual bool StopWanted() { return false; }
  /// The standard error report for an unexpected fault: its description and chain of calls.
  virtual void ReportFault(const std::string& description, const std::string& calls) = 0;
};

/// The display in use; set once by the program (tests swap it with ScopedDisplay).
Display& CurrentDisplay();

/// Makes `display` the current display for the lifetime of this object.
class ScopedDisplay {
 public:
  explicit ScopedDisplay(Display& display);
  ~ScopedDisplay();
  ScopedDisplay(const ScopedDisplay&) = delete;
  ScopedDisplay& operator=(const ScopedDisplay&) = delete;

 private:
  Display* previous_;
};

}  // namespace quillet
