// The project slot: the one place that holds the project record of the run.
#pragma once

#include <memory>

#include "project/tquillet.h"

namespace quillet {

/// Empty until the initial options page first opens; from then on it holds the same record
/// until the program ends.
using ProjectSlot = std::unique_ptr<TQuillet>;

/// The program-wide project slot. It is never destroyed: the record lives as long as the process.
ProjectSlot& TheProjectSlot();

/// Drops, when it goes, the make file the record still holds open (one that a fault left half
/// written: its temporary file is removed), so that the record keeps nothing but memory.
class OpenProjectFileCloser {
 public:
  OpenProjectFileCloser() = default;
  OpenProjectFileCloser(const OpenProjectFileCloser&) = delete;
  OpenProjectFileCloser& operator=(const OpenProjectFileCloser&) = delete;
  ~OpenProjectFileCloser();
};

}  // namespace quillet
