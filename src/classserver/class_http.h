// The class server's HTTP side: the pupils' pages and their API (join, post
// an attempt), the teacher's board behind its token (snapshot, live events,
// CSV, settings), limits on bodies and rates, and the headers of every reply.
//
// The API, all JSON, each reply an object ({"error": "..."} when refused):
//   POST /api/join      {class, name, card?, secret?} -> {pupil, name, secret, variant, exam, lesson}
//   POST /api/attempts  {class, secret, seq, variant, h_m, v_ms, alpha_deg, s_m, outcome}
//                       -> {seq, outcome, off_m, again}
//   GET  /api/board, /api/board.csv, /api/board/events (SSE), POST /api/lesson {from, to, exam}
//                       with the board's token (?token= or "Authorization: Bearer")
//   POST /xapi/statements  one xAPI statement or an array, Basic auth (the class
//                       code and the xAPI key), X-Experience-API-Version 1.0.x
//                       -> [ids]; "answered" ones recorded as the actor's attempts
// Each route parses its request and hands it to ClassService, which knows no
// HTTP.
#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "classserver/class_service.h"
#include "classserver/rate_limit.h"
#include "classserver/served_files.h"

namespace httplib {
class Server;
}

namespace divebomb {

struct ClassKeys {
  std::string code;   // the class code, which every pupil's post carries
  std::string token;  // the board's token
  std::string lang;   // the pupils' pages' language, "" for the browser's
  // The password of the xAPI statements' Basic authentication (its user: the
  // class code); "" takes none.
  std::string xapi_key;
};

// The limits of requests; the defaults are a class's, tests and the bench
// may take others.
struct HttpLimits {
  size_t max_body = 4096;              // bytes of a request's body
  double address_burst = 300, address_rate = 60;  // requests of one address
  double join_burst = 6, join_rate = 0.2;         // joins of one address
  double attempt_burst = 20, attempt_rate = 1;    // attempts of one pupil
  int max_watchers = 8;                            // boards open at once
};

class ClassHttp {
 public:
  ClassHttp(ClassService& service, const ServedFiles& files, ClassKeys keys,
            HttpLimits limits = {});
  ~ClassHttp();

  // Binds host:port (port 0: any free one); false when it cannot.
  bool Bind(const std::string& host, int port);
  int port() const { return port_; }
  // Serves until Stop(), which may come from another thread at any time,
  // before Run() too.
  void Run();
  void Stop();

 private:
  void Routes();
  void XapiRoutes();  // xapi_http.cpp
  ClassService& service_;
  const ServedFiles& files_;
  ClassKeys keys_;
  HttpLimits limits_;
  std::unique_ptr<httplib::Server> server_;
  RateLimit by_address_, joins_, attempts_;
  std::atomic<int> watchers_{0};
  std::atomic<bool> stopping_{false};
  std::atomic<bool> running_{false}, ended_{false};  // Run() has begun, has ended
  int port_ = 0;
};

// Whether a and b are equal, in a time that does not depend on where they differ.
bool SameSecret(const std::string& a, const std::string& b);

}  // namespace divebomb
