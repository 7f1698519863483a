// The version block values and the manifest's Common-Controls dependency.
#include "resources/version_info.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace quillet {
namespace {

TEST(VersionInfo, BlockValues) {
  std::map<std::string, std::string> block;
  for (const VersionEntry& e : VersionEntries()) {
    // emplace does not overwrite, so a key that occurs twice is reported instead of hiding its
    // first value.
    EXPECT_TRUE(block.emplace(e.key, e.value).second) << "twice: " << e.key;
  }
  // Indexing the map with an absent key adds an empty value, so a missing entry fails these
  // comparisons and the two emptiness checks below.
  EXPECT_EQ(block["FileDescription"], "Quillet for Windows");
  EXPECT_EQ(block["FileVersion"], "1.001");
  EXPECT_EQ(block["ProductVersion"], "1.0");
  EXPECT_EQ(block["InternalName"], "quillet");
  EXPECT_EQ(block["ProductName"], "quillet");
  EXPECT_FALSE(block["CompanyName"].empty());
  EXPECT_FALSE(block["LegalCopyright"].empty());
  EXPECT_EQ(kVersionLanguage, 0x0416);
  EXPECT_EQ(kVersionCodePage, 0x04B0);
}

TEST(VersionInfo, ManifestSelectsCommonControlsSix) {
  const std::string manifest(ApplicationManifest());
  for (const char* part :
       {R"(version="5.1.0.0")", R"(type="win32")", "<description>Windows Shell</description>",
        R"(name="Microsoft.Windows.Common-Controls")", R"(version="6.0.0.0")",
        R"(processorArchitecture="x86")", R"(publicKeyToken="6595b64144ccf1df")",
        R"(language="*")"}) {
    EXPECT_NE(manifest.find(part), std::string::npos) << part;
  }
  // The dependency lies inside <dependency>, after the manifest's own identity.
  EXPECT_LT(manifest.find(R"(version="5.1.0.0")"), manifest.find("<dependency>"));
  // A search without a result gives npos, the largest value. If <dependency> were missing, the
  // check above would still pass and this one would fail; the loop has already shown that the
  // Common-Controls name is present.
  EXPECT_LT(manifest.find("<dependency>"), manifest.find("Common-Controls"));
}

}  // namespace
}  // namespace quillet
