// The version block and the application manifest that the executable carries.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace quillet {

/// One string entry of the version block.
struct VersionEntry {
  std::string_view key;
  std::string_view value;
};

/// Language of the version block's strings: Portuguese (Brazil).
inline constexpr std::uint16_t kVersionLanguage = 0x0416;
/// Code page of the version block's strings: Unicode.
inline constexpr std::uint16_t kVersionCodePage = 0x04B0;

/// The version block's string entries, in block order.
std::span<const VersionEntry> VersionEntries();
/// The application manifest (resource type 24, id 1): selects Common Controls 6.0.0.0.
std::string_view ApplicationManifest();

}  // namespace quillet
