// Readable test output for the values of the scan layer.
#pragma once

#include <ostream>

#include "project/tquillet.h"

namespace quillet {

inline void PrintTo(const DirMacro& macro, std::ostream* out) {
  *out << "{" << macro.name << ", \"" << macro.dir << "\", " << (macro.written ? "true" : "false")
       << "}";
}

}  // namespace quillet
