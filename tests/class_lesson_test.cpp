// The lesson in a classroom: the test mode that hides the exact answer until
// the first hit, the question for the card's variant, and the attempt log
// (its lines, and several lessons appending to one file at once).
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "hosts/common/attempt_log.h"
#include "hosts/common/runner.h"
#include "hosts/headless/headless_host.h"
#include "hosts/headless/key_script.h"
#include "shell/program.h"
#include "sim/attempt.h"
#include "sim/variant.h"
#include "test_support.h"

namespace divebomb {
namespace {

// Plays the lesson inside the test process on a headless host with scripted keys, then reads the
// named screen shots the script took. The host is declared before the machine because the machine
// is built on a reference to it: members are destroyed in reverse order, so the machine goes
// first. The log tests work from outside instead: one starts the built programs through the shell
// and reads their files, the other forks writers that append to one log together.
struct LessonRun {
  std::unique_ptr<pc::HeadlessHost> host;
  std::unique_ptr<pc::Machine> m;
  // A shot that was not taken gives a message instead of a null access, so a failed search prints
  // what was missing.
  std::string text(const std::string& shot) const {
    const pc::Shot* s = host->shot(shot);
    return s ? s->text : "no shot " + shot;
  }
  // Needs a shot that the script has really taken, as the pointer is used without a check.
  pc::VideoMode mode(const std::string& shot) const { return host->shot(shot)->mode; }
};

LessonRun RunWith(const LessonOptions& o, const std::string& keys) {
  std::string error;
  auto tokens = pc::ParseKeys(keys, &error);
  // EXPECT is used because ASSERT returns without a value and cannot stand in a function that
  // returns one.
  EXPECT_TRUE(tokens) << error;
  // The host sits behind a unique_ptr, so its address stays the same when the result is returned
  // and the machine's reference to it holds.
  LessonRun r{std::make_unique<pc::HeadlessHost>(std::move(*tokens)), nullptr};
  r.m = std::make_unique<pc::Machine>(*r.host);
  r.m->data_dir = testing_support::TestPc::DataDir();
  pc::RunProgram(*r.m, [&] { return ProgramMainWith(o, LessonListeners{}, {}); });
  return r;
}

TEST(ExamMode, AnswerHiddenUntilTheFirstHit) {
  LessonOptions exam;
  exam.exam = true;
  // The script visits the hint, the demonstration and the explanation before any flight, then
  // flies 1000, a miss, and 3300, which is 5 m from the 3295 of the hint and hits. hint1 and hint2
  // stand on either side of that hit.
  const LessonRun r = RunWith(
      exam,
      "Space Down Down Down shot:hint0 Enter shot:demo0 Space Down Enter shot:expl0 Space "
      "Up Up Enter type:1000 Enter wait:15000 Space Down shot:hint1 "  // a miss: still closed
      "Up Enter type:3300 Enter wait:15000 Space Down shot:hint2 Enter wait:12000 shot:demo2 "
      "Space Esc");
  EXPECT_NE(r.text("hint0").find("Сброс бомбы точно в цель"), std::string::npos);
  EXPECT_EQ(r.text("hint0").find("s=3295"), std::string::npos) << r.text("hint0");
  EXPECT_NE(r.text("demo0").find("первого попадания"), std::string::npos) << r.text("demo0");
  EXPECT_NE(r.text("expl0").find("Физическое объяснение откроется"), std::string::npos);
  EXPECT_EQ(r.text("hint1").find("s=3295"), std::string::npos);
  EXPECT_NE(r.text("hint2").find("(s=3295)"), std::string::npos) << r.text("hint2");
  // The demonstration is a graphics picture after the hit, whereas demo0 was read as a text
  // notice.
  EXPECT_EQ(r.mode("demo2"), pc::VideoMode::Graphics);
}

TEST(AskVariant, TheCardsNumberPosesItsVariant) {
  const struct {
    const char* keys;
    int variant;
  } cases[] = {
      {"type:7 Enter", 7},
      {"type:12 Backspace Backspace type:9 Enter", 9},
      {"Enter", 0},
      {"type:5 Esc", 0},
      {"type:0 Enter", 0},
      {"type:1000 Enter Backspace Backspace type:3 Enter", 103},  // 1000 is refused; editing goes on
  };
  LessonOptions ask;
  ask.ask_variant = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    const LessonRun r =
        RunWith(ask, std::string("shot:ask ") + c.keys + " shot:name Enter Space Down Down Enter shot:short Esc Esc");
    EXPECT_NE(r.text("ask").find("Номер варианта"), std::string::npos) << r.text("ask");
    EXPECT_NE(r.text("name").find("фамилия и имя"), std::string::npos) << r.text("name");
    const std::string title = c.variant ? "Вариант " + std::to_string(c.variant) : "Вариант";
    EXPECT_EQ(r.text("short").find(title) != std::string::npos, c.variant != 0) << r.text("short");
    const Problem p = c.variant ? VariantProblem(c.variant) : kDefaultProblem;
    EXPECT_NE(r.text("short").find(" h =  " + std::to_string(p.height) + " м"), std::string::npos);
  }
}

using testing_support::ReadText;

// The headless lesson with --log: a hit, then a miss; the summary counts them.
TEST(AttemptLog, TwoFlightsTwoLinesAndTheirSummary) {
  const std::string bin = testing_support::TestPc::DataDir();
  char dir[] = "/tmp/attempt_log_XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const std::string log = std::string(dir) + "/class.jsonl";
  const std::string run = bin + "/divebomb-headless --log " + log + " --keys 'Space Down Down Enter "
                          "type:4800 Enter wait:15000 Space Enter type:3000 Enter wait:15000 "
                          "Space Esc' --variant 1 > /dev/null";
  ASSERT_EQ(std::system(run.c_str()), 0);
  std::istringstream lines(ReadText(log));
  std::string hit, miss, none;
  std::getline(lines, hit);
  std::getline(lines, miss);
  EXPECT_FALSE(std::getline(lines, none));
  for (const std::string* l : {&hit, &miss}) {
    EXPECT_EQ(l->rfind("{\"time\":\"20", 0), 0u) << *l;
    EXPECT_NE(l->find("\",\"variant\":1,\"h_m\":5400,\"v_ms\":290,\"alpha_deg\":35,"),
              std::string::npos) << *l;
    EXPECT_NE(l->find("\"exact_m\":4823.7"), std::string::npos);
  }
  EXPECT_NE(hit.find("\"s_m\":4800,"), std::string::npos);
  EXPECT_NE(hit.find("\"outcome\":\"hit\""), std::string::npos);
  EXPECT_NE(miss.find("\"outcome\":\"miss\""), std::string::npos);
  const std::string summary = std::string(dir) + "/summary.csv";
  ASSERT_EQ(std::system((bin + "/divebomb-class summary --csv " + log + " > " + summary).c_str()), 0);
  EXPECT_NE(ReadText(summary).find("\n1,5400,290,35,2,1,1,4800,"), std::string::npos) << ReadText(summary);
  // A log that cannot be opened: one message, and the lesson goes on to its end.
  const std::string bad = bin + "/divebomb-headless --log " + std::string(dir) +
                          "/no/such/dir/x.jsonl --keys 'Space Down Down Enter type:4800 Enter "
                          "wait:15000 Space Esc' > /dev/null 2> " + dir + "/err";
  EXPECT_EQ(std::system(bad.c_str()), 0);
  const std::string err = ReadText(std::string(dir) + "/err");
  EXPECT_NE(err.find("cannot open the log"), std::string::npos) << err;
  EXPECT_EQ(err.find('\n'), err.size() - 1) << err;
  EXPECT_EQ(std::system(("rm -rf " + std::string(dir)).c_str()), 0);
}

// Several processes append to one log at once: every line arrives whole.
TEST(AttemptLog, SeveralWritersLoseNoLine) {
  char path[] = "/tmp/attempt_writers_XXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  close(fd);
  constexpr int kWriters = 8, kLines = 400;
  std::vector<pid_t> children;
  for (int w = 0; w < kWriters; ++w) {
    const pid_t pid = fork();
    if (pid == 0) {
      pc::AttemptLogFile log(path, "writer");
      for (int i = 0; i < kLines; ++i)
        log.Append("{\"writer\":" + std::to_string(w) + ",\"line\":" + std::to_string(i) +
                   ",\"pad\":\"" + std::string(200 + i % 50, 'x') + "\"}\n");
      _exit(0);
    }
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  std::istringstream lines(ReadText(path));
  std::vector<int> next(kWriters, 0);
  std::string line;
  int count = 0;
  while (std::getline(lines, line)) {
    // A writer that looks at the file's end while another's line is going in
    // starts its own on a fresh line: a blank line, which readers skip.
    if (line.empty()) continue;
    ++count;
    int w = -1, i = -1;
    ASSERT_EQ(std::sscanf(line.c_str(), "{\"writer\":%d,\"line\":%d,", &w, &i), 2) << line;
    ASSERT_TRUE(w >= 0 && w < kWriters);
    EXPECT_EQ(i, next[w]++) << "writer " << w;  // each writer's lines in order, none lost
    EXPECT_EQ(line.size(), std::string("{\"writer\":0,\"line\":,\"pad\":\"\"}").size() +
                               std::to_string(i).size() + 200 + i % 50) << line;
  }
  EXPECT_EQ(count, kWriters * kLines);
  unlink(path);
}



// A pupil's test: the line names the pupil and carries no exact answer; a bad
// name is refused before the lesson starts.
TEST(AttemptLog, APupilsTestLineHasTheNameAndNoExactAnswer) {
  const std::string bin = testing_support::TestPc::DataDir();
  char dir[] = "/tmp/attempt_pupil_XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const std::string log = std::string(dir) + "/class.jsonl";
  const std::string run = bin + "/divebomb-headless --log " + log + " --pupil 'Аня \"Б\"' --exam "
                          "--keys 'Space Down Down Enter type:3000 Enter wait:15000 Space Esc' "
                          "--variant 1 > /dev/null";
  ASSERT_EQ(std::system(run.c_str()), 0);
  const std::string line = ReadText(log);
  EXPECT_NE(line.find(",\"pupil\":\"Аня \\\"Б\\\"\",\"exam\":true}\n"), std::string::npos) << line;
  EXPECT_EQ(line.find("exact"), std::string::npos) << line;
  EXPECT_EQ(line.find("4823"), std::string::npos) << line;
  const std::string bad = bin + "/divebomb-headless --pupil '' --keys Esc > /dev/null 2>&1";
  EXPECT_EQ(WEXITSTATUS(std::system(bad.c_str())), 2);
  EXPECT_EQ(std::system(("rm -rf " + std::string(dir)).c_str()), 0);
}

// A link at the log's name is refused, as the other writers refuse one; the
// file it points to is left alone.
TEST(AttemptLog, ASymbolicLinkIsRefused) {
  char dir[] = "/tmp/attempt_link_XXXXXX";
  ASSERT_NE(mkdtemp(dir), nullptr);
  const std::string target = std::string(dir) + "/other", link = std::string(dir) + "/log";
  { std::ofstream(target) << "kept\n"; }
  ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
  testing::internal::CaptureStderr();
  {
    pc::AttemptLogFile log(link, "divebomb");
    EXPECT_FALSE(log.open());
    log.Append("{}\n");
  }
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("it is a symbolic link"), std::string::npos) << err;
  EXPECT_EQ(ReadText(target), "kept\n");
  EXPECT_EQ(std::system(("rm -rf " + std::string(dir)).c_str()), 0);
}

// A full disk cuts a line short: the next lesson's line starts on a line of
// its own, and the summary counts it.
TEST(AttemptLog, ATornLineDoesNotSwallowTheNext) {
  char path[] = "/tmp/attempt_torn_XXXXXX";
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  close(fd);
  const std::string good = AttemptJson(Attempt{.problem = VariantProblem(1), .s = 3000}, "t") + "\n";
  testing::internal::CaptureStderr();
  {
    testing_support::FileSizeLimit disk(good.size() / 2);
    pc::AttemptLogFile log(path, "divebomb");
    log.Append(good);  // cut short
  }
  EXPECT_NE(testing::internal::GetCapturedStderr().find("short write"), std::string::npos);
  pc::AttemptLogFile(path, "divebomb").Append(good);
  const std::string text = ReadText(path);
  EXPECT_EQ(text, good.substr(0, good.size() / 2) + "\n" + good);
  std::string why;
  EXPECT_TRUE(ParseAttemptJson(text.substr(text.find('\n') + 1, good.size() - 1), why)) << why;
  unlink(path);
}

}  // namespace
}  // namespace divebomb
