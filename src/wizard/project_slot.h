// The project slot: the one place that holds the project record of the run.
#pragma once

#include <memory>

#include "project/tquillet.h"

namespace quillet {

/// Empty until the initial options page first opens; from then on it holds the same record
/// until the program ends.
using ProjectSlot = std::unique_ptr<TQuillet>;

/// The program-wide project slot.
ProjectSlot& TheProjectSlot();

}  // namespace quillet
