// The truth of a posted answer: its numbers checked against the pupil's
// variant, then the answer flown through the real run in this process.
#pragma once

#include <mutex>
#include <string>

namespace divebomb {

// What a pupil's page says it flew.
struct AttemptPost {
  int variant = 0;
  int height = 0, speed = 0, angle = 0;
  int s = 0;
};

struct Verdict {
  std::string error;  // non-empty: the post is refused, and this says why
  bool hit = false;
  double off = 0;     // the target's x less the landing point's, metres; positive: short
};

class FlightJudge {
 public:
  explicit FlightJudge(std::string data_dir) : data_dir_(std::move(data_dir)) {}

  // Why a post is refused: its variant is not the pupil's, its h, v and alpha
  // are not that variant's, or the entry field would not admit its s; "" when
  // none of these.
  static std::string Refusal(const AttemptPost& post, int pupil_variant);
  // Refuses as Refusal does; else flies s on a fresh machine (one flight at a
  // time: the lesson's state is global).
  Verdict Judge(const AttemptPost& post, int pupil_variant);

 private:
  std::string data_dir_;
  std::mutex mutex_;
};

}  // namespace divebomb
