// The headless runner's own files: key scripts from a file or standard input,
// the kinds of events it logs, and pipes or folders in place of its files.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "hosts/common/runner.h"
#include "hosts/headless/headless_host.h"
#include "hosts/headless/headless_main.h"
#include "shell/program.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;

int Main(std::vector<std::string> args) { return testing_support::HeadlessRun(args, divebomb::ProgramMain); }

class RunnerFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("divebomb_runner_files_" + std::to_string(getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "out");
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Out() const { return (dir_ / "out").string(); }
  std::string Data() const { return testing_support::TestPc::DataDir(); }
  std::vector<std::string> Lines(const std::string& name) const {
    std::ifstream f(dir_ / "out" / name);
    std::vector<std::string> lines;
    for (std::string l; std::getline(f, l);) lines.push_back(l);
    return lines;
  }
  std::string MenuRow5() const {
    const auto rows = Lines("menu.txt");
    return rows.size() >= 5 ? rows[4] : "";
  }
  void WriteText(const std::string& name, const std::string& text) const {
    std::ofstream(dir_ / name) << text;
  }

  fs::path dir_;
};

TEST_F(RunnerFiles, KeysFileTakesTheSameTokensAcrossBlanksAndLines) {
  WriteText("keys", "Space\n  shot:menu\n\nEsc \n");
  EXPECT_EQ(Main({"--out", Out(), "--data", Data(), "--keys-file", (dir_ / "keys").string()}), 0);
  EXPECT_NE(MenuRow5().find("М Е Н Ю"), std::string::npos);
  EXPECT_NE(Lines("events.jsonl").back().find(R"("closed":false)"), std::string::npos);
}

TEST_F(RunnerFiles, KeysFileDashReadsStandardInput) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const std::string script = "Space shot:menu\nEsc\n";
  ASSERT_EQ(write(fds[1], script.data(), script.size()), ssize_t(script.size()));
  close(fds[1]);
  const int saved = dup(0);
  dup2(fds[0], 0);
  close(fds[0]);
  const int code = Main({"--out", Out(), "--data", Data(), "--keys-file", "-"});
  dup2(saved, 0);
  close(saved);
  EXPECT_EQ(code, 0);
  EXPECT_NE(MenuRow5().find("М Е Н Ю"), std::string::npos);
}

TEST_F(RunnerFiles, AKeysFileThatIsNoRegularFileEndsWithCode2AtOnce) {
  ASSERT_EQ(mkfifo((dir_ / "fifo").c_str(), 0600), 0);  // no writer: an open would wait
  WriteText("keys", "Esc");
  fs::create_directory(dir_ / "folder");
  for (const std::string f : {"fifo", "folder", "absent"})
    EXPECT_EQ(Main({"--data", Data(), "--keys-file", (dir_ / f).string()}), 2) << f;
  EXPECT_EQ(Main({"--data", Data(), "--keys-file", "/dev/zero"}), 2);
  EXPECT_EQ(Main({"--data", Data(), "--keys", "Esc", "--keys-file", (dir_ / "keys").string()}), 2);
  EXPECT_EQ(Main({"--keys-file"}), 2);
}

TEST_F(RunnerFiles, EventsLogsOnlyTheKindsAsked) {
  ASSERT_EQ(Main({"--out", Out(), "--data", Data(), "--events", "mode,exit", "--keys",
                  "Space Down Down Down Down Down Down Enter Esc"}),
            0);
  std::set<std::string> kinds;
  for (const auto& l : Lines("events.jsonl")) kinds.insert(l.substr(l.find("\"event\":")));
  for (const auto& k : kinds)
    EXPECT_TRUE(k.rfind(R"("event":"mode")", 0) == 0 || k.rfind(R"("event":"exit")", 0) == 0) << k;
  EXPECT_GE(kinds.size(), 2u);
  ASSERT_EQ(Main({"--out", Out(), "--data", Data(), "--keys", "Space Down Esc"}), 0);
  bool sound = false;  // by default every kind, the menu's click among them
  for (const auto& l : Lines("events.jsonl")) sound |= l.find(R"("event":"sound")") != std::string::npos;
  EXPECT_TRUE(sound);
  for (const std::string bad : {"", "mode,", "mode,beep", "Mode"})
    EXPECT_EQ(Main({"--events", bad, "--keys", "Esc"}), 2) << bad;
}

