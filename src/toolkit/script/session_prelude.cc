// Giving the pages the actions of a prelude.
#include "toolkit/script/session_prelude.h"

#include <algorithm>
#include <cstdint>
#include <deque>
#include <string_view>
#include <utility>

#include "host/text.h"
#include "toolkit/display.h"
#include "toolkit/page.h"

namespace quillet {
namespace {

std::shared_ptr<SessionPrelude>& PreludeSlot() {
  static std::shared_ptr<SessionPrelude> prelude;
  return prelude;
}

int IdOf(const ScriptAction& action) {
  int id = 0;
  if (!action.args.empty()) ControlId(action.args.front(), id);
  return id;
}

// A path with "/" for every separator, in lower case: the key an item is looked up by when
// its path is not found as it is.
std::string AnyCaseKey(std::string_view path) {
  std::string key = Lower(path);
  for (char& c : key) {
    if (c == '\\') c = '/';
  }
  return key;
}

// The items of a list box or combo box by their paths: one open-addressed table of positions
// over the paths as they are, and one over their keys in any case, made only when a path is
// not found as it is. A listing of a large tree makes and looks up its table at once. Paths
// asked for mostly come in the items' order (a make file's sources directory by directory):
// the item after the one found last is tried before the table, when no path is listed twice.
class ItemIndex {
 public:
  ItemIndex(const List<std::string>& items, const SessionPrelude::EntryPathFn& entry_path) {
    paths_.reserve(items.Len());
    std::string scratch;
    for (const std::string& item : items) {
      std::string_view path = entry_path ? entry_path(item, scratch) : std::string_view(item);
      // A quoted path lies in the scratch text: it is kept.
      if (!scratch.empty() && path.data() == scratch.data()) path = kept_.emplace_back(scratch);
      paths_.push_back(path);
      scratch.clear();
    }
    exact_ = Table(paths_, &unique_);
  }
  /// The 1-based position of the item named `path`; 0 when none is.
  std::size_t Find(std::string_view path) {
    if (unique_ && last_ < paths_.size() && paths_[last_] == path) return ++last_;
    if (const std::size_t pos = Look(exact_, paths_, path)) return last_ = pos;
    if (any_case_.empty() && !paths_.empty()) {
      for (std::string_view item : paths_) keys_.push_back(AnyCaseKey(item));
      key_views_.assign(keys_.begin(), keys_.end());
      any_case_ = Table(key_views_, nullptr);
    }
    return Look(any_case_, key_views_, AnyCaseKey(path));
  }

 private:
  static std::size_t Hash(std::string_view key) { return std::hash<std::string_view>{}(key); }
  // A table of 1-based positions into keys, at most half full; the first of equal keys wins.
  // `unique`, when given, tells whether no key comes twice.
  static std::vector<std::uint32_t> Table(const std::vector<std::string_view>& keys, bool* unique) {
    std::size_t size = 16;
    while (size < keys.size() * 2) size *= 2;
    std::vector<std::uint32_t> slots(size, 0);
    bool repeats = false;
    for (std::size_t i = 0; i < keys.size(); ++i) {
      std::size_t at = Hash(keys[i]) & (size - 1);
      while (slots[at] != 0 && keys[slots[at] - 1] != keys[i]) at = (at + 1) & (size - 1);
      if (slots[at] == 0) {
        slots[at] = static_cast<std::uint32_t>(i + 1);
      } else {
        repeats = true;
      }
    }
    if (unique != nullptr) *unique = !repeats;
    return slots;
  }
  static std::size_t Look(const std::vector<std::uint32_t>& slots,
                          const std::vector<std::string_view>& keys, std::string_view key) {
    if (slots.empty()) return 0;
    for (std::size_t at = Hash(key) & (slots.size() - 1);; at = (at + 1) & (slots.size() - 1)) {
      if (slots[at] == 0) return 0;
      if (keys[slots[at] - 1] == key) return slots[at];
    }
  }

