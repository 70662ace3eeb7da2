// The demonstration: computes the exact distance s of the problem being posed and
// plays the bombing run with it.
#pragma once

namespace divebomb {

void Demonstrate();

}  // namespace divebomb
