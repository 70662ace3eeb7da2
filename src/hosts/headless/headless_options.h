// The headless runner's options as one struct, read from a command line
// checked against the option table: the out folder, the data folder, the key
// script, the events logged and the test options.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "hosts/headless/event_log.h"
#include "shell/command_line.h"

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
  int fail_alloc = 0;      // --fail-alloc N; 0 for never
  std::string telemetry;   // --telemetry FILE: the last flight's data as CSV
  std::vector<std::string> program_args;  // after "--"
  std::string error;  // non-empty when the options do not go together
};

// The runner's options of a command line read without error (cl.tool:
// kHeadless); the event kinds are checked here.
HeadlessOptions HeadlessOptionsOf(const divebomb::CommandLine& cl);

// The lines of --help after the options: the key script's tokens.
extern const char kHeadlessTokensHelp[];

}  // namespace pc
