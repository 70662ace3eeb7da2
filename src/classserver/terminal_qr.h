// A QR code drawn in a terminal with block characters, two rows of modules to
// a line, with its quiet zone; and the address pupils are told to open.
#pragma once

#include <string>
#include <vector>

#include "classkit/qr_code.h"

namespace divebomb {

// The code's lines (each with its line end). With colours, dark modules are
// black on white whatever the terminal's own colours; without, the block
// characters are the dark modules (as on paper).
std::string TerminalQr(const QrMatrix& qr, bool colours);

// The IPv4 addresses of the interfaces that are up, the loopback aside, in
// the system's order; none when the machine has no network.
std::vector<std::string> NetworkAddresses();

}  // namespace divebomb
