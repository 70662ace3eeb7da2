// The session bus's greeting with a deadline: a non-blocking Unix socket, the
// first line of D-Bus authentication, and poll() for the bus's reply.
#include "hosts/sdl/session_bus.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "hosts/sdl/screen_reader.h"
#include "pc/percent_escape.h"

namespace pc {
namespace {

constexpr int kProbeTimeoutMs = 1000;
// An address that libdbus rejects at once, without trying to connect.
constexpr const char* kNoBus = "disabled:";

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

// Waits for `events` on fd until the deadline; false on the timeout.
bool WaitFor(int fd, short events, std::chrono::steady_clock::time_point deadline) {
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd p{fd, events, 0};
    const int n = poll(&p, 1, int(std::max<int64_t>(0, left.count())));
    if (n > 0) return true;
    if (n == 0) return false;
    if (errno != EINTR) return true;  // the call that follows says what is wrong
  }
}

}  // namespace

std::optional<BusSocket> BusSocketOf(std::string_view address) {
  const std::string_view entry = address.substr(0, address.find(';'));
  if (entry.rfind("unix:", 0) != 0) return std::nullopt;
  std::string_view keys = entry.substr(5);
  while (!keys.empty()) {
    const size_t comma = keys.find(',');
    const std::string_view kv = keys.substr(0, comma);
    keys = comma == std::string_view::npos ? std::string_view{} : keys.substr(comma + 1);
    const size_t eq = kv.find('=');
    if (eq == std::string_view::npos) continue;
    const std::string_view key = kv.substr(0, eq);
    if (key == "path" || key == "abstract")
      return BusSocket{PercentDecoded(kv.substr(eq + 1)), key == "abstract"};
  }
  return std::nullopt;
}

BusAnswer ProbeBus(const BusSocket& bus, int timeout_ms) {
  sockaddr_un sa{};
  sa.sun_family = AF_UNIX;
  // The abstract name starts after a NUL; neither form may fill the field.
  const size_t offset = bus.abstract ? 1 : 0;
  if (bus.path.empty() || bus.path.size() + offset >= sizeof sa.sun_path) return BusAnswer::Fails;
  std::memcpy(sa.sun_path + offset, bus.path.data(), bus.path.size());
  const socklen_t len = socklen_t(offsetof(sockaddr_un, sun_path) + offset + bus.path.size() +
                                  (bus.abstract ? 0 : 1));
  const Fd fd(socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
  if (fd.get() < 0) return BusAnswer::Fails;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  if (connect(fd.get(), reinterpret_cast<const sockaddr*>(&sa), len) != 0) {
    // A listener whose queue is full keeps a blocking connect waiting.
    if (errno == EAGAIN || errno == EINPROGRESS) return BusAnswer::Silent;
    return BusAnswer::Fails;
  }
  // The user id in decimal, each digit as two hex digits of its ASCII code.
  std::string hello(1, '\0');
  hello += "AUTH EXTERNAL ";
  for (const char digit : std::to_string(getuid())) {
    hello += "3";
    hello += digit;
  }
  hello += "\r\n";
  if (send(fd.get(), hello.data(), hello.size(), MSG_NOSIGNAL) != ssize_t(hello.size()))
    return BusAnswer::Fails;
  if (!WaitFor(fd.get(), POLLIN, deadline)) return BusAnswer::Silent;
  char reply[64];
  const ssize_t n = recv(fd.get(), reply, sizeof reply, 0);
  return n > 0 ? BusAnswer::Answers : BusAnswer::Fails;
}

void LeaveOutSilentSessionBus() {
  const std::string address = SessionBusAddress();
  const std::optional<BusSocket> bus = BusSocketOf(address);
  if (!bus || ProbeBus(*bus, kProbeTimeoutMs) != BusAnswer::Silent) return;
  std::fprintf(stderr, "divebomb: the session bus (%s) does not answer; going on without it\n",
               address.c_str());
  setenv("DBUS_SESSION_BUS_ADDRESS", kNoBus, 1);
}

}  // namespace pc
