// xAPI statements read for the class server: the actor's name, the verb, and
// an answered distance's numbers, each field's type, range and size checked.
#include "classserver/xapi_statement.h"

#include <cstdio>
#include <random>

#include <nlohmann/json.hpp>

namespace divebomb {

namespace {

using Json = nlohmann::json;

// j[key] as text of 1 to kMaxStatementText bytes, or nothing.
std::optional<std::string> Text(const Json& j, const char* key) {
  const auto it = j.find(key);
  // A field that is absent and one of the wrong type, empty or too long give the same nothing, so
  // callers can't tell them apart.
  if (it == j.end() || !it->is_string()) return std::nullopt;
  const std::string s = it->get<std::string>();
  if (s.empty() || s.size() > kMaxStatementText) return std::nullopt;
  return s;
}

// The name of the actor as the roll takes it: its "name", else its account's
// name, else the address of its mailbox ("mailto:" left off).
std::optional<std::string> PupilOf(const Json& actor) {
  if (!actor.is_object()) return std::nullopt;
  if (const auto name = Text(actor, "name")) return name;
  // Reached also when "name" is there but unusable: an empty or overlong one falls through to the
  // account rather than refusing the statement.
  if (const auto account = actor.find("account"); account != actor.end() && account->is_object())
    if (const auto name = Text(*account, "name")) return name;
  // The size check keeps a bare "mailto:" (7 bytes) from giving an empty pupil name.
  if (const auto mbox = Text(actor, "mbox"); mbox && mbox->rfind("mailto:", 0) == 0 && mbox->size() > 7)
    return mbox->substr(7);
  return std::nullopt;
}

// A whole number field of the extensions in [lo, hi].
std::optional<int> Whole(const Json& ext, const std::string& key, int lo, int hi) {
  const auto it = ext.find(key);
  // The JSON library parses 45.0 as a floating-point number, so it is refused here although its
  // value is whole.
  if (it == ext.end() || !it->is_number_integer()) return std::nullopt;
  // An integer above the int64_t range turns negative here and so falls below lo, which is 0 in
  // every call.
  const int64_t v = it->get<int64_t>();
  if (v < lo || v > hi) return std::nullopt;
  return int(v);
}

// The attempt of an "answered" statement of the lesson's distance; false,
// with why, when its result does not hold one.
bool ReadAttempt(const Json& st, const std::string& base, XapiStatement& out, std::string& why) {
  const auto result = st.find("result");
  if (result == st.end() || !result->is_object()) return why = "an answered statement needs a result", false;
  const auto response = Text(*result, "response");
  // Six digits at most, so 999999 is the largest distance and std::stoi below can neither throw
  // nor overflow. A sign, a blank or a decimal point is refused; "007" reads as 7.
  if (!response || response->size() > 6 ||
      response->find_first_not_of("0123456789") != std::string::npos)
    return why = "result.response must be the distance s in whole metres", false;
  const auto success = result->find("success");
  if (success == result->end() || !success->is_boolean())
    return why = "result.success must be true or false", false;
  const auto ext = result->find("extensions");
  if (ext == result->end() || !ext->is_object())
    return why = "result.extensions must hold the problem's numbers", false;
  // The keys are full IRIs built from the object's: "<IRI>/distance" arrives here as base "<IRI>",
  // and the height is looked up as "<IRI>/h".
  const auto h = Whole(*ext, base + "/h", 0, 100000), v = Whole(*ext, base + "/v", 0, 100000),
             alpha = Whole(*ext, base + "/alpha", 0, 90);
  if (!h || !v || !alpha)
    return why = "the extensions " + base + "/h, /v and /alpha must be whole numbers", false;
  // An absent variant is allowed and leaves out.variant empty, while one that is present but null,
  // fractional or over 999 refuses the statement.
  if (ext->contains(base + "/variant")) {
    out.variant = Whole(*ext, base + "/variant", 0, 999);
    if (!out.variant) return why = "the extension " + base + "/variant must be from 0 to 999", false;
  }
  // Set only once every field has passed, since the POST handler records whatever has attempt
  // true.
  out.attempt = true;
  out.post = {out.variant.value_or(0), *h, *v, *alpha, std::stoi(*response)};
  out.claimed = success->get<bool>() ? "hit" : "miss";
  return true;
}

std::optional<XapiStatement> StatementOf(const Json& st, std::string& why) {
  if (!st.is_object()) return why = "a statement must be a JSON object", std::nullopt;
  XapiStatement out;
  // Only an absent id gets a new one; a null or malformed id is refused. A statement sent again
  // without an id gets another UUID each time, so StatementSeq can't match it with its first
  // sending.
  if (st.contains("id")) {
    const auto id = Text(st, "id");
    if (!id || !IsUuid(*id)) return why = "a statement's id must be a UUID", std::nullopt;
    out.id = *id;
  } else {
    out.id = NewUuid();
  }
  // A missing actor becomes a null value, which PupilOf refuses as not an object.
  const auto pupil = PupilOf(st.value("actor", Json()));
  if (!pupil) return why = "the actor must be an agent with a name, an account or a mailbox", std::nullopt;
  out.pupil = *pupil;
  const auto verb = st.find("verb");
  const auto verb_id = verb != st.end() && verb->is_object() ? Text(*verb, "id") : std::nullopt;
  if (!verb_id) return why = "the verb must have an id", std::nullopt;
  out.verb = *verb_id;
  const auto object = st.find("object");
  const auto object_id = object != st.end() && object->is_object() ? Text(*object, "id") : std::nullopt;
  if (!object_id) return why = "the object must have an id", std::nullopt;
  static const std::string kDistance = "/distance";
  const std::string& oid = *object_id;
  // The size test comes first so that the subtraction can't wrap and base is never empty. An
  // answered statement about another object is still taken, with attempt false and its result
  // unread.
  if (out.verb == kAnsweredVerb && oid.size() > kDistance.size() &&
      oid.compare(oid.size() - kDistance.size(), kDistance.size(), kDistance) == 0 &&
      !ReadAttempt(st, oid.substr(0, oid.size() - kDistance.size()), out, why))
    return std::nullopt;
  return out;
}

}  // namespace

std::optional<std::vector<XapiStatement>> StatementsOf(const std::string& body, std::string& why) {
  // With exceptions off, a syntax error comes back as a discarded value instead of being thrown.
  const Json j = Json::parse(body, nullptr, false);
  if (j.is_discarded()) return why = "the body must be JSON", std::nullopt;
  std::vector<XapiStatement> out;
  if (j.is_array()) {
    if (j.empty() || j.size() > kMaxStatements)
      return why = "an array of 1 to " + std::to_string(kMaxStatements) + " statements", std::nullopt;
    // One bad statement refuses the whole array, and why is that statement's reason.
    for (const Json& st : j) {
      auto s = StatementOf(st, why);
      if (!s) return std::nullopt;
      out.push_back(std::move(*s));
    }
  } else {
    // A bare number, string or null also comes here, and StatementOf refuses it.
    auto s = StatementOf(j, why);
    if (!s) return std::nullopt;
    out.push_back(std::move(*s));
  }
  return out;
}

bool IsUuid(const std::string& s) {
  if (s.size() != 36) return false;
  for (size_t i = 0; i < s.size(); ++i) {
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    const char c = s[i];
    const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    if (dash ? c != '-' : !hex) return false;
  }
  return true;
}

std::string NewUuid() {
  std::random_device rd;  // the kernel's random source
  unsigned char b[16];
  for (int i = 0; i < 16; i += 4) {
    const unsigned r = rd();
    for (int k = 0; k < 4; ++k) b[i + k] = static_cast<unsigned char>(r >> (8 * k));
  }
  // The high four bits become the version, 4, and the top two bits of b[8] become binary 10: 0xff
  // turns into 0x4f and 0xbf.
  b[6] = static_cast<unsigned char>((b[6] & 0x0f) | 0x40);
  b[8] = static_cast<unsigned char>((b[8] & 0x3f) | 0x80);
  char out[37];
  std::snprintf(out, sizeof out, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x",
                b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13],
                b[14], b[15]);
  return out;
}

int64_t StatementSeq(const std::string& uuid) {
  // The last 12 hexadecimal digits (48 random bits of a version 4 UUID),
  // upper and lower case alike.
  int64_t n = 0;
  // Needs at least 12 characters, all hexadecimal there, or the start index wraps; StatementOf's
  // ids meet this through IsUuid or NewUuid.
  for (size_t i = uuid.size() - 12; i < uuid.size(); ++i) {
    const char c = uuid[i];
    // Digits sort before letters in ASCII, and | 0x20 lowers the case: 'F' and 'f' both give 15,
    // so a tail of 00000000001F makes n 31.
    const int d = c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10;
    n = n * 16 + d;
  }
  return kStatementSeqBase + n;
}

}  // namespace divebomb
