// The headless host: the key script, the virtual clock, shots, events and the
// runner's command line.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "pc/console.h"
#include "pc/dos.h"
#include "hosts/headless/headless_host.h"
#include "hosts/headless/headless_main.h"
#include "shell/program.h"
#include "hosts/common/runner.h"
#include "test_support.h"

namespace {

using pc::Token;

// Ten words give eleven tokens, because type: makes one key token per character. A plain key
// carries its character in ch. An extended key has ch 0 and its code in scan, so F1 is 59 and F10
// is 68.
TEST(KeyScript, ParsesEveryTokenKind) {
  std::string err;
  auto t = pc::ParseKeys("Enter Esc Up F1 F10 type:Да char:200 wait:150 shot:a_b-1 close", &err);
  ASSERT_TRUE(t) << err;
  ASSERT_EQ(t->size(), 11u);
  const auto& v = *t;
  EXPECT_EQ(v[0].ch, 13);
  EXPECT_EQ(v[1].ch, 27);
  EXPECT_EQ(v[2].ch, 0);
  EXPECT_EQ(v[2].scan, 72);
  EXPECT_EQ(v[3].scan, 59);
  EXPECT_EQ(v[4].scan, 68);
  // The UTF-8 text of type: is turned into one byte per letter in the PC's code page, while
  // char:200 gives the byte itself.
  EXPECT_EQ(v[5].ch, 0x84);  // Д
  EXPECT_EQ(v[6].ch, 0xA0);  // а
  EXPECT_EQ(v[7].ch, 200);
  EXPECT_EQ(v[8].kind, Token::Kind::Wait);
  EXPECT_EQ(v[8].ms, 150u);
  EXPECT_EQ(v[9].kind, Token::Kind::Shot);
  EXPECT_EQ(v[9].name, "a_b-1");
  EXPECT_EQ(v[10].kind, Token::Kind::Close);
}

TEST(KeyScript, AltWithALetterOrDigitIsThePcsExtendedCode) {
  struct Case {
    const char* token;
    uint8_t scan;
  };
  // The codes follow key positions, not the alphabet: q is 16 and p, nine keys to the right, is
  // 25. Digits start at 120 for 1, so 9 is 128, and 0 comes after it at 129. The case of Alt and
  // of the letter makes no difference.
  const Case cases[] = {{"alt+d", 32}, {"Alt+D", 32}, {"alt+q", 16}, {"alt+p", 25}, {"alt+a", 30},
                        {"alt+l", 38}, {"alt+z", 44}, {"alt+m", 50}, {"alt+1", 120}, {"alt+9", 128},
                        {"alt+0", 129}};
  for (const Case& c : cases) {
    std::string err;
    const auto t = pc::ParseKeys(c.token, &err);
    ASSERT_TRUE(t) << c.token << ": " << err;
    ASSERT_EQ(t->size(), 1u);
    EXPECT_EQ((*t)[0].ch, 0) << c.token;
    EXPECT_EQ((*t)[0].scan, c.scan) << c.token;
  }
}

TEST(KeyScript, RefusesMalformedTokens) {
  // Key names are case-sensitive, so "esc" fails though "Esc" parses. Shot names may not hold a
  // slash, and € fails because it has no code in the code page.
  for (const char* bad : {"Enterr", "F0", "F11", "char:256", "char:", "char:x", "wait:-1",
                          "wait:", "shot:", "shot:../x", "shot:a/b", "type:", "type:€", "esc",
                          "alt+", "alt+dd", "alt+-", "alt+F1", "ctrl+d"}) {
    std::string err;
    EXPECT_FALSE(pc::ParseKeys(bad, &err)) << bad;
    EXPECT_FALSE(err.empty()) << bad;
  }
}

TEST(HeadlessHost, TakesOneKeyPerRequestAndShotsWhenAsked) {
  testing_support::TestPc t("type:ab shot:first wait:100 Enter");
  EXPECT_EQ(pc::readkey(), 'a');
  EXPECT_EQ(pc::readkey(), 'b');
  // Reading b does not run on to the tokens behind it; they are handled when the program next asks
  // for a key.
  EXPECT_EQ(t.host.shots().size(), 0u);  // the shot waits for the next request
  EXPECT_EQ(pc::readkey(), 13);          // readkey sleeps through the pause
  ASSERT_NE(t.host.shot("first"), nullptr);
  // The third readkey takes the shot at 0 and only then sleeps 100 ms, so the clock ends at 100.
  EXPECT_EQ(t.host.shot("first")->t, 0u);
  EXPECT_EQ(t.host.now(), 100u);
}

TEST(HeadlessHost, PollingSeesAKeyOnlyAfterTheWait) {
  testing_support::TestPc t("wait:50 Space");
  int polls = 0;
  while (!pc::keypressed()) ++polls;
  // Each poll that finds no key moves the virtual clock by 1 ms, so wait:50 costs exactly 50 empty
  // polls.
  EXPECT_EQ(polls, 50);
  EXPECT_EQ(pc::readkey(), ' ');
}

// Host and machine are static so that the events can be read through *out after the run. The next
// call replaces both, so a pointer from an earlier call must not be used again. The keys have to
// parse, as the result is dereferenced at once.
int RunWith(const std::string& keys, const std::function<int()>& entry, pc::HeadlessHost** out) {
  static std::unique_ptr<pc::HeadlessHost> host;
  static std::unique_ptr<pc::Machine> m;
  std::string err;
  host = std::make_unique<pc::HeadlessHost>(*pc::ParseKeys(keys, &err));
  m = std::make_unique<pc::Machine>(*host);
  *out = host.get();
  return pc::RunProgram(*m, entry);
}

TEST(HeadlessHost, ClosingEndsTheProgramWithCodeZero) {
  struct Case {
    const char* keys;
    // A script that runs out counts as a close: "Space" gives one read and then ends like "close".
    // In the second case the last Space is never delivered.
    int reads;  // keys the program reads before it is closed
  } cases[] = {{"close", 0}, {"Space close Space", 1}, {"Space", 1}, {"", 0}};
  for (const auto& c : cases) {
    pc::HeadlessHost* host = nullptr;
    int reads = 0;
    const int code = RunWith(c.keys, [&] {
      for (;;) {
        pc::readkey();
        ++reads;
      }
      // Never reached, since the close leaves the program from inside readkey. It gives the lambda
      // its int result, and 5 would show up if the loop ever ended normally.
      return 5;
    }, &host);
    EXPECT_EQ(code, 0) << c.keys;
    EXPECT_EQ(reads, c.reads) << c.keys;
    ASSERT_FALSE(host->events().empty());
    EXPECT_EQ(host->events().back().Json(), R"({"t":0,"event":"exit","code":0,"closed":true})");
  }
}

TEST(HeadlessHost, PollingLoopsEndOnceTheScriptIsUsedUp) {
  pc::HeadlessHost* host = nullptr;
  const int code = RunWith("Space", [&] {
    // readkey is called only when a key is waiting, so the end has to come from keypressed.
    for (;;) pc::keypressed() && pc::readkey();
    return 5;
  }, &host);
  EXPECT_EQ(code, 0);
  EXPECT_TRUE(host->events().back().closed);
  // Space is taken at 0; after that the empty polls run the clock up to 10000 ms before the host
  // closes the program.
  EXPECT_EQ(host->now(), 10000u);
}

TEST(HeadlessHost, AllocationFailureEndsWith203) {
  pc::HeadlessHost host;
  // The second request fails: got stays 1 because control leaves the lambda inside the second
  // getmem.
  host.set_fail_alloc(2);
  pc::Machine m(host);
  int got = 0;
  testing::internal::CaptureStderr();
  const int code = pc::RunProgram(m, [&] {
    auto a = pc::getmem(10);
    ++got;
    auto b = pc::getmem(10);
    ++got;
    return 0;
  });
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "Runtime error 203: heap overflow\n");
  EXPECT_EQ(code, 203);
  EXPECT_EQ(got, 1);
  // A runtime error ends the program by itself, so its exit event is not marked as closed.
  EXPECT_FALSE(host.events().back().closed);
}

