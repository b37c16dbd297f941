/*
 * Makes off-screen canvases and turns the picture each one shows into output: a PNG file, or a
 * frame with one palette index a pixel. A canvas is handed out only if its image exists. Frames
 * get their indices from paletteIndexOf, which is asked once for each new colour met.
 */
#include "platform/qt/qt_pictures.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>
#include <string_view>
#include <unordered_map>

#include "platform/files.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_texts.h"

namespace tovan {

std::optional<std::string> QtCanvas::savePng(const std::string& path) {
  // Encoded whole first, then saved as every file is: what goes wrong on the disk (a full disk, a
  // read-only file, a folder of that name) is then said in the same words.
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  if (!writer.write(plot_.shown()))
    return spokenNow(
        phrase("Tovan", "the picture could not be made (%1)").arg(ss(writer.errorString())));
  // The view borrows the bytes of `png`, so the array must stay alive and unchanged through this
  // call.
  if (auto failure =
          replaceFileWith(path, std::string_view(png.constData(), static_cast<size_t>(png.size()))))
    return spokenNow(*failure);
  return std::nullopt;
}

std::unique_ptr<PictureCanvas> QtPictures::canvas(int width, int height) {
  auto canvas = std::make_unique<QtCanvas>(width, height);
  if (!canvas->valid()) return nullptr;
  return canvas;
}

std::unique_ptr<FrameCanvas> QtPictures::frameCanvas(int width, int height) {
  auto canvas = std::make_unique<QtFrameCanvas>(width, height);
  if (!canvas->valid()) return nullptr;
  return canvas;
}

// Nearest means the smallest sum of squared channel differences. 0x0000F0 lies 225 from 0x0000FF
// and 12544 from 0x000080, so it gives 9. On a tie the lower index stays: 0x000040 is 4096 from
// both 0 and 1, and gives 0.
uint8_t paletteIndexOf(uint32_t rgb) {
  // Pixels arrive with an alpha byte, which would defeat the exact match below.
  rgb &= 0xFFFFFFu;
  int best = 0;
  long bestDistance = -1;
  for (int i = 0; i < 16; ++i) {
    const uint32_t p = paletteRgb(i);
    if (p == rgb) return static_cast<uint8_t>(i);
    long d = 0;
    for (int shift : {16, 8, 0}) {
      const long diff =
          static_cast<long>((rgb >> shift) & 0xFF) - static_cast<long>((p >> shift) & 0xFF);
      d += diff * diff;
    }
    if (bestDistance < 0 || d < bestDistance) {
      best = i;
      bestDistance = d;
    }
  }
  return static_cast<uint8_t>(best);
}

void QtFrameCanvas::frame(std::vector<uint8_t>& indices) const {
  const QImage& image = plot_.shown();
  const int w = image.width(), h = image.height();
  indices.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
  // The picture holds a handful of colours: each is looked up once.
  std::unordered_map<uint32_t, uint8_t> known;
  // `last` and `lastIndex` must agree from the start: opaque black is palette entry 0, so leading
  // black pixels need no lookup.
  uint32_t last = 0xFF000000u;
  uint8_t lastIndex = 0;
  for (int r = 0; r < h; ++r) {
    const auto* row = reinterpret_cast<const uint32_t*>(image.constScanLine(r));
    uint8_t* out = indices.data() + static_cast<size_t>(r) * static_cast<size_t>(w);
    for (int c = 0; c < w; ++c) {
      const uint32_t px = row[c];
      if (px != last) {
        auto [it, fresh] = known.try_emplace(px, 0);
        if (fresh) it->second = paletteIndexOf(px);
        last = px;
        lastIndex = it->second;
      }
      out[c] = lastIndex;
    }
  }
}

}  // namespace tovan