// An --out that cannot be a folder is refused, and the message says why.
TEST_F(RunnerFiles, AnOutFolderThatCannotBeMadeIsRefusedSayingWhy) {
  WriteText("file", "x");
  struct Case {
    std::string out, why;
  };
  const Case cases[] = {{(dir_ / "file").string(), "another file is in the way"},
                        {(dir_ / "file" / "sub").string(), "Not a directory"}};
  for (const Case& c : cases) {
    testing::internal::CaptureStderr();
    EXPECT_EQ(Main({"--out", c.out, "--data", Data(), "--keys", "Esc"}), 2) << c.out;
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("cannot create the --out folder " + c.out + ": " + c.why + "\n"), std::string::npos)
        << err;
    EXPECT_EQ(err.find("Success"), std::string::npos) << err;
  }
}

// A pipe without a reader in place of the event log ends the run before the
// program starts; one in place of a shot's file fails the run, and the pipe
// is left as it was.
TEST_F(RunnerFiles, PipesAmongTheOutFilesDoNotHang) {
  ASSERT_EQ(mkfifo((dir_ / "out" / "events.jsonl").c_str(), 0600), 0);
  EXPECT_EQ(Main({"--out", Out(), "--data", Data(), "--keys", "Esc"}), 2);
  fs::remove(dir_ / "out" / "events.jsonl");
  ASSERT_EQ(mkfifo((dir_ / "out" / "menu.png").c_str(), 0600), 0);
  testing::internal::CaptureStderr();
  EXPECT_EQ(Main({"--out", Out(), "--data", Data(), "--keys", "Space shot:menu Esc"}), pc::kOutputFailedCode);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("menu.png: another file is in the way"),
            std::string::npos);
  EXPECT_TRUE(fs::is_fifo(dir_ / "out" / "menu.png"));
}

// On a full disk (the file size limit stands in for it) the run fails and
// names the reason, and every file under its real name is whole.
TEST_F(RunnerFiles, AFullDiskFailsTheRunAndLeavesNoCutFile) {
  testing::internal::CaptureStderr();
  int code = 0;
  {
    testing_support::FileSizeLimit limit(64 << 10);
    code = Main({"--out", Out(), "--data", Data(), "--keys", "shot:title Space shot:menu Esc"});
  }
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, pc::kOutputFailedCode);
  EXPECT_NE(err.find("title.idx: no space left on the disk (File too large)"), std::string::npos) << err;
  EXPECT_FALSE(fs::exists(dir_ / "out" / "title.idx"));
  EXPECT_EQ(fs::file_size(dir_ / "out" / "menu.cells"), 4000u);
  EXPECT_NE(Lines("events.jsonl").back().find(R"("event":"exit")"), std::string::npos);
  for (const auto& e : fs::directory_iterator(dir_ / "out"))
    EXPECT_NE(e.path().extension(), ".tmp") << e.path();
  // An event log that outgrows the disk is not left cut: no events.jsonl.
  fs::remove(dir_ / "out" / "events.jsonl");
  {
    testing_support::FileSizeLimit limit(100);
    code = Main({"--out", Out(), "--data", Data(), "--keys", "Space Down Down Esc"});
  }
  EXPECT_EQ(code, pc::kOutputFailedCode);
  EXPECT_FALSE(fs::exists(dir_ / "out" / "events.jsonl"));
}

// What the runner does: shots and events go to files only, nothing is kept.
TEST_F(RunnerFiles, AHostThatKeepsNothingStillWritesEverything) {
  std::string error;
  pc::HeadlessHost host(*pc::ParseKeys("Space shot:menu Esc", &error));
  host.set_keep(false);
  host.set_out_dir(Out());
  ASSERT_TRUE(host.StreamEvents());
  pc::Machine m(host);
  m.data_dir = Data();
  EXPECT_EQ(pc::RunProgram(m, [] { return divebomb::ProgramMain({}); }), 0);
  EXPECT_TRUE(host.events().empty());
  EXPECT_TRUE(host.shots().empty());
  EXPECT_NE(MenuRow5().find("М Е Н Ю"), std::string::npos);
  const auto events = Lines("events.jsonl");
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events.front(), R"({"t":0,"event":"mode","mode":"graphics"})");
  EXPECT_NE(events.back().find(R"("event":"exit","code":0,"closed":false)"), std::string::npos);
}

}  // namespace
