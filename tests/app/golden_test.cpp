// Seeded histories kept as golden files: every script in tests/golden writes the file of its own
// name, and the shipped sample is remade by its script. Any change to a rule that touches the
// ground shows here as a changed byte. scripts/make-golden.sh writes them anew after a change that
// is meant.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

QString sourceDir() {
  return qEnvironmentVariable("TOVAN_SOURCE_DIR");
}

QByteArray contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Runs the script in a fresh folder and compares the file it saves with the golden one.
void expectRemade(const QString& script, const QString& saved, const QString& golden) {
  SCOPED_TRACE(script.toStdString());
  QTemporaryDir dir;
  QProcess batch;
  batch.setWorkingDirectory(dir.path());
  batch.start(qEnvironmentVariable("TOVAN_BIN_DIR") + "/tovan-batch", {script});
  ASSERT_TRUE(batch.waitForFinished(50000));
  EXPECT_EQ(batch.exitCode(), 0) << batch.readAllStandardError().toStdString();
  const QByteArray made = contents(dir.filePath(saved));
  ASSERT_FALSE(made.isEmpty()) << "the script saved no " << saved.toStdString();
  const QByteArray expected = contents(golden);
  ASSERT_FALSE(expected.isEmpty()) << "no golden file " << golden.toStdString();
  if (made == expected) return;
  qsizetype at = 0;
  while (at < made.size() && at < expected.size() && made[at] == expected[at]) ++at;
  const qsizetype line = made.left(at).count('\n') + 1;
  ADD_FAILURE() << saved.toStdString() << " differs from " << golden.toStdString() << " from line "
                << line << " on";
}

TEST(Golden, EveryScriptRemakesItsFileByteForByte) {
  const QDir golden(sourceDir() + "/tests/golden");
  const QStringList scripts = golden.entryList({"*.tvs"}, QDir::Files, QDir::Name);
  ASSERT_FALSE(scripts.isEmpty());
  for (const QString& script : scripts) {
    const QString saved = QFileInfo(script).completeBaseName() + ".TOP";
    expectRemade(golden.filePath(script), saved, golden.filePath(saved));
  }
}

TEST(Golden, TheShippedSampleIsWhatItsScriptMakes) {
  expectRemade(sourceDir() + "/data/sample-history.tvs", "TOVAN2.TOP",
               sourceDir() + "/data/share/TOVAN2.TOP");
}

}  // namespace
