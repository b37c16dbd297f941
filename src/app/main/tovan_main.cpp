// Tovan: the window front end.
#include <QApplication>
#include <QTimer>
#include <chrono>

#include "app/exercise_window.h"
#include "app/help_window.h"
#include "app/printing.h"
#include "app/view.h"
#include "exercise/session.h"
#include "model/program.h"
#include "platform/qt/qt_pictures.h"
#include "platform/qt/qt_plot.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_sound.h"
#include "platform/qt/qt_texts.h"
#include "shell/shell.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tovan"));
  QApplication::setOrganizationName(QStringLiteral("Tovan"));

  // The window's services; the printer needs the window, so it comes once the window stands.
  struct {
    tovan::QtEventPump pump;
    tovan::QtClock clock;
    tovan::QtPlot plot;
    tovan::QtSound sound;
    tovan::QtSettings settings;
    tovan::QtMessageBoxes messages;
    tovan::QtDisplay display;
    tovan::QtProcess process;
    tovan::QtFileDialogs files;
    tovan::QtHelpViewer help;
    tovan::QtPictures pictures;
    tovan::QtTexts texts{process.programFolder() + "/translations"};
  } services;

  tovan::Program program(tovan::servicesOf(services));
  // Seeded once from the clock, so that every run is reproducible from the generator's state
  // its journal event records: a seeded generator's reseeds mix a counter, not the clock.
  program.rng.seed(
      static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
      (static_cast<uint64_t>(QCoreApplication::applicationPid()) << 40));
  tovan::connectHandlers(program);
  tovan::View view(program, services.plot);
  services.messages.setParent(&view.mainWindow());
  services.files.setParent(&view.mainWindow());
  services.help.setPlacer([&view](QWidget& w) { view.placeNewWindow(w); });
  tovan::QtPrinter printer(view.mainWindow(), services.plot, services.messages);
  program.sv.printer = &printer;
  tovan::ExerciseSession exercise(program);
  tovan::ExerciseWindow exerciseWindow(program, exercise, view, services.plot);
  QApplication::setWindowIcon(tovan::programIcon());

  // The main window's load runs once the event loop is up, as a window's load event does.
  QTimer::singleShot(0, [&program] { tovan::startUp(program); });
  return app.exec();
}
