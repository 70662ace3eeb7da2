// Draws the bombing run's artwork with the graphics device on a headless machine
// and saves every picture as the image block that getimage gives: the bomber in
// level flight, in the dive and climbing away, the bomb (each as an AND mask and
// an XOR image), the cloud, the target and the two result pictures.
//
//   make_sprites OUTDIR          writes the twelve files into OUTDIR
//   make_sprites --preview DIR   writes scene.png, hit.png and sheet.png into DIR
//
// Nothing depends on the clock or on chance, so the files come out the same,
// byte for byte, on every run.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/headless/headless_host.h"
#include "pc/colors.h"
#include "pc/cp866.h"
#include "pc/ega_palette.h"
#include "pc/graph.h"
#include "sim/result_card.h"
#include "pc/machine.h"
#include "sim/sprite_art.h"

namespace {

using enum pc::Color;
using Block = std::vector<uint8_t>;
using divebomb::sprite_art::Art;
using divebomb::sprite_art::Bomb;
using divebomb::sprite_art::Bomber;
using divebomb::sprite_art::kClear;

// ---------------------------------------------------------------------------
// Whole pictures are drawn straight onto the screen with the device's own
// operations, at a working corner away from the edges.

constexpr int kOx = 100, kOy = 100;

void Fill(int x1, int y1, int x2, int y2, int colour) {
  pc::setfillstyle(pc::SOLID_FILL, colour);
  pc::bar(kOx + x1, kOy + y1, kOx + x2, kOy + y2);
}

void Disc(int x, int y, int rx, int ry, int fill, int rim) {
  pc::setfillstyle(pc::SOLID_FILL, fill);
  pc::setcolor(rim);
  pc::fillellipse(kOx + x, kOy + y, rx, ry);
}

void Poly(std::initializer_list<pc::PointType> pts, int fill, int rim) {
  std::vector<pc::PointType> p(pts);
  for (auto& q : p) {
    q.x = int16_t(q.x + kOx);
    q.y = int16_t(q.y + kOy);
  }
  pc::setfillstyle(pc::SOLID_FILL, fill);
  pc::setcolor(rim);
  pc::fillpoly(int(p.size()), p.data());
}

void Line(int x1, int y1, int x2, int y2, int colour) {
  pc::setcolor(colour);
  pc::line(kOx + x1, kOy + y1, kOx + x2, kOy + y2);
}

void Dot(int x, int y, int colour) { pc::putpixel(kOx + x, kOy + y, colour); }

Block Grab(int w, int h) {
  Block b(pc::imagesize(kOx, kOy, kOx + w - 1, kOy + h - 1));
  if (!pc::getimage(kOx, kOy, kOx + w - 1, kOy + h - 1, b)) b.clear();
  return b;
}

using SpritePair = divebomb::sprite_art::Blocks;

SpritePair Blocks(const Art& art) { return divebomb::sprite_art::BlocksOf(art); }

// A fair-weather cumulus, white on top and grey underneath, on the sky's cyan,
// with a clear line of sky all round.
Block Cloud() {
  constexpr int w = 72, h = 33, base = 30;
  Fill(0, 0, w - 1, h - 1, CYAN);
  struct Puff {
    int x, y, rx, ry;
  };
  const Puff puffs[] = {{13, 24, 10, 7}, {25, 16, 11, 10}, {41, 12, 13, 10},
                        {56, 19, 10, 9}, {36, 25, 22, 6},  {61, 26, 8, 5}};
  for (const Puff& p : puffs) Disc(p.x, p.y, p.rx, p.ry, LIGHTGRAY, LIGHTGRAY);
  for (const Puff& p : puffs) Disc(p.x - 1, p.y - 2, p.rx - 1, p.ry - 1, WHITE, WHITE);
  // The flat base in shade, as wide as the cloud just above it.
  Fill(0, base - 1, w - 1, h - 1, CYAN);
  int left = w, right = -1;
  for (int x = 0; x < w; ++x)
    if (pc::getpixel(kOx + x, kOy + base - 2) != CYAN) {
      left = std::min(left, x);
      right = std::max(right, x);
    }
  Fill(left, base - 1, right, base - 1, LIGHTGRAY);
  Fill(left + 2, base, right - 2, base, LIGHTGRAY);
  return Grab(w, h);
}

// An enemy tank on an earth bank. The tank is in the two greys, which a hit
// wipes out; the bank survives it.
Block Target() {
  constexpr int w = 41, h = 42;
  Fill(0, 0, w - 1, h - 1, CYAN);
  // The bank, with a few clods and tufts of grass.
  Disc(20, 44, 22, 7, BROWN, BROWN);
  const int clods[][2] = {{6, 40}, {12, 39}, {19, 41}, {27, 39}, {33, 40}, {24, 41}, {15, 41}};
  for (auto& c : clods) Dot(c[0], c[1], BLACK);
  const int tufts[][2] = {{2, 39}, {9, 38}, {31, 38}, {37, 39}};
  for (auto& t : tufts) {
    Dot(t[0], t[1], LIGHTGREEN);
    Dot(t[0] + 1, t[1] - 1, GREEN);
    Dot(t[0] + 2, t[1], LIGHTGREEN);
  }
  // Tracks with road wheels.
  Poly({{5, 30}, {35, 30}, {38, 33}, {35, 37}, {6, 37}, {3, 33}}, DARKGRAY, DARKGRAY);
  for (int x = 8; x <= 32; x += 6) Disc(x, 34, 2, 2, LIGHTGRAY, DARKGRAY);
  // Hull, turret with a hatch, the gun raised against the bomber, an aerial.
  Poly({{2, 30}, {6, 25}, {35, 25}, {38, 30}}, LIGHTGRAY, DARKGRAY);
  Line(7, 27, 34, 27, DARKGRAY);
  Poly({{12, 25}, {15, 19}, {27, 19}, {30, 25}}, LIGHTGRAY, DARKGRAY);
  Fill(19, 17, 23, 18, DARKGRAY);
  Line(14, 21, 3, 13, DARKGRAY);
  Line(14, 22, 3, 14, DARKGRAY);
  Line(14, 23, 4, 16, LIGHTGRAY);
  Fill(1, 12, 3, 14, DARKGRAY);
  Line(27, 19, 31, 4, DARKGRAY);
  return Grab(w, h);
}

// A result card, drawn by the lesson's own code (which draws it at run time
// for the other languages) in Russian.
Block Card(const divebomb::CardStyle& style, std::string_view word, std::string_view line) {
  divebomb::DrawResultCard(kOx, kOy, style, pc::Cp866(word), pc::Cp866(line));
  return Grab(divebomb::kCardWidth, divebomb::kCardHeight);
}

// ---------------------------------------------------------------------------

struct Artwork {
  SpritePair dive, bomb, climb, level;
  Block won, lost, cloud, target;
};

Artwork Draw() {
  Artwork a;
  // The run hands over from the level to the diving plane with the sprite's
  // corner moved 7 columns left, and from the dive to the climb in place: the
  // centres below keep the aircraft where it was at both changes. The dive's
  // belly passes over the sprite point where the bomb appears.
  a.level = Blocks(Bomber(divebomb::sprite_art::LevelPose()));
  a.dive = Blocks(Bomber(divebomb::sprite_art::DivePose(45)));
  a.climb = Blocks(Bomber(divebomb::sprite_art::ClimbPose(45)));
  a.bomb = Blocks(Bomb());
  a.won = Card(divebomb::kWonCard, "ПОПАЛ!", "Молодец!");
  a.lost = Card(divebomb::kLostCard, "МИМО!", "Ещё раз!");
  a.cloud = Cloud();
  a.target = Target();
  return a;
}

bool WriteBlock(const std::string& dir, const char* name, const Block& b) {
  const std::string path = dir + "/" + name;
  std::ofstream f(path, std::ios::binary);
  f.write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
  f.close();
  if (b.empty() || !f) {
    std::fprintf(stderr, "make_sprites: cannot write %s\n", path.c_str());
    return false;
  }
  return true;
}

bool WriteAll(const Artwork& a, const std::string& dir) {
  bool ok = WriteBlock(dir, "airplane.and", a.dive.mask);
  ok &= WriteBlock(dir, "airplane.xor", a.dive.image);
  ok &= WriteBlock(dir, "bomb.and", a.bomb.mask);
  ok &= WriteBlock(dir, "bomb.xor", a.bomb.image);
  ok &= WriteBlock(dir, "airplan2.and", a.climb.mask);
  ok &= WriteBlock(dir, "airplan2.xor", a.climb.image);
  ok &= WriteBlock(dir, "youwon.pxe", a.won);
  ok &= WriteBlock(dir, "youlost.pxe", a.lost);
  ok &= WriteBlock(dir, "airplan3.and", a.level.mask);
  ok &= WriteBlock(dir, "airplan3.xor", a.level.image);
  ok &= WriteBlock(dir, "cloud.pxe", a.cloud);
  ok &= WriteBlock(dir, "target.pxe", a.target);
  return ok;
}

// ---------------------------------------------------------------------------
// The preview: the run's scene as the pupil sees it, composed from the blocks.

void ShowSprite(const SpritePair& s, int left, int top) {
  pc::putimage(left, top, s.mask, pc::AND_PUT);
  pc::putimage(left, top, s.image, pc::XOR_PUT);
}

int Col(double x) { return 489 - int(std::lround(0.05 * x)); }
int Row(double y) { return 459 - int(std::lround(0.05 * y)); }

void Scene(const Artwork& a) {
  pc::setfillstyle(pc::SOLID_FILL, CYAN);
  pc::bar(0, 0, 639, 479);
  const int dx[6] = {3, 17, 9, 22, 0, 12}, dy[6] = {30, 180, 90, 210, 20, 120};
  for (int k = 0; k < 6; ++k) pc::putimage(10 + 100 * k + dx[k], 50 + dy[k], a.cloud, pc::COPY_PUT);
  pc::setfillstyle(pc::SOLID_FILL, BROWN);
  pc::bar(0, 469, 639, 479);
  pc::setfillstyle(pc::INTERLEAVE_FILL, LIGHTGREEN);
  pc::bar(0, 459, 639, 468);
  pc::putimage(474, 417, a.target, pc::COPY_PUT);
  // A run with s = 3295 m: the bomb's trail from the release point, its sprite
  // two thirds down, the planes at points of their flight.
  const double s = 3295, v = 176.7767;
  pc::setcolor(LIGHTGREEN);
  pc::moveto(Col(s), Row(5000));
  const int t_steps = 70;
  for (int i = 1; i <= t_steps; ++i) {
    const double t = 0.17 * i;
    pc::lineto(Col(s - v * t), Row(5000 - v * t - 4.905 * t * t));
  }
  const double t = 0.17 * t_steps;
  ShowSprite(a.level, Col(8500), Row(8000) - 11);
  ShowSprite(a.dive, Col(s + 1200) - 7, Row(6200) - 11);
  ShowSprite(a.climb, Col(-1500) - 7, Row(3400) - 11);
  ShowSprite(a.bomb, Col(s - v * t), Row(5000 - v * t - 4.905 * t * t));
}

bool Preview(const Artwork& a, pc::HeadlessHost& host, pc::Machine& m, const std::string& dir) {
  const char* const shots[] = {"scene", "hit", "sheet"};
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  for (const char* name : shots)
    std::filesystem::remove(std::filesystem::path(dir) / (std::string(name) + ".png"), ec);
  host.set_out_dir(dir);
  Scene(a);
  pc::putimage(550, 0, a.won, pc::COPY_PUT);
  pc::putimage(550, 50, a.lost, pc::COPY_PUT);
  host.TakeShot(m, "scene");
  // The moment of a hit: the target's greys turn to sky, the explosion flares.
  Scene(a);
  pc::putimage(550, 0, a.won, pc::COPY_PUT);
  for (int y = 417; y <= 458; ++y)
    for (int x = 474; x <= 514; ++x)
      if (pc::getpixel(x, y) == LIGHTGRAY || pc::getpixel(x, y) == DARKGRAY) pc::putpixel(x, y, CYAN);
  pc::SetPaletteReg(9, 3, 1, 0);
  pc::setfillstyle(pc::SOLID_FILL, 9);
  pc::setcolor(9);
  pc::fillellipse(492, 459, 10, 10);
  host.TakeShot(m, "hit");
  // Every sprite on sky, on cloud white and on the ground's colours.
  pc::SetPaletteReg(9, 0, 0, 3);
  pc::setfillstyle(pc::SOLID_FILL, CYAN);
  pc::bar(0, 0, 639, 479);
  pc::setfillstyle(pc::SOLID_FILL, WHITE);
  pc::bar(0, 60, 639, 110);
  pc::setfillstyle(pc::INTERLEAVE_FILL, LIGHTGREEN);
  pc::bar(0, 120, 639, 170);
  const SpritePair* sprites[] = {&a.level, &a.dive, &a.climb, &a.bomb};
  for (int i = 0; i < 4; ++i)
    for (int band = 0; band < 3; ++band) ShowSprite(*sprites[i], 10 + 50 * i, 10 + 60 * band);
  pc::putimage(250, 10, a.cloud, pc::COPY_PUT);
  pc::putimage(340, 10, a.target, pc::COPY_PUT);
  pc::putimage(400, 10, a.won, pc::COPY_PUT);
  pc::putimage(500, 10, a.lost, pc::COPY_PUT);
  host.TakeShot(m, "sheet");
  for (const char* name : shots)
    if (!std::filesystem::exists(std::filesystem::path(dir) / (std::string(name) + ".png"))) return false;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const bool preview = argc == 3 && std::string_view(argv[1]) == "--preview";
  if (!preview && argc != 2) {
    std::fprintf(stderr, "usage: make_sprites OUTDIR | make_sprites --preview DIR\n");
    return 2;
  }
  pc::HeadlessHost host;
  pc::Machine m(host);
  pc::BindMachine(&m);
  int driver = pc::VGA, mode = pc::VGAHI;
  pc::initgraph(driver, mode, "");
  if (pc::graphresult() != pc::grOk) {
    std::fprintf(stderr, "make_sprites: no graphics device\n");
    return 1;
  }
  const Artwork art = Draw();
  if (preview) return Preview(art, host, m, argv[2]) ? 0 : 1;
  return WriteAll(art, argv[1]) ? 0 : 1;
}
