// The real program on a virtual X display: started, the splash clicked away, the screen looked at.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <cstdlib>
#include <functional>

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

namespace {

// The real program under a window manager, driven from the keyboard alone through one lesson:
// the sample, a flow, Undo and Redo, the question, the picture, the file and the exit; and the
// window's own behaviour there: the About box and a maximize with its restore. The screen and the
// files written are looked at.
struct Desktop : Screen {
  QProcess wm;
  QString title = "^Tovan 2.4";
  void SetUp() override {
    for (const char* tool : {"openbox", "wmctrl", "xprop"})
      if (QStandardPaths::findExecutable(tool).isEmpty())
        GTEST_SKIP() << tool << " is not installed";
    Screen::SetUp();
    if (IsSkipped()) return;
    wm.setProcessEnvironment(env());
    wm.start("openbox", {});
    ASSERT_TRUE(wm.waitForStarted());
    QThread::msleep(600);
  }
  void TearDown() override {
    wm.kill();
    wm.waitForFinished();
    Screen::TearDown();
  }
  void keys(const QString& sequence) {
    run("xdotool", QStringList{"key", "--delay", "80"} + sequence.split(' '));
    QThread::msleep(400);
  }
  void type(const QString& text) {
    run("xdotool", {"type", "--delay", "40", text});
    QThread::msleep(200);
  }
  QString output(const QString& program, const QStringList& args) {
    QProcess p;
    p.setProcessEnvironment(env());
    p.start(program, args);
    p.waitForFinished(10000);
    return QString::fromUtf8(p.readAllStandardOutput());
  }
  QString geometry() {
    const QString id = output("xdotool", {"search", "--onlyvisible", "--name", title}).trimmed();
    return output("xdotool", {"getwindowgeometry", id.section('\n', 0, 0)}).section('\n', 1);
  }
  // Takes shots until `ready` holds of one, for up to `ms` milliseconds; the last shot.
  // A save on a loaded machine may take a moment after the key that started it.
  static void waitForFile(const QString& path, int ms = 10000) {
    QElapsedTimer waited;
    waited.start();
    while (!QFileInfo::exists(path) && waited.elapsed() < ms) QThread::msleep(100);
  }
  QImage until(const std::function<bool(const QImage&)>& ready, int ms) {
    QElapsedTimer waited;
    waited.start();
    QImage shot;
    do {
      shot = shoot();
      if (!shot.isNull() && ready(shot)) break;
      QThread::msleep(250);
    } while (waited.elapsed() < ms);
    return shot;
  }
};

// What lies above the section's basement strip (not the legend's swatches below it).
int basementRow(const QImage& shot) {
  for (int y = 0; y < shot.height(); ++y) {
    int blue = 0;
    for (int x = 0; x < shot.width(); ++x) blue += (shot.pixel(x, y) & 0xFFFFFF) == 0x000080;
    if (blue > 300) return y;
  }
  return shot.height();
}
QImage aboveBasement(const QImage& shot) {
  return shot.copy(0, 0, shot.width(), basementRow(shot));
}
// The panels below the section: the legend or a parameter panel.
QImage belowBasement(const QImage& shot) {
  const int strip = basementRow(shot);
  return shot.copy(0, strip, shot.width(), shot.height() - strip);
}

// Pixels of the basaltic colours, light red and light magenta, in the section, one in four.
int lava(const QImage& shot) {
  const QImage section = aboveBasement(shot);
  return count(section, qRgb(255, 0, 0)) + count(section, qRgb(255, 0, 255));
}

// Pixels of deposit colours that the window's own frame does not use, one in four.
int deposits(const QImage& shot) {
  const QImage section = aboveBasement(shot);
  int n = 0;
  for (QRgb c : {qRgb(255, 0, 0), qRgb(255, 0, 255), qRgb(128, 0, 0), qRgb(128, 128, 0),
                 qRgb(0, 128, 0), qRgb(0, 255, 0), qRgb(0, 255, 255), qRgb(0, 0, 255),
                 qRgb(255, 255, 0), qRgb(128, 0, 128), qRgb(128, 128, 128)})
    n += count(section, c);
  return n;
}

TEST_F(Desktop, ALessonFromTheKeyboardAlone) {
  tovan.setProcessEnvironment(env());
  tovan.setWorkingDirectory(dir.path());
  tovan.start(qEnvironmentVariable("TOVAN_BIN_DIR") + "/tovan", {"/s"});
  ASSERT_TRUE(tovan.waitForStarted());
  // No click on the splash: it goes after its 7 seconds, and the window has the keyboard.
  QImage shot = until([](const QImage& s) { return count(s, qRgb(192, 255, 192)) > 1000; }, 20000);
  ASSERT_GT(count(shot, qRgb(192, 255, 192)), 1000) << "the window did not appear";
  QThread::msleep(500);

  keys("alt+f m");  // File > Open Sample
  shot = until([](const QImage& s) { return deposits(s) > 600; }, 5000);
  ASSERT_GT(deposits(shot), 600) << "the sample section is not shown";
  const int sample = lava(shot);

  keys("alt+p b");  // Parameters > Basaltic Lava: the location has the focus, ringed
  shot = shoot();
  EXPECT_GT(count(shot, qRgb(0, 0, 192)), 20) << "no ring round the focused field";
  EXPECT_EQ(count(belowBasement(shot), qRgb(255, 255, 0)), 0)
      << "the panel should stand where the legend was";
  type("23");      // on the flat ground beyond the shield's foot
  keys("Return");  // OK
  keys("Return");  // Erupt
  QThread::msleep(5000);
  keys("Return");  // Halt, the default button while the run is in progress
  shot = until([&](const QImage& s) { return lava(s) > sample; }, 8000);
  ASSERT_GT(lava(shot), sample) << "no new flow at 23 km";
  QThread::msleep(3000);  // the dike cools (0.05 s a row), the section is redrawn

  keys("Escape");  // the panel closes: the legend is back
  shot = shoot();
  EXPECT_GT(count(belowBasement(shot), qRgb(255, 255, 0)), 50)
      << "Escape did not bring the legend back";
  const int after = lava(shot);

  keys("ctrl+z");
  EXPECT_EQ(lava(until([&](const QImage& s) { return lava(s) == sample; }, 3000)), sample)
      << "Undo did not take the flow back";
  keys("ctrl+shift+z");
  EXPECT_EQ(lava(until([&](const QImage& s) { return lava(s) == after; }, 3000)), after)
      << "Redo did not bring the flow back";

  // New asks first; Escape is its Cancel and the section stays.
  keys("ctrl+n");
  keys("Escape");
  EXPECT_EQ(lava(shoot()), after) << "Cancel did not keep the section";

  // A picture on white paper, and the file.
  keys("alt+f x");
  type(dir.filePath("lesson.png"));
  keys("alt+w Return");
  waitForFile(dir.filePath("lesson.png"));
  EXPECT_EQ(QImage(dir.filePath("lesson.png")).size(), QSize(1280, 690));
  EXPECT_EQ(QImage(dir.filePath("lesson.png")).pixel(3, 3) & 0xFFFFFF, 0xFFFFFFu);
  keys("ctrl+s");
  type("lesson.TOP");
  keys("Return");
  waitForFile(dir.filePath("lesson.TOP"));
  QFile saved(dir.filePath("lesson.TOP"));
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly)) << "File > Save did not write lesson.TOP";
  EXPECT_TRUE(saved.readLine().startsWith("2040,")) << "the sample's 39 layers and the flow";

  // Saved: Ctrl+Q asks nothing, and the program ends after its closing splash.
  keys("ctrl+q");
  EXPECT_TRUE(tovan.waitForFinished(15000)) << "the program did not end";
  EXPECT_EQ(tovan.exitCode(), 0);
}

