// Token buckets by key (a client's address, a pupil): a burst, then so many
// requests a second; old buckets are forgotten so the table stays small.
#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

namespace divebomb {

class RateLimit {
 public:
  using Clock = std::chrono::steady_clock;
  RateLimit(double burst, double per_second) : burst_(burst), rate_(per_second) {}

  // Takes one token from key's bucket at time now; false when it is empty.
  bool Take(const std::string& key, Clock::time_point now = Clock::now());

 private:
  struct Bucket {
    double tokens;
    Clock::time_point at;
  };
  static constexpr size_t kMaxKeys = 20000;
  double burst_, rate_;
  std::mutex mutex_;
  std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace divebomb
