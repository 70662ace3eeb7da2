// divebomb-headless: the program on a virtual clock with scripted keys. The
// lesson's options (the problem, the answer key) are taken out first.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "hosts/headless/fresh_machine.h"
#include "hosts/headless/headless_main.h"
#include "shell/program.h"

namespace {

// The answer key flies on fresh machines; of the runner's options only
// --data DIR applies to it.
int AnswerKey(const divebomb::LessonOptions& o, const std::vector<std::string>& rest) {
  std::string data_dir = ".";
  for (size_t i = 0; i < rest.size(); ++i) {
    if (rest[i] == "--data" && i + 1 < rest.size()) {
      data_dir = rest[++i];
    } else {
      std::fprintf(stderr, "divebomb-headless: --answer-key takes only --csv and --data DIR\n");
      return 2;
    }
  }
  return divebomb::PrintAnswerKey(
      o.key_from, o.key_to, o.csv,
      [&](const std::function<void()>& body) { pc::OnFreshMachine(data_dir, body); }, stdout);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const divebomb::LessonOptions o = divebomb::TakeLessonOptions(args, true);
  if (!o.error.empty()) {
    std::fprintf(stderr, "divebomb-headless: %s\n", o.error.c_str());
    return 2;
  }
  if (o.answer_key) return AnswerKey(o, args);
  const bool help = std::find(args.begin(), args.end(), "--help") != args.end();
  std::vector<char*> rest{argv[0]};
  for (std::string& a : args) rest.push_back(a.data());
  rest.push_back(nullptr);
  const int code = pc::HeadlessMain(int(rest.size()) - 1, rest.data(),
                                   [&](const std::vector<std::string>& program_args) {
                                     return divebomb::ProgramMainFor(o.problem, program_args);
                                   });
  if (help) std::fprintf(stderr, "%s%s", divebomb::kProblemUsage, divebomb::kAnswerKeyUsage);
  return code;
}
