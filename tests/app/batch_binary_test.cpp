// The real tovan-batch, with the help viewer and printer the Qt front end lends it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <utility>

namespace {

struct BatchRun {
  bool finished = false;
  int status = -1;
  QString out, err;
};

// Runs the real tovan-batch on `script` in `folder` (the test's own when empty). A run that has
// not ended in 30 seconds is stopped and reported as unfinished.
BatchRun runBatch(const QString& script, const QString& folder = {}) {
  QProcess p;
  if (!folder.isEmpty()) p.setWorkingDirectory(folder);
  p.start(qEnvironmentVariable("TOVAN_BIN_DIR") + "/tovan-batch", {});
  p.write(script.toUtf8());
  p.closeWriteChannel();
  BatchRun r;
  r.finished = p.waitForFinished(30000);
  if (!r.finished) {
    p.kill();
    p.waitForFinished();
  }
  r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = QString::fromUtf8(p.readAllStandardOutput());
  r.err = QString::fromUtf8(p.readAllStandardError());
  return r;
}

QString runBatch(const QString& script, int* status) {
  const BatchRun r = runBatch(script);
  EXPECT_TRUE(r.finished) << "tovan-batch did not end";
  *status = r.status;
  return r.out;
}

// The section of the README on tovan-batch, from its heading to the next one.
QString readmeBatchSection() {
  QFile file(qEnvironmentVariable("TOVAN_SOURCE_DIR") + "/README.md");
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  const QString text = QString::fromUtf8(file.readAll());
  const qsizetype heading =
      text.indexOf(QRegularExpression("^#+ .*tovan-batch.*$", QRegularExpression::MultilineOption));
  if (heading < 0) return {};
  const qsizetype next = text.indexOf(
      QRegularExpression("^#+ ", QRegularExpression::MultilineOption), text.indexOf('\n', heading));
  return text.mid(heading, next < 0 ? -1 : next - heading);
}

TEST(BatchBinary, HelpOpensTheViewerAtEachTopicAndReportsWhatIsMissing) {
  int status = -1;
  const QString out = runBatch(
      "help Contents\nhelp Options\nhelp Parameters\nhelp Volcanoes\nprint curPhase\n", &status);
  EXPECT_EQ(status, 0);
  const QString file = qEnvironmentVariable("TOVAN_BIN_DIR") + "/tovan.html";
  EXPECT_EQ(out, "help: " + file + "#Contents\nhelp: " + file + "#Options\nhelp: " + file +
                     "#Parameters\nhelp: No help topic named \"Volcanoes\" in " + file +
                     ".\ncurPhase=0\n");
}

TEST(BatchBinary, PrintWindowWritesOnePage) {
  QTemporaryDir dir;
  const QString pdf = dir.filePath("window.pdf");
  int status = -1;
  const QString out = runBatch(
      "choose mnuLava\nclick Command1\nerupt until burst 3\n"
      "print-window " +
          pdf + "\nprint-window /no/such/folder/x.pdf\n",
      &status);
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(QFile::exists(pdf));
  EXPECT_TRUE(out.startsWith("message: ")) << out.toStdString();
  if (QStandardPaths::findExecutable("pdfinfo").isEmpty()) GTEST_SKIP() << "no pdfinfo";
  QProcess info;
  info.start("pdfinfo", {pdf});
  info.waitForFinished();
  EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput())
                  .contains(QRegularExpression("Pages:\\s+1\\n")));
}

