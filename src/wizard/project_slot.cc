#include "wizard/project_slot.h"

namespace quillet {

ProjectSlot& TheProjectSlot() {
  // Never destroyed: when the program ends, the record's memory goes back with the process
  // instead of being freed text by text (a large project holds millions of them). By then the
  // record holds nothing but memory: MAIN has closed any file it still held.
  static ProjectSlot* const slot = new ProjectSlot;
  return *slot;
}

OpenProjectFileCloser::~OpenProjectFileCloser() {
  if (const ProjectSlot& slot = TheProjectSlot()) slot->nLinkHandle.reset();
}

}  // namespace quillet
