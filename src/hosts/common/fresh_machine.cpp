// A fresh machine for each piece of work, so that no state piles up over
// thousands of flights; its host keeps time as the headless runner does.
#include "hosts/common/fresh_machine.h"

#include <cstdint>

#include "pc/host.h"
#include "pc/machine.h"

namespace pc {

namespace {

// The virtual clock of the headless runner with its key script used up and
// no end for idling: a poll that finds no key is a millisecond, a delay its
// milliseconds. Nothing is shown, sounded or logged.
class QuietHost : public Host {
 public:
  bool OpenDisplay() override { return true; }
  void PollKeys(Machine&) override {}
  void WaitForInput(Machine&) override { ExitProgram(0, true); }
  void Idle(Machine&) override { ++now_; }
  void Delay(Machine&, uint32_t ms) override { now_ += ms; }
  uint32_t TimeOfDayMs() override { return uint32_t(now_ % 86400000); }
  void Speaker(uint32_t, double) override {}
  // The teacher's page has no exceptions: a wait for a key ends its work at
  // once, with nothing to go back to (ExitProgram then aborts).
  void Halt(Machine&) override {}

 private:
  uint64_t now_ = 0;
};

}  // namespace

void OnFreshMachine(const std::string& data_dir, const std::function<void()>& body) {
  QuietHost host;
  Machine m(host);
  m.data_dir = data_dir;
  struct Binding {
    explicit Binding(Machine* m) { BindMachine(m); }
    ~Binding() { BindMachine(nullptr); }
  } binding(&m);
  body();
}

}  // namespace pc
