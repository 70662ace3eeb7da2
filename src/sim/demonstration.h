// The demonstration: computes the exact distance s from the fixed data and
// plays the bombing run with it.
#pragma once

namespace divebomb {

void Demonstrate();

}  // namespace divebomb
