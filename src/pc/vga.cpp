// The sequencer ports and processor writes into the four planes.
#include "pc/vga.h"

#include "pc/machine.h"

namespace pc {

// Data reaches the Map Mask only while index 2 is selected; data for other registers is dropped.
void outportb(uint16_t port, uint8_t value) {
  Machine& m = machine();
  if (port == kSeqIndexPort) {
    m.vga.seq_index = value;
  } else if (port == kSeqDataPort && m.vga.seq_index == kSeqMapMask) {
    m.vga.map_mask = value & 15;
  }
}

void writevideo(uint32_t offset, std::span<const uint8_t> bytes) {
  Machine& m = machine();
  // With no bytes at offset 0, the - 1 would wrap and stamp every visible row.
  if (!bytes.empty())
    MarkRows(m.vga, offset / kPlaneBytesPerRow, (uint64_t(offset) + bytes.size() - 1) / kPlaneBytesPerRow);
  for (size_t i = 0; i < bytes.size(); ++i) {
    // Added in 64 bits, so an offset near the 32-bit limit cannot wrap back into the window.
    const uint64_t o = uint64_t(offset) + i;
    if (o >= uint64_t(kPlaneSize)) break;
    for (int p = 0; p < 4; ++p)
      if (m.vga.map_mask & (1 << p)) m.vga.planes[p][o] = bytes[i];
  }
  m.Touch();
}

}  // namespace pc
