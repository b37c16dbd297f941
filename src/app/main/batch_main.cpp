// tovan-batch: runs a script of user actions on the simulator without a window.
//   tovan-batch [SCRIPT]    (standard input when no script is named)
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <fstream>
#include <iostream>

#include "batch/batch.h"
#include "model/section.h"
#include "model/sim_state.h"
#include "platform/program_folder.h"
#include "platform/qt/qt_plot.h"
#include "platform/qt/qt_services.h"

namespace {

bool writePng(const tovan::SimState& st, const std::string& file, int width, int height) {
  tovan::QtPlot plot(width, height);
  plot.setPersistent(true);
  tovan::paintSection(st, plot);
  plot.setPersistent(false);
  return plot.persistent().save(QString::fromStdString(file), "PNG");
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // A headless run has no session: give Qt a private runtime folder instead of a warning.
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    const QString runtime = QDir::tempPath() + "/tovan-runtime-" + QString::number(getuid());
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
  }
  QGuiApplication app(argc, argv);
  const std::string exeDir = QCoreApplication::applicationDirPath().toStdString();
  const std::string folder =
      QDir::cleanPath(
          QString::fromStdString(tovan::chooseProgramFolder(
              exeDir,
              [](const std::string& p) { return QFileInfo(QString::fromStdString(p)).isFile(); })))
          .toStdString();

  if (argc > 2 ||
      (argc == 2 && (std::string(argv[1]) == "-h" || std::string(argv[1]) == "--help"))) {
    std::cerr << "usage: tovan-batch [SCRIPT]\n";
    return argc > 2 ? 2 : 0;
  }
  tovan::BatchSession session(std::cout, std::cerr, writePng, folder);
  if (argc == 2) {
    std::ifstream script(argv[1]);
    if (!script) {
      std::cerr << "tovan-batch: cannot read " << argv[1] << "\n";
      return 2;
    }
    return session.run(script);
  }
  return session.run(std::cin);
}
