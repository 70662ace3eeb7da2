// The headless runner's command line as one struct: the out folder, the data
// folder, the key script, the events logged and the test options.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "hosts/headless/event_log.h"

namespace pc {

enum class DisplayTest { kOpens, kFails };  // --no-display: the graphics initialisation fails

struct HeadlessOptions {
  std::string out_dir;
  std::optional<std::string> data_dir;   // --data DIR; "" is the current folder
  std::optional<std::string> keys;       // --keys "TOKENS"
  std::optional<std::string> keys_file;  // --keys-file FILE ("-": standard input)
  std::string describe_file;             // --describe FILE: the screen in words
  uint32_t event_kinds = kAllEventKinds;
  DisplayTest display = DisplayTest::kOpens;
  uint64_t fail_alloc = 0;  // --fail-alloc N; 0 for never
  std::string telemetry;    // --telemetry FILE: the last flight's data as CSV
  bool help = false;
  std::vector<std::string> program_args;  // after "--"
  std::string error;  // non-empty when the command line is malformed
};

// argv as main has it; the problem's options are taken out already.
HeadlessOptions ParseHeadlessOptions(int argc, char** argv);

extern const char kHeadlessUsage[];
// The key script's tokens and --telemetry, for --help.
extern const char kHeadlessTokensHelp[];

}  // namespace pc
