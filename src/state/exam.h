// The test mode: with --exam the lesson hides the exact answer (the menu's
// hint, the demonstration, the explanation) until the pupil's first hit.
#pragma once

namespace divebomb {

extern bool ExamMode;      // the lesson runs as a test
extern bool FirstHitMade;  // a flight of the pupil's own answer has hit

// Whether the exact answer may be shown: always outside a test.
inline bool AnswerShown() { return !ExamMode || FirstHitMade; }

}  // namespace divebomb
