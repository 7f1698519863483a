// The resources quillet.exe carries, read from the built program as a data file: the
// application manifest selecting Common Controls 6, the version block, and the icon.
#include <gtest/gtest.h>

#include <string>

#include "host/win32_api.h"
#include "host/win32_text.h"

namespace quillet {
namespace {

class ProgramResources : public ::testing::Test {
 protected:
  void SetUp() override {
    program_ = LoadLibraryExW(WideFromAnsi(QUILLET_BINARY).c_str(), nullptr,
                              LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    ASSERT_NE(program_, nullptr) << QUILLET_BINARY;
  }
  void TearDown() override {
    if (program_ != nullptr) FreeLibrary(program_);
  }
  // The bytes of resource `name` of `type`; empty when the program has none.
  std::string Resource(LPCWSTR type, LPCWSTR name) const {
    HRSRC found = FindResourceW(program_, name, type);
    if (found == nullptr) return {};
    HGLOBAL loaded = LoadResource(program_, found);
    const auto* bytes = static_cast<const char*>(LockResource(loaded));
    return bytes != nullptr ? std::string(bytes, SizeofResource(program_, found)) : std::string();
  }

  HMODULE program_ = nullptr;
};

TEST_F(ProgramResources, ManifestSelectsCommonControlsSix) {
  const std::string manifest = Resource(RT_MANIFEST, MAKEINTRESOURCEW(1));
  EXPECT_NE(manifest.find("Microsoft.Windows.Common-Controls"), std::string::npos) << manifest;
  EXPECT_NE(manifest.find("version=\"6.0.0.0\""), std::string::npos);
}

TEST_F(ProgramResources, VersionBlockAndIcon) {
  const std::string version = Resource(RT_VERSION, MAKEINTRESOURCEW(1));
  ASSERT_GE(version.size(), 52u);
  const auto* fixed = reinterpret_cast<const VS_FIXEDFILEINFO*>(version.data() + 40);
  EXPECT_EQ(fixed->dwSignature, 0xFEEF04BDu);
  EXPECT_EQ(fixed->dwProductVersionMS, (1u << 16) | 0u);
  EXPECT_EQ(fixed->dwProductVersionLS, 1u << 16);
  EXPECT_FALSE(Resource(RT_GROUP_ICON, MAKEINTRESOURCEW(1)).empty());
}

}  // namespace
}  // namespace quillet
