// The keyboard and speaker as plain state: the BIOS type-ahead buffer and the
// tone that the timer's channel 2 gives the speaker.
#pragma once

#include <array>
#include <cstdint>

namespace pc {

// Sixteen-word BIOS type-ahead buffer: it holds 15 keys, further keys are lost.
struct KeyboardState {
  static constexpr int kCapacity = 15;
  std::array<uint16_t, kCapacity> keys{};  // scan code << 8 | character
  int head = 0, count = 0;
  bool scan_pending = false;  // readkey gave 0; the scan code comes next
  uint8_t pending_scan = 0;
};

struct SpeakerState {
  uint32_t hz = 0;  // as asked; 0 = silent
  uint16_t divisor = 0;
};

}  // namespace pc
