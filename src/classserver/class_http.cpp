// The class server's HTTP routes over cpp-httplib: files, the pupils' API, the
// board's API and its Server-Sent Events; rates, sizes and headers.
#include "classserver/class_http.h"

#include <httplib.h>
#include <sys/socket.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <nlohmann/json.hpp>

#include "sim/attempt.h"
#include "state/problem.h"

namespace divebomb {

bool SameSecret(const std::string& a, const std::string& b) {
  unsigned diff = a.size() != b.size();
  for (size_t i = 0; i < a.size(); ++i) diff |= unsigned(a[i] ^ (i < b.size() ? b[i] : 0));
  return diff == 0;
}

namespace {

using httplib::Request;
using httplib::Response;
using Json = nlohmann::json;

void Reply(Response& res, int status, const Json& body) {
  res.status = status;
  res.set_content(body.dump(-1, ' ', false, Json::error_handler_t::replace),
                  "application/json; charset=utf-8");
}
// A refusal: the reason in English, and for a page that words it in its own
// language its reason's name and the value its text needs.
void Refuse(Response& res, int status, const std::string& why, const std::string& reason = "",
            const std::string& detail = "") {
  Json body = {{"error", why}};
  if (!reason.empty()) body["reason"] = reason;
  if (!detail.empty()) body["detail"] = detail;
  Reply(res, status, body);
}

// The body as a JSON object, or nothing (with the refusal made).
std::optional<Json> BodyObject(const Request& req, Response& res) {
  Json j = Json::parse(req.body, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    Refuse(res, 400, "the body must be one JSON object");
    return std::nullopt;
  }
  return j;
}

// A whole number field of j in [lo, hi]; a refusal names the field.
std::optional<int64_t> WholeField(const Json& j, const char* name, int64_t lo, int64_t hi,
                                  Response& res) {
  const auto it = j.find(name);
  if (it == j.end() || !it->is_number_integer() || it->get<int64_t>() < lo ||
      it->get<int64_t>() > hi) {
    Refuse(res, 400, std::string(name) + " must be a whole number from " + std::to_string(lo) +
                         " to " + std::to_string(hi));
    return std::nullopt;
  }
  return it->get<int64_t>();
}

std::string TextField(const Json& j, const char* name) {
  const auto it = j.find(name);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The upper-case form of a class code as typed.
std::string CodeOf(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = char(c - 32);
  return s;
}

// A board's feed of events: what the service tells, waiting to be sent.
struct Feed {
  std::mutex m;
  std::condition_variable cv;
  std::deque<std::string> events;
  bool overflow = false;
  int watch_id = 0;
};
constexpr size_t kMaxQueuedEvents = 5000;
constexpr auto kKeepAlive = std::chrono::seconds(15);

}  // namespace

ClassHttp::ClassHttp(ClassService& service, const ServedFiles& files, ClassKeys keys,
                     HttpLimits limits)
    : service_(service),
      files_(files),
      keys_(std::move(keys)),
      limits_(limits),
      server_(std::make_unique<httplib::Server>()),
      by_address_(limits.address_burst, limits.address_rate),
      joins_(limits.join_burst, limits.join_rate),
      attempts_(limits.attempt_burst, limits.attempt_rate) {
  Routes();
}

ClassHttp::~ClassHttp() = default;

bool ClassHttp::Bind(const std::string& host, int port) {
  // cpp-httplib's own options share the port (SO_REUSEPORT), so that a second
  // server started on it would take half the class: here only a restart may
  // bind it at once (SO_REUSEADDR). Its backlog of 5 drops the connections of
  // a class that opens its pages together (each comes again a second later):
  // the socket is listened on again with the system's backlog once bound.
  int sock = -1;
  server_->set_socket_options([&sock](int s) {
    const int yes = 1;
    setsockopt(s, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sock = s;
  });
  if (port == 0) {
    port_ = server_->bind_to_any_port(host);
  } else {
    port_ = server_->bind_to_port(host, port) ? port : 0;
  }
  if (port_ > 0 && sock >= 0) ::listen(sock, SOMAXCONN);
  return port_ > 0;
}

void ClassHttp::Run() {
  running_ = true;
  if (!stopping_) server_->listen_after_bind();
  ended_ = true;
}

void ClassHttp::Stop() {
  stopping_ = true;
  // cpp-httplib forgets a stop that comes before it listens: once Run() has
  // begun, wait until it listens (or has ended) before telling it to stop.
  while (running_ && !ended_ && !server_->is_running()) std::this_thread::yield();
  server_->stop();
}

void ClassHttp::Routes() {
  httplib::Server& s = *server_;
  // Threads for the requests: the boards' live feeds hold one each.
  const int threads = 16 + limits_.max_watchers;
  s.new_task_queue = [threads] { return new httplib::ThreadPool(size_t(threads)); };
  s.set_payload_max_length(limits_.max_body);
  s.set_read_timeout(10);
  s.set_write_timeout(10);
  s.set_keep_alive_max_count(1000);
  s.set_pre_routing_handler([this](const Request& req, Response& res) {
    if (!by_address_.Take(req.remote_addr)) {
      res.set_header("Retry-After", "1");
      Refuse(res, 429, "too many requests from this address: wait a moment", "too-many");
      return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  });
  s.set_post_routing_handler([this](const Request&, Response& res) {
    res.set_header("Content-Security-Policy", files_.Policy());
    res.set_header("X-Content-Type-Options", "nosniff");
    res.set_header("Referrer-Policy", "no-referrer");
    res.set_header("Cross-Origin-Opener-Policy", "same-origin");
    if (!res.has_header("Cache-Control")) res.set_header("Cache-Control", "no-store");
  });
  s.set_error_handler([](const Request& req, Response& res) {
    // A refused statement (too large) reaches the LRS client of another origin.
    if (req.path.rfind("/xapi/", 0) == 0) res.set_header("Access-Control-Allow-Origin", "*");
    if (res.body.empty()) {
      const char* why = res.status == 413 ? "the request is too large"
                        : res.status == 404 ? "no such page"
                                            : "the request was refused";
      Refuse(res, res.status, why);
    }
  });

  // ---- Files: the join page at /, the lesson's build, the board's page.
  const auto file = [this](const std::string& path) {
    return [this, path](const Request&, Response& res) {
      if (const ServedFile* f = files_.Find(path)) {
        res.set_content(f->body, f->type.c_str());
      } else {
        Refuse(res, 404, "no such page");
      }
    };
  };
  s.Get("/", file("/class/join.html"));
  s.Get("/teacher", file("/class/board.html"));
  // The pupil's page and its files, and the class pages' scripts and styles:
  // only what ServedFiles holds (the web build's list of files), 404 otherwise.
  s.Get(R"(/(class/[a-z_]+\.(js|css)|[A-Za-z0-9_-]+(\.[A-Za-z0-9]+)+))", [this](const Request& req, Response& res) {
    const ServedFile* f = files_.Find(req.path);
    if (!f) return Refuse(res, 404, "no such page");
    res.set_content(f->body, f->type.c_str());
  });

  // ---- The pupils' API.
  s.Post("/api/join", [this](const Request& req, Response& res) {
    const auto j = BodyObject(req, res);
    if (!j) return;
    if (!SameSecret(CodeOf(TextField(*j, "class")), keys_.code))
      return Refuse(res, 403, "wrong class code: ask your teacher for it", "wrong-class");
    if (!joins_.Take(req.remote_addr))
      return Refuse(res, 429, "too many joins: wait a minute", "too-many");
    std::optional<int> card;
    if (j->contains("card") && !(*j)["card"].is_null()) {
      const auto n = WholeField(*j, "card", 0, kVariantMax, res);
      if (!n) return;
      card = int(*n);
    }
    const ServiceReply r = service_.Join(TextField(*j, "name"), card, TextField(*j, "secret"));
    if (r.status != 200) return Refuse(res, r.status, r.error, r.reason, r.detail);
    std::string lesson = "index.html?variant=" + std::to_string(r.pupil.variant);
    if (!keys_.lang.empty()) lesson += "&lang=" + keys_.lang;
    if (r.settings.exam) lesson += "&exam";
    Reply(res, 200, {{"pupil", r.pupil.id}, {"name", r.pupil.name}, {"secret", r.pupil.secret},
                     {"variant", r.pupil.variant}, {"exam", r.settings.exam}, {"lesson", lesson}});
  });
  s.Post("/api/attempts", [this](const Request& req, Response& res) {
    const auto j = BodyObject(req, res);
    if (!j) return;
    if (!SameSecret(CodeOf(TextField(*j, "class")), keys_.code))
      return Refuse(res, 403, "wrong class code: ask your teacher for it", "wrong-class");
    const std::string secret = TextField(*j, "secret");
    if (!attempts_.Take(secret))
      return Refuse(res, 429, "too many attempts at once: the page sends them again later");
    const auto seq = WholeField(*j, "seq", 1, kMaxSeq, res);
    const auto variant = seq ? WholeField(*j, "variant", 0, kVariantMax, res) : std::nullopt;
    const auto h = variant ? WholeField(*j, "h_m", 0, 100000, res) : std::nullopt;
    const auto v = h ? WholeField(*j, "v_ms", 0, 100000, res) : std::nullopt;
    const auto a = v ? WholeField(*j, "alpha_deg", 0, 90, res) : std::nullopt;
    const auto sm = a ? WholeField(*j, "s_m", 0, 100000, res) : std::nullopt;
    if (!sm) return;
    const AttemptPost post{int(*variant), int(*h), int(*v), int(*a), int(*sm)};
    // The post is the attempt record's line with the class's fields added: it
    // is read as the class's tools read a log, by the one reader. The pages
    // of earlier versions (still open, or their queues kept in the browser)
    // send no landing: the server flies its own, so none is taken as null.
    Json record = *j;
    if (!record.contains("off_m")) record["off_m"] = nullptr;
    std::string unread;
    const std::optional<AttemptLine> line = ParseAttemptJson(record.dump(), unread);
    const std::string claimed = line ? OutcomeName(line->attempt.outcome) : "none";
    const ServiceReply r = service_.Record(secret, *seq, post, claimed, line ? "" : unread);
    if (r.status != 200) return Refuse(res, r.status, r.error, r.reason);
    Reply(res, 200, {{"seq", r.attempt.seq}, {"outcome", r.attempt.hit ? "hit" : "miss"},
                     {"off_m", std::round(r.attempt.off * 10) / 10}, {"again", r.again}});
  });

  XapiRoutes();

  // ---- The board's API, behind its token.
  const auto allowed = [this](const Request& req, Response& res) {
    std::string token = req.get_param_value("token");
    const std::string auth = req.get_header_value("Authorization");
    if (auth.rfind("Bearer ", 0) == 0) token = auth.substr(7);
    if (SameSecret(token, keys_.token)) return true;
    Refuse(res, 403, "the board needs its token (printed when the server started)");
    return false;
  };
  s.Get("/api/board", [this, allowed](const Request& req, Response& res) {
    if (allowed(req, res)) res.set_content(service_.BoardJson(), "application/json; charset=utf-8");
  });
  s.Get("/api/board.csv", [this, allowed](const Request& req, Response& res) {
    if (!allowed(req, res)) return;
    res.set_header("Content-Disposition", "attachment; filename=\"divebomb-class.csv\"");
    res.set_content(service_.BoardCsv(), "text/csv; charset=utf-8");
  });
  s.Post("/api/lesson", [this, allowed](const Request& req, Response& res) {
    if (!allowed(req, res)) return;
    const auto j = BodyObject(req, res);
    if (!j) return;
    const auto from = WholeField(*j, "from", 0, kVariantMax, res);
    const auto to = from ? WholeField(*j, "to", 0, kVariantMax, res) : std::nullopt;
    if (!to) return;
    const auto exam = j->find("exam");
    const LessonSettings next{int(*from), int(*to), exam != j->end() && exam->is_boolean() && exam->get<bool>()};
    if (const std::string e = service_.SetSettings(next); !e.empty()) return Refuse(res, 400, e);
    res.set_content(service_.BoardJson(), "application/json; charset=utf-8");
  });
  s.Post("/api/release", [this, allowed](const Request& req, Response& res) {
    if (!allowed(req, res)) return;
    const auto j = BodyObject(req, res);
    if (!j) return;
    const auto pupil = WholeField(*j, "pupil", 1, int64_t{1} << 53, res);
    if (!pupil) return;
    if (const std::string e = service_.Release(*pupil); !e.empty()) return Refuse(res, 404, e);
    res.set_content(service_.BoardJson(), "application/json; charset=utf-8");
  });
  s.Get("/api/board/events", [this, allowed](const Request& req, Response& res) {
    if (!allowed(req, res)) return;
    if (watchers_.fetch_add(1) >= limits_.max_watchers) {
      --watchers_;
      return Refuse(res, 503, "too many boards are open");
    }
    auto feed = std::make_shared<Feed>();
    feed->events.push_back("event: board\ndata: " + service_.BoardJson() + "\n\n");
    feed->watch_id = service_.Watch([feed](const std::string& event, const std::string& data) {
      {
        std::lock_guard lock(feed->m);
        if (feed->events.size() >= kMaxQueuedEvents) {
          feed->overflow = true;  // the board reconnects and starts from a snapshot
        } else {
          feed->events.push_back("event: " + event + "\ndata: " + data + "\n\n");
        }
      }
      feed->cv.notify_one();
    });
    res.set_header("Cache-Control", "no-store");
    res.set_chunked_content_provider(
        "text/event-stream",
        [this, feed](size_t, httplib::DataSink& sink) {
          std::unique_lock lock(feed->m);
          // A second at a time, so that a stopping server is not held up.
          for (auto waited = std::chrono::seconds(0); waited < kKeepAlive && feed->events.empty() &&
                                                      !stopping_ && !feed->overflow;
               waited += std::chrono::seconds(1))
            feed->cv.wait_for(lock, std::chrono::seconds(1));
          if (stopping_ || feed->overflow) return false;
          std::string out;
          while (!feed->events.empty()) {
            out += feed->events.front();
            feed->events.pop_front();
          }
          lock.unlock();
          if (out.empty()) out = ": still here\n\n";
          return sink.write(out.data(), out.size());
        },
        [this, feed](bool) {
          service_.Unwatch(feed->watch_id);
          --watchers_;
        });
  });
}

}  // namespace divebomb
