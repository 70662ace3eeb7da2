// The title's three pinwheels: four-pointed stars of two shades, rotated from a
// fixed template in steps of ten degrees and turned frame by frame until Space.
#pragma once

#include <array>
#include <cstdint>

#include "pc/graph.h"

namespace divebomb {

using PinwheelTriangle = std::array<pc::PointType, 3>;
using PinwheelShape = std::array<PinwheelTriangle, 8>;

// The star at angle 0 in template steps (x right, y down), every triangle
// starting at the centre; odd triangles take the base colour, even ones the
// light shade.
extern const PinwheelShape PinwheelTemplate;

struct Pinwheel {
  PinwheelShape Points{};  // after a drawing: the 24 screen points last drawn
  int16_t CenterX = 0;
  int16_t CenterY = 0;
  uint16_t Color = 0;      // base colour 1 to 7; the light shade is Color + 8
  int16_t Angle = 0;       // degrees, positive counter-clockwise on the screen
  int16_t Step = 0;        // degrees added after each frame
  uint16_t Scale = 0;      // pixels per template step
};

// Pinwheels 1 to 3 live in elements 0 to 2.
extern std::array<Pinwheel, 3> Pinwheels;

// Centres, colours, angles, steps and scales to their starting values.
void ResetPinwheels();
// Draw true: pinwheel Index (1 to 3) at its angle, recomputed from the
// template into Points. Draw false: its square, which covers every angle,
// filled black.
void DrawPinwheel(uint8_t Index, bool Draw);
// Angle += Step; an angle that reaches ±360 starts again at 0.
void AdvancePinwheel(Pinwheel& p);
// Frames of draw, 50 ms pause, erase and advance until Space is read; keys are
// looked at only between frames, so the pinwheels are left erased.
void SpinPinwheels();

}  // namespace divebomb
