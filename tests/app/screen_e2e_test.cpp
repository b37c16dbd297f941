// The real program on a virtual X display: started, the splash clicked away, the screen looked at.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

namespace {

struct Screen : ::testing::Test {
  QProcess xvfb, tovan;
  QString display;
  QTemporaryDir dir;

  void SetUp() override {
    for (const char* tool : {"Xvfb", "xdotool", "import"})
      if (QStandardPaths::findExecutable(tool).isEmpty())
        GTEST_SKIP() << tool << " is not installed";
    // A display number of our own, so parallel runs do not meet.
    display = QStringLiteral(":%1").arg(90 + QCoreApplication::applicationPid() % 800);
    xvfb.start("Xvfb", {display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"});
    ASSERT_TRUE(xvfb.waitForStarted());
    QThread::msleep(800);
  }
  void TearDown() override {
    tovan.kill();
    tovan.waitForFinished();
    xvfb.terminate();
    xvfb.waitForFinished();
  }
  QProcessEnvironment env() {
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("DISPLAY", display);
    e.insert("QT_QPA_PLATFORM", "xcb");
    e.insert("XDG_CONFIG_HOME", dir.path());
    return e;
  }
  int run(const QString& program, const QStringList& args) {
    QProcess p;
    p.setProcessEnvironment(env());
    p.start(program, args);
    p.waitForFinished(10000);
    return p.exitCode();
  }
  QImage shoot() {
    const QString file = dir.filePath("shot.png");
    QFile::remove(file);
    run("import", {"-window", "root", file});
    return QImage(file);
  }
};

int count(const QImage& image, QRgb color) {
  int n = 0;
  for (int y = 0; y < image.height(); y += 2)
    for (int x = 0; x < image.width(); x += 2)
      if ((image.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF)) ++n;
  return n;
}

TEST_F(Screen, WindowShowsBackgroundBasementAndScale) {
  const QString bin = qEnvironmentVariable("TOVAN_BIN_DIR");
  tovan.setProcessEnvironment(env());
  tovan.start(bin + "/tovan", {});
  ASSERT_TRUE(tovan.waitForStarted());

  // Click the splash away as soon as it shows; the window then appears.
  QImage shot;
  QElapsedTimer waited;
  waited.start();
  bool clicked = false;
  while (waited.elapsed() < 20000) {
    QThread::msleep(400);
    if (!clicked) {
      run("xdotool", {"mousemove", "640", "512", "click", "1"});
      clicked = true;
      continue;
    }
    shot = shoot();
    if (!shot.isNull() && count(shot, qRgb(192, 255, 192)) > 1000) break;
  }
  ASSERT_FALSE(shot.isNull());
  shot.save(dir.filePath("window.png"));
  EXPECT_GT(count(shot, qRgb(192, 255, 192)), 1000) << "window background";
  EXPECT_GT(count(shot, qRgb(0, 0, 128)), 2000) << "basement strip";
  // The scale line: one row white across the whole section.
  int longestWhiteRow = 0;
  for (int y = 0; y < shot.height(); ++y) {
    int n = 0;
    for (int x = 0; x < shot.width(); ++x) n += (shot.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
    longestWhiteRow = std::max(longestWhiteRow, n);
  }
  EXPECT_GT(longestWhiteRow, 500) << "scale line";
  EXPECT_EQ(tovan.state(), QProcess::Running);
}

}  // namespace
