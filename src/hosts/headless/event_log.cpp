// Events as JSON lines, formatted into one reused buffer, and the log that
// keeps or streams them.
#include "hosts/headless/event_log.h"

#include <charconv>


namespace pc {
namespace {

// Turns events into single JSON lines and filters, keeps or streams them. Record tests an event's
// kind against the mask, stores a copy if asked, then builds the line in a reused buffer for the
// file writer. Streaming needs Open first, and Close commits the file.
void AppendNumber(std::string& out, uint64_t v) {
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  // to_chars writes no terminating null, so its end pointer bounds the text.
  out.append(buf, r.ptr);
}

void AppendSigned(std::string& out, int64_t v) {
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  out.append(buf, r.ptr);
}

}  // namespace

void Event::AppendJson(std::string& out) const {
  out += "{\"t\":";
  AppendNumber(out, t);
  out += ",\"event\":\"";
  // Goes in unescaped, as mode does, so neither may hold a quote or backslash; file is escaped.
  out += event;
  out += '"';
  if (event == "mode") {
    out += ",\"mode\":\"";
    out += mode;
    out += '"';
  } else if (event == "sound") {
    out += ",\"hz\":";
    AppendNumber(out, hz);
  } else if (event == "palette") {
    out += ",\"reg\":";
    AppendSigned(out, reg);
    out += ",\"value\":";
    AppendSigned(out, value);
  } else if (event == "missing") {
    out += ",\"file\":";
    AppendJsonString(out, file);
  } else if (event == "exit") {
    out += ",\"code\":";
    AppendSigned(out, code);
    out += closed ? ",\"closed\":true" : ",\"closed\":false";
  }
  out += '}';
}

std::string Event::Json() const {
  std::string s;
  AppendJson(s);
  return s;
}

uint32_t EventKindBit(std::string_view kind) {
  constexpr std::string_view kNames[] = {"mode", "sound", "nosound", "palette", "missing", "exit"};
  for (uint32_t i = 0; i < 6; ++i)
    if (kind == kNames[i]) return 1u << i;
  return 0;
}

bool ParseEventKinds(std::string_view list, uint32_t* kinds, std::string* error) {
  uint32_t bits = 0;
  for (;;) {
    const size_t comma = list.find(',');
    // Without a comma this takes the rest; an empty piece, as in "mode,,exit", matches no kind and
    // fails.
    const std::string_view kind = list.substr(0, comma);
    const uint32_t bit = EventKindBit(kind);
    if (bit == 0) {
      if (error)
        *error = "unknown event kind '" + std::string(kind) +
                 "' (kinds: mode, sound, nosound, palette, missing, exit)";
      return false;
    }
    // "mode,exit" gives 1 | 32 = 33; the caller's mask is set only once the whole list has passed.
    bits |= bit;
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  *kinds = bits;
  return true;
}

// A log left open (a host dropped without its exit) keeps what it has.
EventLog::~EventLog() { Close(); }

bool EventLog::Open(const std::string& path) {
  file_.Abandon();
  return file_.Open(path);
}

void EventLog::Record(const Event& e) {
  // An unknown kind has no bit, so it is dropped whatever the mask.
  if (!(kinds_ & EventKindBit(e.event))) return;
  // The copy holds event and mode as views, so their text must outlive it.
  if (keep_) events_.push_back(e);
  if (!file_.is_open()) return;
  line_.clear();
  e.AppendJson(line_);
  line_ += '\n';
  file_.Write(line_);
}

bool EventLog::Close() {
  if (file_.is_open()) file_.Commit();
  return !file_.failed();
}

}  // namespace pc
