// The wait for Space on the console's keyboard: blocking, or polling with the
// screen's idle step between the polls.
#include "pc/space_wait.h"

#include <cstdint>

#include "pc/console.h"
#include "pc/keys.h"

namespace pc {
namespace {

// Reads one key; true when it is the blank.
bool TakeKey(ExtendedKey extended) {
  const uint8_t ch = readkey();
  if (ch == kCharSpace) return true;
  if (ch == 0 && extended == ExtendedKey::kBothDropped) readkey();
  return false;
}

}  // namespace

void WaitForSpace(ExtendedKey extended, const std::function<void()>& idle) {
  if (!idle) {
    while (!TakeKey(extended)) {
    }
    return;
  }
  for (;;) {
    if (!keypressed())
      idle();
    else if (TakeKey(extended))
      return;
  }
}

}  // namespace pc