TEST_F(Desktop, TheAboutBoxIsDrawnAtOnceAndRestoreUndoesMaximize) {
  tovan.setProcessEnvironment(env());
  tovan.start(qEnvironmentVariable("TOVAN_BIN_DIR") + "/tovan", {"/s"});
  ASSERT_TRUE(tovan.waitForStarted());
  QThread::msleep(1500);
  run("xdotool", {"mousemove", "640", "512", "click", "1"});  // the splash
  QImage shot = until([](const QImage& s) { return count(s, qRgb(192, 255, 192)) > 1000; }, 15000);
  ASSERT_GT(count(shot, qRgb(192, 255, 192)), 1000) << "the window did not appear";
  QThread::msleep(500);

  // The box waits 3 seconds with no events processed: it must be drawn before that.
  const int greyBefore = count(shoot(), qRgb(192, 192, 192));
  keys("alt+h");  // the menu open and drawn first: the box then shows as the menu closes
  keys("a");
  QThread::msleep(600);
  EXPECT_GT(count(shoot(), qRgb(192, 192, 192)), greyBefore + 3000) << "the About box is blank";
  // Its caption bar is its own: the window manager gives it no frame, and so no buttons to
  // minimise or maximise it, where the main window has its frame.
  auto frameOf = [&](const QString& name) {
    const QString id = output("xdotool", {"search", "--onlyvisible", "--name", name}).trimmed();
    return output("xprop", {"-id", id.section('\n', 0, 0), "_NET_FRAME_EXTENTS"}).trimmed();
  };
  EXPECT_TRUE(frameOf("^About Tovan").endsWith("= 0, 0, 0, 0"))
      << frameOf("^About Tovan").toStdString();
  EXPECT_FALSE(frameOf(title).endsWith("= 0, 0, 0, 0")) << frameOf(title).toStdString();
  QThread::msleep(3000);
  keys("Return");  // its OK, the default once the 3 seconds are over
  EXPECT_LT(
      count(
          until([&](const QImage& s) { return count(s, qRgb(192, 192, 192)) < greyBefore + 1000; },
                3000),
          qRgb(192, 192, 192)),
      greyBefore + 1000)
      << "the About box did not close";

  const QString normal = geometry();
  run("wmctrl", {"-r", "Tovan 2.4 (32-Bit)", "-b", "add,maximized_vert,maximized_horz"});
  QThread::msleep(1200);
  EXPECT_NE(geometry(), normal) << "not maximized";
  run("wmctrl", {"-r", "Tovan 2.4 (32-Bit)", "-b", "remove,maximized_vert,maximized_horz"});
  // The window manager may settle a pixel off the place it was given; a restore that kept the
  // maximized place is hundreds of pixels off.
  const auto near = [](const QString& a, const QString& b) {
    const QRegularExpression numbers("(-?\\d+),(-?\\d+)");
    const auto ma = numbers.match(a), mb = numbers.match(b);
    if (!ma.hasMatch() || !mb.hasMatch()) return false;
    return std::abs(ma.captured(1).toInt() - mb.captured(1).toInt()) <= 2 &&
           std::abs(ma.captured(2).toInt() - mb.captured(2).toInt()) <= 2;
  };
  QElapsedTimer restoring;
  restoring.start();
  while (!near(geometry(), normal) && restoring.elapsed() < 3000) QThread::msleep(200);
  EXPECT_TRUE(near(geometry(), normal))
      << "the restore kept another size or place: " << geometry().toStdString() << " for "
      << normal.toStdString();
}

