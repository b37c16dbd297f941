// Tovan: the window front end.
#include <QApplication>
#include <QTimer>

#include "app/help_window.h"
#include "app/printing.h"
#include "app/view.h"
#include "model/core.h"
#include "platform/qt/qt_plot.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_sound.h"
#include "shell/shell.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tovan"));
  QApplication::setOrganizationName(QStringLiteral("Tovan"));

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

  tovan::Services sv;
  sv.pump = &pump;
  sv.clock = &clock;
  sv.plot = &plot;
  sv.sound = &sound;
  sv.settings = &settings;
  sv.messages = &messages;
  sv.display = &display;
  sv.process = &process;
  sv.files = &files;
  sv.help = &help;

  tovan::Core core(sv);
  tovan::connectHandlers(core);
  tovan::View view(core, plot);
  messages.setParent(&view.mainWindow());
  files.setParent(&view.mainWindow());
  tovan::QtPrinter printer(view.mainWindow(), plot, messages);
  core.sv.printer = &printer;
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(tovan::volcanoPicture(64, 64))));

  // The main window's load runs once the event loop is up, as a window's load event does.
  QTimer::singleShot(0, [&core] { tovan::startUp(core); });
  return app.exec();
}
