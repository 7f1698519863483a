// The process-wide scan listener and its scoped override.
#include "scan/scan_notices.h"

namespace quillet {
namespace {

ScanListener* g_listener = nullptr;

}  // namespace

ScanListener* CurrentScanListener() {
  return g_listener;
}

ScopedScanListener::ScopedScanListener(ScanListener& listener) : previous_(g_listener) {
  g_listener = &listener;
}

ScopedScanListener::~ScopedScanListener() {
  g_listener = previous_;
}

}  // namespace quillet
