// The user's input on its way into the page model. An interactive display hands every event
// it takes from the user to an EventFeed; the plain feed passes it to the page, and a
// decorator (the session recorder) may note it on the way.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "toolkit/page.h"

namespace quillet {

class EventFeed {
 public:
  virtual ~EventFeed() = default;
  /// `page` starts (or, after a page over it closed, resumes) taking input.
  virtual void PageTakesInput(const Page& page) = 0;
  /// Presses push button or picture button `id`.
  virtual EventError Click(Page& page, int id) = 0;
  /// Clicks check box `id`.
  virtual EventError Toggle(Page& page, int id) = 0;
  /// Clicks option `id`.
  virtual EventError ChooseOption(Page& page, int id) = 0;
  /// Puts the text the user has typed so far into field `id`.
  virtual EventError EditField(Page& page, int id, std::string_view text) = 0;
  /// The focus leaves control `id`.
  virtual EventError LeaveControl(Page& page, int id) = 0;
  /// Clicks item `pos` (1-based) of list box `id`.
  virtual EventError ClickItem(Page& page, int id, std::size_t pos) = 0;
  /// Picks entry `pos` (1-based) of combo box `id`.
  virtual EventError PickEntry(Page& page, int id, std::size_t pos) = 0;
  /// Esc on `page`.
  virtual void Escape(Page& page) = 0;
  /// The folder chooser was answered with `path` (empty: cancelled).
  virtual void FolderChosen(const std::string& path) = 0;
};

/// The plain feed: every event goes straight to the page (each override forwards to the Page
/// event of the same name).
class DirectFeed : public EventFeed {
 public:
  void PageTakesInput(const Page&) override {}
  EventError Click(Page& page, int id) override { return page.Click(id); }
  EventError Toggle(Page& page, int id) override { return page.Toggle(id); }
  EventError ChooseOption(Page& page, int id) override { return page.ChooseOption(id); }
  EventError EditField(Page& page, int id, std::string_view text) override {
    return page.EditField(id, text);
  }
  EventError LeaveControl(Page& page, int id) override { return page.LeaveControl(id); }
  EventError ClickItem(Page& page, int id, std::size_t pos) override {
    return page.ClickItem(id, pos);
  }
  EventError PickEntry(Page& page, int id, std::size_t pos) override {
    return page.PickEntry(id, pos);
  }
  void Escape(Page& page) override { page.Escape(); }
  void FolderChosen(const std::string&) override {}
};

}  // namespace quillet
