// Values of the version block and the text of the application manifest.
#include "resources/version_info.h"

#include <array>

namespace quillet {
namespace {

constexpr std::array<VersionEntry, 7> kEntries = {{
    {"CompanyName", "The Quillet developers"},
    {"FileDescription", "Quillet for Windows"},
    {"FileVersion", "1.001"},
    {"InternalName", "quillet"},
    {"LegalCopyright",
     "Copyright (c) the Quillet developers. Free software under the MIT licence."},
    {"ProductName", "quillet"},
    {"ProductVersion", "1.0"},
}};

// The dependency on the Common Controls of version 6 draws the pages in the system's
// visual style.
constexpr std::string_view kManifest =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<assembly xmlns="urn:schemas-microsoft-com:asm.v1" manifestVersion="1.0">
  <assemblyIdentity version="5.1.0.0" processorArchitecture="x86" name="quillet" type="win32"/>
  <description>Windows Shell</description>
  <dependency>
    <dependentAssembly>
      <assemblyIdentity type="win32" name="Microsoft.Windows.Common-Controls" version="6.0.0.0"
                        processorArchitecture="x86" publicKeyToken="6595b64144ccf1df" language="*"/>
    </dependentAssembly>
  </dependency>
</assembly>
)";

}  // namespace

std::span<const VersionEntry> VersionEntries() {
  return kEntries;
}

std::string_view ApplicationManifest() {
  return kManifest;
}

}  // namespace quillet