// File > Export Picture in a script: a PNG of the size asked, on black or on white paper, the km
// labels readable on either.
TEST(BatchBinary, ExportWritesPngOnBlackAndOnWhite) {
  QTemporaryDir dir;
  int status = -1;
  const QString out = runBatch("choose mnuLava\nclick Command1\nerupt until burst 6\nexport " +
                                   dir.filePath("black.png") + " 640x345\nexport " +
                                   dir.filePath("white.PNG") + " white 700x377\n",
                               &status);
  EXPECT_EQ(status, 0);
  EXPECT_FALSE(out.contains("message:")) << out.toStdString();
  struct Case {
    const char* file;
    QSize size;
    QRgb paper, labels;
  } cases[] = {{"black.png", {640, 345}, 0x000000, 0xFFFFFF},
               {"white.PNG", {700, 377}, 0xFFFFFF, 0x000000}};
  for (const Case& c : cases) {
    const QImage picture(dir.filePath(c.file), "PNG");
    ASSERT_EQ(picture.size(), c.size) << c.file;
    EXPECT_EQ(picture.pixel(5, 5) & 0xFFFFFF, c.paper) << c.file;
    EXPECT_EQ(picture.pixel(c.size.width() / 3, c.size.height() * 610 / 690) & 0xFFFFFF, 0x000080u)
        << c.file << ": the basement strip";
    // The labels below the strip: some pixels in the label colour, on the paper's.
    int labelPixels = 0;
    for (int y = c.size.height() * 661 / 690; y < c.size.height(); ++y)
      for (int x = 0; x < c.size.width(); ++x)
        labelPixels += (picture.pixel(x, y) & 0xFFFFFF) == c.labels;
    EXPECT_GT(labelPixels, 20) << c.file;
  }
}

// The time view in a script: a PNG and an SVG of the size asked, on black or on white paper,
// each event's row in the colour of what it laid.
TEST(BatchBinary, TimeViewWritesPngAndSvgOfTheSizeAsked) {
  QTemporaryDir dir;
  int status = -1;
  const QString out = runBatch(
      "seed 3\nchoose mnuLava\nclick Command1\nerupt until burst 6\nchoose mnuTec\n"
      "check opFault\ntype txtTloc 6\ntype txtMag 5\nclick Command2\nerupt\ntimeview " +
          dir.filePath("black.png") + " 640x345\ntimeview " + dir.filePath("white.png") +
          " white\ntimeview " + dir.filePath("paper.SVG") + " 300x200 white\n",
      &status);
  EXPECT_EQ(status, 0) << out.toStdString();
  const QImage black(dir.filePath("black.png"), "PNG"), white(dir.filePath("white.png"), "PNG");
  ASSERT_EQ(black.size(), QSize(640, 345));
  ASSERT_EQ(white.size(), QSize(1280, 690));
  // Two rows: the flow below (its band 300 to 600 of 690), the fault above; the flow is laid
  // under its vent (12.8 km) and the paper shows where nothing was laid.
  EXPECT_EQ(black.pixel(5, 5) & 0xFFFFFF, 0x000000u);
  EXPECT_EQ(white.pixel(5, 5) & 0xFFFFFF, 0xFFFFFFu);
  const QRgb flow = white.pixel(640, 450) & 0xFFFFFF;
  EXPECT_NE(flow, 0xFFFFFFu);
  EXPECT_EQ(black.pixel(320, 225) & 0xFFFFFF, flow);
  QFile svg(dir.filePath("paper.SVG"));
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(svg.readAll());
  EXPECT_TRUE(text.contains("width=\"300\" height=\"200\"")) << text.left(300).toStdString();
  EXPECT_TRUE(text.contains("fill=\"#ffffff\" d=\"M0 0h300v200h-300z\""));
}

TEST(BatchBinary, AFolderNamedAsTheScriptIsRefused) {
  QTemporaryDir dir;
  QProcess p;
  p.start(qEnvironmentVariable("TOVAN_BIN_DIR") + "/tovan-batch", {dir.path()});
  ASSERT_TRUE(p.waitForFinished(30000));
  EXPECT_EQ(p.exitCode(), 2);
  EXPECT_EQ(QString::fromUtf8(p.readAllStandardError()),
            "tovan-batch: cannot read " + dir.path() + ": it is a folder, not a script\n");
}

