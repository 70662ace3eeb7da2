// The hosts' file writer: a file appears whole under its name or not at all,
// its faults are named, and new files never take a name already taken.
#include "hosts/common/file_writer.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <thread>

#include "test_support.h"

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an empty
// string, so a missing file and an empty one compare alike here.
std::string Contents(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

// Sorted because directory_iterator gives entries in no fixed order. Names starting with a dot are
// listed too, so a temporary file left behind makes a comparison fail.
std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Each test works in its own folder, named after the process and the test, so runs side by side do
// not see each other's files. SetUp clears it first in case an earlier process with the same
// number left one.
class FileWriterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("divebomb_file_writer_" + std::to_string(getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(FileWriterTest, TheFileAppearsWholeOnlyAtCommit) {
  const std::string big(300000, 'x');  // more than the writer's buffer
  std::ofstream(dir_ / "f") << "old";
  pc::FileWriter w;
  ASSERT_TRUE(w.Open(dir_ / "f"));
  ASSERT_TRUE(w.Write(big));
  ASSERT_TRUE(w.Write("end"));
  // Both writes have succeeded, yet the old text must still be under the name: a reader never
  // meets a half-written file.
  EXPECT_EQ(Contents(dir_ / "f"), "old");
  ASSERT_TRUE(w.Commit()) << w.error().message;
  EXPECT_EQ(Contents(dir_ / "f"), big + "end");
  EXPECT_EQ(Names(dir_), std::vector<std::string>{"f"});
  {
    // The inner scope destroys this writer without a Commit, which must discard its data. Neither
    // "g" nor a temporary file may remain.
    pc::FileWriter dropped;
    ASSERT_TRUE(dropped.Open(dir_ / "g"));
    dropped.Write("half");
  }
  EXPECT_EQ(Names(dir_), std::vector<std::string>{"f"});
}

TEST_F(FileWriterTest, FaultsAreNamedAndLeaveNothing) {
  fs::create_directory(dir_ / "folder");
  // A pipe has to be refused, not opened: opening one for writing normally blocks until a reader
  // comes, and replacing it would destroy it.
  ASSERT_EQ(mkfifo((dir_ / "fifo").c_str(), 0600), 0);
  std::ofstream(dir_ / "plain") << "x";
  struct Case {
    const char* what;
    fs::path path;
    pc::WriteFault fault;
    const char* says;
  };
  // The 300-character name exceeds the 255 that common file systems allow. The last two texts are
  // the system's own wording for ENOTDIR and ENOENT.
  const Case cases[] = {
      {"name too long", dir_ / std::string(300, 'n'), pc::WriteFault::kNameTooLong, "too long"},
      {"folder in the way", dir_ / "folder", pc::WriteFault::kInTheWay, "in the way"},
      {"pipe in the way", dir_ / "fifo", pc::WriteFault::kInTheWay, "not a regular file"},
      {"file in place of the folder", dir_ / "plain" / "f", pc::WriteFault::kInTheWay, "Not a directory"},
      {"no folder", dir_ / "absent" / "f", pc::WriteFault::kOther, "No such file"},
  };
  for (const Case& c : cases) {
    const pc::WriteError e = pc::WriteWholeFile(c.path, "data", 4);
    EXPECT_EQ(e.fault, c.fault) << c.what;
    EXPECT_NE(e.message.find(c.says), std::string::npos) << c.what << ": " << e.message;
    EXPECT_NE(e.message.find(c.path.string()), std::string::npos) << c.what;
  }
  EXPECT_TRUE(fs::is_fifo(dir_ / "fifo"));
  EXPECT_EQ(Contents(dir_ / "plain"), "x");
  EXPECT_EQ(Names(dir_), (std::vector<std::string>{"fifo", "folder", "plain"}));
}

// A full disk, as the file size limit makes it: EFBIG on the write.
TEST_F(FileWriterTest, AFullDiskLeavesNoFileAndSaysSo) {
  // The limit holds for the whole process until the destructor restores it at the end of the test.
  // The 3 bytes of "old" fit under 4096, the 10000 bytes of the new text do not.
  testing_support::FileSizeLimit limit(4096);
  std::ofstream(dir_ / "f") << "old";
  const std::string big(10000, 'x');
  const pc::WriteError e = pc::WriteWholeFile(dir_ / "f", big.data(), big.size());
  EXPECT_EQ(e.fault, pc::WriteFault::kNoSpace);
  EXPECT_NE(e.message.find("no space"), std::string::npos) << e.message;
  EXPECT_NE(e.message.find(std::strerror(EFBIG)), std::string::npos) << e.message;
  EXPECT_EQ(Contents(dir_ / "f"), "old");
  EXPECT_EQ(Names(dir_), std::vector<std::string>{"f"});
}

TEST_F(FileWriterTest, ANewFileNeverReplacesOneAndTakesTheNextFreeName) {
  std::ofstream(dir_ / "a-1") << "first";
  EXPECT_EQ(pc::WriteWholeFile(dir_ / "a-1", "x", 1, pc::Replace::kNo).err, EEXIST);
  EXPECT_EQ(Contents(dir_ / "a-1"), "first");
  // Two writers at once, as two windows saving in the same second.
  const auto name_of = [](int n) { return "a-" + std::to_string(n); };
  // One slot per file: thread 0 fills the even ones and thread 1 the odd ones, 20 each, so the
  // vector needs no lock.
  std::vector<std::optional<fs::path>> got(40);
  std::vector<std::thread> threads;
  for (int t = 0; t < 2; ++t)
    threads.emplace_back([&, t] {
      for (int i = t; i < 40; i += 2) got[size_t(i)] = pc::WriteNewFile(dir_, name_of, 99, "y", 1, nullptr);
    });
  for (auto& t : threads) t.join();
  // Had both threads been given the same name, the set would hold fewer than 40 paths.
  std::set<fs::path> paths;
  for (const auto& p : got) {
    ASSERT_TRUE(p);
    paths.insert(*p);
  }
  EXPECT_EQ(paths.size(), 40u);
  EXPECT_EQ(Names(dir_).size(), 41u);
  EXPECT_EQ(Contents(dir_ / "a-1"), "first");
  pc::WriteError e;
  // The folder now holds a-1 and the 40 new files, so a bound of 41 leaves no free name, and the
  // result is empty with the reason in e.
  EXPECT_FALSE(pc::WriteNewFile(dir_, name_of, 41, "z", 1, &e));
  EXPECT_EQ(e.fault, pc::WriteFault::kInTheWay);
}

// A run killed while it wrote leaves its temporary file; the next writer into
// that folder removes the files of processes that no longer run, and only
// those of ours.
TEST_F(FileWriterTest, TemporaryFilesOfRunsThatEndedAreRemoved) {
  // This gets the number of a process that has surely ended. _exit keeps the child from running
  // the parent's exit handlers or flushing its copied output buffers; waitpid reaps it, since an
  // unreaped child still counts as existing.
  const pid_t child = fork();
  if (child == 0) _exit(0);
  ASSERT_GT(child, 0);
  ASSERT_EQ(waitpid(child, nullptr, 0), child);
  const std::string dead = std::to_string(child), self = std::to_string(getpid());
  const std::vector<std::string> stale = {".divebomb-" + dead + "-0.tmp", ".divebomb-" + dead + "-17.tmp"};
  const std::vector<std::string> kept = {
      ".divebomb-1-0.tmp",                    // a process that runs (init)
      ".divebomb-" + self + "-999.tmp",       // this one's
      ".divebomb-" + dead + "-x.tmp",         // not a name of ours
      "divebomb-" + dead + "-1.tmp",          // nor this
      ".divebomb-" + dead + "-2.tmp.png",     // nor this
  };
  for (const auto& n : stale) std::ofstream(dir_ / n) << "half";
  for (const auto& n : kept) std::ofstream(dir_ / n) << "kept";
  fs::create_directory(dir_ / (".divebomb-" + dead + "-5.tmp"));  // not a file
  // A WriteError tests true on a fault, so false means the file was written. This ordinary write
  // is also what sets off the removal of the stale files.
  ASSERT_FALSE(pc::WriteWholeFile(dir_ / "shot.png", "x", 1));
  // Seven names remain: the five kept, the folder that merely has a stale file's name, and the new
  // file.
  std::vector<std::string> want = kept;
  want.push_back(".divebomb-" + dead + "-5.tmp");
  want.push_back("shot.png");
  std::sort(want.begin(), want.end());
  EXPECT_EQ(Names(dir_), want);
}

}  // namespace
