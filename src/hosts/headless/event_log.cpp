// One event as a line of JSON.
#include "hosts/headless/event_log.h"

#include <cstdio>
#include <sstream>
#include <string_view>

namespace pc {
namespace {

// A JSON string: quotes, backslashes and control characters escaped.
std::string Quoted(std::string_view text) {
  std::string out = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", unsigned(c));
      out += buf;
    } else {
      out += c;
    }
  }
  return out + '"';
}

}  // namespace

std::string Event::Json() const {
  std::ostringstream o;
  o << "{\"t\":" << t << ",\"event\":\"" << event << "\"";
  if (event == "mode") o << ",\"mode\":\"" << mode << "\"";
  if (event == "sound") o << ",\"hz\":" << hz;
  if (event == "palette") o << ",\"reg\":" << reg << ",\"value\":" << value;
  if (event == "missing") o << ",\"file\":" << Quoted(file);
  if (event == "exit") o << ",\"code\":" << code << ",\"closed\":" << (closed ? "true" : "false");
  o << "}";
  return o.str();
}

}  // namespace pc
