#include "platform/qt/qt_pictures.h"

#include <QImageWriter>
#include <QSaveFile>

#include "platform/qt/qt_services.h"

namespace tovan {

std::optional<std::string> QtCanvas::savePng(const std::string& path) {
  QSaveFile file(qs(path));
  if (!file.open(QIODevice::WriteOnly)) return ss(file.errorString());
  QImageWriter writer(&file, "png");
  if (!writer.write(plot_.shown())) {
    file.cancelWriting();
    return ss(writer.errorString());
  }
  if (!file.commit()) return ss(file.errorString());
  return std::nullopt;
}

std::unique_ptr<PictureCanvas> QtPictures::canvas(int width, int height) {
  auto canvas = std::make_unique<QtCanvas>(width, height);
  if (!canvas->valid()) return nullptr;
  return canvas;
}

}  // namespace tovan
