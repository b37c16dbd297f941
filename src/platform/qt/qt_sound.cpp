#include "platform/qt/qt_sound.h"

#include <QFileInfo>
#include <QUrl>

namespace tovan {

QtSound::QtSound() : QtSound(static_cast<int>(QMediaDevices::audioOutputs().size())) {
  assumed_ = false;
  // A device plugged in (or a sound server started) later is used from the next sound on.
  QObject::connect(&devices_, &QMediaDevices::audioOutputsChanged, &effect_, [this] {
    outputs_ = static_cast<int>(QMediaDevices::audioOutputs().size());
    effect_.setAudioDevice(QMediaDevices::defaultAudioOutput());
  });
}

QtSound::QtSound(int outputs) : outputs_(outputs) {
  QObject::connect(&effect_, &QSoundEffect::statusChanged, &effect_, [this] { statusChanged(); });
}

int QtSound::outputDeviceCount() {
  if (!assumed_) outputs_ = static_cast<int>(QMediaDevices::audioOutputs().size());
  return outputs_;
}

void QtSound::play(const std::string& path, bool loop) {
  stop();
  if (outputs_ == 0) return;
  const QString file = QString::fromStdString(path);
  // A missing file would only make the effect warn; it is silence either way.
  if (!QFileInfo(file).isFile()) return;
  effect_.setLoopCount(loop ? QSoundEffect::Infinite : 1);
  effect_.setSource(QUrl::fromLocalFile(file));
  // Loading runs in the background; the same file again is already loaded (or already failed),
  // and then no status change will come.
  if (effect_.status() == QSoundEffect::Ready)
    effect_.play();
  else if (effect_.status() != QSoundEffect::Error)
    pending_ = true;
}

void QtSound::stop() {
  pending_ = false;
  effect_.stop();
}

bool QtSound::playing() const {
  return effect_.isPlaying();
}

void QtSound::statusChanged() {
  if (!pending_ || effect_.status() == QSoundEffect::Loading) return;
  pending_ = false;
  if (effect_.status() == QSoundEffect::Ready) effect_.play();
}

}  // namespace tovan
