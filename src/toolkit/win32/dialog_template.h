// A page's dialog template as the Windows dialog manager takes it: a DLGTEMPLATEEX with its
// DLGITEMTEMPLATEEX items, built in memory from the program's template data.
#pragma once

#include <cstdint>
#include <vector>

#include "resources/templates.h"

namespace quillet {

/// The in-memory template of `dialog`: caption, font, size in dialog units, and one item per
/// control in template order (which is the Tab order), each with the window class and styles
/// of its kind. Controls are created empty; the page's texts are set once the dialog exists.
std::vector<std::uint8_t> BuildDialogTemplate(const DialogTemplate& dialog);

}  // namespace quillet
