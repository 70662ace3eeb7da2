// Parsing of the headless runner's options; every "--NAME" it does not know is
// an error, and program arguments go after "--".
#include "hosts/headless/headless_options.h"

#include "hosts/common/data_folder.h"
#include "hosts/headless/key_script.h"

namespace pc {

const char kHeadlessUsage[] =
    "usage: divebomb-headless [--out DIR] [--data DIR] [--keys \"TOKENS\" | --keys-file FILE] "
    "[--events KINDS] [--describe FILE] [--telemetry FILE] [--no-display] [--fail-alloc N] "
    "[-- PROGRAM-ARGS...]\n";

const char kHeadlessTokensHelp[] =
    "Tokens: KEY, alt+X, type:TEXT, char:N, wait:MS, shot:NAME (the screen), shown:NAME (what the\n"
    "window shows), close, and the window's lab keys:\n"
    "  host:lab      the flight lab's overlay on or off (in the .png only)\n"
    "  host:slower   the lesson's time slower (1, 1/2, 1/4, 1/8)\n"
    "  host:faster   the lesson's time faster (up to 2)\n"
    "  host:pause    freeze the lesson or go on; the tokens after it run while frozen\n"
    "  host:step     fly one frame of a frozen flight\n"
    "--telemetry FILE: the last flight's data as CSV (t_s,body,x_m,y_m,vx_ms,vy_ms)\n";

namespace {

// One option and its value, if it takes one; false with o->error set.
bool TakeOption(const std::vector<std::string>& args, size_t* i, HeadlessOptions* o) {
  const std::string& a = args[*i];
  const auto value = [&](const char* missing) -> const std::string* {
    if (*i + 1 < args.size()) return &args[++*i];
    o->error = missing;
    return nullptr;
  };
  if (a == "--out") {
    const std::string* v = value("--out needs a folder");
    if (v) o->out_dir = *v;
    return v != nullptr;
  }
  if (a == "--keys" || a == "--keys-file") {
    const std::string* v = value(a == "--keys" ? "--keys needs a script"
                                               : "--keys-file needs a file (or - for standard input)");
    if (v) (a == "--keys" ? o->keys : o->keys_file) = *v;
    return v != nullptr;
  }
  if (a == "--describe") {
    const std::string* v = value("--describe needs a file");
    if (v) o->describe_file = *v;
    return v != nullptr;
  }
  if (a == "--events") {
    const std::string* v = value("--events needs a comma list of kinds");
    return v && ParseEventKinds(*v, &o->event_kinds, &o->error);
  }
  if (a == "--telemetry") {
    const std::string* v = value("--telemetry needs a file");
    if (v && v->empty()) o->error = "--telemetry needs a file";
    if (v) o->telemetry = *v;
    return v && o->error.empty();
  }
  if (a == "--fail-alloc") {
    const std::string* v = value("--fail-alloc needs a count");
    if (v && !ParseUint(*v, 1000000, &o->fail_alloc)) o->error = "--fail-alloc needs a count";
    return v && o->error.empty();
  }
  if (a == "--no-display") {
    o->display = DisplayTest::kFails;
  } else if (a == "--help") {
    o->help = true;
  } else {
    o->error = "unknown option " + Quoted(a) + " (program arguments go after --)";
    return false;
  }
  return true;
}

}  // namespace

HeadlessOptions ParseHeadlessOptions(int argc, char** argv) {
  HeadlessOptions o;
  std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
  if (!TakeDataOption(args, &o.data_dir, &o.error)) return o;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--") {
      o.program_args.assign(args.begin() + long(i) + 1, args.end());
      break;
    }
    if (!TakeOption(args, &i, &o)) return o;
  }
  if (o.keys && o.keys_file) o.error = "give --keys or --keys-file, not both";
  return o;
}

}  // namespace pc
