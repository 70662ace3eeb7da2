// The headless host: keys from a script, a virtual clock that only delays and
// polls advance, events and screenshots recorded for tests and tools.
#include "platform/headless_host.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/stat.h>

#include "platform/console.h"
#include "platform/cp866.h"
#include "platform/png_writer.h"
#include "platform/render.h"
#include "platform/runner.h"
#include "shell/program.h"

namespace pc {
namespace {

// Drives the program from a key script instead of a real screen, keyboard and clock. HeadlessMain
// parses the options and script, hands the tokens to a HeadlessHost and runs the program on a
// Machine bound to it. RunTokens then works through the tokens, pushing keys and taking shots, and
// holds at a wait until now_ reaches its end. The same now_ stamps events and shots. A run can end
// early through Close, which throws ProgramExit out of the host call that reached it.
struct NamedKey {
  const char* name;
  uint8_t ch, scan;
};

// Keys without a character have ch 0 and are told apart by scan alone. Names must match a whole
// script word, case included. F1 to F10 are not listed because ParseKeys computes them.
constexpr NamedKey kKeys[] = {
    {"Enter", 13, 28}, {"Esc", 27, 1},      {"Space", 32, 57},    {"Backspace", 8, 14},
    {"Tab", 9, 15},    {"Up", 0, kScanUp},  {"Down", 0, kScanDown}, {"Left", 0, kScanLeft},
    {"Right", 0, kScanRight}, {"Home", 0, kScanHome}, {"End", 0, kScanEnd},
    {"PgUp", 0, kScanPgUp},   {"PgDn", 0, kScanPgDn}, {"Ins", 0, kScanIns}, {"Del", 0, kScanDel},
};

// Takes decimal digits only, so a sign or a space fails. The limit of 12 characters keeps v below
// 10^12, which cannot overflow 64 bits before the check against max. On failure *out keeps its old
// value.
bool ParseUint(std::string_view s, uint64_t max, uint64_t* out) {
  if (s.empty() || s.size() > 12) return false;
  uint64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + uint64_t(c - '0');
  }
  if (v > max) return false;
  *out = v;
  return true;
}

// A shot name becomes file names in the out folder: plain names only.
bool ValidShotName(std::string_view s) {
  // "." and ".." consist of allowed characters, so the loop below would let them through; they
  // need their own test.
  if (s.empty() || s.size() > 100 || s == "." || s == "..") return false;
  for (char c : s)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.'))
      return false;
  return true;
}

// A failed open leaves the stream in a fail state, which turns the write into a no-op and the
// result into false, so no separate check of the open is needed.
bool WriteBytes(const std::string& path, const void* data, size_t n) {
  std::ofstream f(path, std::ios::binary);
  f.write(static_cast<const char*>(data), std::streamsize(n));
  return bool(f);
}

bool MakeDirs(const std::string& dir) {
  std::string part;
  std::stringstream ss(dir);
  std::string seg;
  // getline yields an empty first segment for a leading slash and the loop skips it, so the root
  // must be put back here. "/a//b" creates "/a" and then "/a/b".
  if (!dir.empty() && dir[0] == '/') part = "/";
  while (std::getline(ss, seg, '/')) {
    if (seg.empty()) continue;
    part += seg;
    // EEXIST counts as success, because the upper folders of the path usually exist already.
    if (mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) return false;
    part += '/';
  }
  return true;
}

}  // namespace

