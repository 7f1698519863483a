// The dialog templates, one builder per page group; templates.cc gathers them.
#pragma once

#include <string>

#include "resources/templates.h"

namespace quillet {

/// Styles of a template control, combined with |.
enum ControlStyle : unsigned {
  kPlain = 0,
  kDisabled = 1u << 0,
  kWraps = 1u << 1,
  kCentred = 1u << 2,
  kGroupStart = 1u << 3,
  kHScroll = 1u << 4,
  kVScroll = 1u << 5,
};

/// One control as a template row: id, kind, text, position, size and styles.
ControlTemplate Row(int id, ControlKind kind, std::string text, int x, int y, int w, int h,
                    unsigned style = kPlain);

/// Template 500: the start page.
DialogTemplate StartPageTemplate();
/// Template 6: the About box.
DialogTemplate AboutTemplate();
/// Template 400: the library installation form (opened by no page).
DialogTemplate InstallLibraryTemplate();
/// Template 4754: the initial options page.
DialogTemplate InitOptionsTemplate();
/// Template WIZARD2: the compiler options page.
DialogTemplate CompilerOptionsTemplate();
/// Template 1451 (application) or 1541 (library): the file selection page.
DialogTemplate FileSelectionTemplate(bool library);
/// Template 2: the main file and resources page.
DialogTemplate MainFileTemplate();

}  // namespace quillet
