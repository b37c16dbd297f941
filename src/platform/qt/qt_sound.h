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
  // Acts as if the machine had `outputs` audio outputs, whatever it has: lets the tests run the
  // loading and playing on machines without sound.
  explicit QtSound(int outputs);
  int outputDeviceCount() override;
  // Returns at once; the file starts once it has loaded. With no output device, or a file that
  // does not exist, nothing plays.
  void play(const std::string& path, bool loop) override;
  void stop() override;
  // A sound is playing now (not one still loading).
  bool playing() const;

 private:
  void statusChanged();

  QMediaDevices devices_;
  QSoundEffect effect_;
  int outputs_ = 0;  // kept current by devices_ (unless assumed), so play() asks no backend
  bool assumed_ = true;
  bool pending_ = false;
};

}  // namespace tovan
