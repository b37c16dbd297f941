// The Qt sound output: silence where there is nothing to play on or nothing to play, and no noise
// in the log about it. The truth on this machine comes from QMediaDevices itself, so the tests
// hold with and without audio outputs.
#include "platform/qt/qt_sound.h"

#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QMediaDevices>
#include <cstdlib>
#include <string>

namespace tovan {
namespace {

int warnings = 0;
void countWarnings(QtMsgType type, const QMessageLogContext&, const QString&) {
  if (type != QtDebugMsg && type != QtInfoMsg) ++warnings;
}

// Runs the event loop for `ms`, long enough for a wave file to load.
void pumpFor(int ms) {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

std::string dataFile(const char* name) {
  const char* dir = std::getenv("TOVAN_BIN_DIR");
  return std::string(dir ? dir : ".") + "/" + name;
}

bool haveOutputs() {
  return !QMediaDevices::audioOutputs().isEmpty();
}

TEST(QtSound, CountsTheOutputsQtSees) {
  QtSound sound;
  EXPECT_EQ(sound.outputDeviceCount(), QMediaDevices::audioOutputs().size());
}

TEST(QtSound, MissingFileIsSilentAndQuiet) {
  QtSound sound;
  warnings = 0;
  const QtMessageHandler previous = qInstallMessageHandler(countWarnings);
  sound.play("/nonexistent/tovan/lava.wav", true);
  pumpFor(300);
  const bool activeAfterMissing = sound.active();
  sound.stop();
  qInstallMessageHandler(previous);
  EXPECT_FALSE(activeAfterMissing);
  EXPECT_FALSE(sound.active());
  EXPECT_EQ(warnings, 0);
}

TEST(QtSound, PlaysAWaveFileOnlyWithAnOutput) {
  const std::string lava = dataFile("lava.wav");
  ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(lava)));
  QtSound sound;
  warnings = 0;
  const QtMessageHandler previous = qInstallMessageHandler(countWarnings);
  sound.play(lava, true);
  pumpFor(500);
  const bool looping = sound.active();
  sound.play(lava, true);  // already loaded: starts again at once
  const bool again = sound.active();
  sound.stop();
  const bool afterStop = sound.active();
  qInstallMessageHandler(previous);
  EXPECT_EQ(looping, haveOutputs());
  EXPECT_EQ(again, haveOutputs());
  EXPECT_FALSE(afterStop);
  if (!haveOutputs()) {
    EXPECT_EQ(warnings, 0) << "no output must mean no log spam";
  }
}

TEST(QtSound, StopBeforeTheFileHasLoadedKeepsItSilent) {
  QtSound sound;
  sound.play(dataFile("plinian.wav"), true);
  sound.stop();
  pumpFor(500);
  EXPECT_FALSE(sound.active());
}

}  // namespace
}  // namespace tovan
