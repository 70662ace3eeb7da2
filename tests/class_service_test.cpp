// The class server's lesson without HTTP: joins by name and variants in turn,
// posted answers judged as the lesson flies them, forged posts refused or
// recorded as flown, a post sent again, the store read back, the board's CSV.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include <nlohmann/json.hpp>

#include "classkit/answer_key.h"
#include "classkit/class_args.h"
#include "classserver/class_service.h"
#include "test_support.h"

namespace divebomb {
namespace {

// A lesson in a store of its own, which the fixture can close and open again.
class ClassLesson : public ::testing::Test {
 protected:
  void SetUp() override {
    char dir[] = "/tmp/class_service_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    dir_ = dir;
    Open({1, 3, false});
  }
  void TearDown() override {
    service_.reset();
    db_.reset();
    EXPECT_EQ(std::system(("rm -rf " + dir_).c_str()), 0);
  }
  void Open(const LessonSettings& s) {
    service_.reset();
    db_.reset();
    db_ = std::make_unique<ClassDb>(dir_ + "/class.sqlite");
    service_ = std::make_unique<ClassService>(*db_, judge_, s);
  }
  ServiceReply Post(const Pupil& p, int64_t seq, int s, const std::string& claimed = "hit") {
    const Problem n = KeyProblem(p.variant);
    return service_->Record(p.secret, seq, {p.variant, n.height, n.speed, n.angle, s}, claimed);
  }
  std::string dir_;
  FlightJudge judge_{testing_support::TestPc::DataDir()};
  std::unique_ptr<ClassDb> db_;
  std::unique_ptr<ClassService> service_;
};

TEST_F(ClassLesson, PupilsJoinByNameWithVariantsInTurnOrFromTheirCard) {
  std::vector<int> variants;
  for (const char* name : {"Аня", "Боря", "Вера", "Гоша"})
    variants.push_back(service_->Join(name, std::nullopt, "").pupil.variant);
  EXPECT_EQ(variants, (std::vector<int>{1, 2, 3, 1}));
  EXPECT_EQ(service_->Join("Дима", 3, "").pupil.variant, 3);

  const ServiceReply anna = service_->Join("  Анна   Ли ", std::nullopt, "");
  EXPECT_EQ(anna.pupil.name, "Анна Ли");
  EXPECT_EQ(anna.pupil.variant, 2);  // the card did not take a turn
  EXPECT_EQ(anna.pupil.secret.size(), 32u);
  // The page that kept the secret gets the same pupil back, whatever it types.
  const ServiceReply back = service_->Join("", std::nullopt, anna.pupil.secret);
  EXPECT_EQ(back.status, 200);
  EXPECT_EQ(back.pupil.id, anna.pupil.id);

  struct Refused {
    const char* name;
    std::optional<int> card;
    int status;
    const char* says;
  };
  for (const Refused& r : {Refused{"АННА ЛИ", std::nullopt, 409, "is taken"},
                           Refused{"Ёжик", 4, 400, "not one of this lesson's variants 1-3"},
                           Refused{"Ёжик", 0, 400, "not one of"},
                           Refused{"   ", std::nullopt, 400, "a name is needed"},
                           Refused{"Bo\nbby", std::nullopt, 400, "control character"},
                           Refused{"", std::nullopt, 400, "a name is needed"}}) {
    const ServiceReply j = service_->Join(r.name, r.card, "");
    EXPECT_EQ(j.status, r.status) << r.name;
    EXPECT_NE(j.error.find(r.says), std::string::npos) << j.error;
  }
  EXPECT_EQ(service_->Join(std::string(81, 'a'), std::nullopt, "").status, 400);
  EXPECT_EQ(service_->Join("ёжик", std::nullopt, "").status, 200);
  EXPECT_EQ(service_->Join("ЁЖИК", std::nullopt, "").status, 409);
}

using testing_support::ReadText;

// The lesson itself flies a hit and a miss of variant 1 and logs them; the
// server, given the same answers, computes the same outcomes and landings.
TEST_F(ClassLesson, TheServersOutcomeIsTheLessonsOwn) {
  const std::string bin = testing_support::TestPc::DataDir();
  const std::string log = dir_ + "/lesson.jsonl";
  const std::string run = bin + "/divebomb-headless --log " + log + " --keys 'Space Down Down Enter "
                          "type:4800 Enter wait:15000 Space Enter type:5300 Enter wait:15000 "
                          "Space Esc' --variant 1 > /dev/null";
  ASSERT_EQ(std::system(run.c_str()), 0);
  const Pupil p = service_->Join("Аня", 1, "").pupil;
  std::istringstream lines(ReadText(log));
  int seq = 0;
  for (std::string line; std::getline(lines, line);) {
    const auto j = nlohmann::json::parse(line);
    const ServiceReply r = Post(p, ++seq, j["s_m"].get<int>(), "none");
    ASSERT_EQ(r.status, 200) << r.error;
    EXPECT_EQ(r.attempt.hit ? "hit" : "miss", j["outcome"].get<std::string>()) << line;
    EXPECT_NEAR(r.attempt.off, j["off_m"].get<double>(), 0.05) << line;
  }
  EXPECT_EQ(seq, 2);
}

TEST_F(ClassLesson, ForgedPostsAreRefusedOrRecordedAsFlown) {
  const Pupil p = service_->Join("Аня", 1, "").pupil;  // variant 1: hits 4426-5225
  // A "hit" claimed at an answer that misses is a miss.
  const ServiceReply lie = Post(p, 1, 3000, "hit");
  ASSERT_EQ(lie.status, 200);
  EXPECT_FALSE(lie.attempt.hit);
  EXPECT_EQ(lie.attempt.claimed, "hit");
  struct Forgery {
    AttemptPost post;
    const char* says;
  };
  for (const Forgery& f : {Forgery{{2, 2300, 160, 55, 1109}, "variant 2 is not this pupil's"},
                           Forgery{{5000, 5400, 290, 35, 4824}, "variant 5000 is not this pupil's"},
                           Forgery{{1, 9999, 1, 35, 4824}, "not those of variant 1"},
                           Forgery{{1, 5400, 290, 35, 9000}, "outside the admissible answers 2300-6500"},
                           Forgery{{1, 5400, 290, 35, 2299}, "outside the admissible answers"}}) {
    const ServiceReply r = service_->Record(p.secret, 2, f.post, "hit");
    EXPECT_EQ(r.status, 422);
    EXPECT_NE(r.error.find(f.says), std::string::npos) << r.error;
  }
  EXPECT_EQ(service_->Record("", 2, {1, 5400, 290, 35, 4824}, "hit").status, 403);
  EXPECT_EQ(service_->Record(std::string(32, '0'), 2, {1, 5400, 290, 35, 4824}, "hit").status, 403);
  EXPECT_EQ(Post(p, 0, 4824).status, 400);
  EXPECT_EQ(Post(p, kMaxSeq + 1, 4824).status, 400);
  // Nothing refused was counted: one attempt, no hit.
  const auto board = nlohmann::json::parse(service_->BoardJson());
  EXPECT_EQ(board["pupils"][0]["attempts"], 1);
  EXPECT_EQ(board["pupils"][0]["hit"], false);
}

// A post sent again (its answer lost on the way) is stored once; the store
// read again holds every pupil and attempt, and the lesson's settings.
TEST_F(ClassLesson, APostSentAgainCountsOnceAndTheStoreKeepsAll) {
  const Pupil a = service_->Join("Аня", std::nullopt, "").pupil;
  const Pupil b = service_->Join("Боря", std::nullopt, "").pupil;
  ASSERT_EQ(Post(a, 1, 3000).status, 200);
  const ServiceReply hit = Post(a, 2, 4824, "miss");
  ASSERT_EQ(hit.status, 200);
  EXPECT_TRUE(hit.attempt.hit);
  const ServiceReply again = Post(a, 2, 6000);
  EXPECT_TRUE(again.again);
  EXPECT_TRUE(again.attempt.hit);  // the stored attempt, not the new numbers
  ASSERT_EQ(Post(b, 1, 1109).status, 200);
  ASSERT_EQ(service_->SetSettings({4, 9, true}), "");
  EXPECT_NE(service_->SetSettings({9, 4, false}), "");
  const std::string board = service_->BoardJson();
  Open({4, 9, true});
  EXPECT_EQ(service_->BoardJson(), board);
  EXPECT_EQ(db_->Meta("from"), "4");
  EXPECT_EQ(db_->Meta("exam"), "1");
  // The turn goes on where it was: two pupils took 1 and 2; the range is now 4-9.
  EXPECT_EQ(service_->Join("Вера", std::nullopt, "").pupil.variant, 6);
  EXPECT_EQ(service_->Join("аня", std::nullopt, "").status, 409);
}

// A pupil who lost the browser's record: the teacher lets the name in again,
// the next join by it takes the record with a new secret, the old one is dead.
TEST_F(ClassLesson, TheTeacherLetsAPupilInAgainFromAnotherBrowser) {
  const Pupil a = service_->Join("Аня", std::nullopt, "").pupil;
  ASSERT_EQ(Post(a, 1, 3000).status, 200);
  EXPECT_EQ(service_->Join("Аня", std::nullopt, "").status, 409);
  EXPECT_NE(service_->Release(99), "");
  ASSERT_EQ(service_->Release(a.id), "");
  EXPECT_EQ(Post(a, 2, 4824).status, 403) << "the old secret is dead";
  Open({1, 3, false});  // the release is kept
  const ServiceReply back = service_->Join("аня", std::nullopt, "");
  ASSERT_EQ(back.status, 200) << back.error;
  EXPECT_EQ(back.pupil.id, a.id);
  EXPECT_EQ(back.pupil.variant, a.variant);
  EXPECT_NE(back.pupil.secret, a.secret);
  EXPECT_EQ(Post(back.pupil, 2, 4824).status, 200);
  EXPECT_EQ(service_->Join("Аня", std::nullopt, "").status, 409) << "once only";
  const auto row = nlohmann::json::parse(service_->BoardJson())["pupils"][0];
  EXPECT_EQ(row["attempts"], 2);
  EXPECT_EQ(row["first_hit"], 2);
  EXPECT_EQ(row["released"], false);
}

// The store is never opened through a link (someone else's file).
TEST_F(ClassLesson, TheStoreRefusesALink) {
  const std::string link = dir_ + "/link.sqlite";
  ASSERT_EQ(symlink((dir_ + "/class.sqlite").c_str(), link.c_str()), 0);
  EXPECT_THROW(ClassDb{link}, std::runtime_error);
}

TEST_F(ClassLesson, TheBoardsCsvHasARowPerPupilAndIsSafeForSpreadsheets) {
  const Pupil a = service_->Join("=HYPERLINK(\"http://x\",\"1\")", std::nullopt, "").pupil;
  service_->Join("Ли, Анна", std::nullopt, "");
  ASSERT_EQ(Post(a, 1, 3000).status, 200);
  ASSERT_EQ(Post(a, 2, 4824).status, 200);
  ASSERT_EQ(Post(a, 3, 4900).status, 200);
  std::istringstream csv(service_->BoardCsv());
  std::string header, first, second, rest;
  std::getline(csv, header);
  std::getline(csv, first);
  std::getline(csv, second);
  EXPECT_FALSE(std::getline(csv, rest));
  EXPECT_EQ(header, "name,variant,attempts,hit,first_hit_attempt,closest_s_m,closest_off_m,last_seen");
  EXPECT_EQ(first.rfind("\"'=HYPERLINK(\"\"http://x\"\",\"\"1\"\")\",1,3,yes,2,4824,0.3,20", 0), 0u) << first;
  EXPECT_EQ(second.rfind("\"Ли, Анна\",2,0,no,,,,20", 0), 0u) << second;
}

// Watchers hear of a new pupil and of each stored attempt.
TEST_F(ClassLesson, WatchersHearEachChange) {
  std::vector<std::string> heard;
  const int id = service_->Watch([&](const std::string& e, const std::string& data) {
    heard.push_back(e + " " + nlohmann::json::parse(data).value("name", "*"));
  });
  const Pupil a = service_->Join("Аня", std::nullopt, "").pupil;
  ASSERT_EQ(Post(a, 1, 3000).status, 200);
  service_->SetSettings({1, 5, false});
  service_->Unwatch(id);
  service_->Join("Боря", std::nullopt, "");
  EXPECT_EQ(heard, (std::vector<std::string>{"pupil Аня", "pupil Аня", "settings *"}));
}

TEST(ServeOptions, TakesTheServersOptionsAndRefusesOthers) {
  const ClassArgs a = ParseClassArgs({"serve", "--port", "0", "--db", "7a.sqlite", "--variants", "5-9",
                                      "--exam", "--lang", "de", "--web", "w", "--host", "127.0.0.1"});
  EXPECT_EQ(a.error, "");
  EXPECT_EQ(a.port, 0);
  EXPECT_EQ(a.db, "7a.sqlite");
  EXPECT_TRUE(a.variants_given && a.exam && a.exam_given && a.lang_given);
  EXPECT_EQ(a.from * 100 + a.to, 509);
  EXPECT_EQ(a.lang.code, "de");
  EXPECT_EQ(a.web + " " + a.host, "w 127.0.0.1");
  const ClassArgs plain = ParseClassArgs({"serve"});
  EXPECT_EQ(plain.error, "");
  EXPECT_EQ(plain.port, 8080);
  EXPECT_FALSE(plain.variants_given || plain.exam_given || plain.lang_given);
  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{"serve", "--port", "65536"}, {"serve", "--port", "x"},
        {"serve", "--variants", "9-5"}, {"serve", "--variants", "1000"}, {"serve", "3-5"},
        {"serve", "--csv"}, {"serve", "--db"}, {"serve", "--db", ""}, {"serve", "--url", "x"}}) {
    EXPECT_NE(ParseClassArgs(bad).error, "") << bad.back();
  }
}

}  // namespace
}  // namespace divebomb
