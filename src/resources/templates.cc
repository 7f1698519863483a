// Lookup of the dialog templates by number or name.
#include "resources/templates.h"

#include <utility>

#include "resources/resource_names.h"
#include "resources/template_groups.h"

namespace quillet {

// Unpacks style bits into the flags of a control row, and gathers the page builders' templates
// into one table that lookups scan from the front. FindTemplate picks a dialog by key, then Find
// picks a control in it.
ControlTemplate Row(int id, ControlKind kind, std::string text, int x, int y, int w, int h,
                    unsigned style) {
  ControlTemplate control{
      .id = id, .kind = kind, .text = std::move(text), .x = x, .y = y, .w = w, .h = h};
  control.disabled = (style & kDisabled) != 0;
  control.wraps = (style & kWraps) != 0;
  control.centred = (style & kCentred) != 0;
  control.group_start = (style & kGroupStart) != 0;
  control.hscroll = (style & kHScroll) != 0;
  control.vscroll = (style & kVScroll) != 0;
  return control;
}

// Several controls may share id -1, so a search for -1 yields just the first of them.
const ControlTemplate* DialogTemplate::Find(int id) const {
  for (const ControlTemplate& control : controls) {
    if (control.id == id) return &control;
  }
  return nullptr;
}

const std::vector<DialogTemplate>& AllTemplates() {
  // Built on the first call and kept until exit, so pointers from FindTemplate stay valid between
  // calls.
  static const std::vector<DialogTemplate> templates = {
      StartPageTemplate(),          AboutTemplate(),
      InitOptionsTemplate(),        CompilerOptionsTemplate(),
      FileSelectionTemplate(false), FileSelectionTemplate(true),
      MainFileTemplate(),           InstallLibraryTemplate(),
  };
  return templates;
}

const DialogTemplate* FindTemplate(std::string_view key) {
  for (const DialogTemplate& dialog : AllTemplates()) {
    // Letter case is ignored: "wizard2" finds WIZARD2.
    if (SameResourceName(dialog.key, key)) return &dialog;
  }
  return nullptr;
}

}  // namespace quillet
