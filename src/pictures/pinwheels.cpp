// Pinwheel geometry, drawing and the animation loop of the title screen.
#include "pictures/pinwheels.h"

#include "pictures/trig_tables.h"
#include "pc/colors.h"
#include "pc/console.h"
#include "pc/space_wait.h"
#include "state/real.h"

namespace divebomb {

const PinwheelShape PinwheelTemplate = {{
    {{{0, 0}, {-1, -1}, {0, -4}}},
    {{{0, 0}, {0, -4}, {1, -1}}},
    {{{0, 0}, {1, -1}, {4, 0}}},
    {{{0, 0}, {4, 0}, {1, 1}}},
    {{{0, 0}, {1, 1}, {0, 4}}},
    {{{0, 0}, {0, 4}, {-1, 1}}},
    {{{0, 0}, {-1, 1}, {-4, 0}}},
    {{{0, 0}, {-4, 0}, {-1, -1}}},
}};

std::array<Pinwheel, 3> Pinwheels;

void ResetPinwheels() {
  struct Start {
    int16_t x, y;
    uint16_t color;
    int16_t step;
    uint16_t scale;
  };
  static constexpr Start kStarts[3] = {
      {100, 230, pc::BLUE, 10, 15},
      {300, 230, pc::RED, 15, 17},
      {500, 230, pc::GREEN, -10, 15},
  };
  for (int i = 0; i < 3; ++i) {
    Pinwheel& p = Pinwheels[i];
    p.CenterX = kStarts[i].x;
    p.CenterY = kStarts[i].y;
    p.Color = kStarts[i].color;
    p.Angle = 0;
    p.Step = kStarts[i].step;
    p.Scale = kStarts[i].scale;
  }
}

void DrawPinwheel(uint8_t Index, bool Draw) {
  Pinwheel& p = Pinwheels[Index - 1];
  if (!Draw) {
    const int r = 4 * p.Scale;
    pc::setcolor(pc::BLACK);
    pc::setfillstyle(pc::SOLID_FILL, pc::BLACK);
    pc::bar(p.CenterX - r, p.CenterY - r, p.CenterX + r, p.CenterY + r);
    return;
  }
  // Kept on purpose: only the tens of the angle count (the tables step by ten
  // degrees), so pinwheel 2, turning by 15, is drawn at the tens of its angle.
  const int16_t a = int16_t(p.Angle / 10);
  const Real s = SinDeg(a);
  const Real c = CosDeg(a);
  p.Points = PinwheelTemplate;
  for (PinwheelTriangle& tri : p.Points) {
    for (pc::PointType& pt : tri) {
      // Y up for the rotation, back to y down for the screen.
      const int16_t X = int16_t(pt.x * p.Scale);
      const int16_t Y = int16_t(-pt.y * p.Scale);
      const int16_t rx = int16_t(RoundReal(X * c - Y * s));
      const int16_t ry = int16_t(-RoundReal(X * s + Y * c));
      pt.x = int16_t(p.CenterX + rx);
      pt.y = int16_t(p.CenterY + ry);
    }
  }
  for (size_t t = 0; t < p.Points.size(); ++t) {
    // Triangles 1, 3, 5 and 7 (elements 0, 2, 4, 6) take the base colour.
    const int color = t % 2 == 0 ? p.Color : p.Color + 8;
    pc::setcolor(color);
    pc::setfillstyle(pc::SOLID_FILL, color);
    pc::fillpoly(3, p.Points[t].data());
  }
}

void AdvancePinwheel(Pinwheel& p) {
  p.Angle = int16_t(p.Angle + p.Step);
  if (p.Angle >= 360) p.Angle = 0;
  if (p.Angle <= -360) p.Angle = 0;
}

void SpinPinwheels() {
  ResetPinwheels();
  // Kept on purpose: the title screen reads an extended key's two codes on two
  // passes, with no frame between them, and compares each like a character: a
  // scan code of 32 (Alt+D) ends it too.
  pc::WaitForSpace(pc::ExtendedKey::kEachCodeCompared, [] {
    for (uint8_t i = 1; i <= 3; ++i) DrawPinwheel(i, true);
    pc::delay(50);
    for (uint8_t i = 1; i <= 3; ++i) DrawPinwheel(i, false);
    for (Pinwheel& p : Pinwheels) AdvancePinwheel(p);
  });
}

}  // namespace divebomb
