// Long series of independent pieces of work (the answer key's variants) spread
// over child processes, each with a machine of its own; results in order.
#pragma once

#include <functional>
#include <string>

namespace pc {

// Runs work(n) for n from `from` to `to` in up to `jobs` child processes at a
// time and hands each result to done(n, result) in the order of n, as soon as
// it and all before it are there. A child that fails gives done an empty
// result and makes the call return false.
bool RunInChildren(int from, int to, int jobs, const std::function<std::string(int)>& work,
                   const std::function<void(int, const std::string&)>& done);

}  // namespace pc
