// The screen's words as JSON lines, written as they change.
#include "hosts/headless/describe_log.h"

#include "hosts/headless/event_log.h"
#include "hosts/headless/out_file.h"

namespace pc {

DescribeLog::~DescribeLog() {
  if (file_) std::fclose(file_);
}

bool DescribeLog::Open(const std::string& path) {
  file_ = OpenOutFile(path);
  return file_ != nullptr;
}

void DescribeLog::Update(const Machine& m, uint64_t t) {
  if (!file_ || !describer_.Update(m)) return;
  const ScreenWords& w = describer_.words();
  if (w.news.empty()) return;
  line_ = "{\"t\":" + std::to_string(t) + ",\"say\":";
  AppendJsonString(line_, w.news);
  line_ += w.urgent ? ",\"urgent\":true,\"screen\":" : ",\"urgent\":false,\"screen\":";
  AppendJsonString(line_, w.whole);
  line_ += "}\n";
  std::fwrite(line_.data(), 1, line_.size(), file_);
  std::fflush(file_);
}

}  // namespace pc
