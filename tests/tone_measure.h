// Measuring a rendered tone: its frequency from the rising zero crossings,
// shared by the tone generator's tests and the check of the real speaker.
#pragma once

#include <cstddef>
#include <vector>

namespace tone_measure {

// Rising zero crossings, interpolated between samples, over [from, to).
inline double Frequency(const std::vector<float>& v, int rate, size_t from, size_t to) {
  double first = -1, last = -1;
  int cycles = -1;
  for (size_t i = from + 1; i < to; ++i)
    if (v[i - 1] < 0 && v[i] >= 0) {
      const double t = double(i - 1) + v[i - 1] / (v[i - 1] - v[i]);
      if (first < 0) first = t;
      last = t;
      ++cycles;
    }
  return cycles > 0 ? cycles * rate / (last - first) : 0.0;
}

}  // namespace tone_measure
