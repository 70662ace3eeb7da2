// Whether the desktop's screen reader is on: the AT-SPI bus's
// org.a11y.Status.ScreenReaderEnabled, asked on the session bus.
#pragma once

#include <string>

namespace pc {

// The session bus's address from the environment (DBUS_SESSION_BUS_ADDRESS,
// else $XDG_RUNTIME_DIR/bus when that socket exists); empty when there is
// none. "autolaunch:" counts as none: asking must never start a bus.
std::string SessionBusAddress();

// Asks the accessibility bus launcher (org.a11y.Bus, without starting it) with
// a short timeout; false where libdbus, the bus or the launcher is absent.
// It may take up to about a second: call it off the window's loop.
bool ScreenReaderEnabled();

}  // namespace pc
