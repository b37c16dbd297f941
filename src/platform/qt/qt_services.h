// The services on Qt, for the window front end (and, where they fit, the batch front end).
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>

#include "platform/clock.h"
#include "platform/services.h"

namespace tovan {

class QtEventPump : public EventPump {
 public:
  void processEvents() override;
  void waitForEvents(double seconds) override;
  // Sleeps in a local event loop until the frame's deadline, so that Halt, menus, repaints and
  // the window's close run meanwhile; such a handler may end the program from inside the wait.
  void startFrames() override;
  void waitForFrame() override;
  // Puts what was drawn on the screen; called as each frame's wait begins.
  void setFramePresenter(std::function<void()> present) { present_ = std::move(present); }

 private:
  QElapsedTimer frameClock_;
  long long frame_ = 0;
  std::function<void()> present_;
};

// Seconds since midnight from one reading of the wall clock at start and a monotonic timer since,
// so that the readings never jump with the system clock or daylight saving.
class QtClock : public Clock {
 public:
  QtClock();
  double timer() override;
  void sleep(double seconds) override;

 private:
  double startOfRun_;
  QElapsedTimer elapsed_;
};

class QtSettings : public SettingsStore {
 public:
  std::optional<std::string> read(const std::string& app, const std::string& section,
                                  const std::string& key) override;
  void write(const std::string& app, const std::string& section, const std::string& key,
             const std::string& value) override;
};

class QtMessageBoxes : public MessageBoxes {
 public:
  explicit QtMessageBoxes(QWidget* parent = nullptr) : parent_(parent) {}
  void setParent(QWidget* parent) { parent_ = parent; }
  void show(const std::string& title, const std::string& text) override;
  SaveAnswer askSave(const std::string& title, const std::string& text) override;

 private:
  QPointer<QWidget> parent_;
};

class QtDisplay : public Display {
 public:
  int screenWidth() override;
  int screenHeight() override;
};

class QtProcess : public Process {
 public:
  // The command line's arguments after the program's name, joined by blanks.
  QtProcess();
  std::string argumentText() override { return arguments_; }
  std::string programFolder() override { return folder_; }
  bool fileExists(const std::string& path) override;
  long long fileLength(const std::string& path) override;
  // Flushes what is written and ends the process at once: no further window events run, even
  // when the exit comes from inside a running eruption.
  void exit() override;

 private:
  std::string arguments_;
  std::string folder_;
};

class QtFileDialogs : public FileDialogs {
 public:
  explicit QtFileDialogs(QWidget* parent = nullptr) : parent_(parent) {}
  void setParent(QWidget* parent) { parent_ = parent; }
  std::optional<std::string> openFile(const std::string& title, const std::string& filter) override;
  std::optional<std::string> saveFile(const std::string& title, const std::string& filter,
                                      const std::string& defaultExtension) override;
  // One dialog for the file, the size and the background; it offers what was chosen last. A name
  // without an ending gets ".png".
  std::optional<PictureChoice> exportPicture(const std::string& title) override;
  std::optional<RecordingChoice> recordAnimation(const std::string& title) override;

 private:
  QPointer<QWidget> parent_;
  PictureChoice lastPicture_;
  RecordingChoice lastRecording_;
};

// Converts "Data Files (*.TOP)|*.TOP" to a Qt name filter that also matches lower case.
QString qtNameFilter(const std::string& filter);
// The chosen file as an absolute path.
std::string takeChosenFile(const QString& path);

QString qs(const std::string& s);
std::string ss(const QString& s);

}  // namespace tovan
