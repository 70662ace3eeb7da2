// A QR code drawn in a terminal with block characters, two rows of modules to
// a line, with its quiet zone; and the address pupils are told to open.
#pragma once

#include <string>

#include "classkit/qr_code.h"

namespace divebomb {

// The code's lines (each with its line end). With colours, dark modules are
// black on white whatever the terminal's own colours; without, the block
// characters are the dark modules (as on paper).
std::string TerminalQr(const QrMatrix& qr, bool colours);

// The first IPv4 address of an interface that is up and not the loopback,
// or "" when the machine has none.
std::string NetworkAddress();

}  // namespace divebomb
