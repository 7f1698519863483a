// The desktop display's module entry: the windowed wizard behind the generic display-module
// interface that the program loads at run time.
#include <optional>
#include <string>

#include "toolkit/display_module.h"
#include "toolkit/wx/wx_app.h"

// Declared through the entry's type, so that the definition below cannot drift from it.
extern "C" __attribute__((visibility("default"))) DisplayModuleEntry quillet_display_run;

extern "C" int quillet_display_run(const char* program, void (*wizard)(), const char* record_file) {
  const std::string record = record_file != nullptr ? record_file : "";
  const std::optional<int> status =
      quillet::RunWindowed(program, wizard, record_file != nullptr ? &record : nullptr);
  return status.value_or(quillet::kNoDisplayHere);
}
