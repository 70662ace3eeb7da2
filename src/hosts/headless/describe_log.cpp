// The screen's words as JSON lines, written as they change.
#include "hosts/headless/describe_log.h"

#include "hosts/headless/event_log.h"

namespace pc {

// Writes one JSON line for a change of the screen's words that brings news, built in a buffer kept
// between calls.
bool DescribeLog::Open(const std::string& path) { return file_.Open(path); }

bool DescribeLog::Close() { return file_.is_open() ? file_.Commit() : !file_.failed(); }

void DescribeLog::Update(const Machine& m, uint64_t t) {
  // The file is tested first, so the describer is given no screens while no file is open.
  if (!file_.is_open() || !describer_.Update(m)) return;
  const ScreenWords& w = describer_.words();
  if (w.news.empty()) return;
  line_ = "{\"t\":" + std::to_string(t) + ",\"say\":";
  AppendJsonString(line_, w.news);
  line_ += w.urgent ? ",\"urgent\":true,\"screen\":" : ",\"urgent\":false,\"screen\":";
  AppendJsonString(line_, w.whole);
  line_ += "}\n";
  file_.Write(line_);
}

}  // namespace pc
