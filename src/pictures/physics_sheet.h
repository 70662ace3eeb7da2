// The explanation sheet: the dive and the bomb's path to scale, and the solution
// on paper from the equations of motion to s, for any problem's numbers.
#pragma once

#include <string>

#include "state/problem.h"

namespace divebomb {

// The sheet's colours: a white sheet with black writing. Colour 3 is the one
// that the explanation screen turns blue or makes flicker with its prompt, so
// it marks the answer only.
enum SheetInk : int {
  kPaper = 0, kInk = 1, kGrey = 2, kAnswer = 3, kVelocity = 4, kParts = 5, kGround = 6,
  kLight = 7, kPath = 8, kPlane = 9, kHighlight = 10, kGlass = 11, kTarget = 12,
};

// The sheet's printed results, as they stand on it (decimal commas).
struct SheetNumbers {
  std::string v2cos2;      // v^2 cos^2(alpha), m^2/s^2
  std::string tan;         // tan(alpha)
  std::string tan2;        // tan^2(alpha)
  std::string two_gh;      // 2gh
  std::string ratio;       // 2gh / (v^2 cos^2(alpha))
  std::string factor;      // v^2 cos^2(alpha) / g
  std::string root;        // sqrt(tan^2 + ratio)
  std::string bracket;     // root - tan
  std::string fall_time;   // s / (v cos(alpha)), seconds
  std::string answer;      // s, whole metres
  std::string given1, given2;  // the two lines of the data
  std::string numbers1, numbers2;  // the two lines of numbers under the formula
};
SheetNumbers SheetNumbersOf(const Problem& p);

// Sets the sheet's palette and draws the whole sheet on the graphics screen,
// rows 445 to 460 left free for the screen's prompt.
void DrawPhysicsSheet(const Problem& p);

// Draws the diagram of the left half (in physics_diagram.cpp).
void DrawPhysicsDiagram(const Problem& p);

}  // namespace divebomb
