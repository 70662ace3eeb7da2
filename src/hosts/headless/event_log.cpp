// One event as a line of JSON.
#include "hosts/headless/event_log.h"

#include <sstream>

namespace pc {

std::string Event::Json() const {
  std::ostringstream o;
  o << "{\"t\":" << t << ",\"event\":\"" << event << "\"";
  if (event == "mode") o << ",\"mode\":\"" << mode << "\"";
  if (event == "sound") o << ",\"hz\":" << hz;
  if (event == "palette") o << ",\"reg\":" << reg << ",\"value\":" << value;
  if (event == "exit") o << ",\"code\":" << code << ",\"closed\":" << (closed ? "true" : "false");
  o << "}";
  return o.str();
}

}  // namespace pc
