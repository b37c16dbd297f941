// tovan-batch: runs a script of user actions on the simulator without a window.
//   tovan-batch [--no-sound-output] [SCRIPT]    (standard input when no script is named)
//   tovan-batch --help                          (the actions a script may use)
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "app/help_window.h"
#include "app/printing.h"
#include "app/view.h"
#include "batch/batch.h"
#include "model/program.h"
#include "model/section.h"
#include "platform/files.h"
#include "platform/program_folder.h"
#include "platform/qt/qt_pictures.h"
#include "platform/qt/qt_plot.h"
#include "platform/qt/qt_texts.h"

namespace {

void paintPersistent(const tovan::SimState& st, tovan::QtPlot& plot) {
  plot.setPersistent(true);
  tovan::paintSection(st, plot);
  plot.setPersistent(false);
}

bool writePng(const tovan::SimState& st, const std::string& file, int width, int height) {
  tovan::QtPlot plot(width, height);
  paintPersistent(st, plot);
  return plot.persistent().save(QString::fromStdString(file), "PNG");
}

bool writePngOver(const tovan::SimState& st, const std::function<void(tovan::Plot&)>& over,
                  const std::string& file, int width, int height) {
  tovan::QtPlot plot(width, height);
  plot.setPersistent(true);
  tovan::paintSection(st, plot);
  over(plot);
  plot.setPersistent(false);
  return plot.persistent().save(QString::fromStdString(file), "PNG");
}

// The window as it stands, built for the moment of printing: the run itself draws nowhere.
bool printWindow(tovan::Program& program, const std::string& pdf, std::string* error) {
  tovan::QtPlot plot;
  tovan::View view(program, plot);
  QApplication::processEvents();
  paintPersistent(program.st, plot);
  return tovan::printWindowToPdf(view.mainWindow(), plot, QString::fromStdString(pdf), error);
}

// A headless run has no session: Qt gets a runtime folder of the run's own instead of a warning,
// under a name no other user can foresee, and it is removed when the run ends.
class PrivateRuntimeFolder {
 public:
  PrivateRuntimeFolder() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    const QByteArray tmp = qgetenv("TMPDIR");
    const tovan::PrivateFolder folder =
        tovan::makePrivateFolder(tmp.isEmpty() ? "/tmp" : tmp.toStdString(), "tovan-runtime");
    if (folder.path.empty()) {
      std::cerr << "tovan-batch: no runtime folder of its own: " << folder.error << "\n";
      return;
    }
    path_ = folder.path;
    qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(path_));
  }
  ~PrivateRuntimeFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);  // links in it are not followed
  }
  PrivateRuntimeFolder(const PrivateRuntimeFolder&) = delete;
  PrivateRuntimeFolder& operator=(const PrivateRuntimeFolder&) = delete;

 private:
  std::string path_;
};

// Qt's warnings about windows it cannot raise offscreen are no business of a script's reader:
// standard error carries the script's own errors, and Qt's critical ones.
void quietQtWarnings(QtMsgType type, const QMessageLogContext&, const QString& text) {
  if (type == QtCriticalMsg || type == QtFatalMsg) std::cerr << text.toStdString() << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  const PrivateRuntimeFolder runtime;
  qInstallMessageHandler(quietQtWarnings);
  QApplication app(argc, argv);
  // Without a sound output the run stands for a machine that has none.
  std::vector<std::string> args(argv + 1, argv + argc);
  const bool soundOutput = std::erase(args, std::string("--no-sound-output")) == 0;
  const char* const usage = "usage: tovan-batch [--no-sound-output] [SCRIPT]\n";
  if (args.size() > 1) {
    std::cerr << usage;
    return 2;
  }
  if (args.size() == 1 && (args[0] == "-h" || args[0] == "--help")) {
    std::cout
        << usage
        << "Runs SCRIPT, or standard input, without a window: one action a line; a \"#\" that\n"
           "begins a word (outside double quotes) begins a comment. --no-sound-output runs it\n"
           "as a machine without a sound output. The actions:\n";
    tovan::BatchSession::listVerbs(std::cout);
    return 0;
  }
  if (args.size() == 1) {
    // Opening a folder succeeds and reading it gives nothing: it would run as an empty script.
    std::error_code ec;
    if (std::filesystem::is_directory(args[0], ec)) {
      std::cerr << "tovan-batch: cannot read " << args[0] << ": it is a folder, not a script\n";
      return 2;
    }
  }
  const std::string exeDir = QCoreApplication::applicationDirPath().toStdString();
  const std::string folder =
      QDir::cleanPath(
          QString::fromStdString(tovan::chooseProgramFolder(
              exeDir,
              [](const std::string& p) { return QFileInfo(QString::fromStdString(p)).isFile(); })))
          .toStdString();

  tovan::QtHelpViewer viewer;
  tovan::BatchHooks hooks;
  hooks.png = writePng;
  hooks.pngOver = writePngOver;
  hooks.help = &viewer;
  hooks.helpShown = [&viewer] { return viewer.lastShown(); };
  hooks.printWindow = printWindow;
  tovan::QtPictures pictures;
  hooks.pictures = &pictures;
  tovan::QtTexts texts(folder + "/translations", false);
  hooks.texts = &texts;
  tovan::BatchSession session(std::cout, std::cerr, hooks, folder, soundOutput);
  if (args.size() == 1) {
    std::ifstream script(args[0]);
    if (!script) {
      std::cerr << "tovan-batch: cannot read " << args[0] << "\n";
      return 2;
    }
    return session.run(script);
  }
  return session.run(std::cin);
}
