// The headless runner's command line: options, the key script, the out folder;
// then the program on a headless host.
#include "hosts/headless/headless_main.h"

#include <cstring>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>

#include "hosts/common/data_folder.h"
#include "hosts/common/runner.h"
#include "hosts/headless/headless_host.h"
#include "hosts/headless/key_script.h"
#include "hosts/headless/headless_options.h"
#include "hosts/headless/in_file.h"
#include "pc/code_page.h"

namespace pc {

namespace {

// Makes the folder with its parents where missing; empty when it is a folder
// now, else why not.
std::string MakeDirs(const std::string& dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(dir, ec);
  std::error_code is_ec;
  if (fs::is_directory(dir, is_ec)) return "";
  if (fs::exists(dir, is_ec)) return "another file is in the way";
  return ec ? ec.message() : "it is not there after making it";
}

// A key script file may hold millions of tokens, but no more than this.
constexpr size_t kMaxKeysFileBytes = size_t(64) << 20;

int Usage(const std::string& msg) {
  std::fprintf(stderr, "divebomb-headless: %s\n%s", msg.c_str(), kHeadlessUsage);
  return 2;
}

int Help(const char* program_options) {
  std::fputs("divebomb-headless: runs the program with scripted keys on a virtual clock\n", stdout);
  std::fputs(kHeadlessUsage, stdout);
  std::fputs(kHeadlessTokensHelp, stdout);
  std::fputs(program_options, stdout);
  std::fputs(kDataSearchHelp, stdout);
  return 0;
}

// The key script from --keys or --keys-file; nullopt after a message.
std::optional<KeyScript> ScriptOf(const HeadlessOptions& o) {
  std::string text, error;
  if (o.keys) text = *o.keys;
  if (o.keys_file && !ReadInFile(*o.keys_file, kMaxKeysFileBytes, &text, &error)) {
    Usage(error);
    return std::nullopt;
  }
  auto script = KeyScript::FromText(std::move(text), &error);
  if (!script) Usage(error);
  return script;
}

}  // namespace

int HeadlessMain(int argc, char** argv, const ProgramEntry& program,
                 const std::vector<std::string>& data_files, const char* program_options) {
  return HeadlessMain(
      argc, argv, [&](const std::vector<std::string>& args, LabSink&) { return program(args); },
      data_files, program_options);
}

int HeadlessMain(int argc, char** argv, const LabProgramEntry& program,
                 const std::vector<std::string>& data_files, const char* program_options) {
  const HeadlessOptions o = ParseHeadlessOptions(argc, argv);
  if (!o.error.empty()) return Usage(o.error);
  if (o.help) return Help(program_options ? program_options : "");
  std::optional<KeyScript> script = ScriptOf(o);
  if (!script) return 2;
  if (!o.out_dir.empty())
    if (const std::string why = MakeDirs(o.out_dir); !why.empty())
      return Usage("cannot create the --out folder " + o.out_dir + ": " + why);

  HeadlessHost host(std::move(*script));
  host.set_keep(false);
  host.set_event_kinds(o.event_kinds);
  host.set_out_dir(o.out_dir);
  std::string error;
  if (!o.out_dir.empty() && !host.StreamEvents(&error)) return Usage(error);
  DescribeLog describe;
  if (!o.describe_file.empty()) {
    if (!describe.Open(o.describe_file)) return Usage(describe.error().message);
    host.set_describe_log(&describe);
  }
  host.set_no_display(o.display == DisplayTest::kFails);
  host.set_fail_alloc(int(o.fail_alloc));
  host.set_telemetry(o.telemetry);
  Machine m(host);
  m.data_dir = ChooseDataFolder({o.data_dir, ExecutableDir(argc > 0 ? argv[0] : nullptr), data_files});
  const int code = RunProgram(m, [&] { return program(o.program_args, host.lab()); });
  const bool described = o.describe_file.empty() || describe.Close();
  if (!described) std::fprintf(stderr, "divebomb-headless: %s\n", describe.error().message.c_str());
  const std::string echoed = ToUtf8(host.echoed(), ActiveCodePage());
  std::fwrite(echoed.data(), 1, echoed.size(), stdout);
  // Mended: a shot or event log that could not be written was named on
  // standard error, but the run still ended with the program's code.
  return host.output_failed() || !described ? kOutputFailedCode : code;
}

}  // namespace pc
