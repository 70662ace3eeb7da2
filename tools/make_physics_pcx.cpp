// Draws the explanation picture with the graphics device on a headless machine
// and writes it as physics.pcx: the dive, the bomb's path to scale, and the
// solution on paper, from the equations of motion to s = 3295 m.
//
//   make_physics_pcx FILE.pcx [FILE.png]
//
// Nothing depends on the clock or on chance, so the file comes out the same,
// byte for byte, on every run.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "pictures/palette.h"
#include "pictures/pcx_writer.h"
#include "platform/cp866.h"
#include "platform/graph.h"
#include "hosts/headless/headless_host.h"
#include "platform/machine.h"
#include "hosts/common/png_writer.h"

namespace {

// ---------------------------------------------------------------------------
// Colours: a white sheet with black writing. Colour 3 is the one that the
// explanation screen turns blue or makes flicker with its prompt, so it marks
// the answer only.

enum Ink : int {
  kPaper = 0, kInk = 1, kGrey = 2, kAnswer = 3, kVelocity = 4, kParts = 5, kGround = 6,
  kLight = 7, kPath = 8, kPlane = 9, kHighlight = 10, kGlass = 11, kTarget = 12,
};

void SetPalette() {
  struct Reg {
    int reg;
    uint8_t r, g, b;  // levels 0-3
  };
  const Reg regs[] = {
      {kPaper, 3, 3, 3},    {kInk, 0, 0, 0},      {kGrey, 1, 1, 1},     {kAnswer, 0, 0, 2},
      {kVelocity, 2, 0, 0}, {kParts, 0, 2, 0},    {kGround, 2, 1, 0},   {kLight, 2, 2, 2},
      {kPath, 2, 0, 2},     {kPlane, 0, 1, 2},    {kHighlight, 3, 3, 1}, {kGlass, 1, 3, 3},
      {kTarget, 3, 1, 1},   {13, 2, 2, 2},        {14, 2, 2, 2},        {15, 2, 2, 2},
  };
  for (const Reg& r : regs) divebomb::SetPaletteReg(uint8_t(r.reg), r.r, r.g, r.b);
}

// ---------------------------------------------------------------------------
// Writing. The 8x8 font has the Cyrillic letters; α, ≈, the superscript 2 and
// a small multiplication dot, which code page 866 lacks or has too wide, are
// drawn here, and "√[...]" sets its contents under a radical sign with a bar.

constexpr int kCell = 8;

struct Glyph {
  int width;  // advance in pixels at size 1
  int top;    // first row relative to the line's top
  const char* rows[8];
};

const Glyph kAlpha = {8, 2, {".###.##.", "##.###..", "##..##..", "##.###..", ".###.##.", nullptr}};
const Glyph kSquare = {6, -2, {".###.", "...##", "..##.", ".##..", "#####", nullptr}};
const Glyph kDot = {5, 3, {".##.", ".##.", nullptr}};
const Glyph kApprox = {8, 1, {".###..#", "#..###.", "", ".###..#", "#..###.", nullptr}};

void DrawGlyph(int x, int y, const Glyph& g, int size) {
  for (int r = 0; r < 8 && g.rows[r]; ++r)
    for (int c = 0; g.rows[r][c]; ++c)
      if (g.rows[r][c] == '#') {
        const int px = x + c * size, py = y + (g.top + r) * size;
        pc::bar(px, py, px + size - 1, py + size - 1);
      }
}

// The next code point of UTF-8 text.
uint32_t NextCodePoint(std::string_view s, size_t& i) {
  const auto b = uint8_t(s[i++]);
  if (b < 0x80) return b;
  const int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : 1;
  uint32_t cp = b & (0x3F >> extra);
  for (int k = 0; k < extra && i < s.size(); ++k) cp = cp << 6 | (uint8_t(s[i++]) & 0x3F);
  return cp;
}

const Glyph* DrawnGlyph(uint32_t cp) {
  switch (cp) {
    case 0x3B1: return &kAlpha;
    case 0xB2: return &kSquare;
    case 0xB7: return &kDot;
    case 0x2248: return &kApprox;
    default: return nullptr;
  }
}

constexpr uint32_t kRootCp = 0x221A;
constexpr int kRootWidth = 9;
constexpr int kRootBar = 4;  // rows above the line: clear of the superscripts

// Writes (or, with draw false, only measures) one line of text in characters
// of `size` times 8 pixels with its top at y; gives the x after it.
int Text(int x, int y, std::string_view s, int color, bool draw = true, int size = 1) {
  pc::setcolor(color);
  pc::setfillstyle(pc::SOLID_FILL, color);
  pc::settextstyle(pc::DEFAULT_FONT, pc::HORIZ_DIR, size);
  size_t i = 0;
  int root_start = -1;
  while (i < s.size()) {
    const uint32_t cp = NextCodePoint(s, i);
    if (cp == kRootCp && i < s.size() && s[i] == '[') {
      ++i;
      if (draw) {
        // Tick, down stroke, up stroke to the bar, two pixels wide.
        for (int d = 0; d < 2; ++d) {
          pc::line(x + d, y + 4, x + 1 + d, y + 4);
          pc::line(x + 1 + d, y + 4, x + 3 + d, y + 8);
          pc::line(x + 3 + d, y + 8, x + 6 + d, y - kRootBar);
        }
      }
      x += kRootWidth;
      root_start = x - 2;
    } else if (cp == ']' && root_start >= 0) {
      if (draw) pc::line(root_start, y - kRootBar, x, y - kRootBar);
      x += 2;
      root_start = -1;
    } else if (const Glyph* g = DrawnGlyph(cp)) {
      if (draw) DrawGlyph(x, y, *g, size);
      x += g->width * size;
    } else {
      const int code = pc::Cp866Of(cp);
      if (draw) pc::outtextxy(x, y, std::string(1, char(code < 0 ? '?' : code)));
      x += kCell * size;
    }
  }
  pc::settextstyle(pc::DEFAULT_FONT, pc::HORIZ_DIR, 1);
  return x;
}

int TextWidth(std::string_view s, int size = 1) { return Text(0, 0, s, 0, false, size); }

// A fraction with its bar at the height of the minus sign of a line at y;
// gives the x after it.
int Fraction(int x, int y, std::string_view top, std::string_view bottom, int color) {
  const int w = std::max(TextWidth(top), TextWidth(bottom)) + 4;
  Text(x + (w - TextWidth(top)) / 2, y - 8, top, color);
  pc::setcolor(color);
  pc::line(x, y + 3, x + w - 1, y + 3);
  Text(x + (w - TextWidth(bottom)) / 2, y + 8, bottom, color);
  return x + w;
}

// A frame of 1-pixel lines.
void Frame(int x1, int y1, int x2, int y2, int color) {
  pc::setcolor(color);
  pc::line(x1, y1, x2, y1);
  pc::line(x1, y2, x2, y2);
  pc::line(x1, y1, x1, y2);
  pc::line(x2, y1, x2, y2);
}

// ---------------------------------------------------------------------------
// Lines, arrows and dimension marks.

void ThickLine(int x1, int y1, int x2, int y2, int color) {
  pc::setcolor(color);
  pc::line(x1, y1, x2, y2);
  const bool steep = std::abs(y2 - y1) > std::abs(x2 - x1);
  // The second stroke beside the first, across the line's main direction.
  pc::line(x1 + steep, y1 + !steep, x2 + steep, y2 + !steep);
}

void DashedLine(int x1, int y1, int x2, int y2, int color, int dash = 4, int gap = 3) {
  const double len = std::hypot(x2 - x1, y2 - y1);
  if (len == 0) return;
  const double ux = (x2 - x1) / len, uy = (y2 - y1) / len;
  pc::setcolor(color);
  for (double d = 0; d < len; d += dash + gap) {
    const double e = std::min(len, d + dash - 1);
    pc::line(int(std::lround(x1 + ux * d)), int(std::lround(y1 + uy * d)),
             int(std::lround(x1 + ux * e)), int(std::lround(y1 + uy * e)));
  }
}

// An arrow head at (x, y) pointing along (dx, dy).
void ArrowHead(int x, int y, double dx, double dy, int color, double size = 9) {
  const double len = std::hypot(dx, dy);
  const double ux = dx / len, uy = dy / len;
  const double bx = x - ux * size, by = y - uy * size;
  const double half = size * 0.38;
  const pc::PointType p[3] = {
      {int16_t(x), int16_t(y)},
      {int16_t(std::lround(bx - uy * half)), int16_t(std::lround(by + ux * half))},
      {int16_t(std::lround(bx + uy * half)), int16_t(std::lround(by - ux * half))}};
  pc::setcolor(color);
  pc::setfillstyle(pc::SOLID_FILL, color);
  pc::fillpoly(3, p);
}

void Arrow(int x1, int y1, int x2, int y2, int color, bool thick = true) {
  if (thick)
    ThickLine(x1, y1, x2, y2, color);
  else {
    pc::setcolor(color);
    pc::line(x1, y1, x2, y2);
  }
  ArrowHead(x2, y2, x2 - x1, y2 - y1, color, thick ? 10 : 8);
}

// A measured distance: a line with heads at both ends.
void Dimension(int x1, int y1, int x2, int y2, int color) {
  pc::setcolor(color);
  pc::line(x1, y1, x2, y2);
  ArrowHead(x1, y1, x1 - x2, y1 - y2, color, 7);
  ArrowHead(x2, y2, x2 - x1, y2 - y1, color, 7);
}

// ---------------------------------------------------------------------------
// The drawing: the bomb's path to scale, 5000 m of height to 200 pixels.

constexpr double kV = 250, kH = 5000, kG = 9.81, kAlphaRad = M_PI / 4;
constexpr double kScale = 200.0 / kH;  // pixels per metre
constexpr int kOriginX = 96, kGroundY = 288;
constexpr int kReleaseY = kGroundY - int(kH * kScale);

int ScreenX(double metres) { return kOriginX + int(std::lround(metres * kScale)); }
int ScreenY(double metres) { return kGroundY - int(std::lround(metres * kScale)); }

double FallTime() {
  const double vs = kV * std::sin(kAlphaRad);
  return (std::sqrt(vs * vs + 2 * kG * kH) - vs) / kG;
}

int Round(double v) { return int(std::lround(v)); }

// The bomber seen from the side, nose down along the dive, its nose at
// (nose_x, nose_y); u runs from the nose backwards, w towards its back.
void DrawPlane(int nose_x, int nose_y) {
  const double hx = std::cos(kAlphaRad), hy = std::sin(kAlphaRad);  // towards the nose
  const double bx = hy, by = -hx;                                   // towards its back
  constexpr double k = 1.1;
  auto at = [&](double u, double w) {
    return pc::PointType{int16_t(Round(nose_x - k * u * hx + k * w * bx)),
                         int16_t(Round(nose_y - k * u * hy + k * w * by))};
  };
  auto poly = [&](std::vector<std::pair<double, double>> uw, int fill) {
    std::vector<pc::PointType> p;
    for (auto [u, w] : uw) p.push_back(at(u, w));
    pc::setcolor(kInk);
    pc::setfillstyle(pc::SOLID_FILL, fill);
    pc::fillpoly(int(p.size()), p.data());
  };
  poly({{44, 2}, {52, 13}, {57, 13}, {54, 1}}, kPlane);  // fin
  poly({{0, 0}, {4, 4}, {18, 5}, {40, 4}, {53, 2}, {54, -1}, {40, -4}, {18, -5}, {4, -4}},
       kPlane);                                          // fuselage
  poly({{16, 4}, {20, 8}, {28, 8}, {32, 4}}, kGlass);    // canopy
  poly({{16, -1}, {34, -1}, {38, -4}, {20, -4}}, kLight);  // wing
  poly({{46, 0}, {55, 0}, {56, -2}, {47, -2}}, kLight);  // tailplane
  const pc::PointType a = at(-1, -8), b = at(-1, 8);     // propeller
  pc::setcolor(kInk);
  pc::line(a.x, a.y, b.x, b.y);
}

void DrawTarget(int x, int ground_y) {
  pc::setfillstyle(pc::SOLID_FILL, kTarget);
  pc::bar(x - 6, ground_y - 10, x + 6, ground_y - 1);
  Frame(x - 6, ground_y - 10, x + 6, ground_y - 1, kInk);
  const pc::PointType roof[3] = {{int16_t(x - 8), int16_t(ground_y - 10)},
                                 {int16_t(x), int16_t(ground_y - 17)},
                                 {int16_t(x + 8), int16_t(ground_y - 10)}};
  pc::setcolor(kInk);
  pc::setfillstyle(pc::SOLID_FILL, kGround);
  pc::fillpoly(3, roof);
}

void DrawDiagram() {
  const int rx = kOriginX, ry = kReleaseY;  // the point of release
  const double t_fall = FallTime();
  const double vc = kV * std::cos(kAlphaRad), vs = kV * std::sin(kAlphaRad);
  const int target_x = ScreenX(vc * t_fall);

  // Ground with hatching, and the axes from the origin under the release point.
  pc::setcolor(kGround);
  pc::line(8, kGroundY, 292, kGroundY);
  pc::line(8, kGroundY + 1, 292, kGroundY + 1);
  pc::setcolor(kLight);
  for (int x = 10; x < 290; x += 7) pc::line(x, kGroundY + 7, x + 5, kGroundY + 2);
  Arrow(rx, kGroundY, 290, kGroundY, kGrey, false);
  Text(282, kGroundY - 12, "x", kInk);
  Arrow(rx, kGroundY, rx, 58, kGrey, false);
  Text(rx + 6, 56, "y", kInk);
  Text(rx - 12, kGroundY + 5, "0", kInk);

  // The height, left of the y axis.
  DashedLine(rx - 52, ry, rx - 2, ry, kGrey);
  Dimension(rx - 40, ry + 1, rx - 40, kGroundY - 1, kInk);
  Text(rx - 54, (ry + kGroundY) / 2 - 4, "h", kInk);

  // The bomb's path from the equations of motion, the target at its end.
  pc::setcolor(kPath);
  int px = rx, py = ry;
  for (int k = 1; k <= 400; ++k) {
    const double t = t_fall * k / 400;
    const int x = ScreenX(vc * t), y = ScreenY(kH - vs * t - kG * t * t / 2);
    pc::line(px, py, x, y);
    pc::line(px + 1, py, x + 1, y);
    px = x;
    py = y;
  }
  DrawTarget(target_x, kGroundY);
  {
    // The bomb on its way, falling with the acceleration g.
    const double t = t_fall * 0.6;
    const int bx = ScreenX(vc * t) + 1, by = ScreenY(kH - vs * t - kG * t * t / 2);
    pc::setcolor(kInk);
    pc::setfillstyle(pc::SOLID_FILL, kInk);
    pc::fillellipse(bx, by, 3, 3);
    Arrow(bx - 12, by - 4, bx - 12, by + 20, kGrey, false);
    Text(bx - 24, by + 10, "g", kInk);
  }

  // The distance s along the ground.
  pc::setcolor(kGrey);
  pc::line(rx, kGroundY + 3, rx, kGroundY + 14);
  pc::line(target_x, kGroundY + 3, target_x, kGroundY + 14);
  Dimension(rx + 1, kGroundY + 11, target_x - 1, kGroundY + 11, kInk);
  pc::setfillstyle(pc::SOLID_FILL, kPaper);
  const int sx = (rx + target_x) / 2 - 4;
  pc::bar(sx - 2, kGroundY + 7, sx + 9, kGroundY + 15);
  Text(sx, kGroundY + 8, "s", kInk);

  // The dive: the plane's path before the release, the plane, the velocity of
  // plane and bomb at the release, and its parts along the axes.
  DashedLine(rx - 112, ry - 112, rx - 60, ry - 60, kGrey);
  DrawPlane(rx - 9, ry - 9);
  const int len = 90;
  const int vx = rx + Round(len * std::cos(kAlphaRad));
  const int vy = ry + Round(len * std::sin(kAlphaRad));
  DashedLine(rx, ry, vx + 24, ry, kGrey);
  Arrow(rx, ry, vx, ry, kParts, false);
  Arrow(vx, ry, vx, vy, kParts, false);
  Arrow(rx, ry, vx, vy, kVelocity);
  Text(rx + len / 2 + 2, ry + len / 4 - 2, "v", kVelocity);
  Text(vx + 6, ry + len / 3, "v·sin α", kParts);
  Text(rx + 12, ry - 13, "v·cos α", kParts);
  // The angle α between the horizon and the velocity.
  for (int k = 0; k <= 90; ++k) {
    const double a = kAlphaRad * k / 90;
    pc::putpixel(rx + Round(24 * std::cos(a)), ry + Round(24 * std::sin(a)), kInk);
  }
  Text(rx + 27, ry + 3, "α", kInk);
}

// ---------------------------------------------------------------------------
// The solution: the reasoning on the right, the formula, the numbers and the
// answer across the foot of the sheet. Rows 445 to 460 stay empty for the
// prompt of the explanation screen.

void DrawSolution() {
  const int x = 306;
  Text(x + (334 - TextWidth("Как решить задачу", 2)) / 2, 8, "Как решить задачу", kInk, true, 2);

  int y = 34;
  auto line = [&](std::string_view s, int dx = 0, int color = kInk) {
    Text(x + dx, y, s, color);
    y += 12;
  };
  Text(x, y, "Дано:", kInk);
  line("h = 5000 м,  v = 250 м/с,", 48);
  line("α = 45°,  g = 9,81 м/с².   Найти s.", 48);
  y += 6;
  line("В момент сброса бомба имеет скорость");
  line("самолёта v, направленную под углом α");
  line("к горизонту вниз; дальше она движется");
  line("с ускорением g (воздух не учитываем).");
  line("Начало координат - на земле под точкой");
  line("сброса, ось x - к цели, ось y - вверх.");
  line("Уравнения движения бомбы:");
  y += 6;
  line("x = v·cos α·t,", 24);
  y += 2;
  line("y = h - v·sin α·t - g·t²/2.", 24);
  y += 6;
  line("Бомба падает на землю, когда y = 0:");
  y += 2;
  line("g·t²/2 + v·sin α·t - h = 0.", 24);
  y += 6;
  line("Время падения - положительный корень:");
  y += 14;
  Fraction(Text(x + 24, y, "t = ", kInk), y, "√[v²·sin²α + 2gh] - v·sin α", "g", kInk);
  y += 28;
  line("За это время бомба сместится по");
  line("горизонтали на s = x(t) = v·cos α·t:");

  // The formula across the sheet, on a highlight.
  y = 326;
  {
    const std::string_view root = "·(√[tg²α + 2gh/(v²·cos²α)] - tg α)";
    const int w = TextWidth("s = ") + TextWidth("v²·cos²α") + 4 + TextWidth(root);
    const int left = (640 - w) / 2;
    pc::setfillstyle(pc::SOLID_FILL, kHighlight);
    pc::bar(left - 14, y - 16, left + w + 14, y + 22);
    Frame(left - 14, y - 16, left + w + 14, y + 22, kGrey);
    Text(Fraction(Text(left, y, "s = ", kInk), y, "v²·cos²α", "g", kInk), y, root, kInk);
  }

  // The numbers, and the answer in the colour that changes with the prompt.
  const int nx = 12;
  y = 362;
  Text(nx, y, "Здесь v²·cos²α = 31250 м²/с², tg α = 1, 2gh/(v²·cos²α) = 98100/31250 = 3,1392:",
       kInk);
  y += 30;
  {
    int cx = Text(nx, y, "s = ", kInk);
    cx = Fraction(cx, y, "31250", "9,81", kInk);
    Text(cx, y, "·(√[1 + 3,1392] - 1) м = 3185,5·(2,0345 - 1) м = 3185,5·1,0345 м.", kInk);
  }
  y += 30;
  Text(nx, y + 4, "Время падения t = s/(v·cos α) ≈ 18,6 с.", kInk);
  const std::string_view answer = "s ≈ 3295 м";
  const int aw = TextWidth(answer, 2);
  const int ax = 628 - aw - 12;
  Frame(ax - 12, y - 5, ax + aw + 10, y + 19, kAnswer);
  Text(ax, y, answer, kAnswer, true, 2);
}

}  // namespace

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
  SetPalette();
  DrawDiagram();
  DrawSolution();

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
