// Standard output's end for commands that print results: flushed and closed,
// so that a full disk or a closed pipe is an error and not a silent loss.
#pragma once

namespace divebomb {

// Flushes standard output; on a fault prints "PROGRAM: cannot write standard
// output: REASON" on standard error and returns false.
bool FlushStdout(const char* program);

// Flushes and closes standard output; on a fault prints "PROGRAM: cannot
// write standard output: REASON" on standard error and returns false.
bool CloseStdout(const char* program);

}  // namespace divebomb
