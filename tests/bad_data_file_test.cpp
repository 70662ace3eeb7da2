// Every data file made bad nine ways: the program goes through each screen
// that reads the files, back to the menu, and ends with code 0 on Esc.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "test_support.h"

namespace {

namespace fs = std::filesystem;

// Runs the whole program by a key script against a temporary copy of the data files in which one
// file is spoiled, then checks how the run ended. Combining 13 files with 9 kinds of damage gives
// 117 separate tests, and BadFolder builds the folder for one of them. That object must live until
// the run is over, because its destructor deletes the folder. A control test plays the same script
// on undamaged files, so a failure seen there too points at the script or the program rather than
// at the damage.
const char* const kDataFiles[] = {"airplane.and", "airplane.xor", "bomb.and",    "bomb.xor",
                                  "airplan2.and", "airplan2.xor", "youwon.pxe",  "youlost.pxe",
                                  "airplan3.and", "airplan3.xor", "cloud.pxe",   "target.pxe",
                                  "physics.pcx"};

enum class Bad { Missing, Empty, OneByte, Truncated, Garbage, Long, Folder, Pipe, DevZero };

const char* Name(Bad b) {
  switch (b) {
    case Bad::Missing: return "Missing";
    case Bad::Empty: return "Empty";
    case Bad::OneByte: return "OneByte";
    case Bad::Truncated: return "Truncated";
    case Bad::Garbage: return "Garbage";
    case Bad::Long: return "Long64K";
    case Bad::Folder: return "Folder";
    case Bad::Pipe: return "NamedPipe";
    case Bad::DevZero: return "LinkToDevZero";
  }
  return "?";
}

std::vector<char> ReadAll(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

void WriteAll(const fs::path& p, const std::vector<char>& bytes) {
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), std::streamsize(bytes.size()));
}

// A copy of the built data files with one of them made bad.
class BadFolder {
 public:
  BadFolder(const std::string& file, Bad how) {
    std::string tmpl = (fs::temp_directory_path() / "divebomb-bad-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so it gets the string's own writable buffer, and dir_
    // is set only after it has succeeded.
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("mkdtemp failed");
    dir_ = tmpl;
    for (const char* f : kDataFiles) fs::copy_file(testing_support::TestPc::DataDir() + "/" + f, dir_ / f);
    const fs::path p = dir_ / file;
    // The sound bytes are read before the file is removed: three kinds of damage are cut or
    // extended from them, and Garbage takes its length from them.
    const std::vector<char> good = ReadAll(p);
    // Creating a folder, a pipe or a link fails when the name is already taken, so the copy goes
    // first. Garbage and Long simply overwrite it, since WriteAll truncates.
    if (how != Bad::Garbage && how != Bad::Long) fs::remove(p);
    switch (how) {
      case Bad::Missing: break;
      case Bad::Empty: WriteAll(p, {}); break;
      case Bad::OneByte: WriteAll(p, {good.front()}); break;
      case Bad::Truncated: WriteAll(p, std::vector<char>(good.begin(), good.begin() + good.size() / 2)); break;
      case Bad::Garbage: {
        // Seeding with the file's size gives the same junk on each run, so a failure can be
        // repeated.
        std::mt19937 rng(uint32_t(good.size()));
        std::vector<char> junk(good.size());
        for (char& c : junk) c = char(rng());
        WriteAll(p, junk);
        break;
      }
      case Bad::Long: {
        std::vector<char> longer = good;
        // The sound content stays in front and 0x5A bytes follow it. 70000 is above 65535, so the
        // length does not fit in 16 bits.
        longer.resize(70000, '\x5A');
        WriteAll(p, longer);
        break;
      }
      case Bad::Folder: fs::create_directory(p); break;
      // Nobody writes to this pipe, so a plain blocking open for reading would wait forever and
      // hang the test.
      case Bad::Pipe:
        if (mkfifo(p.c_str(), 0600) != 0) throw std::runtime_error("mkfifo failed");
        break;
      // Reading /dev/zero never reaches an end, so a reader that goes on until end of file would
      // not stop.
      case Bad::DevZero: fs::create_symlink("/dev/zero", p); break;
    }
  }
  ~BadFolder() {
    // With an error code remove_all does not throw out of the destructor. It deletes the link to
    // /dev/zero itself, not what it points at.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string dir() const { return dir_.string(); }

 private:
  fs::path dir_;
};

// Title; the demonstration; the short statement with a run; the explanation
// picture; the menu again, and Esc.
constexpr const char* kEveryReadingScreen =
    "Space Down Down Down Enter wait:12000 Space "
    "Up Enter type:3295 Enter wait:12000 Space "
    "Down Down Enter wait:500 Space shot:menu Esc";

void ExpectBackAtTheMenuAndOut(const std::string& data_dir) {
  const auto run = testing_support::RunProgramWith(kEveryReadingScreen, {}, data_dir);
  EXPECT_EQ(run.code, 0);
  const auto& events = run.host->events();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().event, "exit");
  EXPECT_FALSE(events.back().closed) << "the run did not end by Esc at the menu";
  const pc::Shot& menu = run.shot("menu");
  // Stops here if the picture is not text, since the row search below needs a text screen.
  ASSERT_EQ(menu.mode, pc::VideoMode::Text);
  EXPECT_NE(menu.Row(5).find("М Е Н Ю"), std::string::npos) << menu.text;
}

class BadDataFileTest : public ::testing::TestWithParam<std::tuple<const char*, Bad>> {};

TEST_P(BadDataFileTest, EveryScreenThatReadsItComesBackToTheMenu) {
  const auto [file, how] = GetParam();
  const BadFolder folder(file, how);
  ExpectBackAtTheMenuAndOut(folder.dir());
}

INSTANTIATE_TEST_SUITE_P(
    AllFiles, BadDataFileTest,
    ::testing::Combine(::testing::ValuesIn(kDataFiles),
                       ::testing::Values(Bad::Missing, Bad::Empty, Bad::OneByte, Bad::Truncated,
                                         Bad::Garbage, Bad::Long, Bad::Folder, Bad::Pipe, Bad::DevZero)),
    [](const auto& info) {
      std::string file = std::get<0>(info.param);
      for (char& c : file)
        if (c == '.') c = '_';
      // Test names may hold only letters, digits and underscores, so "bomb.and" with OneByte
      // becomes "bomb_and_OneByte".
      return file + "_" + Name(std::get<1>(info.param));
    });

// The same script with every file sound: the table's control.
TEST(BadDataFileControl, TheSoundSetGoesThroughTheSameScreens) {
  ExpectBackAtTheMenuAndOut(testing_support::TestPc::DataDir());
}

}  // namespace
