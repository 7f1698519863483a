// The standard error report for an unexpected fault: a dialog with the fault's description
// and the chain of calls that led to it, from which the user ends the program.
#pragma once

#include <string>

class wxWindow;

namespace quillet {

/// Shows the report over `parent` (may be null) and returns once the user has closed it.
void ShowFaultReport(wxWindow* parent, const std::string& description, const std::string& calls);

}  // namespace quillet
