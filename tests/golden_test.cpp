// Whole screens and event logs against stored references: the text cells, the
// colour numbers, the palette and every sound and palette write of a run.
//
// The references in tests/golden are what the program showed when they were
// taken. On a difference the test writes NAME-ACTUAL.* into the build folder;
// DIVEBOMB_UPDATE_GOLDEN=1 writes the references anew from the current program.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "test_support.h"

namespace {

using Bytes = std::vector<uint8_t>;

const std::string kGoldenDir = std::string(DIVEBOMB_SOURCE_DIR) + "/tests/golden/";

bool Updating() {
  const char* v = std::getenv("DIVEBOMB_UPDATE_GOLDEN");
  return v && std::string(v) == "1";
}

// Files are stored gzip-compressed: a graphics screen is 300 KB of colour
// numbers, mostly runs.
std::optional<Bytes> ReadGz(const std::string& path) {
  gzFile f = gzopen(path.c_str(), "rb");
  if (!f) return std::nullopt;
  Bytes out;
  uint8_t buf[65536];
  int n = 0;
  while ((n = gzread(f, buf, sizeof buf)) > 0) out.insert(out.end(), buf, buf + n);
  const bool ok = n == 0;
  gzclose(f);
  if (!ok) return std::nullopt;
  return out;
}

bool WriteGz(const std::string& path, const Bytes& data) {
  gzFile f = gzopen(path.c_str(), "wb9");
  if (!f) return false;
  const bool ok = data.empty() || gzwrite(f, data.data(), unsigned(data.size())) == int(data.size());
  return gzclose(f) == Z_OK && ok;
}

// Compares with the reference NAME (gzip), or writes it when updating.
void ExpectGolden(const std::string& name, const Bytes& actual) {
  const std::string path = kGoldenDir + name + ".gz";
  if (Updating()) {
    ASSERT_TRUE(WriteGz(path, actual)) << path;
    return;
  }
  const auto expected = ReadGz(path);
  ASSERT_TRUE(expected) << "no reference " << path << " (DIVEBOMB_UPDATE_GOLDEN=1 makes it)";
  if (*expected == actual) return;
  size_t at = 0;
  while (at < expected->size() && at < actual.size() && (*expected)[at] == actual[at]) ++at;
  const std::string actual_path = "golden-" + name + "-ACTUAL.gz";
  WriteGz(actual_path, actual);
  ADD_FAILURE() << name << " differs from its reference at byte " << at << " (sizes "
                << expected->size() << " and " << actual.size() << "); the run's bytes are in "
                << actual_path;
}

Bytes EventLog(const pc::HeadlessHost& host) {
  std::string s;
  for (const auto& e : host.events()) s += e.Json() + "\n";
  return Bytes(s.begin(), s.end());
}

struct Case {
  const char* name;
  const char* keys;  // the shot "s" is compared
  std::vector<std::string> args;
};

const Case kCases[] = {
    {"title", "wait:1234 shot:s", {}},
    {"menu", "Space shot:s", {}},
    {"statement", "Space Down Enter shot:s", {}},
    {"short_statement", "Space Down Down Enter type:12 shot:s", {}},
    {"demonstration", "Space Down Down Down Enter wait:12000 shot:s", {}},
    {"explanation", "Space Down Down Down Down Enter shot:s", {}},
    {"explanation_b", "Space Down Down Down Down Enter wait:777 shot:s", {"b"}},
    {"help", "Space Down Down Down Down Down Enter shot:s", {}},
    {"flight", "Space Down Down Enter type:2000 Enter wait:3000 shot:s", {}},
    {"hit", "Space Down Down Enter type:3295 Enter wait:12000 shot:s", {}},
    {"miss", "Space Down Down Enter type:2000 Enter wait:12000 shot:s", {}},
};

class Golden : public ::testing::TestWithParam<Case> {};

TEST_P(Golden, ScreenAndEventsMatchTheReference) {
  const Case& c = GetParam();
  // After the shot: back to the menu and out, so that the exit is logged too.
  auto r = testing_support::RunProgramWith(std::string(c.keys) + " Space Esc Esc", c.args);
  const pc::Shot& s = r.shot("s");
  const Bytes palette(s.palette.begin(), s.palette.end());
  Bytes screen = s.mode == pc::VideoMode::Text ? s.cells : s.indices;
  if (s.mode == pc::VideoMode::Text) {
    // The cursor belongs to the screen: its place and whether it shows.
    screen.push_back(uint8_t(s.cursor_x));
    screen.push_back(uint8_t(s.cursor_y));
    screen.push_back(uint8_t(s.cursor_visible));
  }
  ExpectGolden(std::string(c.name) + (s.mode == pc::VideoMode::Text ? ".cells" : ".idx"), screen);
  ExpectGolden(std::string(c.name) + ".pal", palette);
  ExpectGolden(std::string(c.name) + ".events", EventLog(*r.host));
}

INSTANTIATE_TEST_SUITE_P(Screens, Golden, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
