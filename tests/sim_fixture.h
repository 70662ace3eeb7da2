// Small image files for the bombing run's tests, written into a folder of
// their own, so that tests do not depend on the look of the artwork.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "pc/graph.h"
#include "pc/machine.h"
#include "sim/sprite_set.h"
#include "state/globals.h"
#include "test_support.h"

namespace sim_fixture {

// Colours of the fixture pictures, chosen to be told apart on the screen.
constexpr int kLevelPlaneColor = 14;
constexpr int kDivePlaneColor = 4;
constexpr int kClimbPlaneColor = 1;
constexpr int kBombColor = 0;
constexpr int kWonColor = 2;
constexpr int kLostColor = 5;
constexpr int kCloudColor = 15;
constexpr int kTargetKeepColor = 12;  // a part of the target that survives a hit

using testing_support::Block;

// A sprite pair: covered pixels get the colour, the rest lets the scene show.
struct SpritePair {
  std::vector<uint8_t> mask, image;
};
inline SpritePair Pair(int w, int h, int color, const std::function<bool(int, int)>& covered) {
  return {Block(w, h, [&](int x, int y) { return covered(x, y) ? 0 : 15; }),
          Block(w, h, [&](int x, int y) { return covered(x, y) ? color : 0; })};
}

// A plane covers its whole 36 x 38 area except the four leftmost columns,
// which show the scene through the mask.
inline bool PlaneCovers(int x, int) { return x >= 4; }
inline bool BombCovers(int x, int y) { return x >= 5 && x <= 15 && y >= 5 && y <= 15; }

inline void WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream f(path, std::ios::binary);
  f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  if (!f) throw std::runtime_error("cannot write " + path);
}

// The target: light grey top, dark grey bottom, one column that is neither.
inline std::vector<uint8_t> TargetBlock() {
  return Block(41, 42, [](int x, int y) { return x == 20 ? kTargetKeepColor : y < 21 ? 7 : 8; });
}

// A temporary data folder with all twelve image files; removed at the end.
class ImageFolder {
 public:
  ImageFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "divebomb-sim-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    dir_ = tmpl;
    const auto plane = [&](const char* name, int color) {
      const SpritePair p = Pair(36, 38, color, PlaneCovers);
      Write(std::string(name) + ".and", p.mask);
      Write(std::string(name) + ".xor", p.image);
    };
    plane("airplane", kDivePlaneColor);
    plane("airplan2", kClimbPlaneColor);
    plane("airplan3", kLevelPlaneColor);
    const SpritePair bomb = Pair(21, 21, kBombColor, BombCovers);
    Write("bomb.and", bomb.mask);
    Write("bomb.xor", bomb.image);
    Write("youwon.pxe", Block(20, 10, [](int, int) { return kWonColor; }));
    Write("youlost.pxe", Block(20, 10, [](int, int) { return kLostColor; }));
    Write("cloud.pxe", Block(25, 15, [](int, int) { return kCloudColor; }));
    Write("target.pxe", TargetBlock());
  }
  ~ImageFolder() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  ImageFolder(const ImageFolder&) = delete;
  ImageFolder& operator=(const ImageFolder&) = delete;

  const std::string& dir() const { return dir_; }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  void Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    WriteFile(Path(name), bytes);
  }
  void Remove(const std::string& name) const { std::filesystem::remove(Path(name)); }

 private:
  std::string dir_;
};

// All pixels of the screen, for comparing before and after.
inline std::vector<uint8_t> Screen(const pc::Machine& m) {
  std::vector<uint8_t> px(size_t(pc::kScreenW) * pc::kScreenH);
  for (int y = 0; y < pc::kScreenH; ++y)
    for (int x = 0; x < pc::kScreenW; ++x) px[size_t(y) * pc::kScreenW + x] = uint8_t(m.Pixel(x, y));
  return px;
}

// A machine that has initialised graphics and is back in text mode, with the
// fixture images, ready for a flight; flights poll for keys with none to come.
struct FlightScene {
  explicit FlightScene(const std::string& keys = "") : pc(keys) {
    divebomb::ResetGlobals();
    pc.m.data_dir = images.dir();
    pc.host.set_idle_close_ms(UINT64_MAX);
    int driver = pc::VGA, mode = pc::VGAHI;
    pc::initgraph(driver, mode, "");
    pc::restorecrtmode();
  }
  ~FlightScene() { divebomb::FreeSprites(); }
  ImageFolder images;
  testing_support::TestPc pc;
};

}  // namespace sim_fixture
