// Windows colours (0x00BBGGRR, as documents store them) for Qt.
#pragma once
#include <cstdint>

#include <QColor>
#include <QRgb>

namespace planora {

// Windows colour 0x00BBGGRR to an opaque 32-bit pixel.
inline QRgb KolorQ(std::uint32_t kolor) {
  return 0xFF000000u | ((kolor & 0xFFu) << 16) | (kolor & 0xFF00u) | ((kolor >> 16) & 0xFFu);
}

// The same colour for pens, brushes and widgets.
inline QColor KolorQColor(std::uint32_t kolor) { return QColor(KolorQ(kolor)); }

// A Qt colour back to 0x00BBGGRR.
inline std::uint32_t KolorWindows(const QColor& c) {
  return static_cast<std::uint32_t>(c.red()) | (static_cast<std::uint32_t>(c.green()) << 8) |
         (static_cast<std::uint32_t>(c.blue()) << 16);
}

}  // namespace planora
