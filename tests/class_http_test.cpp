// The class server over HTTP on loopback: the headers of every reply, the
// class code and the board's token, the limits of bodies and rates, the live
// events of the board; the terminal's QR code as a reader decodes it; the
// policy's hashes of inline scripts.
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <future>
#include <sstream>
#include <memory>
#include <thread>

#include <nlohmann/json.hpp>

#include "classkit/web_build.h"
#include "classserver/class_http.h"
#include "classserver/terminal_qr.h"
#include "sim/attempt.h"
#include "test_support.h"

namespace divebomb {
namespace {

void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// A server on a free loopback port over a stand-in web build.
class ClassServer : public ::testing::Test {
 protected:
  void SetUp() override {
    char dir[] = "/tmp/class_http_XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    dir_ = dir;
    Write(dir_ + "/index.html", "<html><style>b{}</style><body><script>console.log(1)</script>"
                                "<script src=\"index.js\"></script></body></html>");
    // Each file of the web build's list (index.html above), a pack, and the teacher's page.
    for (size_t i = 0; i < kWebFileCount; ++i) {
      const std::string n = kWebFiles[i].name;
      if (n != "index.html" && n.find('*') == std::string::npos) Write(dir_ + "/" + n, n);
    }
    for (const char* n : {"lang-de.bin", "teacher.html"}) Write(dir_ + "/" + n, n);
    db_ = std::make_unique<ClassDb>(dir_ + "/class.sqlite");
    service_ = std::make_unique<ClassService>(*db_, judge_, LessonSettings{1, 3, false});
    files_ = std::make_unique<ServedFiles>(dir_);
    HttpLimits limits;
    limits.attempt_burst = attempt_burst_;
    limits.attempt_rate = 0.001;
    http_ = std::make_unique<ClassHttp>(*service_, *files_, ClassKeys{"ABC123", "t0ken", "de", "x4pi"}, limits);
    ASSERT_TRUE(http_->Bind("127.0.0.1", 0));
    thread_ = std::thread([this] { http_->Run(); });
    client_ = std::make_unique<httplib::Client>("127.0.0.1", http_->port());
    client_->set_read_timeout(10);
  }
  void TearDown() override {
    http_->Stop();
    thread_.join();
    http_.reset();
    service_.reset();
    db_.reset();
    EXPECT_EQ(std::system(("rm -rf " + dir_).c_str()), 0);
  }
  httplib::Result PostJson(const std::string& path, const nlohmann::json& body) {
    return client_->Post(path.c_str(), body.dump(), "application/json");
  }
  int attempt_burst_ = 3;
  std::string dir_;
  FlightJudge judge_{testing_support::TestPc::DataDir()};
  std::unique_ptr<ClassDb> db_;
  std::unique_ptr<ClassService> service_;
  std::unique_ptr<ServedFiles> files_;
  std::unique_ptr<ClassHttp> http_;
  std::thread thread_;
  std::unique_ptr<httplib::Client> client_;
};

TEST_F(ClassServer, EveryReplyHasThePolicyAndTheKeyIsNotServed) {
  struct Page {
    const char* path;
    int status;
  };
  for (const Page& p : {Page{"/", 200}, Page{"/index.html", 200}, Page{"/lang-de.bin", 200},
                        Page{"/teacher", 200}, Page{"/class/board.js", 200},
                        Page{"/teacher.html", 404}, Page{"/class/../class.sqlite", 404},
                        Page{"/api/board", 403}, Page{"/no/such", 404}}) {
    const auto r = client_->Get(p.path);
    ASSERT_TRUE(r) << p.path;
    EXPECT_EQ(r->status, p.status) << p.path;
    const std::string policy = r->get_header_value("Content-Security-Policy");
    EXPECT_EQ(policy, files_->Policy()) << p.path;
    EXPECT_EQ(r->get_header_value("X-Content-Type-Options"), "nosniff");
  }
  // The inline script and style of the web build by their hashes, nothing else inline.
  EXPECT_NE(files_->Policy().find("script-src 'self' 'wasm-unsafe-eval' "
                                  "'sha256-CihokcEcBW4atb/CW/XWsvWwbTjqwQlE9nj9ii5ww5M=';"),
            std::string::npos) << files_->Policy();
  EXPECT_EQ(files_->Policy().find("unsafe-inline"), std::string::npos);
  const auto index = client_->Get("/index.html");
  EXPECT_NE(index->body.find("<script src=\"class/pupil.js\"></script>\n</body>"), std::string::npos);
  EXPECT_EQ(client_->Get("/class/class_texts.js")->status, 200);
  // The lab's script, which the page fetches when the lab opens.
  EXPECT_EQ(client_->Get("/lab_panel.js")->status, 200);
  // The flight sounds' script, which it fetches when their switch is turned on.
  EXPECT_EQ(client_->Get("/flight_hear.js")->status, 200);
  // The key help's, which it fetches when the help is first asked for.
  EXPECT_EQ(client_->Get("/key_help.js")->status, 200);
}

TEST_F(ClassServer, PostsNeedTheClassCodeAndTheBoardItsToken) {
  auto join = PostJson("/api/join", {{"class", "abc123"}, {"name", "Аня"}});
  ASSERT_EQ(join->status, 200) << join->body;
  const auto me = nlohmann::json::parse(join->body);
  EXPECT_EQ(me["lesson"], "index.html?variant=1&lang=de");
  EXPECT_EQ(PostJson("/api/join", {{"class", "ABC124"}, {"name", "Боря"}})->status, 403);
  EXPECT_EQ(PostJson("/api/join", {{"class", "ABC123"}, {"name", "Боря"}, {"card", "x"}})->status, 400);
  const nlohmann::json post = {{"class", "ABC123"}, {"secret", me["secret"]}, {"seq", 1},
                               {"variant", 1}, {"h_m", 5400}, {"v_ms", 290}, {"alpha_deg", 35},
                               {"s_m", 4824}, {"outcome", "hit"}};
  auto wrong_code = post;
  wrong_code["class"] = "ZZZ999";
  const auto refused = PostJson("/api/attempts", wrong_code);
  EXPECT_EQ(refused->status, 403);
  EXPECT_EQ(nlohmann::json::parse(refused->body)["reason"], "wrong-class");
  auto stranger = post;
  stranger["secret"] = std::string(32, 'e');
  const auto unknown = PostJson("/api/attempts", stranger);
  EXPECT_EQ(unknown->status, 403);
  EXPECT_EQ(nlohmann::json::parse(unknown->body)["reason"], "unknown-pupil");
  auto not_whole = post;
  not_whole["s_m"] = 4824.5;
  EXPECT_EQ(PostJson("/api/attempts", not_whole)->status, 400);
  EXPECT_EQ(client_->Post("/api/attempts", "[1,2", "application/json")->status, 400);
  const auto stored = PostJson("/api/attempts", post);
  ASSERT_EQ(stored->status, 200) << stored->body;
  EXPECT_EQ(nlohmann::json::parse(stored->body)["outcome"], "hit");

  EXPECT_EQ(client_->Get("/api/board.csv")->status, 403);
  EXPECT_EQ(client_->Get("/api/board.csv?token=t0ke")->status, 403);
  const auto csv = client_->Get("/api/board.csv", {{"Authorization", "Bearer t0ken"}});
  ASSERT_EQ(csv->status, 200);
  EXPECT_NE(csv->body.find("\nАня,1,1,yes,1,4824,"), std::string::npos) << csv->body;
  EXPECT_EQ(PostJson("/api/lesson", {{"from", 2}, {"to", 5}})->status, 403);
  EXPECT_EQ(client_->Post("/api/lesson?token=t0ken", R"({"from": 5, "to": 2})", "application/json")->status, 400);
  EXPECT_EQ(client_->Post("/api/lesson?token=t0ken", R"({"from": 2, "to": 5, "exam": true})",
                          "application/json")->status, 200);
  EXPECT_EQ(service_->Settings().exam, true);
}

// A pupil's post is the attempt record's line with the class's fields added,
// read by the reader of the class's logs: a line that a log takes is taken,
// one that a log refuses is refused with the reader's reason, and the
// server's own answers to a wrong variant or answer stay as they were.
class ClassServerManyPosts : public ClassServer {
 protected:
  ClassServerManyPosts() { attempt_burst_ = 100; }
};

TEST_F(ClassServerManyPosts, APostIsReadAsALogsLineIs) {
  // As the desktop's --log wrote it, and as the web page logs a test (no
  // exact answer, no pupil).
  const std::string desktop =
      R"({"time":"2027-01-02T19:05:49+00:00","variant":1,"h_m":5400,"v_ms":290,"alpha_deg":35,)"
      R"("s_m":4824,"exact_m":4823.7,"outcome":"hit","off_m":0.3,"pupil":"Аня","exam":false})";
  const std::string web =
      R"({"time":"2027-01-02T21:05:54+02:00","variant":2,"h_m":2300,"v_ms":160,"alpha_deg":55,)"
      R"("s_m":1000,"outcome":"hit","off_m":-109.0,"pupil":null,"exam":true})";
  std::vector<nlohmann::json> pupils;
  for (const char* name : {"Аня", "Боря"})
    pupils.push_back(nlohmann::json::parse(PostJson("/api/join", {{"class", "ABC123"}, {"name", name}})->body));
  ASSERT_EQ(pupils[1]["variant"], 2);
  int seq = 0;
  const auto post = [&](const nlohmann::json& pupil, nlohmann::json line) {
    line["class"] = "ABC123";
    line["secret"] = pupil["secret"];
    line["seq"] = ++seq;
    return PostJson("/api/attempts", line);
  };
  for (const auto& [line, pupil] : {std::pair{desktop, pupils[0]}, std::pair{web, pupils[1]}}) {
    std::string why;
    ASSERT_TRUE(ParseAttemptJson(line, why)) << why;
    const auto r = post(pupil, nlohmann::json::parse(line));
    ASSERT_EQ(r->status, 200) << line << "\n" << r->body;
    EXPECT_EQ(nlohmann::json::parse(r->body)["outcome"], "hit");
  }
  // As a page of an earlier version posts it: no landing, no pupil, no exam.
  const auto older = post(pupils[0], {{"variant", 1}, {"h_m", 5400}, {"v_ms", 290}, {"alpha_deg", 35},
                                      {"s_m", 3000}, {"outcome", "miss"}});
  EXPECT_EQ(older->status, 200) << older->body;
  const struct {
    const char* field;
    nlohmann::json value;
    int status;
    const char* error;
  } cases[] = {
      {"outcome", "HIT", 400, "outcome is not hit, miss or none"},
      {"off_m", 1e308, 400, "off_m is missing or not null or a number of at most"},
      {"pupil", "a\u0007b", 400, "pupil is not null or a name"},
      {"exam", "no", 400, "exam is not true or false"},
      {"s_m", 9000, 422, "outside the admissible answers"},
      {"variant", 2, 422, "is not this pupil's"},
      {"variant", 5000, 400, "variant must be a whole number from 0 to 999"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.value.dump());
    nlohmann::json line = nlohmann::json::parse(desktop);
    line[c.field] = c.value;
    const auto r = post(pupils[0], line);
    EXPECT_EQ(r->status, c.status) << r->body;
    EXPECT_NE(nlohmann::json::parse(r->body)["error"].get<std::string>().find(c.error), std::string::npos)
        << r->body;
    std::string why;
    if (c.status == 400) {
      EXPECT_FALSE(ParseAttemptJson(line.dump(), why)) << "a log would take it";
    }
  }
}

TEST_F(ClassServer, BodiesAndRatesAreLimited) {
  EXPECT_EQ(client_->Post("/api/join", std::string(5000, ' '), "application/json")->status, 413);
  const auto me = nlohmann::json::parse(PostJson("/api/join", {{"class", "ABC123"}, {"name", "Аня"}})->body);
  // Three attempts at once, then the pupil's bucket is empty.
  std::vector<int> statuses;
  for (int seq = 1; seq <= 4; ++seq)
    statuses.push_back(PostJson("/api/attempts", {{"class", "ABC123"}, {"secret", me["secret"]},
                                                  {"seq", seq}, {"variant", 1}, {"h_m", 5400},
                                                  {"v_ms", 290}, {"alpha_deg", 35}, {"s_m", 3000},
                                                  {"outcome", "miss"}})->status);
  EXPECT_EQ(statuses, (std::vector<int>{200, 200, 200, 429}));
  // Joins of one address: six, then a wait.
  int joined = 1;
  while (joined < 10 && PostJson("/api/join", {{"class", "ABC123"}, {"name", "P" + std::to_string(joined)}})->status == 200)
    ++joined;
  EXPECT_EQ(joined, 6);
}

// An xAPI statement as the lesson's page sends it (lesson IRI urn:t).
nlohmann::json Statement(const std::string& verb, const std::string& actor, int s = 0,
                         bool hit = false, int variant = 1) {
  nlohmann::json st = {{"actor", {{"objectType", "Agent"}, {"name", actor}, {"mbox", "mailto:a@b.c"}}},
                       {"verb", {{"id", "http://adlnet.gov/expapi/verbs/" + verb}}},
                       {"object", {{"id", verb == "answered" ? "urn:t/distance" : "urn:t"}}}};
  if (verb == "answered")
    st["result"] = {{"response", std::to_string(s)}, {"success", hit},
                    {"extensions", {{"urn:t/variant", variant}, {"urn:t/h", 5400}, {"urn:t/v", 290},
                                    {"urn:t/alpha", 35}, {"urn:t/miss", 12.5}}}};
  return st;
}

TEST_F(ClassServer, StatementsNeedTheXapiKeyAndTheVersion) {
  const std::string body = Statement("initialized", "Аня").dump();
  struct Case {
    const char* auth;  // the Authorization header, "" for none
    const char* version;
    int status;
  };
  // ABC123:x4pi, abc123:x4pi, ABC123:x4pj, ABC123:t0ken (the board's token).
  for (const Case& c : {Case{"", "1.0.3", 401}, Case{"Basic QUJDMTIzOng0cGk=", "", 400},
                        Case{"Basic QUJDMTIzOng0cGk=", "2.0.0", 400},
                        Case{"Basic QUJDMTIzOng0cGo=", "1.0.3", 401},
                        Case{"Basic QUJDMTIzOnQwa2Vu", "1.0.3", 401}, Case{"Bearer x4pi", "1.0.3", 401},
                        Case{"Basic YWJjMTIzOng0cGk=", "1.0.3", 200},
                        Case{"Basic QUJDMTIzOng0cGk=", "1.0.0", 200}}) {
    httplib::Headers h;
    if (*c.auth) h.emplace("Authorization", c.auth);
    if (*c.version) h.emplace("X-Experience-API-Version", c.version);
    const auto r = client_->Post("/xapi/statements", h, body, "application/json");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, c.status) << c.auth << " " << c.version << ": " << r->body;
    EXPECT_EQ(r->get_header_value("X-Experience-API-Version"), "1.0.3");
    if (c.status == 401) {
      EXPECT_NE(r->get_header_value("WWW-Authenticate"), "");
    }
  }
  // A page of another origin asks first whether it may send these headers.
  const auto pre = client_->Options("/xapi/statements");
  ASSERT_TRUE(pre);
  EXPECT_EQ(pre->status, 204);
  EXPECT_EQ(pre->get_header_value("Access-Control-Allow-Origin"), "*");
  EXPECT_NE(pre->get_header_value("Access-Control-Allow-Headers").find("X-Experience-API-Version"),
            std::string::npos);
}

TEST_F(ClassServer, AnsweredStatementsAreTheActorsAttempts) {
  const httplib::Headers h = {{"Authorization", "Basic QUJDMTIzOng0cGk="},
                              {"X-Experience-API-Version", "1.0.3"}};
  const auto send = [&](const nlohmann::json& body) {
    return client_->Post("/xapi/statements", h, body.dump(), "application/json");
  };
  // Statements the server does not take, each alone and inside an array.
  auto no_actor = Statement("initialized", "Аня");
  no_actor["actor"] = {{"objectType", "Agent"}};
  auto bad_id = Statement("initialized", "Аня");
  bad_id["id"] = "42";
  auto fraction = Statement("answered", "Аня", 4824, true);
  fraction["result"]["response"] = "4824.5";
  auto steep = Statement("answered", "Аня", 4824, true);
  steep["result"]["extensions"]["urn:t/alpha"] = 95;
  auto no_success = Statement("answered", "Аня", 4824, true);
  no_success["result"].erase("success");
  for (const auto& bad : {no_actor, bad_id, fraction, steep, no_success}) {
    EXPECT_EQ(send(bad)->status, 400) << bad.dump();
    EXPECT_EQ(send(nlohmann::json::array({Statement("initialized", "Аня"), bad}))->status, 400);
  }
  EXPECT_EQ(send(nlohmann::json::array())->status, 400);
  const auto large = client_->Post("/xapi/statements", h, std::string(5000, ' '), "application/json");
  EXPECT_EQ(large->status, 413);
  EXPECT_EQ(large->get_header_value("Access-Control-Allow-Origin"), "*");
  EXPECT_EQ(client_->Post("/xapi/statements", h, "{\"actor\"", "application/json")->status, 400);

  // A new actor joins the roll with the statement's variant; its answers are
  // flown by the server; the others are taken and not kept.
  auto miss = Statement("answered", "Аня", 3000, false);
  miss["id"] = "0f8fad5b-d9cb-469f-a165-70867728950e";
  auto hit = Statement("answered", "Аня", 4824, true);
  hit["id"] = "7c9e6679-7425-40de-944b-e07fc1f90ae7";
  const auto r = send(nlohmann::json::array({Statement("initialized", "Аня"), miss, hit}));
  ASSERT_EQ(r->status, 200) << r->body;
  const auto ids = nlohmann::json::parse(r->body);
  ASSERT_EQ(ids.size(), 3u);
  EXPECT_EQ(ids[0].get<std::string>().size(), 36u);
  EXPECT_EQ(ids[1], miss["id"]);
  EXPECT_EQ(ids[2], hit["id"]);
  // Sent again (here in the alternate request syntax of a page being left,
  // the headers inside the form), a statement is the one stored before.
  std::string content;
  for (const unsigned char c : hit.dump()) {
    char esc[4];
    std::snprintf(esc, sizeof esc, "%%%02X", c);
    content += std::isalnum(c) ? std::string(1, char(c)) : esc;
  }
  const std::string form = "statementId=" + hit["id"].get<std::string>() + "&content=" + content +
                           "&Authorization=Basic%20QUJDMTIzOng0cGk%3D&X-Experience-API-Version=1.0.3";
  EXPECT_EQ(client_->Post("/xapi/statements?method=PUT", form, "application/x-www-form-urlencoded")->status, 204);
  EXPECT_EQ(client_->Post("/xapi/statements?method=PUT", form.substr(0, form.find("&Authorization")),
                          "application/x-www-form-urlencoded")->status, 401);
  const auto csv = client_->Get("/api/board.csv", {{"Authorization", "Bearer t0ken"}});
  EXPECT_NE(csv->body.find("\nАня,1,2,yes,2,4824,"), std::string::npos) << csv->body;
  // A pupil who joined on the page is the same name's actor: another
  // variant's numbers are not theirs.
  ASSERT_EQ(PostJson("/api/join", {{"class", "ABC123"}, {"name", "Боря"}, {"card", 2}})->status, 200);
  EXPECT_EQ(send(Statement("answered", "боря", 4824, true))->status, 400);
}

TEST_F(ClassServer, TheBoardHearsPupilsLive) {
  std::string stream;
  std::promise<void> snapshot;
  bool told = false;
  httplib::Client watcher("127.0.0.1", http_->port());
  watcher.set_read_timeout(10);
  std::thread t([&] {
    watcher.Get("/api/board/events?token=t0ken", [&](const char* data, size_t n) {
      stream.append(data, n);
      if (!told && stream.find("\n\n") != std::string::npos) {
        told = true;
        snapshot.set_value();
      }
      return stream.find("event: pupil") == std::string::npos;  // enough once a row came
    });
    if (!told) snapshot.set_value();
  });
  snapshot.get_future().wait();
  ASSERT_EQ(PostJson("/api/join", {{"class", "ABC123"}, {"name", "Аня"}})->status, 200);
  t.join();
  EXPECT_EQ(stream.rfind("event: board\ndata: {", 0), 0u) << stream;
  EXPECT_NE(stream.find("\"pupils\":[]"), std::string::npos) << stream;
  EXPECT_NE(stream.find("event: pupil\ndata: {"), std::string::npos) << stream;
  EXPECT_NE(stream.find("\"name\":\"Аня\""), std::string::npos) << stream;
  EXPECT_EQ(client_->Get("/api/board/events")->status, 403);
}

// A second server on the port of a running one is refused (cpp-httplib's own
// options would share the port and split the class between the two).
TEST_F(ClassServer, APortInUseIsRefused) {
  ClassHttp second(*service_, *files_, ClassKeys{"ABC123", "t0ken", "", ""});
  EXPECT_FALSE(second.Bind("127.0.0.1", http_->port()));
}

// The terminal's code, drawn as a picture, read by zbarimg.
TEST(TerminalQr, AReaderDecodesTheAddress) {
  const std::string url = "http://192.168.1.20:8080/?class=K7M2QX";
  const auto qr = EncodeQr(url);
  ASSERT_TRUE(qr);
  const std::string text = TerminalQr(*qr, false);
  EXPECT_EQ(text.find('\x1b'), std::string::npos);
  EXPECT_NE(TerminalQr(*qr, true).find("\x1b[30;47m"), std::string::npos);
  // Each character is a module wide and two high: ▀ top, ▄ bottom, █ both.
  std::vector<std::string> rows;
  std::istringstream lines(text);
  for (std::string l; std::getline(lines, l);) {
    std::string top, bottom;
    for (size_t i = 0; i < l.size();) {
      const bool block = static_cast<unsigned char>(l[i]) == 0xE2;
      const std::string ch = l.substr(i, block ? 3 : 1);
      i += ch.size();
      top += ch == "█" || ch == "▀" ? '1' : '0';
      bottom += ch == "█" || ch == "▄" ? '1' : '0';
    }
    rows.push_back(top);
    rows.push_back(bottom);
  }
  const int scale = 4, border = 8, w = int(rows[0].size());
  char pbm[] = "/tmp/terminal_qr_XXXXXX";
  const int fd = mkstemp(pbm);
  ASSERT_GE(fd, 0);
  close(fd);
  {
    std::ofstream out(pbm);
    out << "P1\n" << (w + 2 * border) * scale << " " << (int(rows.size()) + 2 * border) * scale << "\n";
    for (int y = -border; y < int(rows.size()) + border; ++y)
      for (int r = 0; r < scale; ++r) {
        for (int x = -border; x < w + border; ++x)
          for (int c = 0; c < scale; ++c)
            out << (y >= 0 && y < int(rows.size()) && x >= 0 && x < w && rows[size_t(y)][size_t(x)] == '1' ? "1" : "0");
        out << "\n";
      }
  }
  FILE* p = popen(("zbarimg --quiet --raw " + std::string(pbm) + " 2>/dev/null").c_str(), "r");
  ASSERT_NE(p, nullptr);
  char buf[256] = {};
  const size_t n = fread(buf, 1, sizeof buf - 1, p);
  pclose(p);
  std::remove(pbm);
  EXPECT_EQ(std::string(buf, n), url + "\n");
}

}  // namespace
}  // namespace divebomb
