// A QR code drawn as an inline SVG picture: one path of the dark runs of each
// row, crisp at any print resolution.
#include <string>

#include "classkit/qr_code.h"

namespace divebomb {

std::string QrSvg(const QrMatrix& qr, int mm) {
  constexpr int kQuiet = 4;
  const int side = qr.size + 2 * kQuiet;
  std::string path;
  for (int y = 0; y < qr.size; ++y) {
    for (int x = 0; x < qr.size;) {
      if (!qr.Dark(x, y)) {
        ++x;
        continue;
      }
      int run = 1;
      while (x + run < qr.size && qr.Dark(x + run, y)) ++run;
      path += "M" + std::to_string(x + kQuiet) + " " + std::to_string(y + kQuiet) + "h" +
              std::to_string(run) + "v1h-" + std::to_string(run) + "z";
      x += run;
    }
  }
  const std::string s = std::to_string(side), size = std::to_string(mm) + "mm";
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"qr\" width=\"" + size + "\" height=\"" +
         size + "\" viewBox=\"0 0 " + s + " " + s + "\" shape-rendering=\"crispEdges\">" +
         "<rect width=\"" + s + "\" height=\"" + s + "\" fill=\"#fff\"/><path fill=\"#000\" d=\"" +
         path + "\"/></svg>";
}

}  // namespace divebomb