// The colours down one screen column between two rows, top down, each run once; black and the
// window's own greys and white left out, so that what remains is deposits and the basement.
std::vector<QRgb> colourRuns(const QImage& shot, int x, int top, int bottom) {
  std::vector<QRgb> runs;
  for (int y = std::max(top, 0); y < std::min(bottom, shot.height()); ++y) {
    const QRgb c = shot.pixel(x, y) & 0xFFFFFF;
    if (c == 0 || c == 0xFFFFFF || c == 0xC0C0C0 || c == 0x808080) continue;
    bool palette = false;
    for (uint32_t p : {0x000080u, 0x008000u, 0x008080u, 0x800000u, 0x800080u, 0x808000u, 0x0000FFu,
                       0x00FF00u, 0x00FFFFu, 0xFF0000u, 0xFF00FFu, 0xFFFF00u})
      palette |= c == p;
    if (palette && (runs.empty() || runs.back() != c)) runs.push_back(c);
  }
  return runs;
}

// A click on the section opens its drill core: the strip log shows, top down, the colours the
// section shows in the column clicked.
TEST_F(Desktop, ADrillCoreHasTheColoursOfTheColumnClicked) {
  // A shield of four flows, light red and light magenta in turn, as the default file that the
  // "l" switch reads from the current folder.
  QFile script(dir.filePath("shield.tvs"));
  ASSERT_TRUE(script.open(QIODevice::WriteOnly));
  script.write(
      "seed 7\nchoose mnuLava\nclick Command1\nerupt until burst 30\n"
      "erupt until burst 25\nerupt until burst 20\nerupt until burst 15\n"
      "save " +
      dir.filePath("TOVAN2.TOP").toUtf8() + "\n");
  script.close();
  QProcess batch;
  batch.setProcessEnvironment(env());
  batch.start(qEnvironmentVariable("TOVAN_BIN_DIR") + "/tovan-batch", {script.fileName()});
  ASSERT_TRUE(batch.waitForFinished(20000));
  ASSERT_TRUE(QFile::exists(dir.filePath("TOVAN2.TOP"))) << batch.readAllStandardError().data();

  tovan.setProcessEnvironment(env());
  tovan.setWorkingDirectory(dir.path());
  tovan.start(qEnvironmentVariable("TOVAN_BIN_DIR") + "/tovan", {"/sl"});
  ASSERT_TRUE(tovan.waitForStarted());
  QThread::msleep(1500);
  run("xdotool", {"mousemove", "640", "512", "click", "1"});  // the splash
  QImage shot = until([](const QImage& s) { return lava(s) > 500; }, 15000);
  ASSERT_GT(lava(shot), 500) << "the sample section is not shown";
  run("xdotool", {"mousemove", "5", "5"});  // the pointer and its tip off the section
  QThread::msleep(500);
  shot = shoot();

  // The section: above the basement strip, as wide as the strip.
  int strip = -1, left = -1, right = -1;
  for (int y = 0; y < shot.height() && strip < 0; ++y) {
    int blue = 0;
    for (int x = 0; x < shot.width(); ++x) blue += (shot.pixel(x, y) & 0xFFFFFF) == 0x000080;
    if (blue > 300) strip = y;
  }
  ASSERT_GE(strip, 0);
  for (int x = 0; x < shot.width(); ++x)
    if ((shot.pixel(x, strip + 2) & 0xFFFFFF) == 0x000080) {
      if (left < 0) left = x;
      right = x;
    }
  int top = strip;
  while (top > 0 && (shot.pixel(left, top - 1) & 0xFFFFFF) != 0xC0FFC0) --top;
  // 15.5 km, on the shield's flank, clear of its vent.
  const int x = left + static_cast<int>((775 + 0.5) * (right - left + 1) / 1280.0);
  const std::vector<QRgb> section = colourRuns(shot, x, top, strip + 4);
  ASSERT_GE(section.size(), 4u) << "the shield's flows and the basement";
  EXPECT_EQ(section.back(), 0x000080u);

  run("xdotool",
      {"mousemove", QString::number(x), QString::number((top + strip) / 2), "click", "1"});
  QThread::msleep(1200);
  const QString id = output("xdotool", {"search", "--onlyvisible", "--name", "^Drill Core at "})
                         .trimmed()
                         .section('\n', 0, 0);
  ASSERT_FALSE(id.isEmpty()) << "no drill core window";
  EXPECT_EQ(output("xdotool", {"getwindowname", id}).trimmed(), "Drill Core at 15.5 km");
  const QString where = output("xdotool", {"getwindowgeometry", id});
  const QRegularExpressionMatch m =
      QRegularExpression("Position: (\\d+),(\\d+).*Geometry: (\\d+)x(\\d+)",
                         QRegularExpression::DotMatchesEverythingOption)
          .match(where);
  ASSERT_TRUE(m.hasMatch()) << where.toStdString();
  const QRect window(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                     m.captured(4).toInt());
  run("xdotool", {"mousemove", "5", "5"});
  QThread::msleep(300);
  shot = shoot();
  // The strip log is the tallest column of colours in the window.
  int best = -1, most = 0;
  for (int cx = window.left(); cx <= window.right() && cx < shot.width(); ++cx) {
    int n = 0;
    for (int y = window.top(); y <= window.bottom() && y < shot.height(); ++y) {
      const QRgb c = shot.pixel(cx, y) & 0xFFFFFF;
      n += c == 0xFF0000 || c == 0xFF00FF || c == 0x000080;
    }
    if (n > most) best = cx, most = n;
  }
  ASSERT_GT(most, 100) << "no strip log in the window";
  EXPECT_EQ(colourRuns(shot, best + 3, window.top(), window.bottom()), section);
}

}  // namespace
