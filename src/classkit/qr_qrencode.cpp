// QR encoding with libqrencode (Debian's libqrencode), for the native builds.
// The web build compiles the same library from its sources in third_party/qrencode.
#include <qrencode.h>

#include "classkit/qr_code.h"

namespace divebomb {

std::optional<QrMatrix> EncodeQr(const std::string& text) {
  QRcode* code = QRcode_encodeString8bit(text.c_str(), 0, QR_ECLEVEL_M);
  if (!code) return std::nullopt;
  QrMatrix m;
  m.size = code->width;
  m.dark.resize(size_t(m.size) * size_t(m.size));
  // Bit 0 of each byte is the module's colour; the others tell its role.
  for (size_t i = 0; i < m.dark.size(); ++i) m.dark[i] = (code->data[i] & 1) != 0;
  QRcode_free(code);
  return m;
}

}  // namespace divebomb
