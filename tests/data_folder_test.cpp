// The data folder chosen at start (option, current folder, installed or build
// folder beside the program) and the one report of each unreadable data file.
#include "hosts/common/data_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "hosts/headless/headless_main.h"
#include "shell/program.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

// A scratch tree: a folder with the data, one without, an installed prefix
// and a build tree, each with the two data files where they belong.
class DataFolder : public testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() /
            ("divebomb_data_folder_" + std::to_string(getpid()) + "_" +
             testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root_);
    for (const char* dir : {"with", "without", "prefix/bin", "prefix/share/divebomb", "build/bin", "odd/a.dat"})
      fs::create_directories(root_ / dir);
    for (const char* file : {"with/b.dat", "prefix/share/divebomb/a.dat", "build/bin/b.dat"})
      std::ofstream(root_ / file) << "x";
    old_cwd_ = fs::current_path();
  }
  void TearDown() override {
    fs::current_path(old_cwd_);
    fs::remove_all(root_);
  }

  fs::path root_, old_cwd_;
};

TEST_F(DataFolder, ChosenByOptionCurrentFolderInstalledFolderBuildTree) {
  struct Case {
    const char* what;
    std::optional<std::string> option;
    const char* cwd;
    const char* exe;  // relative to the tree; "" for unknown
    std::string want;
  };
  const std::string prefix_data = (root_ / "prefix/share/divebomb").string();
  const Case cases[] = {
      {"the option wins", "/some/where", "with", "prefix/bin", "/some/where"},
      {"an empty option is the current folder", "", "without", "prefix/bin", "."},
      {"the current folder with the data", std::nullopt, "with", "prefix/bin", "."},
      {"installed beside the program", std::nullopt, "without", "prefix/bin", prefix_data},
      {"the build tree's own folder", std::nullopt, "without", "build/bin", (root_ / "build/bin").string()},
      {"nothing anywhere", std::nullopt, "without", "without", "."},
      {"the program's folder unknown", std::nullopt, "without", "", "."},
      {"a folder of the file's name is not the file", std::nullopt, "odd", "", "."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::current_path(root_ / c.cwd);
    const fs::path exe = *c.exe ? root_ / c.exe : fs::path();
    EXPECT_EQ(pc::ChooseDataFolder({c.option, exe, {"a.dat", "b.dat"}}), c.want);
  }
}

TEST_F(DataFolder, ExecutableDirIsThisTestsFolder) {
  const fs::path dir = pc::ExecutableDir("ignored");
  EXPECT_TRUE(fs::exists(dir / "data_folder_test")) << dir;
}

TEST_F(DataFolder, MessageNamesTheFileAndTheAbsoluteFolder) {
  fs::current_path(root_ / "without");
  const std::string here = fs::current_path().string();
  EXPECT_EQ(pc::MissingFileMessage("bomb.and", "."), "cannot read bomb.and in " + here);
  EXPECT_EQ(pc::MissingFileMessage("bomb.and", "../with/"), "cannot read bomb.and in " + (root_ / "with").string());
  EXPECT_EQ(pc::MissingFileMessage("x.pcx", "/"), "cannot read x.pcx in /");
}

std::vector<std::string> EventLines(const fs::path& file) {
  std::ifstream f(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(f, line);) lines.push_back(line);
  return lines;
}

int Headless(std::vector<std::string> args) {
  return testing_support::HeadlessRun(args, divebomb::ProgramMain, divebomb::DataFileNames());
}

// The explanation picture is opened each time the screen is shown; it is
// logged once, and the screen goes on as it does without the picture.
TEST_F(DataFolder, HeadlessLogsEachMissingFileOnce) {
  fs::current_path(root_ / "without");
  const int code = Headless({"--data", "", "--out", "out", "--keys",
                             "Space Down Down Down Down Enter Space Enter Space Esc"});
  EXPECT_EQ(code, 0);
  const auto lines = EventLines("out/events.jsonl");
  const auto missing = std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
    return l.find(R"("event":"missing")") != std::string::npos;
  });
  EXPECT_EQ(missing, 1);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find(R"("file":"physics.pcx")") != std::string::npos; }),
            1);
}

// Without --data, from a folder without the data, the runner reads the
// build tree's artwork beside its executable: nothing is missing.
TEST_F(DataFolder, HeadlessFindsTheDataBesideTheProgram) {
  fs::current_path(root_ / "without");
  EXPECT_EQ(Headless({"--out", "out", "--keys", "Space Down Down Down Enter wait:12000 Space Esc"}), 0);
  for (const std::string& line : EventLines("out/events.jsonl"))
    EXPECT_EQ(line.find("missing"), std::string::npos) << line;
}

}  // namespace
