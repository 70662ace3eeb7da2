// libFuzzer target for the whole program: fuzzed bytes as a key script on the
// headless host, with or without `b`, now and then with an allocation failing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "hosts/headless/headless_host.h"
#include "pc/machine.h"
#include "hosts/common/runner.h"
#include "shell/program.h"

namespace {

// The keys a user of the program presses, and the script's own tokens.
constexpr const char* kTokens[] = {
    "Enter", "Esc",  "Space", "Up",  "Down",  "Left",  "Right",  "Backspace", "Home",
    "End",   "Del",  "Ins",   "Tab", "F1",    "F10",   "PgUp",   "PgDn",      "close",
    "type:0", "type:1", "type:2", "type:3", "type:4", "type:5", "type:6", "type:7",
    "type:8", "type:9", "type:-", "type:.", "type:e", "type:ы", "wait:1", "wait:20",
    "wait:500", "wait:7000"};
constexpr size_t kTokenCount = sizeof(kTokens) / sizeof(kTokens[0]);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const bool blink = data[0] & 1;
  // One input in eight makes one of the first allocations fail.
  const int fail_alloc = (data[0] >> 1) % 8 == 7 ? 1 + (data[1] % 16) : 0;
  // Most inputs leave the title at once: its pinwheels turn every millisecond
  // until Space, which makes a run that stays there slow to fuzz.
  std::string script = data[0] & 2 ? "" : "Space ";
  for (size_t i = 2; i < size; ++i) {
    const uint8_t b = data[i];
    if (b >= 256 - 16 && i + 1 < size)  // a raw character code
      script += "char:" + std::to_string(data[++i]);
    else if (b == 256 - 17)  // now and then a shot: rendering a screen is slow
      script += "shot:s";
    else
      script += kTokens[b % kTokenCount];
    script += ' ';
  }
  std::string error;
  auto tokens = pc::ParseKeys(script, &error);
  if (!tokens) std::abort();  // every token above is valid
  pc::HeadlessHost host(std::move(*tokens));
  host.set_fail_alloc(fail_alloc);
  host.set_idle_close_ms(100);  // polling screens end soon once the keys run out
  pc::Machine m(host);
  m.data_dir = DIVEBOMB_DATA_DIR;
  std::vector<std::string> args;
  if (blink) args.emplace_back("b");
  const int code = pc::RunProgram(m, [&] { return divebomb::ProgramMain(args); });
  if (code != 0 && code != 203) std::abort();
  if (code == 203 && fail_alloc == 0) std::abort();
  return 0;
}
