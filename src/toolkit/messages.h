// The texts of the messages every display shows: write failures and the fault report. A
// display lays them out in its own way (a dialog, a message box, a box of cells, lines on
// standard error), but the words are these.
#pragma once

#include <string>

#include "host/host.h"

namespace quillet {

/// The title of the program's message boxes.
inline constexpr char kMessageTitle[] = "Quillet";
/// The title of the fault report.
inline constexpr char kFaultTitle[] = "Quillet - unexpected error";
/// The fault report's first line, above the fault's description.
inline constexpr char kFaultHeading[] = "The wizard stopped on an unexpected error:";
/// The heading of the chain of calls in the fault report.
inline constexpr char kCallChainHeading[] = "Chain of calls, innermost first:";
/// The start of the line on standard error that names a fault (its description follows).
inline constexpr char kFaultLinePrefix[] = "quillet: unexpected fault: ";

/// "Could not write PATH: REASON".
std::string WriteFailureText(const FileResult& failure);
/// The whole fault report as one text: the heading, the description and, where there is one,
/// the chain of calls under its heading.
std::string FaultReportText(const std::string& description, const std::string& calls);
/// The fault's line on standard error: "quillet: unexpected fault: DESCRIPTION".
std::string FaultLine(const std::string& description);

}  // namespace quillet
