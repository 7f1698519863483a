// The program-wide record of write failures.
#include "toolkit/run_outcome.h"

namespace quillet {
namespace {

bool g_write_failed = false;

}  // namespace

void NoteWriteFailure() {
  g_write_failed = true;
}

bool AnyWriteFailure() {
  return g_write_failed;
}

void ClearWriteFailures() {
  g_write_failed = false;
}

}  // namespace quillet
