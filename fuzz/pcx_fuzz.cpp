// libFuzzer target for the PCX display: any bytes as a picture file must be
// decoded within the buffers and the screen, end, and leave the Map Mask at 15.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>

#include "pictures/pcx_display.h"
#include "pc/host.h"
#include "pc/machine.h"
#include "quiet_host.h"

namespace {

constexpr uint8_t kSentinel = 0x5A;
constexpr int kScreenBytes = pc::kPlaneBytesPerRow * pc::kScreenH;

pc::Machine& FuzzMachine() {
  static fuzzing::QuietHost host(fuzzing::Display::Absent);
  static pc::Machine m(host);
  return m;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  pc::Machine& m = FuzzMachine();
  pc::BindMachine(&m);
  m.mode = pc::VideoMode::Graphics;
  // Only the part of the planes past the screen must keep its sentinel.
  for (auto& plane : m.vga.planes)
    std::fill(plane.begin() + kScreenBytes, plane.end(), kSentinel);

  divebomb::ShowPcxBytes(std::span<const uint8_t>(data, size));

  if (m.vga.map_mask != 15 || m.mode != pc::VideoMode::Graphics) std::abort();
  static const std::array<uint8_t, pc::kPlaneSize - kScreenBytes> kUntouched = [] {
    std::array<uint8_t, pc::kPlaneSize - kScreenBytes> a;
    a.fill(kSentinel);
    return a;
  }();
  for (const auto& plane : m.vga.planes)  // nothing written below the screen
    if (std::memcmp(plane.data() + kScreenBytes, kUntouched.data(), kUntouched.size()) != 0)
      std::abort();
  return 0;
}
