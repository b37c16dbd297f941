// The services of a headless run: no display, no sound, no pacing, no user settings touched.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "platform/memory_settings.h"
#include "platform/plot.h"
#include "platform/quiet_services.h"
#include "platform/services.h"
#include "platform/virtual_clock.h"

namespace tovan {

// Processes nothing (there is no window), but lets the script watch every yield. Waiting for
// events lets the virtual clock run on instead, so timed waits end at once.
class BatchPump : public EventPump {
 public:
  explicit BatchPump(VirtualClock& clock) : clock_(clock) {}
  // The script's watch over the whole run, first at every yield; then the hook of the action
  // in progress.
  std::function<void()> everyYield;
  std::function<void()> onYield;
  void processEvents() override {
    if (everyYield) everyYield();
    if (onYield) {
      auto hook = onYield;  // the hook may replace itself
      hook();
    }
  }
  void waitForEvents(double seconds) override {
    clock_.advance(seconds);
    processEvents();
  }

 private:
  VirtualClock& clock_;
};

// A sound output that makes no noise, or none at all as on a machine without one: the Sound item
// keeps the rules of the machine it stands for, and a script can see what would be heard.
class SilentSound : public SoundOutput {
 public:
  explicit SilentSound(bool present) : present_(present) {}
  int outputDeviceCount() override { return present_ ? 1 : 0; }
  // One sound at a time; a file that is not there plays nothing.
  void play(const std::string& path, bool loop) override {
    std::error_code ec;
    looping_ = present_ && loop && std::filesystem::is_regular_file(path, ec);
  }
  void stop() override { looping_ = false; }
  // Whether a sound is being played over and over.
  bool looping() const { return looping_; }

 private:
  bool present_;
  bool looping_ = false;
};

// A message box is printed and closed at once.
class PrintedMessages : public MessageBoxes {
 public:
  explicit PrintedMessages(std::ostream& out) : out_(out) {}
  void show(const std::string&, const std::string& text) override {
    out_ << "message: " << text << "\n";
  }
  // No one is there to save: the question is printed and answered Discard, so a script runs on.
  SaveAnswer askSave(const std::string&, const std::string& text) override {
    out_ << "question: " << text << "\n";
    return SaveAnswer::Discard;
  }

 private:
  std::ostream& out_;
};

class FixedDisplay : public Display {
 public:
  int screenWidth() override { return 1920 * 15; }
  int screenHeight() override { return 1080 * 15; }
};

class BatchProcess : public Process {
 public:
  std::string folder;
  std::string arguments;  // the command line's argument text a script gives with "switches"
  bool exited = false;
  std::string argumentText() override { return arguments; }
  std::string programFolder() override { return folder; }
  bool fileExists(const std::string& path) override {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
  }
  long long fileLength(const std::string& path) override {
    std::error_code ec;
    const auto n = std::filesystem::file_size(path, ec);
    return ec ? -1 : static_cast<long long>(n);
  }
  void exit() override { exited = true; }
};

// File dialogs answered by the script: the next answer, or a cancel when there is none.
class AnsweredFiles : public FileDialogs {
 public:
  std::optional<std::string> next;
  std::optional<PictureChoice> nextPicture;
  std::optional<RecordingChoice> nextRecording;
  std::optional<RecordingChoice> recordAnimation(const std::string&) override {
    auto answer = std::move(nextRecording);
    nextRecording.reset();
    return answer;
  }
  std::optional<PictureChoice> exportPicture(const std::string&) override {
    auto answer = std::move(nextPicture);
    nextPicture.reset();
    return answer;
  }
  std::optional<std::string> openFile(const std::string&, const std::string&) override {
    return take();
  }
  std::optional<std::string> saveFile(const std::string&, const std::string&,
                                      const std::string&) override {
    return take();
  }

 private:
  std::optional<std::string> take() {
    auto answer = std::move(next);
    next.reset();
    if (!answer || answer->empty()) return std::nullopt;
    return answer;
  }
};

}  // namespace tovan
