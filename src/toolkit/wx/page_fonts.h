// The two fonts of a page window. The dialog units of a template are measured in the font the
// template names, or the system's sans-serif where that is missing, so that a page keeps the
// size and layout it has always had; the controls show their texts in a narrower face where the
// template's own is missing, since the templates were laid out for a narrow UI font and a wide
// sans clips their longer texts.
#pragma once

#include <wx/font.h>

#include "resources/templates.h"

namespace quillet {

/// The font whose average character gives the page's dialog units: the template's font where
/// the system has it, else the system's sans-serif at the template's size.
wxFont UnitFont(const DialogTemplate& dialog);

/// The font every control shows its text in: the template's font where the system has it, else
/// the first installed of Liberation Sans and Arimo (narrow, metric-compatible faces), else the
/// unit font.
wxFont TextFont(const DialogTemplate& dialog);

}  // namespace quillet
