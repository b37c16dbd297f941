// Installs the build into a fresh prefix and runs the installed program from there.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace tovan {
namespace {

// One install, done once for the suite, feeds every test: its Outcome and prefix stay in static
// members, and SetUp stops a test before its body when the install did not exit with 0. The tests
// then check the tree by path, the desktop files by content and the programs by starting them.
// Commands that end by themselves go through run(); the window program gets its own QProcess
// because it must be seen still running. TOVAN_BIN_DIR and TOVAN_SOURCE_DIR must be set in the
// environment, as the build and source trees are found from them.
QString buildDir() {
  // cleanPath folds the ".." as text: /b/bin becomes /b.
  return QDir::cleanPath(qEnvironmentVariable("TOVAN_BIN_DIR") + "/..");
}

// The cmake that configured the build.
QString cmakeOfBuild() {
  QFile cache(buildDir() + "/CMakeCache.txt");
  if (cache.open(QIODevice::ReadOnly))
    for (const QByteArray& line : cache.readAll().split('\n'))
      if (line.startsWith("CMAKE_COMMAND:INTERNAL="))
        return QString::fromUtf8(line.mid(line.indexOf('=') + 1)).trimmed();
  // Reached when the cache cannot be opened or lacks the entry.
  return QStandardPaths::findExecutable("cmake");
}

struct Outcome {
  // Stays -1 when the process fails to start, times out or crashes, so a comparison with 0 rejects
  // all three.
  int exitCode = -1;
  QString out, err;
};

Outcome run(const QString& program, const QStringList& args, const QByteArray& input = {}) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  p.setProcessEnvironment(env);
  p.start(program, args);
  Outcome r;
  if (!p.waitForStarted(30000)) return r;
  p.write(input);
  // Gives the child end of file on its input; one that reads to the end would otherwise wait until
  // the timeout.
  p.closeWriteChannel();
  if (!p.waitForFinished(120000)) {
    p.kill();
    p.waitForFinished();
    return r;
  }
  r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = QString::fromUtf8(p.readAllStandardOutput());
  r.err = QString::fromUtf8(p.readAllStandardError());
  return r;
}

// A desktop entry's value for `key`.
QString desktopValue(const QString& file, const QString& key) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return {};
  // The "=" keeps longer keys from matching, and the first match wins: for "Icon", "Icon=tovan"
  // gives "tovan".
  for (const QByteArray& line : f.readAll().split('\n'))
    if (line.startsWith(key.toUtf8() + "=")) return QString::fromUtf8(line.mid(key.size() + 1));
  return {};
}

struct Installed : ::testing::Test {
  static inline QTemporaryDir* dir = nullptr;
  static inline QString prefix;
  static inline Outcome install;

  static void SetUpTestSuite() {
    dir = new QTemporaryDir;
    // Resolves symbolic links, since ProgramFindsItsDataFolder compares this prefix as text with a
    // path the program prints.
    prefix = QDir(dir->path()).canonicalPath();
    install = run(cmakeOfBuild(), {"--install", buildDir(), "--prefix", prefix});
  }
  static void TearDownTestSuite() {
    delete dir;
    dir = nullptr;
  }
  void SetUp() override {
    ASSERT_EQ(install.exitCode, 0) << install.out.toStdString() << install.err.toStdString();
  }
  static bool exists(const QString& relative) {
    return QFileInfo(prefix + "/" + relative).isFile();
  }
};