int Main(std::vector<std::string> args) { return testing_support::HeadlessRun(args, divebomb::ProgramMain); }

TEST(HeadlessMain, MalformedScriptsAndOptionsEndWithCode2) {
  for (auto args : std::vector<std::vector<std::string>>{
           {"--keys", "Bogus"}, {"--keys"}, {"--what"}, {"--fail-alloc", "x"}, {"b"}}) {
    EXPECT_EQ(Main(args), 2) << args[0];
  }
}

TEST(HeadlessMain, WritesShotsAndEvents) {
  const auto dir = std::filesystem::temp_directory_path() / "divebomb_headless_main";
  // The folder's name is fixed, so files of an earlier run must go first or they would satisfy the
  // checks below.
  std::filesystem::remove_all(dir);
  const int code = Main({"--out", dir.string(), "--data", testing_support::TestPc::DataDir(),
                         "--keys", "Space shot:menu Esc"});
  EXPECT_EQ(code, 0);
  for (const char* f : {"menu.png", "menu.txt", "menu.cells", "menu.pal", "events.jsonl"})
    EXPECT_TRUE(std::filesystem::exists(dir / f)) << f;
  // 80 columns by 25 rows, with a character byte and an attribute byte per cell, make 4000.
  EXPECT_EQ(std::filesystem::file_size(dir / "menu.cells"), 4000u);
  EXPECT_EQ(std::filesystem::file_size(dir / "menu.pal"), 16u);
  std::ifstream ev(dir / "events.jsonl");
  std::string first, line, last;
  std::getline(ev, first);
  while (std::getline(ev, line)) last = line;
  EXPECT_EQ(first, R"({"t":0,"event":"mode","mode":"graphics"})");
  EXPECT_NE(last.find(R"("event":"exit","code":0,"closed":false)"), std::string::npos) << last;
  std::ifstream txt(dir / "menu.txt");
  std::string row;
  // After five reads row holds the fifth line of the text, where the menu's heading stands.
  for (int i = 0; i < 5; ++i) std::getline(txt, row);
  EXPECT_NE(row.find("М Е Н Ю"), std::string::npos) << row;
}

}  // namespace
