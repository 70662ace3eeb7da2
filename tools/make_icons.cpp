// Draws the application icon from the bombing run's artwork: the diving bomber
// and its bomb over sky and ground, composed with the graphics device.
//
//   make_icons DATADIR OUTDIR
//
// reads the sprite files (airplane.and/.xor, bomb.and/.xor) from DATADIR and
// writes into OUTDIR:
//   icons/hicolor/NxN/apps/ICON.png   for N = 16, 24, 32, 48, 64, 128, 256
//   icons/hicolor/scalable/apps/ICON.svg
//   window_icon_data.cpp              the 56x56 picture as RGBA bytes, for the window
//   web/icon-192.png, web/icon-512.png the web page's manifest icons
// where ICON is the name given with --name (default divebomb). The art is a
// 56x56 picture in the 16 colours; larger icons repeat its pixels a whole number
// of times, smaller ones average them, and the SVG draws each run of equal
// pixels as a rectangle, so every size shows the same pixels.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/common/png_writer.h"
#include "hosts/headless/headless_host.h"
#include "pc/colors.h"
#include "pc/graph.h"
#include "pc/machine.h"

namespace {

namespace fs = std::filesystem;
using enum pc::Color;

constexpr int kArt = 56;          // the picture's side in pixels
constexpr int kCornerRadius = 7;  // of the rounded square of sky
constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256};

// 0xAARRGGBB for each art pixel; alpha 0 outside the rounded square.
using Rgba = std::vector<uint32_t>;

std::vector<uint8_t> ReadFile(const fs::path& path) {
  std::ifstream f(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(f), {});
}

bool InsideRoundedSquare(int x, int y) {
  const double r = kCornerRadius;
  const double cx = x + 0.5 < r ? r : (x + 0.5 > kArt - r ? kArt - r : x + 0.5);
  const double cy = y + 0.5 < r ? r : (y + 0.5 > kArt - r ? kArt - r : y + 0.5);
  const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
  return dx * dx + dy * dy <= r * r;
}

// The scene at the screen's top-left corner: sky, the ground as the bombing
// run draws it, the diving bomber and the bomb that has just left it.
bool Compose(const fs::path& data, Rgba* out) {
  const auto plane_mask = ReadFile(data / "airplane.and"), plane = ReadFile(data / "airplane.xor");
  const auto bomb_mask = ReadFile(data / "bomb.and"), bomb = ReadFile(data / "bomb.xor");
  for (const auto* block : {&plane_mask, &plane, &bomb_mask, &bomb})
    if (block->size() < 4) return false;
  pc::setfillstyle(pc::SOLID_FILL, CYAN);
  pc::bar(0, 0, kArt - 1, kArt - 1);
  pc::setfillstyle(pc::INTERLEAVE_FILL, LIGHTGREEN);
  pc::bar(0, 49, kArt - 1, 51);
  pc::setfillstyle(pc::SOLID_FILL, BROWN);
  pc::bar(0, 52, kArt - 1, kArt - 1);
  pc::putimage(0, 0, plane_mask, pc::AND_PUT);
  pc::putimage(0, 0, plane, pc::XOR_PUT);
  pc::putimage(34, 31, bomb_mask, pc::AND_PUT);
  pc::putimage(34, 31, bomb, pc::XOR_PUT);
  const pc::Machine& m = pc::machine();
  out->assign(size_t(kArt) * kArt, 0);
  for (int y = 0; y < kArt; ++y)
    for (int x = 0; x < kArt; ++x)
      if (InsideRoundedSquare(x, y))
        (*out)[size_t(y) * kArt + x] = 0xFF000000u | pc::EgaRgb(m.vga.palette[size_t(pc::getpixel(x, y))]);
  return true;
}

// The icon of side n: each art pixel repeated k = n / 56 times, centred, when
// n is 56 or more; else every icon pixel the average of the art it covers,
// weighted by coverage and alpha.
Rgba Scale(const Rgba& art, int n) {
  Rgba icon(size_t(n) * n, 0);
  if (n >= kArt) {
    const int k = n / kArt, margin = (n - k * kArt) / 2;
    for (int y = 0; y < k * kArt; ++y)
      for (int x = 0; x < k * kArt; ++x)
        icon[size_t(y + margin) * n + x + margin] = art[size_t(y / k) * kArt + x / k];
    return icon;
  }
  const double step = double(kArt) / n;
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      double sum[4] = {0, 0, 0, 0}, area = 0;
      for (int ay = int(y * step); ay < kArt && ay < (y + 1) * step; ++ay)
        for (int ax = int(x * step); ax < kArt && ax < (x + 1) * step; ++ax) {
          const double wy = std::min<double>(ay + 1, (y + 1) * step) - std::max<double>(ay, y * step);
          const double wx = std::min<double>(ax + 1, (x + 1) * step) - std::max<double>(ax, x * step);
          const uint32_t p = art[size_t(ay) * kArt + ax];
          const double w = wx * wy, alpha = (p >> 24) / 255.0;
          sum[0] += w * alpha * ((p >> 16) & 0xFF);
          sum[1] += w * alpha * ((p >> 8) & 0xFF);
          sum[2] += w * alpha * (p & 0xFF);
          sum[3] += w * alpha;
          area += w;
        }
      if (sum[3] <= 0) continue;
      auto channel = [&](double v) { return uint32_t(v / sum[3] + 0.5); };
      const uint32_t a = uint32_t(sum[3] / area * 255 + 0.5);
      icon[size_t(y) * n + x] = a << 24 | channel(sum[0]) << 16 | channel(sum[1]) << 8 | channel(sum[2]);
    }
  return icon;
}

