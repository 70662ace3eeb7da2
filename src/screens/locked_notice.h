// The notice of a test: the demonstration and the explanation, which show the
// exact answer, open only after the pupil's first hit.
#pragma once

namespace divebomb {

enum class Locked { Demonstration, Explanation };
inline constexpr Locked kLockedDemonstration = Locked::Demonstration;
inline constexpr Locked kLockedExplanation = Locked::Explanation;

// A window over the menu that says so, closed with Space.
void ShowLockedNotice(Locked what);

}  // namespace divebomb
