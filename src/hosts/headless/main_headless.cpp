// divebomb-headless: the program on a virtual clock with scripted keys. The
// lesson's options (the problem, the answer key) are taken out first.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "hosts/common/data_folder.h"
#include "hosts/headless/child_jobs.h"
#include "hosts/headless/fresh_machine.h"
#include "hosts/headless/headless_main.h"
#include "shell/lab_forwarder.h"
#include "shell/program.h"

namespace {

// The answer key flies on fresh machines, one child process per variant and
// as many at a time as the machine has cores; of the runner's options only
// --data DIR applies to it.
int AnswerKey(const char* argv0, const divebomb::LessonOptions& o,
              const std::vector<std::string>& rest) {
  std::optional<std::string> data_option;
  for (size_t i = 0; i < rest.size(); ++i) {
    if (rest[i] == "--data" && i + 1 < rest.size()) {
      data_option = rest[++i];
    } else {
      std::fprintf(stderr, "divebomb-headless: --answer-key takes only --csv and --data DIR\n");
      return 2;
    }
  }
  const std::string data_dir =
      pc::ChooseDataFolder({data_option, pc::ExecutableDir(argv0), divebomb::DataFileNames()});
  const divebomb::FreshMachine fresh = [&](const std::function<void()>& body) {
    pc::OnFreshMachine(data_dir, body);
  };
  // A child's result: the row, then a NUL, then what is wrong with it (if anything).
  const auto work = [&](int n) {
    const divebomb::AnswerKeyRow row = divebomb::FlyAnswerKey(divebomb::KeyProblem(n), fresh);
    return divebomb::AnswerKeyLine(n, row, o.csv) + '\0' + divebomb::AnswerKeyFault(n, row);
  };
  std::fputs(divebomb::AnswerKeyHeader(o.csv).c_str(), stdout);
  bool faults = false;
  const bool ran = pc::RunInChildren(
      o.key_from, o.key_to, int(std::max(1u, std::thread::hardware_concurrency())), work,
      [&](int n, const std::string& result) {
        const size_t nul = result.find('\0');
        if (nul == std::string::npos) {
          std::fprintf(stderr, "variant %d: its flights did not finish\n", n);
          faults = true;
          return;
        }
        std::fwrite(result.data(), 1, nul, stdout);
        std::fflush(stdout);
        const std::string fault = result.substr(nul + 1);
        std::fputs(fault.c_str(), stderr);
        faults |= !fault.empty();
      });
  return ran && !faults ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  const divebomb::LessonOptions o = divebomb::TakeLessonOptions(args, true);
  if (!o.error.empty()) {
    std::fprintf(stderr, "divebomb-headless: %s\n", o.error.c_str());
    return 2;
  }
  if (!o.warning.empty()) std::fprintf(stderr, "divebomb-headless: warning: %s\n", o.warning.c_str());
  if (o.answer_key) return AnswerKey(argc > 0 ? argv[0] : nullptr, o, args);
  std::vector<char*> rest{argv[0]};
  for (std::string& a : args) rest.push_back(a.data());
  rest.push_back(nullptr);
  static const std::string options =
      std::string(divebomb::kProblemUsage) + divebomb::kAnswerKeyUsage;
  return pc::HeadlessMain(int(rest.size()) - 1, rest.data(),
                          [&](const std::vector<std::string>& program_args, pc::LabSink& lab) {
                            divebomb::LabForwarder forwarder(o.problem, lab);
                            return divebomb::ProgramMainFor(
                                divebomb::Lesson{.problem = o.problem, .observer = &forwarder},
                                program_args);
                          },
                          divebomb::DataFileNames(), options.c_str());
}
