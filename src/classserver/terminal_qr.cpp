// A QR code in a terminal: upper and lower half blocks, two module rows a line.
#include "classserver/terminal_qr.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace divebomb {

std::string TerminalQr(const QrMatrix& qr, bool colours) {
  constexpr int kQuiet = 2;  // terminals are dark around the code: two modules suffice
  const int n = qr.size + 2 * kQuiet;
  const auto dark = [&](int x, int y) {
    x -= kQuiet, y -= kQuiet;
    return x >= 0 && y >= 0 && x < qr.size && y < qr.size && qr.Dark(x, y);
  };
  std::string out;
  for (int y = 0; y < n; y += 2) {
    if (colours) out += "\x1b[30;47m";
    for (int x = 0; x < n; ++x) {
      const bool top = dark(x, y), bottom = y + 1 < n && dark(x, y + 1);
      out += top && bottom ? "█" : top ? "▀" : bottom ? "▄" : " ";
    }
    if (colours) out += "\x1b[0m";
    out += "\n";
  }
  return out;
}

std::vector<std::string> NetworkAddresses() {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return {};
  std::vector<std::string> found;
  for (const ifaddrs* i = list; i; i = i->ifa_next) {
    if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET) continue;
    if (!(i->ifa_flags & IFF_UP) || (i->ifa_flags & IFF_LOOPBACK)) continue;
    char text[INET_ADDRSTRLEN];
    const auto* a = reinterpret_cast<const sockaddr_in*>(i->ifa_addr);
    if (inet_ntop(AF_INET, &a->sin_addr, text, sizeof text)) found.push_back(text);
  }
  freeifaddrs(list);
  return found;
}

}  // namespace divebomb