TEST_F(Installed, TreeHoldsEveryFileTheProgramLooksFor) {
  for (const char* file :
       {"bin/tovan", "bin/tovan-batch", "share/tovan/tovan.html",
        "share/applications/tovan.desktop", "share/metainfo/io.github.tovan.Tovan.metainfo.xml",
        "share/icons/hicolor/scalable/apps/tovan.svg"})
    EXPECT_TRUE(exists(file)) << file;
  for (const char* sound : {"opening", "closing", "dikeint", "dikecool", "fault", "lava", "dome",
                            "stromb", "plinian", "surge", "erode", "collapse"})
    EXPECT_TRUE(exists(QString("share/tovan/%1.wav").arg(sound))) << sound;
  // Equals the number of names in the list above, so an extra .wav fails too.
  EXPECT_EQ(QDir(prefix + "/share/tovan").entryList({"*.wav"}, QDir::Files).size(), 12);

  // Every file shipped beside the program (help, sample files) is installed with it.
  const QString shipped = qEnvironmentVariable("TOVAN_SOURCE_DIR") + "/data/share";
  // Hidden brings in dot files, which is why .gitkeep has to be skipped below.
  QDirIterator it(shipped, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString relative = QDir(shipped).relativeFilePath(it.next());
    if (QFileInfo(relative).fileName() == ".gitkeep") continue;
    EXPECT_TRUE(exists("share/tovan/" + relative)) << relative.toStdString();
  }
  // And the help's pictures, one for each script that draws them.
  const QString scripts = qEnvironmentVariable("TOVAN_SOURCE_DIR") + "/data/pictures";
  for (const QString& script : QDir(scripts).entryList({"*.tvs"}))
    EXPECT_TRUE(exists("share/tovan/pictures/" + QFileInfo(script).completeBaseName() + ".png"))
        << script.toStdString();
}

TEST_F(Installed, DesktopFilesAgreeAndValidate) {
  const QString desktop = prefix + "/share/applications/tovan.desktop";
  const QString metainfo = prefix + "/share/metainfo/io.github.tovan.Tovan.metainfo.xml";
  // The whole value is taken as a file name. A missing key gives "bin/", a directory, which
  // exists() rejects.
  EXPECT_TRUE(exists("bin/" + desktopValue(desktop, "Exec")));
  EXPECT_TRUE(
      exists("share/icons/hicolor/scalable/apps/" + desktopValue(desktop, "Icon") + ".svg"));
  QFile meta(metainfo);
  ASSERT_TRUE(meta.open(QIODevice::ReadOnly));
  EXPECT_TRUE(
      meta.readAll().contains("<launchable type=\"desktop-id\">tovan.desktop</launchable>"));

  const QString desktopValidate = QStandardPaths::findExecutable("desktop-file-validate");
  const QString appstream = QStandardPaths::findExecutable("appstreamcli");
  // Skipping only here lets the checks above count on machines without the validators.
  if (desktopValidate.isEmpty() || appstream.isEmpty())
    GTEST_SKIP() << "desktop-file-utils or appstream not installed";
  const Outcome d = run(desktopValidate, {desktop});
  EXPECT_EQ(d.exitCode, 0) << d.out.toStdString() << d.err.toStdString();
  const Outcome a = run(appstream, {"validate", "--no-net", metainfo});
  EXPECT_EQ(a.exitCode, 0) << a.out.toStdString() << a.err.toStdString();
}

TEST_F(Installed, ProgramFindsItsDataFolder) {
  const Outcome r = run(prefix + "/bin/tovan-batch", {}, "click mnuRef\nprint wavPath\n");
  EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_EQ(r.out, "wavPath=" + prefix + "/share/tovan/opening.wav\n");
}

TEST_F(Installed, WindowProgramStarts) {
  QProcess p;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  // Keeps the program's settings out of the user's own; they go when the suite's directory is
  // deleted.
  env.insert("XDG_CONFIG_HOME", dir->path() + "/config");
  p.setProcessEnvironment(env);
  p.start(prefix + "/bin/tovan", {"/s"});
  ASSERT_TRUE(p.waitForStarted(30000));
  // Still running after its start-up: it found its libraries and did not fail on its data.
  EXPECT_FALSE(p.waitForFinished(3000)) << p.readAllStandardError().toStdString();
  // waitForFinished also returns false for a process that has already ended, so the state is
  // checked as well.
  EXPECT_EQ(p.state(), QProcess::Running);
  p.kill();
  p.waitForFinished();
}

}  // namespace
}  // namespace tovan
