// The class server as a learning record store for the lesson's own xAPI
// statements: POST /xapi/statements behind Basic auth, "answered" ones recorded.
#include <httplib.h>
#include <openssl/evp.h>

#include <nlohmann/json.hpp>

#include "classserver/class_http.h"
#include "classserver/class_roll.h"
#include "classserver/xapi_statement.h"

namespace divebomb {

namespace {

using httplib::Request;
using httplib::Response;

void XapiReply(Response& res, int status, const nlohmann::json& body) {
  res.status = status;
  res.set_content(body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                  "application/json; charset=utf-8");
}
void XapiRefuse(Response& res, int status, const std::string& why) {
  XapiReply(res, status, {{"error", why}});
}

// The "user:password" of a Basic Authorization header, or "".
std::string BasicCredentials(const std::string& header) {
  if (header.rfind("Basic ", 0) != 0) return "";
  const std::string b64 = header.substr(6);
  if (b64.empty() || b64.size() % 4 != 0 || b64.size() > 1024) return "";
  std::string out(b64.size() / 4 * 3, '\0');
  const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(b64.data()), int(b64.size()));
  if (n < 0) return "";
  // EVP_DecodeBlock counts the padding's bytes as zeros.
  const size_t pad = b64.size() - b64.find_last_not_of('=') - 1;
  if (pad > 2) return "";
  out.resize(size_t(n) - pad);
  return out;
}

// The versions of xAPI 1.0 whose statements these are.
bool TakenVersion(const std::string& v) {
  return v == "1.0" || v == "1.0.0" || v == "1.0.1" || v == "1.0.2" || v == "1.0.3";
}

}  // namespace

void ClassHttp::XapiRoutes() {
  httplib::Server& s = *server_;
  // A page of another origin (an LMS's, a package's) posts here.
  const auto headers = [](Response& res) {
    res.set_header("X-Experience-API-Version", "1.0.3");
    res.set_header("Access-Control-Allow-Origin", "*");
    res.set_header("Access-Control-Allow-Methods", "POST, OPTIONS");
    res.set_header("Access-Control-Allow-Headers", "Authorization, Content-Type, X-Experience-API-Version");
    res.set_header("Access-Control-Expose-Headers", "X-Experience-API-Version");
  };
  s.Options("/xapi/statements", [headers](const Request&, Response& res) {
    headers(res);
    res.status = 204;
  });
  s.Post("/xapi/statements", [this, headers](const Request& req, Response& res) {
    headers(res);
    // xAPI's alternate request syntax (?method=PUT, as a page that is being
    // left sends): the headers and the statement are fields of a form.
    const bool alternate = req.has_param("method");
    httplib::Params form;
    if (alternate) {
      if (req.get_param_value("method") != "PUT")
        return XapiRefuse(res, 400, "the alternate request syntax takes method=PUT alone");
      httplib::detail::parse_query_text(req.body, form);
    }
    const auto field = [&](const char* name) {
      if (!alternate) return req.get_header_value(name);
      const auto it = form.find(name);
      return it == form.end() ? std::string() : it->second;
    };
    const std::string given = BasicCredentials(field("Authorization"));
    const size_t colon = given.find(':');
    std::string user = colon == std::string::npos ? "" : given.substr(0, colon);
    for (char& c : user)
      if (c >= 'a' && c <= 'z') c = char(c - 32);
    if (keys_.xapi_key.empty() || colon == std::string::npos || !SameSecret(user, keys_.code) ||
        !SameSecret(given.substr(colon + 1), keys_.xapi_key)) {
      res.set_header("WWW-Authenticate", "Basic realm=\"divebomb class\"");
      return XapiRefuse(res, 401, "statements need Basic auth: the class code and the xAPI key "
                                  "(printed when the server started)");
    }
    if (!TakenVersion(field("X-Experience-API-Version")))
      return XapiRefuse(res, 400, "the X-Experience-API-Version header must name xAPI 1.0 (1.0.3)");
    std::string why;
    const auto statements = StatementsOf(alternate ? field("content") : req.body, why);
    if (!statements) return XapiRefuse(res, 400, why);
    // A PUT is of one statement, the one its statementId names.
    if (alternate && (statements->size() != 1 || (*statements)[0].id != field("statementId")))
      return XapiRefuse(res, 400, "a PUT holds the one statement of its statementId");
    nlohmann::json ids = nlohmann::json::array();
    for (const XapiStatement& st : *statements) {
      ids.push_back(st.id);
      if (!st.attempt) continue;  // the lesson's other statements are taken and not kept
      // One bucket for the names the roll takes for one.
      if (!attempts_.Take("xapi " + NameKey(TidyName(st.pupil)))) {
        res.set_header("Retry-After", "1");
        return XapiRefuse(res, 429, "too many attempts at once: send them again later");
      }
      const ServiceReply r = service_.RecordAs(st.pupil, st.variant, StatementSeq(st.id), st.post,
                                               st.claimed);
      // A statement the judge refuses is one the server will never take.
      if (r.status != 200) return XapiRefuse(res, r.status == 422 ? 400 : r.status, r.error);
    }
    if (alternate) {
      res.status = 204;
    } else {
      XapiReply(res, 200, ids);
    }
  });
}

}  // namespace divebomb
