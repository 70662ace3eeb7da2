// A fresh headless machine for each piece of work, so that no events or state
// pile up over thousands of flights.
#include "hosts/headless/fresh_machine.h"

#include <cstdint>

#include "hosts/headless/headless_host.h"
#include "pc/machine.h"

namespace pc {

void OnFreshMachine(const std::string& data_dir, const std::function<void()>& body) {
  HeadlessHost host;
  host.set_idle_close_ms(UINT64_MAX);
  Machine m(host);
  m.data_dir = data_dir;
  struct Binding {
    explicit Binding(Machine* m) { BindMachine(m); }
    ~Binding() { BindMachine(nullptr); }
  } binding(&m);
  body();
}

}  // namespace pc