  std::vector<std::string_view> paths_;  // into the items, or into kept_
  std::deque<std::string> kept_;
  std::vector<std::uint32_t> exact_;
  bool unique_ = false;   // no path comes twice
  std::size_t last_ = 0;  // the position found last as it is, 0 before any
  std::deque<std::string> keys_;
  std::vector<std::string_view> key_views_;
  std::vector<std::uint32_t> any_case_;
};

}  // namespace

SessionPrelude::SessionPrelude(std::vector<ScriptAction> actions, EntryPathFn entry_path,
                               MissingFn missing)
    : entry_path_(std::move(entry_path)), missing_(std::move(missing)) {
  for (ScriptAction& action : actions) {
    if (action.verb == ScriptVerb::kPage) {
      pages_.push_back({action.args.front().text, {}});
    } else if (!pages_.empty()) {
      pages_.back().actions.push_back(std::move(action));
    }
  }
}

void SessionPrelude::Apply(Page& page, EventFeed& feed) {
  if (next_ >= pages_.size() || Lower(pages_[next_].page) != Lower(page.Template().key)) return;
  const std::vector<ScriptAction> actions = std::move(pages_[next_++].actions);
  for (std::size_t at = 0; at < actions.size() && !page.Ended();) {
    if (actions[at].verb == ScriptVerb::kSelect) {
      at = SelectInOrder(page, feed, actions, at);
      continue;
    }
    if (const std::string error = Perform(page, feed, actions[at]); !error.empty()) {
      CurrentDisplay().ShowNotice("Not every answer of the make file could be given: " + error);
      next_ = pages_.size();
      return;
    }
    ++at;
  }
}

std::size_t SessionPrelude::SelectInOrder(Page& page, EventFeed& feed,
                                          const std::vector<ScriptAction>& actions,
                                          std::size_t at) {
  const int box = IdOf(actions[at]);
  const Control* control = page.Find(box);
  if (control == nullptr) return actions.size();
  ItemIndex index(control->items, entry_path_);
  std::vector<std::size_t> positions;
  std::vector<std::string> missing;
  std::vector<bool> taken(control->items.Len() + 1, false);  // per position
  for (; at < actions.size() && actions[at].verb == ScriptVerb::kSelect && IdOf(actions[at]) == box;
       ++at) {
    const std::size_t line_from = positions.size();
    for (std::size_t i = 1; i < actions[at].args.size(); ++i) {
      const std::string& path = actions[at].args[i].text;
      const std::size_t pos = index.Find(path);
      if (pos == 0) {
        missing.push_back(path);
      } else if (!taken[pos]) {
        taken[pos] = true;
        positions.push_back(pos);
      }
    }
    std::sort(positions.begin() + static_cast<std::ptrdiff_t>(line_from), positions.end());
  }
  // The Select button adds the selected items in the box's order: an order of its own takes
  // one press per run of rising positions. The press after the last run is the script's own.
  const bool button_follows = at < actions.size() && actions[at].verb == ScriptVerb::kClick;
  for (std::size_t i = 0; i < positions.size() && !page.Ended(); ++i) {
    if (i > 0 && positions[i] < positions[i - 1] && button_follows) {
      feed.Click(page, IdOf(actions[at]));
    }
    feed.ClickItem(page, box, positions[i]);
  }
  if (positions.empty() && button_follows) ++at;  // nothing to add: the button stays disabled
  if (!missing.empty() && missing_) {
    if (const std::string notice = missing_(box, missing); !notice.empty()) {
      CurrentDisplay().ShowNotice(notice);
    }
  }
  return at;
}

std::string SessionPrelude::Perform(Page& page, EventFeed& feed, const ScriptAction& action) {
  const int id = IdOf(action);
  switch (action.verb) {
    case ScriptVerb::kClick:
      return feed.Click(page, id);
    case ScriptVerb::kCheck:
      return feed.Toggle(page, id);
    case ScriptVerb::kOption:
      return feed.ChooseOption(page, id);
    case ScriptVerb::kType: {
      std::string error = feed.EditField(page, id, action.args[1].text);
      return error.empty() ? feed.LeaveControl(page, id) : error;
    }
    case ScriptVerb::kPick: {
      const Control* combo = page.Find(id);
      if (combo == nullptr) return "no combo box " + std::to_string(id);
      // An entry that is gone (its source was left out) leaves the box as it is.
      const std::size_t pos = ItemIndex(combo->items, {}).Find(action.args[1].text);
      return pos == 0 ? std::string() : feed.PickEntry(page, id, pos);
    }
    case ScriptVerb::kEsc:
      feed.Escape(page);
      return {};
    case ScriptVerb::kPage:
    case ScriptVerb::kSelect:
    case ScriptVerb::kFolder:
      break;
  }
  return {};
}

SessionPrelude* CurrentPrelude() {
  return PreludeSlot().get();
}

void SetCurrentPrelude(std::shared_ptr<SessionPrelude> prelude) {
  PreludeSlot() = std::move(prelude);
}

void PreludeFeed::PageTakesInput(const Page& page) {
  inner_.PageTakesInput(page);
  // Displays hand the feed the page they run, which is theirs to change: the prelude acts on
  // it as the user would.
  prelude_.Apply(const_cast<Page&>(page), inner_);
}

}  // namespace quillet
