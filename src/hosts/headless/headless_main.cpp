// The headless runner's command line: options, the key script, the out folder;
// then the program on a headless host.
#include "hosts/headless/headless_main.h"

#include <cerrno>
#include <cstdio>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>

#include "hosts/common/data_folder.h"
#include "hosts/common/runner.h"
#include "hosts/headless/headless_host.h"
#include "hosts/headless/key_script.h"
#include "hosts/headless/out_file.h"
#include "pc/code_page.h"
#include "pc/cp866.h"

namespace pc {

namespace {

bool MakeDirs(const std::string& dir) {
  std::string part;
  std::stringstream ss(dir);
  std::string seg;
  if (!dir.empty() && dir[0] == '/') part = "/";
  while (std::getline(ss, seg, '/')) {
    if (seg.empty()) continue;
    part += seg;
    if (mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) return false;
    part += '/';
  }
  return true;
}

int Usage(const char* msg) {
  std::fprintf(stderr,
               "divebomb-headless: %s\n"
               "usage: divebomb-headless [--out DIR] [--data DIR] [--keys \"TOKENS\" | --keys-file FILE] "
               "[--events KINDS] [--no-display] [--fail-alloc N] [-- PROGRAM-ARGS...]\n",
               msg);
  return 2;
}

int Help(const char* program_options) {
  std::fputs(
      "divebomb-headless: runs the program with scripted keys on a virtual clock\n"
      "usage: divebomb-headless [--out DIR] [--data DIR] [--keys \"TOKENS\" | --keys-file FILE] "
      "[--events KINDS] [--no-display] [--fail-alloc N] [-- PROGRAM-ARGS...]\n",
      stdout);
  std::fputs(program_options, stdout);
  std::fputs(kDataSearchHelp, stdout);
  return 0;
}

}  // namespace

// A key script file may hold millions of tokens, but no more than this.
constexpr size_t kMaxKeysFileBytes = size_t(64) << 20;

int HeadlessMain(int argc, char** argv, const ProgramEntry& program,
                 const std::vector<std::string>& data_files, const char* program_options) {
  std::string out_dir, keys, keys_file;
  std::optional<std::string> data_option;
  bool have_keys = false, have_keys_file = false;
  uint32_t event_kinds = kAllEventKinds;
  bool no_display = false;
  uint64_t fail_alloc = 0;
  std::vector<std::string> program_args;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](std::string* dst) {
      if (i + 1 >= argc) return false;
      *dst = argv[++i];
      return true;
    };
    if (a == "--") {
      for (++i; i < argc; ++i) program_args.emplace_back(argv[i]);
    } else if (a == "--out") {
      if (!value(&out_dir)) return Usage("--out needs a folder");
    } else if (a == "--data") {
      std::string dir;
      if (!value(&dir)) return Usage("--data needs a folder");
      data_option = dir;
    } else if (a == "--keys") {
      if (!value(&keys)) return Usage("--keys needs a script");
      have_keys = true;
    } else if (a == "--keys-file") {
      if (!value(&keys_file)) return Usage("--keys-file needs a file (or - for standard input)");
      have_keys_file = true;
    } else if (a == "--events") {
      std::string list, error;
      if (!value(&list)) return Usage("--events needs a comma list of kinds");
      if (!ParseEventKinds(list, &event_kinds, &error)) return Usage(error.c_str());
    } else if (a == "--no-display") {
      no_display = true;
    } else if (a == "--fail-alloc") {
      std::string n;
      if (!value(&n) || !ParseUint(n, 1000000, &fail_alloc))
        return Usage("--fail-alloc needs a count");
    } else if (a == "--help") {
      return Help(program_options ? program_options : "");
    } else {
      return Usage(("unknown option '" + a + "' (program arguments go after --)").c_str());
    }
  }
  std::string error;
  if (have_keys && have_keys_file) return Usage("give --keys or --keys-file, not both");
  if (have_keys_file && !ReadInFile(keys_file, kMaxKeysFileBytes, &keys, &error))
    return Usage(error.c_str());
  auto tokens = ParseKeys(keys, &error);
  if (!tokens) return Usage(error.c_str());
  std::string().swap(keys);
  if (!out_dir.empty() && !MakeDirs(out_dir)) return Usage("cannot create the --out folder");

  HeadlessHost host(std::move(*tokens));
  host.set_keep(false);
  host.set_event_kinds(event_kinds);
  host.set_out_dir(out_dir);
  if (!out_dir.empty() && !host.StreamEvents())
    return Usage(("cannot write " + out_dir + "/events.jsonl").c_str());
  host.set_no_display(no_display);
  host.set_fail_alloc(int(fail_alloc));
  Machine m(host);
  m.data_dir = ChooseDataFolder({data_option, ExecutableDir(argc > 0 ? argv[0] : nullptr), data_files});
  const int code = RunProgram(m, [&] { return program(program_args); });
  const std::string echoed = ToUtf8(host.echoed(), ActiveCodePage());
  std::fwrite(echoed.data(), 1, echoed.size(), stdout);
  return code;
}

}  // namespace pc
