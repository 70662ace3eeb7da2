// Shared test helpers.
#include "test_support.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include <stdexcept>

#include "hosts/common/runner.h"
#include "shell/program.h"

namespace testing_support {

namespace {
// A malformed key script throws, so a typing mistake in a test cannot pass for a run without keys.
std::vector<pc::Token> Parse(const std::string& keys) {
  std::string error;
  auto tokens = pc::ParseKeys(keys, &error);
  if (!tokens) throw std::runtime_error("bad key script: " + error);
  return *tokens;
}
}  // namespace

TestPc::TestPc(const std::string& keys) : host(Parse(keys)), m(host) {
  // Calls such as pc::initgraph and pc::readkey take no machine argument, so this one has to be
  // bound before a test makes them.
  pc::BindMachine(&m);
  m.data_dir = DataDir();
}

std::string TestPc::DataDir() {
#ifdef DIVEBOMB_DATA_DIR
  return DIVEBOMB_DATA_DIR;
#else
  return ".";
#endif
}

const pc::Shot& ProgramRun::shot(const std::string& name) const {
  const pc::Shot* s = host->shot(name);
  if (!s) throw std::runtime_error("no shot named " + name);
  return *s;
}

std::vector<uint8_t> Block(int w, int h, const std::function<int(int, int)>& color) {
  // Two pixels share a byte and an odd width rounds up: 41 pixels take 21 bytes a row.
  const int row_bytes = (w + 1) / 2;
  std::vector<uint8_t> b(4 + size_t(row_bytes) * size_t(h), 0);
  // The header holds width and height less one, low byte first, so w and h must be at least 1; 41
  // x 42 gives 40, 0, 41, 0.
  b[0] = uint8_t((w - 1) & 0xFF);
  b[1] = uint8_t((w - 1) >> 8);
  b[2] = uint8_t((h - 1) & 0xFF);
  b[3] = uint8_t((h - 1) >> 8);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int c = color(x, y) & 15;
      // The even column takes the high half, so colours 14 and 4 make 0xE4; the OR relies on the
      // zero fill.
      b[4 + size_t(y) * row_bytes + size_t(x / 2)] |= uint8_t(x % 2 ? c : c << 4);
    }
  return b;
}

int HeadlessRun(const std::vector<std::string>& args, const pc::ProgramEntry& program,
                const std::vector<std::string>& data_files) {
  const divebomb::CommandLine cl = divebomb::ParseCommandLine(divebomb::kHeadless, args);
  if (!cl.error.empty()) return 2;
  return pc::HeadlessMain("divebomb-headless", cl, program, data_files);
}

ProgramRun RunProgramWith(const std::string& keys, std::vector<std::string> args,
                          const std::string& data_dir) {
  ProgramRun r;
  // Host and machine live on the heap, so their addresses hold when the result is handed to the
  // caller.
  r.host = std::make_unique<pc::HeadlessHost>(Parse(keys));
  r.m = std::make_unique<pc::Machine>(*r.host);
  r.m->data_dir = data_dir.empty() ? TestPc::DataDir() : data_dir;
  r.code = pc::RunProgram(*r.m, [&] { return divebomb::ProgramMain(args); });
  return r;
}

// A file that cannot be opened gives an empty string, not an error.
std::string ReadText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace testing_support