// Without a session's runtime folder a run makes its own, under a name no one can foresee: a
// link planted at a name it might have used leads nowhere, and the folder goes with the run.
TEST(BatchBinary, WithoutARuntimeFolderARunMakesAPrivateOneAndRemovesIt) {
  QTemporaryDir tmp, elsewhere;
  QFile::setPermissions(elsewhere.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                              QFile::ReadGroup | QFile::ExeGroup);
  const QString planted = tmp.filePath("tovan-runtime-" + QString::number(::getuid()));
  ASSERT_TRUE(QFile::link(elsewhere.path(), planted));
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.remove("XDG_RUNTIME_DIR");
  env.insert("TMPDIR", tmp.path());
  QProcess p;
  p.setProcessEnvironment(env);
  p.start(qEnvironmentVariable("TOVAN_BIN_DIR") + "/tovan-batch", {});
  ASSERT_TRUE(p.waitForStarted(30000));
  p.write("print curPhase\n");
  // It runs, waiting for more of its script, until its own folder shows beside the link.
  QStringList running;
  for (int wait = 0; wait < 1500 && running.size() < 2 && p.state() == QProcess::Running; ++wait) {
    p.waitForFinished(20);
    running = QDir(tmp.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
  }
  const QString own = running.filter(QRegularExpression("^tovan-runtime-[A-Za-z0-9]{6}$")).value(0);
  const QFileInfo ownInfo(tmp.filePath(own));
  const bool ownIsLink = ownInfo.isSymLink();
  const uint owner = ownInfo.ownerId();
  const QFile::Permissions ownPermissions = ownInfo.permissions();
  p.closeWriteChannel();
  ASSERT_TRUE(p.waitForFinished(30000));
  EXPECT_EQ(p.exitCode(), 0);
  EXPECT_EQ(QString::fromUtf8(p.readAllStandardError()), "");

  // While it ran: the planted link and one folder of its own, closed to others.
  ASSERT_EQ(running.size(), 2) << running.join(' ').toStdString();
  ASSERT_FALSE(own.isEmpty()) << running.join(' ').toStdString();
  EXPECT_FALSE(ownIsLink);
  EXPECT_EQ(owner, ::getuid());
  EXPECT_EQ(ownPermissions & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
            QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  // Once it has ended, only the planted link is left, and what it leads to is as it was.
  EXPECT_EQ(QDir(tmp.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
            QStringList{QFileInfo(planted).fileName()});
  EXPECT_TRUE(QFileInfo(planted).isSymLink());
  EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
  EXPECT_EQ(QFileInfo(elsewhere.path()).permissions() & (QFile::ReadGroup | QFile::ExeGroup),
            QFile::ReadGroup | QFile::ExeGroup);
}

// The README's example runs as printed: every value it prints is there, and so is every file it
// writes, the picture at the size it asks for.
TEST(BatchReadme, TheExampleRunsAsPrinted) {
  const QString section = readmeBatchSection();
  const QRegularExpression block(
      "^```[^\\n]*\\n(.*?)^```",
      QRegularExpression::MultilineOption | QRegularExpression::DotMatchesEverythingOption);
  const QString script = block.match(section).captured(1);
  ASSERT_FALSE(script.trimmed().isEmpty()) << "no example after the tovan-batch heading";

  QTemporaryDir dir;
  const BatchRun r = runBatch(script, dir.path());
  ASSERT_TRUE(r.finished);
  EXPECT_EQ(r.status, 0) << r.err.toStdString();
  EXPECT_EQ(r.err, "");
  int checks = 0;
  for (const QString& line : script.split('\n')) {
    const QStringList w = line.section(" #", 0, 0).split(' ', Qt::SkipEmptyParts);
    if (w.size() < 2) continue;
    if (w[0] == "print") {
      for (const QString& name : w.mid(1)) {
        EXPECT_TRUE(r.out.contains(QRegularExpression("^" + QRegularExpression::escape(name) + "=",
                                                      QRegularExpression::MultilineOption)))
            << name.toStdString() << " not printed in:\n"
            << r.out.toStdString();
        ++checks;
      }
    } else if (w[0] == "png") {
      const QImage picture(dir.filePath(w[1]));
      EXPECT_FALSE(picture.isNull()) << w[1].toStdString();
      if (w.size() > 2) {
        EXPECT_EQ(QString("%1x%2").arg(picture.width()).arg(picture.height()), w[2]);
      }
      ++checks;
    } else if (w[0] == "export") {
      EXPECT_GT(QFileInfo(dir.filePath(w[1])).size(), 0) << w[1].toStdString();
      if (w.size() > 2 && w[1].endsWith(".svg")) {
        QFile svg(dir.filePath(w[1]));
        ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
        const QStringList size = w[2].split('x');
        EXPECT_TRUE(svg.readAll().contains(
            QString("width=\"%1\" height=\"%2\"").arg(size[0], size[1]).toUtf8()));
      }
      ++checks;
    } else if (w[0] == "save") {
      EXPECT_GT(QFileInfo(dir.filePath(w[1])).size(), 0) << w[1].toStdString();
      ++checks;
    }
  }
  EXPECT_GT(checks, 0) << "the example prints and writes nothing to check";
}

// The README names what runs in this version; every other kind says it is not there yet.
TEST(BatchReadme, SaysWhichKindsRun) {
  const QString section = readmeBatchSection().simplified();
  const QRegularExpressionMatch list =
      QRegularExpression("What runs in this version: ([^.]*)\\.").match(section);
  ASSERT_TRUE(list.hasMatch()) << "no list of what runs in the README's tovan-batch section";
  QStringList running = list.captured(1).split(QRegularExpression(",\\s*|\\s+and\\s+"));
  // Each kind as the README names it, and how a script chooses it after a first lava layer.
  // The README names them as the menus and the tectonic panel do.
  const std::pair<QString, QString> kinds[] = {
      {"Basaltic Lava", "choose mnuLava\nclick Command1\n"},
      {"Silicic Lava", "choose mnuDome\nclick Command1\n"},
      {"Strombolian", "choose mnuStrom\nclick Command1\n"},
      {"Plinian", "choose mnuPlin\nclick Command1\n"},
      {"Pyroclastic Flow/Surge", "choose mnuPfs\nclick Command1\n"},
      {"Sector Collapse", "choose mnuCol\nclick Command1\n"},
      {"Faulting", "choose mnuTec\ncheck opFault\nclick Command2\n"},
      {"Erosion", "choose mnuTec\ncheck opErode\nclick Command2\n"},
      {"Auto", "choose mnuAuto\n"},
  };
  for (const auto& [name, choose] : kinds) {
    const BatchRun r = runBatch("choose mnuLava\nclick Command1\nerupt until phase 1\n" + choose +
                                "erupt until phase 2\n");
    ASSERT_TRUE(r.finished) << name.toStdString();
    EXPECT_EQ(r.status, 0) << name.toStdString() << r.err.toStdString();
    EXPECT_FALSE(r.out.contains("disabled: ")) << name.toStdString() << r.out.toStdString();
    const bool missing = r.out.contains(" is not part of this version of Tovan yet.");
    EXPECT_EQ(missing, !running.contains(name))
        << name.toStdString() << (missing ? " does not run" : " runs") << ":\n"
        << r.out.toStdString();
    running.removeAll(name);
  }
  EXPECT_TRUE(running.isEmpty()) << "the README names what this test does not know: "
                                 << running.join(", ").toStdString();
}

// "--no-sound-output" stands for a machine without one, before or after the script's name.
TEST(BatchBinary, NoSoundOutputIsAMachineWithoutOne) {
  QTemporaryDir dir;
  const QString script = dir.filePath("sound.tvs");
  QFile file(script);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("print mnuSound.checked mnuSound.enabled\n");
  file.close();
  const QString speakers = "mnuSound.checked=1\nmnuSound.enabled=1\n";
  const QString none = "mnuSound.checked=0\nmnuSound.enabled=0\n";
  const std::pair<QStringList, QString> runs[] = {
      {{script}, speakers},
      {{"--no-sound-output", script}, none},
      {{script, "--no-sound-output"}, none},
  };
  for (const auto& [args, out] : runs) {
    QProcess p;
    p.start(qEnvironmentVariable("TOVAN_BIN_DIR") + "/tovan-batch", args);
    ASSERT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << args.join(" ").toStdString();
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()), out) << args.join(" ").toStdString();
  }
  QProcess twoScripts;
  twoScripts.start(qEnvironmentVariable("TOVAN_BIN_DIR") + "/tovan-batch",
                   {"--no-sound-output", script, script});
  ASSERT_TRUE(twoScripts.waitForFinished(30000));
  EXPECT_EQ(twoScripts.exitCode(), 2);
  EXPECT_TRUE(twoScripts.readAllStandardError().contains("usage: tovan-batch [--no-sound-output]"));
}

}  // namespace
