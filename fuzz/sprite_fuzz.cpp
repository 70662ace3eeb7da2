// libFuzzer target for image blocks: fuzzed image files read by the sprite
// loader, then shown, hidden and drawn at flight positions and screen edges.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <unistd.h>
#include <vector>

#include "pc/graph.h"
#include "pc/host.h"
#include "pc/machine.h"
#include "quiet_host.h"
#include "sim/sprite.h"
#include "sim/sprite_set.h"

namespace {

constexpr uint8_t kSentinel = 0x5A;
constexpr int kScreenBytes = pc::kPlaneBytesPerRow * pc::kScreenH;
constexpr size_t kGuard = 64;

// A sprite between two guard areas: nothing may be written beside its block.
struct GuardedSprite {
  std::array<uint8_t, kGuard> before;
  divebomb::Sprite sprite;
  std::array<uint8_t, kGuard> after;
};

bool Untouched(const std::array<uint8_t, kGuard>& g) {
  return std::all_of(g.begin(), g.end(), [](uint8_t b) { return b == kSentinel; });
}

// Corners where the run puts sprites, and the edges of the screen and of the
// 16-bit corner range.
constexpr std::array<std::array<int16_t, 2>, 14> kCorners = {{
    {0, 0}, {619, 476}, {482, 406}, {463, 0}, {10, 50}, {0, 476}, {619, 0}, {604, 442},
    {620, 477}, {639, 479}, {-1, -1}, {-36, -38}, {32767, 32767}, {-32768, -32768}}};

struct Setup {
  std::string dir;
  std::vector<std::array<uint8_t, pc::kPlaneSize>> pattern;
};

pc::Machine& FuzzMachine() {
  static fuzzing::QuietHost host(fuzzing::Display::Open);
  static pc::Machine m(host);
  return m;
}

const Setup& TheSetup() {
  static const Setup s = [] {
    Setup s;
    // The image files go to a folder of their own, in memory where there is one;
    // it lives only while one input is loaded.
    const char* tmp = std::getenv("TMPDIR");
    s.dir = tmp && *tmp ? tmp : access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    s.dir += "/sprite_fuzz.XXXXXX";
    // A screen of every colour, so that a restore that loses a pixel shows.
    s.pattern.resize(4);
    uint32_t x = 12345;
    for (auto& plane : s.pattern) {
      for (int i = 0; i < kScreenBytes; ++i) {
        x = x * 1103515245 + 12345;
        plane[size_t(i)] = uint8_t(x >> 16);
      }
      std::fill(plane.begin() + kScreenBytes, plane.end(), kSentinel);
    }
    return s;
  }();
  return s;
}

void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) std::abort();
  if (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) std::abort();
  std::fclose(f);
}

// Width and height of a complete block, or false.
bool BlockDims(std::span<const uint8_t> b, int* w, int* h) {
  if (b.size() < 4) return false;
  *w = (b[0] | b[1] << 8) + 1;
  *h = (b[2] | b[3] << 8) + 1;
  return b.size() >= 4 + size_t(*w + 1) / 2 * size_t(*h);
}

void CheckPlanes(const pc::Machine& m) {
  static const std::array<uint8_t, pc::kPlaneSize - kScreenBytes> kUntouched = [] {
    std::array<uint8_t, pc::kPlaneSize - kScreenBytes> a;
    a.fill(kSentinel);
    return a;
  }();
  for (const auto& plane : m.vga.planes)  // nothing written below the screen
    if (std::memcmp(plane.data() + kScreenBytes, kUntouched.data(), kUntouched.size()) != 0)
      std::abort();
}

using Screen = std::array<std::array<uint8_t, kScreenBytes>, 4>;

void Snapshot(const pc::Machine& m, Screen& s) {
  for (int p = 0; p < 4; ++p) std::memcpy(s[p].data(), m.vga.planes[p].data(), kScreenBytes);
}

bool SameScreen(const pc::Machine& m, const Screen& s) {
  for (int p = 0; p < 4; ++p)
    if (std::memcmp(s[p].data(), m.vga.planes[p].data(), kScreenBytes) != 0) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Setup& setup = TheSetup();
  pc::Machine& m = FuzzMachine();
  pc::BindMachine(&m);
  m.mode = pc::VideoMode::Graphics;
  std::string dir = setup.dir;
  if (!mkdtemp(dir.data())) std::abort();
  m.data_dir = dir;
  for (int p = 0; p < 4; ++p)
    std::memcpy(m.vga.planes[p].data(), setup.pattern[size_t(p)].data(), pc::kPlaneSize);

  FuzzedDataProvider in(data, size);
  for (int i = 1; i <= divebomb::kSpriteCount; ++i) {
    const std::string path = dir + "/" + std::string(divebomb::SpriteFileNames[i]);
    const uint8_t how = in.ConsumeIntegral<uint8_t>();
    if (how >= 32) {  // else the file is missing
      const size_t n = how >= 250 ? in.ConsumeIntegralInRange<size_t>(0, 70000)
                                  : in.ConsumeIntegralInRange<size_t>(0, 1200);
      WriteFile(path, in.ConsumeBytes<uint8_t>(n));
    }
  }
  divebomb::LoadSprites();
  for (int i = 1; i <= divebomb::kSpriteCount; ++i)
    unlink((dir + "/" + std::string(divebomb::SpriteFileNames[i])).c_str());
  rmdir(dir.c_str());

  for (int round = 0; round < 8 && in.remaining_bytes() > 0; ++round) {
    const uint16_t image = in.ConsumeIntegralInRange<uint16_t>(0, 13);
    int16_t left, top;
    if (in.ConsumeBool()) {
      const auto& c = kCorners[in.ConsumeIntegralInRange<size_t>(0, kCorners.size() - 1)];
      left = c[0];
      top = c[1];
    } else {
      left = in.ConsumeIntegral<int16_t>();
      top = in.ConsumeIntegral<int16_t>();
    }
    if (image >= 1 && image < divebomb::kSpriteCount && image % 2 == 1) {
      GuardedSprite g;
      g.before.fill(kSentinel);
      g.after.fill(kSentinel);
      divebomb::SpriteInit(g.sprite, image, left, top, 20);
      if (in.ConsumeBool()) divebomb::SpriteClip(g.sprite);
      // Blocks of the saved area's size leave the scene as it was.
      int mw, mh, xw, xh;
      const auto& area = divebomb::SpriteSizes[image];
      const bool restores = BlockDims(divebomb::SpriteBlock(image), &mw, &mh) &&
                            BlockDims(divebomb::SpriteBlock(image + 1), &xw, &xh) &&
                            mw == area.W + 1 && xw == area.W + 1 && mh == area.H + 1 &&
                            xh == area.H + 1;
      static Screen before;
      if (restores) Snapshot(m, before);
      divebomb::SpriteShow(g.sprite);
      divebomb::SpriteShow(g.sprite);  // a second show draws nothing more
      divebomb::SpriteHide(g.sprite);
      divebomb::SpriteHide(g.sprite);
      if (!Untouched(g.before) || !Untouched(g.after)) std::abort();
      if (restores && !SameScreen(m, before)) std::abort();
    } else {
      pc::putimage(left, top, divebomb::SpriteBlock(image), in.ConsumeIntegralInRange<int>(0, 5));
    }
    CheckPlanes(m);
  }
  divebomb::FreeSprites();
  return 0;
}