// One rectangle per run of equal pixels in a row; clear pixels are left out.
std::string Svg(const Rgba& art) {
  std::string svg =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"56\" height=\"56\" viewBox=\"0 0 56 56\" "
      "shape-rendering=\"crispEdges\">\n";
  char buf[96];
  for (int y = 0; y < kArt; ++y)
    for (int x = 0; x < kArt;) {
      const uint32_t p = art[size_t(y) * kArt + x];
      int end = x + 1;
      while (end < kArt && art[size_t(y) * kArt + end] == p) ++end;
      if (p >> 24) {
        std::snprintf(buf, sizeof buf, "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"1\" fill=\"#%06x\"/>\n", x, y,
                      end - x, unsigned(p & 0xFFFFFF));
        svg += buf;
      }
      x = end;
    }
  return svg + "</svg>\n";
}

std::string WindowIconSource(const Rgba& art) {
  std::string src =
      "// The window's icon, 56x56 RGBA bytes, made by make_icons from the artwork.\n"
      "// Generated at build time; not kept in the tree.\n"
      "#include <cstdint>\n\n"
      "namespace pc {\n\nextern const int kWindowIconSize = 56;\nextern const uint8_t kWindowIconRgba[56 * 56 * 4] = {\n";
  char buf[32];
  for (size_t i = 0; i < art.size(); ++i) {
    const uint32_t p = art[i];
    std::snprintf(buf, sizeof buf, "%u,%u,%u,%u,%s", unsigned(p >> 16 & 0xFF), unsigned(p >> 8 & 0xFF),
                  unsigned(p & 0xFF), unsigned(p >> 24), i % 8 == 7 ? "\n" : "");
    src += buf;
  }
  return src + "};\n\n}  // namespace pc\n";
}

bool WriteText(const fs::path& path, const std::string& text) {
  std::ofstream f(path, std::ios::binary);
  f << text;
  f.close();
  return bool(f);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string_view> args(argv + 1, argv + argc);
  std::string name = "divebomb";
  if (args.size() == 4 && args[0] == "--name") {
    name = args[1];
    args.erase(args.begin(), args.begin() + 2);
  }
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: make_icons [--name ICON] DATADIR OUTDIR\n");
    return 2;
  }
  const fs::path data(args[0]), out(args[1]);
  pc::HeadlessHost host;
  pc::Machine m(host);
  pc::BindMachine(&m);
  int driver = pc::VGA, mode = pc::VGAHI;
  pc::initgraph(driver, mode, "");
  Rgba art;
  if (pc::graphresult() != pc::grOk || !Compose(data, &art)) {
    std::fprintf(stderr, "make_icons: cannot read the sprites in %s\n", data.string().c_str());
    return 1;
  }
  bool ok = true;
  std::error_code ec;
  for (int n : kSizes) {
    const fs::path dir = out / "icons/hicolor" / (std::to_string(n) + "x" + std::to_string(n)) / "apps";
    fs::create_directories(dir, ec);
    ok &= pc::WritePngIndexed((dir / (name + ".png")).string(), Scale(art, n).data(), n, n);
  }
  fs::create_directories(out / "web", ec);
  for (int n : {192, 512})
    ok &= pc::WritePngIndexed((out / "web" / ("icon-" + std::to_string(n) + ".png")).string(), Scale(art, n).data(), n, n);
  const fs::path scalable = out / "icons/hicolor/scalable/apps";
  fs::create_directories(scalable, ec);
  ok &= WriteText(scalable / (name + ".svg"), Svg(art));
  ok &= WriteText(out / "window_icon_data.cpp", WindowIconSource(art));
  if (!ok) std::fprintf(stderr, "make_icons: cannot write into %s\n", out.string().c_str());
  return ok ? 0 : 1;
}