// Splits the script at whitespace and stops at the first bad token, returning nullopt with a
// message in *error if error is not null. An empty script gives an empty list, not a failure.
std::optional<std::vector<Token>> ParseKeys(std::string_view script, std::string* error) {
  std::vector<Token> out;
  std::istringstream in{std::string(script)};
  std::string w;
  auto fail = [&](const std::string& msg) -> std::optional<std::vector<Token>> {
    if (error) *error = msg;
    return std::nullopt;
  };
  while (in >> w) {
    Token t;
    bool known = false;
    for (const auto& k : kKeys)
      if (w == k.name) {
        t.ch = k.ch;
        t.scan = k.scan;
        known = true;
      }
    // "F10" gives n = 10 and scan kScanF1 + 9. "F0" and "F11" fail the range check and end up as
    // unknown tokens.
    if (!known && w.size() >= 2 && w.size() <= 3 && w[0] == 'F') {
      uint64_t n = 0;
      if (ParseUint(std::string_view(w).substr(1), 10, &n) && n >= 1) {
        t.scan = uint8_t(kScanF1 + n - 1);
        known = true;
      }
    }
    if (known) {
      out.push_back(t);
      continue;
    }
    // The first colon divides the word, so "type:a:b" types "a:b". Without a colon head is the
    // whole word, which is why the branches below also test for npos.
    const auto colon = w.find(':');
    const std::string head = w.substr(0, colon);
    const std::string arg = colon == std::string::npos ? "" : w.substr(colon + 1);
    if (w == "close") {
      t.kind = Token::Kind::Close;
      out.push_back(t);
    } else if (head == "type" && colon != std::string::npos) {
      const std::string bytes = Cp866(arg);
      // A character that comes out of Cp866 as '?' raises the count above that of the script text
      // and is refused, while a '?' that was typed counts once on both sides and passes.
      const auto marks = [](const std::string& x) { return std::count(x.begin(), x.end(), '?'); };
      if (arg.empty() || marks(bytes) != marks(arg))
        return fail("token '" + w + "': TEXT must be non-empty code page 866 characters");
      // Each byte becomes a key token of its own, so RunTokens can hand them over one at a time.
      for (char c : bytes) {
        Token k;
        k.ch = static_cast<uint8_t>(c);
        out.push_back(k);
      }
    } else if (head == "char" && colon != std::string::npos) {
      uint64_t n = 0;
      if (!ParseUint(arg, 255, &n)) return fail("token '" + w + "': char takes a code from 0 to 255");
      t.ch = uint8_t(n);
      out.push_back(t);
    } else if (head == "wait" && colon != std::string::npos) {
      uint64_t n = 0;
      if (!ParseUint(arg, 86400000, &n)) return fail("token '" + w + "': wait takes milliseconds");
      t.kind = Token::Kind::Wait;
      t.ms = uint32_t(n);
      out.push_back(t);
    } else if (head == "shot" && colon != std::string::npos) {
      if (!ValidShotName(arg))
        return fail("token '" + w + "': a shot name is letters, digits, '_', '-' and '.'");
      t.kind = Token::Kind::Shot;
      t.name = arg;
      out.push_back(t);
    } else {
      return fail("unknown token '" + w + "'");
    }
  }
  return out;
}

std::string Shot::Row(int row) const {
  std::string s;
  for (int c = 1; c <= 80; ++c) s += Utf8Of(Char(c, row));
  return s;
}

std::string Event::Json() const {
  std::ostringstream o;
  o << "{\"t\":" << t << ",\"event\":\"" << event << "\"";
  if (event == "mode") o << ",\"mode\":\"" << mode << "\"";
  if (event == "sound") o << ",\"hz\":" << hz;
  if (event == "palette") o << ",\"reg\":" << reg << ",\"value\":" << value;
  if (event == "exit") o << ",\"code\":" << code << ",\"closed\":" << (closed ? "true" : "false");
  o << "}";
  return o.str();
}

