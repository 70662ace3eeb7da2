// Draws the explanation sheet of the fixed problem with the graphics device on a
// headless machine and writes it as physics.pcx: the dive, the bomb's path to
// scale, and the solution on paper, from the equations of motion to s = 3295 m.
//
//   make_physics_pcx FILE.pcx [FILE.png]
//
// Nothing depends on the clock or on chance, so the file comes out the same,
// byte for byte, on every run.
#include <cstdint>
#include <cstdio>
#include <vector>

#include "pictures/physics_sheet.h"
#include "pictures/pcx_writer.h"
#include "pc/graph.h"
#include "hosts/headless/headless_host.h"
#include "pc/machine.h"
#include "hosts/common/png_writer.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: make_physics_pcx FILE.pcx [FILE.png]\n");
    return 2;
  }
  pc::HeadlessHost host;
  pc::Machine m(host);
  pc::BindMachine(&m);
  int driver = pc::VGA, mode = pc::VGAHI;
  pc::initgraph(driver, mode, "");
  pc::setgraphmode(pc::VGAHI);
  divebomb::DrawPhysicsSheet(divebomb::kDefaultProblem);

  const std::vector<uint8_t> pcx = divebomb::EncodePcx(divebomb::ScreenPicture());
  std::FILE* f = std::fopen(argv[1], "wb");
  if (!f || std::fwrite(pcx.data(), 1, pcx.size(), f) != pcx.size() || std::fclose(f) != 0) {
    std::fprintf(stderr, "make_physics_pcx: cannot write %s\n", argv[1]);
    return 1;
  }
  if (argc == 3) {
    std::vector<uint32_t> rgb(size_t(pc::kScreenW) * pc::kScreenH);
    for (int y = 0; y < pc::kScreenH; ++y)
      for (int x = 0; x < pc::kScreenW; ++x)
        rgb[size_t(y) * pc::kScreenW + x] = pc::EgaRgb(m.vga.palette[m.Pixel(x, y)]);
    if (!pc::WritePng(argv[2], rgb.data(), pc::kScreenW, pc::kScreenH)) {
      std::fprintf(stderr, "make_physics_pcx: cannot write %s\n", argv[2]);
      return 1;
    }
  }
  return 0;
}
