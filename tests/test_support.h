// Shared test helpers: a machine on the headless host, bound for direct calls,
// and whole runs of the program with a key script.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "hosts/headless/headless_host.h"
#include "hosts/headless/headless_main.h"
#include "pc/machine.h"

namespace testing_support {

// A machine on a headless host with the given key script, bound as the
// current machine. Text mode, blank screen.
struct TestPc {
  explicit TestPc(const std::string& keys = "");
  pc::HeadlessHost host;
  pc::Machine m;
  // The data folder with the built artwork (beside the executables).
  static std::string DataDir();
};

struct ProgramRun {
  std::unique_ptr<pc::HeadlessHost> host;
  std::unique_ptr<pc::Machine> m;
  int code = -1;
  const pc::Shot& shot(const std::string& name) const;
};

// An image block in the device's layout: width - 1, height - 1 as
// little-endian words, rows from the top, two pixels a byte, high nibble left.
std::vector<uint8_t> Block(int w, int h, const std::function<int(int, int)>& color);

// Runs the whole program headless with the key script and parameters; the
// data folder defaults to the built artwork.
ProgramRun RunProgramWith(const std::string& keys, std::vector<std::string> args = {},
                          const std::string& data_dir = "");

// divebomb-headless's runner with the command line args (without the
// program's name), running program: 2 when the line is malformed, as the
// executable ends.
int HeadlessRun(const std::vector<std::string>& args, const pc::ProgramEntry& program,
                const std::vector<std::string>& data_files = {});

// While it lives, regular files cannot grow beyond the given size (writes
// past it fail with EFBIG, SIGXFSZ ignored): a full disk without a mount.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(uint64_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  uint64_t old_soft_ = 0;
  void (*old_handler_)(int) = nullptr;
};

// The whole of a text file; "" when it cannot be read.
std::string ReadText(const std::string& path);

}  // namespace testing_support
