// QR codes for the worksheet's cards: a text made into a square of modules,
// and that square drawn as an inline SVG picture.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace divebomb {

struct QrMatrix {
  int size = 0;             // modules a side
  std::vector<bool> dark;   // size * size, rows from the top
  bool Dark(int x, int y) const { return dark[size_t(y) * size_t(size) + size_t(x)]; }
};

// The text (bytes, UTF-8) as a QR code with error correction level M, in the
// smallest version that holds it; nothing if it cannot be encoded.
std::optional<QrMatrix> EncodeQr(const std::string& text);

// An <svg> element of the code with a quiet zone of four modules, drawn as one
// path of dark runs, `mm` millimetres a side.
std::string QrSvg(const QrMatrix& qr, int mm);

}  // namespace divebomb
