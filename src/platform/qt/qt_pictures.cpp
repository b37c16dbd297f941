#include "platform/qt/qt_pictures.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>
#include <string_view>

#include "platform/files.h"
#include "platform/qt/qt_services.h"

namespace tovan {

std::optional<std::string> QtCanvas::savePng(const std::string& path) {
  // Encoded whole first, then saved as every file is: what goes wrong on the disk (a full disk, a
  // read-only file, a folder of that name) is then said in the same words.
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, "png");
  if (!writer.write(plot_.shown()))
    return "the picture could not be made (" + ss(writer.errorString()) + ")";
  return replaceFileWith(path, std::string_view(png.constData(), static_cast<size_t>(png.size())));
}

std::unique_ptr<PictureCanvas> QtPictures::canvas(int width, int height) {
  auto canvas = std::make_unique<QtCanvas>(width, height);
  if (!canvas->valid()) return nullptr;
  return canvas;
}

}  // namespace tovan
