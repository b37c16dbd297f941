// The real tovan-batch, with the help viewer and printer the Qt front end lends it.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

QString runBatch(const QString& script, int* status) {
  QProcess p;
  p.start(qEnvironmentVariable("TOVAN_BIN_DIR") + "/tovan-batch", {});
  p.write(script.toUtf8());
  p.closeWriteChannel();
  p.waitForFinished(60000);
  *status = p.exitCode();
  return QString::fromUtf8(p.readAllStandardOutput());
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

}  // namespace