HeadlessHost::HeadlessHost(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

const Shot* HeadlessHost::shot(std::string_view name) const {
  // Searches from the newest shot back, so a name used twice finds the later one. The result
  // points into shots_ and is not a copy.
  for (auto it = shots_.rbegin(); it != shots_.rend(); ++it)
    if (it->name == name) return &*it;
  return nullptr;
}

std::vector<Event> HeadlessHost::EventsOf(std::string_view kind) const {
  std::vector<Event> out;
  for (const auto& e : events_)
    if (e.event == kind) out.push_back(e);
  return out;
}

bool HeadlessHost::WriteEvents() const {
  // Without an out folder there is nothing to write, and that counts as success.
  if (out_dir_.empty()) return true;
  std::ofstream f(out_dir_ + "/events.jsonl");
  for (const auto& e : events_) f << e.Json() << "\n";
  return bool(f);
}

void HeadlessHost::TakeShot(Machine& m, const std::string& name) {
  Shot s;
  s.name = name;
  s.t = now_;
  s.mode = m.mode;
  s.palette = m.vga.palette;
  if (m.mode == VideoMode::Text) {
    s.width = kTextPixelW;
    s.height = kTextPixelH;
    // 4000 bytes are 80 columns by 25 rows at two bytes a cell.
    s.cells.assign(m.text.vram.begin(), m.text.vram.begin() + 4000);
    // The machine counts the cursor from 0, the shot from 1, as Row does with its rows and
    // columns.
    s.cursor_x = m.text.cursor_col + 1;
    s.cursor_y = m.text.cursor_row + 1;
    // Bit 0x20 of the start line hides the cursor, and so does a start below the end line: start 6
    // with end 7 is visible, start 8 with end 7 is not.
    s.cursor_visible = !(m.text.cursor_start & 0x20) && m.text.cursor_start <= (m.text.cursor_end & 31);
    s.rgb.resize(size_t(s.width) * s.height);
    RenderText(m, BlinkPhase{}, s.rgb.data());
    for (int r = 1; r <= 25; ++r) s.text += s.Row(r) + "\n";
  } else {
    s.width = kScreenW;
    s.height = kScreenH;
    s.indices.resize(size_t(kScreenW) * kScreenH);
    GraphicsIndices(m, s.indices.data());
    s.rgb.resize(size_t(s.width) * s.height);
    RenderGraphics(m, s.rgb.data());
  }
  if (!out_dir_.empty()) {
    const std::string base = out_dir_ + "/" + name;
    // The results are joined with &=, which does not short-circuit, so one failed file does not
    // keep the others from being tried. A failure is only reported; the shot is still kept in
    // shots_.
    bool ok = WritePng(base + ".png", s.rgb.data(), s.width, s.height);
    if (s.mode == VideoMode::Text) {
      ok &= WriteBytes(base + ".txt", s.text.data(), s.text.size());
      ok &= WriteBytes(base + ".cells", s.cells.data(), s.cells.size());
    } else {
      ok &= WriteBytes(base + ".idx", s.indices.data(), s.indices.size());
    }
    ok &= WriteBytes(base + ".pal", s.palette.data(), s.palette.size());
    if (!ok) std::fprintf(stderr, "divebomb-headless: cannot write %s.*\n", base.c_str());
  }
  shots_.push_back(std::move(s));
}

// Shots and finished waits are worked off within one call; a key or an unfinished wait returns to
// the program.
void HeadlessHost::RunTokens(Machine& m) {
  // The script goes on only once the program has taken the key it was given,
  // so a shot after a key shows the screen that the key led to.
  if (m.keyboard.count > 0 || m.keyboard.scan_pending) return;
  while (next_ < tokens_.size()) {
    const Token& t = tokens_[next_];
    switch (t.kind) {
      case Token::Kind::Shot:
        ++next_;
        TakeShot(m, t.name);
        continue;
      case Token::Kind::Wait:
        // The end time is fixed when the wait is first reached; computing it again at each poll
        // would push it ahead of the clock. A wait of 200 reached at 500 ends once now_ is 700 or
        // more.
        if (!waiting_) {
          waiting_ = true;
          wait_until_ = now_ + t.ms;
        }
        if (now_ < wait_until_) return;
        waiting_ = false;
        ++next_;
        continue;
      case Token::Kind::Close:
        ++next_;
        // Close throws, so control does not run on into the key case.
        Close(m);
      case Token::Kind::Key:
        // One key for each time the program asks, and only into an empty buffer,
        // so that scripted keys arrive as a typing user's would.
        PushKey(t.ch, t.scan);
        ++next_;
        return;
    }
  }
  if (!tokens_done_) {
    // Recorded once, since Idle measures the quiet time from this moment.
    tokens_done_ = true;
    tokens_done_at_ = now_;
  }
}

void HeadlessHost::PollKeys(Machine& m) { RunTokens(m); }

// During a wait the clock jumps to its end, and the next poll moves on. With the script used up no
// key can come any more, so the run is closed rather than left waiting for ever.
void HeadlessHost::WaitForInput(Machine& m) {
  if (waiting_ && now_ < wait_until_) {
    now_ = wait_until_;  // the program sleeps in readkey until the pause is over
    return;
  }
  if (next_ >= tokens_.size()) Close(m);
}

void HeadlessHost::Idle(Machine& m) {
  // Each idle call costs one virtual millisecond, so a program that loops while polling still
  // brings waits and the idle limit to their end.
  ++now_;
  if (tokens_done_ && now_ - tokens_done_at_ >= idle_close_ms_) Close(m);
}

void HeadlessHost::Delay(Machine&, uint32_t ms) { now_ += ms; }

// Wraps at 24 hours: now_ = 86400500 gives 500.
uint32_t HeadlessHost::TimeOfDayMs() { return uint32_t(now_ % 86400000); }

void HeadlessHost::Speaker(uint32_t hz, double) {
  Event e;
  e.t = now_;
  if (hz == 0) {
    e.event = "nosound";
  } else {
    e.event = "sound";
    e.hz = hz;
  }
  tone_ = hz;
  events_.push_back(e);
}

void HeadlessHost::ModeSet(Machine&, VideoMode mode) {
  Event e;
  e.t = now_;
  e.event = "mode";
  e.mode = mode == VideoMode::Text ? "text" : "graphics";
  events_.push_back(e);
}

void HeadlessHost::PaletteWritten(int reg, int value) {
  Event e;
  e.t = now_;
  e.event = "palette";
  e.reg = reg;
  e.value = value;
  events_.push_back(e);
}

void HeadlessHost::ConsoleEcho(std::string_view s) { echoed_ += s; }

void HeadlessHost::Exited(Machine&, int code, bool closed) {
  Event e;
  e.t = now_;
  e.event = "exit";
  e.code = code;
  e.closed = closed;
  // The exit event must be in the list before WriteEvents writes the file.
  events_.push_back(e);
  WriteEvents();
}

bool HeadlessHost::OpenDisplay() { return !no_display_; }

// Fails exactly one allocation: with fail_alloc_ 3 the third call returns true and the fourth
// false again. At 0 none fails and the calls are not counted.
bool HeadlessHost::AllocationFails() { return fail_alloc_ > 0 && ++allocs_ == fail_alloc_; }

void HeadlessHost::Close(Machine&) { throw ProgramExit{0, true}; }

namespace {

int Usage(const char* msg) {
  std::fprintf(stderr,
               "divebomb-headless: %s\n"
               "usage: divebomb-headless [--out DIR] [--data DIR] [--keys \"TOKENS\"] "
               "[--no-display] [--fail-alloc N] [-- PROGRAM-ARGS...]\n",
               msg);
  return 2;
}

}  // namespace

int HeadlessMain(int argc, char** argv) {
  std::string out_dir, data_dir = ".", keys;
  bool no_display = false;
  uint64_t fail_alloc = 0;
  std::vector<std::string> program_args;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Moves i on to the value, so the option loop does not read it as another option.
    auto value = [&](std::string* dst) {
      if (i + 1 >= argc) return false;
      *dst = argv[++i];
      return true;
    };
    if (a == "--") {
      // Uses the outer i, so the outer loop ends as well and later words are not taken as options
      // here.
      for (++i; i < argc; ++i) program_args.emplace_back(argv[i]);
    } else if (a == "--out") {
      if (!value(&out_dir)) return Usage("--out needs a folder");
    } else if (a == "--data") {
      if (!value(&data_dir)) return Usage("--data needs a folder");
    } else if (a == "--keys") {
      if (!value(&keys)) return Usage("--keys needs a script");
    } else if (a == "--no-display") {
      no_display = true;
    } else if (a == "--fail-alloc") {
      std::string n;
      if (!value(&n) || !ParseUint(n, 1000000, &fail_alloc))
        return Usage("--fail-alloc needs a count");
    } else if (a == "--help") {
      Usage("runs the program with scripted keys on a virtual clock");
      return 0;
    } else {
      return Usage(("unknown option '" + a + "' (program arguments go after --)").c_str());
    }
  }
  std::string error;
  auto tokens = ParseKeys(keys, &error);
  if (!tokens) return Usage(error.c_str());
  // The script and the folder are checked before the program starts, so a bad command line ends
  // with code 2 and no run.
  if (!out_dir.empty() && !MakeDirs(out_dir)) return Usage("cannot create the --out folder");

  HeadlessHost host(std::move(*tokens));
  host.set_out_dir(out_dir);
  host.set_no_display(no_display);
  host.set_fail_alloc(int(fail_alloc));
  Machine m(host);
  m.data_dir = data_dir;
  const int code = RunProgram(m, [&] { return divebomb::ProgramMain(program_args); });
  // Console output is gathered during the run and printed only here, after RunProgram has
  // returned.
  const std::string echoed = ToUtf8(host.echoed());
  std::fwrite(echoed.data(), 1, echoed.size(), stdout);
  return code;
}

}  // namespace pc
