// The session bus tried before SDL starts: SDL's D-Bus start-up waits for the
// bus with no timeout, so a bus that accepts and never answers is left out.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pc {

// A Unix socket of a D-Bus address: a path, or a name in the abstract space.
struct BusSocket {
  std::string path;
  bool abstract = false;
};

// The socket of the first entry of a D-Bus address ("unix:path=...,guid=..."
// with %-escapes; entries apart by ';'); none for other transports.
std::optional<BusSocket> BusSocketOf(std::string_view address);

enum class BusAnswer {
  Answers,    // it answered the greeting
  Silent,     // it took the connection (or kept it waiting) and said nothing in time
  Fails,      // refused, absent or closed: libdbus gives up at once by itself
};

// Connects, greets the bus as libdbus does (a NUL and AUTH EXTERNAL) and waits
// up to timeout_ms for any answer.
BusAnswer ProbeBus(const BusSocket& socket, int timeout_ms);

// Before SDL starts: when the session bus does not answer within a second
// (a loaded machine's bus may be slow; the window still opens within two),
// points DBUS_SESSION_BUS_ADDRESS at an address that fails at once, so
// that nothing in the process waits for the bus, and says so in one line on
// standard error.
void LeaveOutSilentSessionBus();

}  // namespace pc
