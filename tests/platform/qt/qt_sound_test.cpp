// The Qt sound output: silence where there is nothing to play on or nothing to play, and no noise
// in the log about it. The truth about this machine comes from QMediaDevices itself, so the tests
// hold with and without audio outputs; a sound that assumes one output runs the loading and
// playing everywhere.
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

// Counts what Qt logs above debug level while it lives.
class LogWatch {
 public:
  LogWatch() : previous_(qInstallMessageHandler(countWarnings)) { warnings = 0; }
  ~LogWatch() { qInstallMessageHandler(previous_); }

 private:
  QtMessageHandler previous_;
};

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

const std::string kMissing = "/nonexistent/tovan/lava.wav";

class QtSoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(lava))) << "TOVAN_BIN_DIR";
  }
  const std::string lava = dataFile("lava.wav");
};

TEST_F(QtSoundTest, MachineSoundCountsAndPlaysOnlyWhatQtOffers) {
  const bool haveOutputs = !QMediaDevices::audioOutputs().isEmpty();
  QtSound sound;
  EXPECT_EQ(sound.outputDeviceCount(), QMediaDevices::audioOutputs().size());
  LogWatch log;
  sound.play(lava, true);
  pumpFor(500);
  EXPECT_EQ(sound.playing(), haveOutputs);
  sound.stop();
  EXPECT_FALSE(sound.playing());
  if (!haveOutputs) {
    EXPECT_EQ(warnings, 0) << "no output must mean no log spam";
  }
}

TEST_F(QtSoundTest, NoOutputPlaysNothingAndLogsNothing) {
  QtSound sound(0);
  EXPECT_EQ(sound.outputDeviceCount(), 0);
  LogWatch log;
  for (bool loop : {false, true}) {
    sound.play(lava, loop);
    EXPECT_FALSE(sound.playing());
  }
  pumpFor(300);
  EXPECT_FALSE(sound.playing());
  EXPECT_EQ(warnings, 0);
}

TEST_F(QtSoundTest, WithAnOutputLoopsOnceLoadedAndStops) {
  QtSound sound(1);
  sound.play(lava, true);
  pumpFor(500);
  EXPECT_TRUE(sound.playing());
  sound.play(lava, true);  // already loaded: no status change comes, it starts at once
  EXPECT_TRUE(sound.playing());
  pumpFor(100);
  EXPECT_TRUE(sound.playing());
  sound.stop();
  EXPECT_FALSE(sound.playing());
  pumpFor(100);
  EXPECT_FALSE(sound.playing());
}

TEST_F(QtSoundTest, WithAnOutputMissingFileIsSilentAndQuiet) {
  QtSound sound(1);
  sound.play(lava, true);
  pumpFor(300);
  LogWatch log;
  sound.play(kMissing, true);  // also ends what played
  EXPECT_FALSE(sound.playing());
  pumpFor(300);
  EXPECT_FALSE(sound.playing());
  sound.stop();
  EXPECT_FALSE(sound.playing());
  EXPECT_EQ(warnings, 0);
}

TEST_F(QtSoundTest, WithAnOutputStopBeforeLoadedStaysSilent) {
  QtSound sound(1);
  sound.play(dataFile("plinian.wav"), true);
  sound.stop();
  pumpFor(500);
  EXPECT_FALSE(sound.playing());
}

}  // namespace
}  // namespace tovan
