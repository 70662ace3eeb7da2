// Direct VGA access: the sequencer's index and data ports (Map Mask is index 2)
// and processor writes into planar video memory at A000h.
#pragma once

#include <cstdint>
#include <span>

namespace pc {

constexpr uint16_t kSeqIndexPort = 0x3C4;
constexpr uint16_t kSeqDataPort = 0x3C5;
constexpr uint8_t kSeqMapMask = 2;

void outportb(uint16_t port, uint8_t value);
// Bytes written at an offset of the A000h window go to every plane enabled in
// the Map Mask. Writes past the 64 KB window are dropped.
void writevideo(uint32_t offset, std::span<const uint8_t> bytes);

}  // namespace pc
