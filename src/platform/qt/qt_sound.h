// The sound output on one QSoundEffect: one wave file plays at a time.
#pragma once

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <string>

#include "platform/services.h"

namespace tovan {

class QtSound : public SoundOutput {
 public:
  QtSound();
  int outputDeviceCount() override;
  // Returns at once; the file starts once it has loaded. With no output device, or a file that
  // does not exist, nothing plays.
  void play(const std::string& path, bool loop) override;
  void stop() override;
  // A sound is playing or loading to play.
  bool active() const;

 private:
  void statusChanged();

  QMediaDevices devices_;
  QSoundEffect effect_;
  int outputs_ = 0;  // kept current by devices_, so that play() asks no backend
  bool pending_ = false;
};

}  // namespace tovan
