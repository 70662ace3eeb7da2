// xAPI statements as the class server takes them: a body of one statement or
// an array read, each checked for the fields the server uses, sizes bounded.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "classserver/flight_judge.h"

namespace divebomb {

// The most statements one body may hold (the body's own limit comes first).
constexpr size_t kMaxStatements = 50;
// The longest IRI, id or name the server reads from a statement, in bytes.
constexpr size_t kMaxStatementText = 512;

// The verb whose statements are the lesson's attempts.
inline constexpr const char* kAnsweredVerb = "http://adlnet.gov/expapi/verbs/answered";

struct XapiStatement {
  std::string id;     // a UUID: the statement's own, or one the server gave it
  std::string verb;   // verb.id
  std::string pupil;  // the actor's name as the roll takes it (see StatementsOf)
  // For "answered" statements of the lesson's distance alone:
  bool attempt = false;
  std::optional<int> variant;  // the variant extension, when the statement has one
  AttemptPost post;            // s, h, v, alpha (post.variant: the extension's, else 0)
  std::string claimed;         // "hit" or "miss" from result.success
};

// The statements of body (a JSON object, or an array of 1 to kMaxStatements
// of them); nothing, with why set, when the body or any statement is not one
// the server takes: no actor with a name (its "name", else its account's
// name, else its mailbox's address), a verb or object without an id, an id
// that is not a UUID, text longer than kMaxStatementText; an "answered"
// statement of an object "<IRI>/distance" whose result.response is no whole
// number of metres or whose extensions "<IRI>/h", "/v", "/alpha" (and
// "/variant", if there) are no whole numbers in the lesson's ranges.
std::optional<std::vector<XapiStatement>> StatementsOf(const std::string& body, std::string& why);

// Whether s is a UUID in its 8-4-4-4-12 hexadecimal form.
bool IsUuid(const std::string& s);
// A random version 4 UUID.
std::string NewUuid();
// The attempt's number for a statement's id: above any number a page gives,
// the same for the same id, so that a statement sent again is stored once.
int64_t StatementSeq(const std::string& uuid);
// The first number StatementSeq gives.
constexpr int64_t kStatementSeqBase = int64_t{1} << 52;

}  // namespace divebomb
