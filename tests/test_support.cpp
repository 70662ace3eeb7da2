// Shared test helpers.
#include "test_support.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/runner.h"
#include "shell/program.h"

namespace testing_support {

namespace {
std::vector<pc::Token> Parse(const std::string& keys) {
  std::string error;
  auto tokens = pc::ParseKeys(keys, &error);
  if (!tokens) throw std::runtime_error("bad key script: " + error);
  return *tokens;
}
}  // namespace

TestPc::TestPc(const std::string& keys) : host(Parse(keys)), m(host) {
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

ProgramRun RunProgramWith(const std::string& keys, std::vector<std::string> args,
                          const std::string& data_dir) {
  ProgramRun r;
  r.host = std::make_unique<pc::HeadlessHost>(Parse(keys));
  r.m = std::make_unique<pc::Machine>(*r.host);
  r.m->data_dir = data_dir.empty() ? TestPc::DataDir() : data_dir;
  r.code = pc::RunProgram(*r.m, [&] { return divebomb::ProgramMain(args); });
  return r;
}

}  // namespace testing_support
