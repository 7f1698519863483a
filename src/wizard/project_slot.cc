#include "wizard/project_slot.h"

namespace quillet {

ProjectSlot& TheProjectSlot() {
  static ProjectSlot slot;
  return slot;
}

}  // namespace quillet
