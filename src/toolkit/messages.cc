// The texts of the displays' messages.
#include "toolkit/messages.h"

namespace quillet {

std::string WriteFailureText(const FileResult& failure) {
  return "Could not write " + failure.path + ": " + failure.reason;
}

std::string FaultReportText(const std::string& description, const std::string& calls) {
  std::string text = std::string(kFaultHeading) + "\n" + description;
  // An empty chain drops its heading too, and the report then ends with the description.
  if (!calls.empty()) text += "\n\n" + std::string(kCallChainHeading) + "\n" + calls;
  return text;
}

std::string FaultLine(const std::string& description) {
  // The description is a std::string, so the prefix array joins it without a conversion.
  return kFaultLinePrefix + description;
}

}  // namespace quillet
