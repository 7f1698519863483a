// A session prelude: actions given to the pages before the user's own, such as the answers
// of a make file being edited. Each page takes the actions written for it (after its
// `page ID` line) when it first takes input, whichever display runs it, through the display's
// feed, so that a recording holds them; the user goes on from there. Items of list boxes are
// named by their paths; those that are no longer listed are left out and named in one notice.
// A Select button adds the selected items in the order of its box, as in a replay, so the
// items of one `select` line come in that order; but consecutive `select` lines before a
// button keep their order: the button is pressed after each run of them that rises in the box.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/event_feed.h"
#include "toolkit/script/session_script.h"

namespace quillet {

class SessionPrelude {
 public:
  /// Gives the file path of a listing entry: a view into the entry, or into `scratch`.
  using EntryPathFn =
      std::function<std::string_view(const std::string& entry, std::string& scratch)>;
  /// The notice that names the items of list box `box` that are not listed; empty for none.
  using MissingFn = std::function<std::string(int box, const std::vector<std::string>& items)>;

  /// The prelude of `actions`, sound as ParseSessionScript checks a script's.
  SessionPrelude(std::vector<ScriptAction> actions, EntryPathFn entry_path, MissingFn missing);

  /// When the prelude's next page is `page`, performs its actions through `feed` (the selects
  /// as said above). A page the prelude has no actions for is left alone.
  void Apply(Page& page, EventFeed& feed);

 private:
  struct PageActions {
    std::string page;
    std::vector<ScriptAction> actions;
  };
  // Performs the selects of box `id` at actions[at..] and the click after them; returns the
  // position after them.
  std::size_t SelectInOrder(Page& page, EventFeed& feed, const std::vector<ScriptAction>& actions,
                            std::size_t at);
  // The error of an action the page refused, or empty.
  std::string Perform(Page& page, EventFeed& feed, const ScriptAction& action);

  std::vector<PageActions> pages_;
  std::size_t next_ = 0;
  EntryPathFn entry_path_;
  MissingFn missing_;
};

/// The prelude of this run; null when there is none.
SessionPrelude* CurrentPrelude();
/// Makes `prelude` the prelude of this run (null: none).
void SetCurrentPrelude(std::shared_ptr<SessionPrelude> prelude);

/// A feed that gives the prelude's actions to each page as it takes input, then passes the
/// user's events on to `inner`.
class PreludeFeed : public EventFeed {
 public:
  PreludeFeed(EventFeed& inner, SessionPrelude& prelude) : inner_(inner), prelude_(prelude) {}
  /// Passes it on, then gives the page its prelude.
  void PageTakesInput(const Page& page) override;
  EventError Click(Page& page, int id) override { return inner_.Click(page, id); }
  EventError Toggle(Page& page, int id) override { return inner_.Toggle(page, id); }
  EventError ChooseOption(Page& page, int id) override { return inner_.ChooseOption(page, id); }
  EventError EditField(Page& page, int id, std::string_view text) override {
    return inner_.EditField(page, id, text);
  }
  EventError LeaveControl(Page& page, int id) override { return inner_.LeaveControl(page, id); }
  EventError ClickItem(Page& page, int id, std::size_t pos) override {
    return inner_.ClickItem(page, id, pos);
  }
  EventError PickEntry(Page& page, int id, std::size_t pos) override {
    return inner_.PickEntry(page, id, pos);
  }
  void Escape(Page& page) override { inner_.Escape(page); }
  void FolderChosen(const std::string& path) override { inner_.FolderChosen(path); }

 private:
  EventFeed& inner_;
  SessionPrelude& prelude_;
};

}  // namespace quillet
