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
#include "shell/option_help.h"

namespace pc {

namespace {

// Makes the folder with its parents where missing; empty when it is a folder
// now, else why not.
std::string MakeDirs(const std::string& dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // The error is not judged here, because the check below looks at what is really there; ec only
  // supplies the message if no folder turns up.
  fs::create_directories(dir, ec);
  std::error_code is_ec;
  if (fs::is_directory(dir, is_ec)) return "";
  if (fs::exists(dir, is_ec)) return "another file is in the way";
  return ec ? ec.message() : "it is not there after making it";
}

// A key script file may hold millions of tokens, but no more than this.
constexpr size_t kMaxKeysFileBytes = size_t(64) << 20;

// The return value 2 is the runner's exit code for a refusal, so a caller in HeadlessMain can
// print and leave in one statement.
int Usage(const std::string& msg) {
  std::fprintf(stderr, "divebomb-headless: %s\n", msg.c_str());
  return 2;
}

// The key script from --keys or --keys-file; nullopt after a message.
std::optional<KeyScript> ScriptOf(const HeadlessOptions& o) {
  // With neither option given, text stays empty, which parses as a script with no tokens.
  std::string text, error;
  if (o.keys) text = *o.keys;
  // ReadInFile clears text before filling it, so if both options are set the file's content
  // replaces that of --keys.
  if (o.keys_file && !ReadInFile(*o.keys_file, kMaxKeysFileBytes, &text, &error)) {
    // Only the message matters here; the nullopt makes HeadlessMain return 2 itself.
    Usage(error);
    return std::nullopt;
  }
  auto script = KeyScript::FromText(std::move(text), &error);
  if (!script) Usage(error);
  return script;
}

}  // namespace

int HeadlessHelp() {
  std::fputs("divebomb-headless: runs the program with scripted keys on a virtual clock\n", stdout);
  std::fputs(divebomb::UsageLine(divebomb::kHeadless).c_str(), stdout);
  std::fputs(divebomb::OptionLines(divebomb::kHeadless).c_str(), stdout);
  std::fputs(kHeadlessTokensHelp, stdout);
  std::fputs(kDataSearchHelp, stdout);
  return 0;
}

namespace {

// Entry stays a ProgramEntry or a LabProgramEntry, so the call at the end picks the HeadlessMain
// overload that takes a read command line and that same kind of program.
template <class Entry>
int FromArgv(int argc, char** argv, const Entry& program, const std::vector<std::string>& data_files) {
  // The program's name is skipped, but with argc 0 there is none to skip: both iterators are then
  // argv and the list is empty.
  const divebomb::CommandLine cl = divebomb::ParseCommandLine(
      divebomb::kHeadless, std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
  if (!cl.error.empty()) return Usage(cl.error);
  return HeadlessMain(argc > 0 ? argv[0] : nullptr, cl, program, data_files);
}

}  // namespace

int HeadlessMain(int argc, char** argv, const LabProgramEntry& program, const std::vector<std::string>& data_files) {
  return FromArgv(argc, argv, program, data_files);
}

int HeadlessMain(int argc, char** argv, const ProgramEntry& program, const std::vector<std::string>& data_files) {
  return FromArgv(argc, argv, program, data_files);
}

int HeadlessMain(const char* argv0, const divebomb::CommandLine& cl, const ProgramEntry& program,
                 const std::vector<std::string>& data_files) {
  // The lambda drops the lab and holds program by reference, which is enough because the call ends
  // before this function returns.
  return HeadlessMain(
      argv0, cl, [&](const std::vector<std::string>& args, LabSink&) { return program(args); }, data_files);
}

int HeadlessMain(const char* argv0, const divebomb::CommandLine& cl, const LabProgramEntry& program,
                 const std::vector<std::string>& data_files) {
  // Options, script and out folder are settled before the host exists, so a refusal up to there
  // ends with 2 and the program never starts.
  const HeadlessOptions o = HeadlessOptionsOf(cl);
  if (!o.error.empty()) return Usage(o.error);
  std::optional<KeyScript> script = ScriptOf(o);
  if (!script) return 2;
  if (!o.out_dir.empty())
    if (const std::string why = MakeDirs(o.out_dir); !why.empty())
      return Usage("cannot create the --out folder " + o.out_dir + ": " + why);

  HeadlessHost host(std::move(*script));
  // Shots and events go to files only, so TakeShot does nothing at all when there is no out
  // folder.
  host.set_keep(false);
  host.set_event_kinds(o.event_kinds);
  host.set_out_dir(o.out_dir);
  std::string error;
  // StreamEvents builds its path from the out folder, so set_out_dir has to come first. Without a
  // folder it returns false and sets no message, hence the test before the call.
  if (!o.out_dir.empty() && !host.StreamEvents(&error)) return Usage(error);
  // The host keeps only a pointer to this log, so it must outlive the run below; it is declared
  // here, not inside the if, for that reason.
  DescribeLog describe;
  if (!o.describe_file.empty()) {
    if (!describe.Open(o.describe_file)) return Usage(describe.error().message);
    host.set_describe_log(&describe);
  }
  host.set_no_display(o.display == DisplayTest::kFails);
  host.set_fail_alloc(int(o.fail_alloc));
  host.set_telemetry(o.telemetry);
  Machine m(host);
  m.data_dir = ChooseDataFolder({o.data_dir, ExecutableDir(argv0), data_files});
  const int code = RunProgram(m, [&] { return program(o.program_args, host.lab()); });
  // Closed only after the program has ended. A failure here counts as failed output and gives
  // kOutputFailedCode, like a lost shot.
  const bool described = o.describe_file.empty() || describe.Close();
  if (!described) std::fprintf(stderr, "divebomb-headless: %s\n", describe.error().message.c_str());
  // The host gathers the echo as bytes of the program's code page, so it is converted once, as a
  // whole, and printed after the run.
  const std::string echoed = ToUtf8(host.echoed(), ActiveCodePage());
  std::fwrite(echoed.data(), 1, echoed.size(), stdout);
  // A shot or event log that could not be written ends the run with its own
  // code, whatever the program's.
  return host.output_failed() || !described ? kOutputFailedCode : code;
}

}  // namespace pc
