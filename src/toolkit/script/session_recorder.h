// The session recorder: an EventFeed decorator that writes every event the display feeds
// the model as a session-script line (the format the script display replays), and a
// `page ID` line whenever a page starts taking input. Each line reaches the file at once,
// so the file holds the whole session however the wizard ends.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "toolkit/event_feed.h"

namespace quillet {

class SessionRecorder : public EventFeed {
 public:
  /// Records what passes through to `inner`.
  explicit SessionRecorder(EventFeed& inner) : inner_(inner) {}
  ~SessionRecorder() override;
  SessionRecorder(const SessionRecorder&) = delete;
  SessionRecorder& operator=(const SessionRecorder&) = delete;

  /// Creates the script file; false (and the system's reason in `error`) when it cannot.
  bool Open(const std::string& file, std::string& error);
  /// True when some action could not be written down faithfully (a line break in a text).
  bool Incomplete() const { return incomplete_; }

  /// Writes `page ID`.
  void PageTakesInput(const Page& page) override;
  /// Writes `click ID` once the page has taken the click.
  EventError Click(Page& page, int id) override;
  /// Writes `check ID` once the page has taken it.
  EventError Toggle(Page& page, int id) override;
  /// Writes `option ID` once the page has taken it.
  EventError ChooseOption(Page& page, int id) override;
  /// Writes nothing yet: the field's text is written when the field is left.
  EventError EditField(Page& page, int id, std::string_view text) override;
  /// Writes `type ID TEXT` when the field left was typed into.
  EventError LeaveControl(Page& page, int id) override;
  /// Writes `select ID #POS` once the page has taken it.
  EventError ClickItem(Page& page, int id, std::size_t pos) override;
  /// Writes `pick ID #POS` once the page has taken it.
  EventError PickEntry(Page& page, int id, std::size_t pos) override;
  /// Writes `esc`.
  void Escape(Page& page) override;
  /// Writes `folder PATH`, or `folder` for a cancelled chooser.
  void FolderChosen(const std::string& path) override;

 private:
  template <class Forward>
  EventError Noted(std::string line, Forward forward);
  void Flush();
  void Write(const std::string& line);

  EventFeed& inner_;
  std::FILE* out_ = nullptr;
  std::string pending_;  // the line of the event being handled, written once it is taken
  const Page* edited_page_ = nullptr;  // the field typed into and not yet recorded
  int edited_field_ = -1;
  bool incomplete_ = false;
};

}  // namespace quillet
