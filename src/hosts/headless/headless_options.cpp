// The headless runner's options of a command line read against the option
// table, and the key script's tokens for --help.
#include "hosts/headless/headless_options.h"

namespace pc {

// Each line carries its own line end, since HeadlessHelp prints the text with fputs, which adds
// none. The extern declaration in the header gives this const array external linkage.
const char kHeadlessTokensHelp[] =
    "Tokens: KEY, alt+X, type:TEXT, char:N, wait:MS, shot:NAME (the screen), shown:NAME (what the\n"
    "window shows), close, and the window's lab keys:\n"
    "  host:lab      the flight lab's overlay on or off (in the .png only)\n"
    "  host:slower   the lesson's time slower (1, 1/2, 1/4, 1/8)\n"
    "  host:faster   the lesson's time faster (up to 2)\n"
    "  host:pause    freeze the lesson or go on; the tokens after it run while frozen\n"
    "  host:step     fly one frame of a frozen flight\n";

HeadlessOptions HeadlessOptionsOf(const divebomb::CommandLine& cl) {
  using divebomb::Opt;
  HeadlessOptions o;
  o.out_dir = cl.Text(Opt::kOut);
  // Maybe keeps an option that was not given apart from an empty one, which matters here because
  // an empty folder name means the current folder.
  o.data_dir = cl.Maybe(Opt::kData);
  o.keys = cl.Maybe(Opt::kKeys);
  o.keys_file = cl.Maybe(Opt::kKeysFile);
  o.describe_file = cl.Text(Opt::kDescribe);
  o.telemetry = cl.Text(Opt::kTelemetry);
  o.fail_alloc = cl.Number(Opt::kFailAlloc);
  if (cl.Has(Opt::kNoDisplay)) o.display = DisplayTest::kFails;
  o.program_args = cl.operands;
  // Without --events the default of all kinds stands. A bad list leaves its message in o.error,
  // which the caller must test before using the rest.
  if (cl.Has(Opt::kEvents) && !ParseEventKinds(cl.Text(Opt::kEvents), &o.event_kinds, &o.error)) return o;
  return o;
}

}  // namespace pc
