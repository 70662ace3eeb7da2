// World to screen: the target's ground point lies at column 489, row 459, and
// a pixel stands for 20 m.
#include "sim/scene.h"

#include "sim/scene_layout.h"

namespace divebomb {

namespace {

// The difference is formed in 32 bits and its low 16 bits are kept; unsigned
// arithmetic makes the wrap well defined for any input.
int16_t Low16(int32_t origin, int32_t offset) {
  return int16_t(uint16_t(uint32_t(origin) - uint32_t(offset)));
}
}  // namespace

int16_t WorldToScreenX(Real x) {
  return Low16(layout::kOriginColumn, RoundReal(layout::kPixelsPerMetre * x));
}

int16_t WorldToScreenY(Real y) {
  return Low16(layout::kGroundRow, RoundReal(layout::kPixelsPerMetre * y));
}

}  // namespace divebomb
