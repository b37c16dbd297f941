#include "platform/qt/qt_services.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QThread>
#include <QTime>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "platform/program_folder.h"

namespace tovan {

QString qs(const std::string& s) {
  return QString::fromStdString(s);
}
std::string ss(const QString& s) {
  return s.toStdString();
}

void QtEventPump::processEvents() {
  QCoreApplication::processEvents();
}

void QtEventPump::waitForEvents(double seconds) {
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents,
                                  std::max(1, static_cast<int>(seconds * 1000)));
}

namespace {
constexpr qint64 kFrameNs = 16'666'667;  // 60 frames a second
}

void QtEventPump::startFrames() {
  frameClock_.start();
  frame_ = 0;
}

void QtEventPump::waitForFrame() {
  if (!frameClock_.isValid()) startFrames();
  if (present_) present_();
  ++frame_;
  const qint64 leftNs = frame_ * kFrameNs - frameClock_.nsecsElapsed();
  if (leftNs <= 0) {
    processEvents();
    return;
  }
  QEventLoop wait;
  // Whole milliseconds, rounded up: the wait never ends before its frame.
  const int leftMs = static_cast<int>((leftNs + 999'999) / 1'000'000);
  QTimer::singleShot(leftMs, Qt::PreciseTimer, &wait, &QEventLoop::quit);
  wait.exec();
}

QtClock::QtClock() : startOfRun_(QTime::currentTime().msecsSinceStartOfDay() / 1000.0) {
  elapsed_.start();
}

double QtClock::timer() {
  double t = startOfRun_ + static_cast<double>(elapsed_.nsecsElapsed()) * 1e-9;
  while (t >= kSecondsPerDay) t -= kSecondsPerDay;
  return t;
}

void QtClock::sleep(double seconds) {
  if (seconds > 0) QThread::usleep(static_cast<unsigned long>(seconds * 1e6));
}

std::optional<std::string> QtSettings::read(const std::string& app, const std::string& section,
                                            const std::string& key) {
  QSettings settings(qs(app), qs(app));
  const QVariant v = settings.value(qs(section + "/" + key));
  if (!v.isValid()) return std::nullopt;
  return ss(v.toString());
}

void QtSettings::write(const std::string& app, const std::string& section, const std::string& key,
                       const std::string& value) {
  QSettings settings(qs(app), qs(app));
  settings.setValue(qs(section + "/" + key), qs(value));
  settings.sync();
}

void QtMessageBoxes::show(const std::string& title, const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, qs(title), qs(text), QMessageBox::Ok, parent_);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

int QtDisplay::screenWidth() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().width() * 15 : 640 * 15;
}

int QtDisplay::screenHeight() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().height() * 15 : 480 * 15;
}

QtProcess::QtProcess() {
  QStringList args = QCoreApplication::arguments();
  if (!args.isEmpty()) args.removeFirst();
  arguments_ = ss(args.join(' ').trimmed());
  const std::string exeDir = ss(QCoreApplication::applicationDirPath());
  folder_ = ss(QDir::cleanPath(qs(chooseProgramFolder(
      exeDir, [](const std::string& p) { return QFileInfo(qs(p)).isFile(); }))));
}

bool QtProcess::fileExists(const std::string& path) {
  return QFileInfo(qs(path)).isFile();
}

long long QtProcess::fileLength(const std::string& path) {
  const QFileInfo info(qs(path));
  return info.isFile() ? info.size() : -1;
}

void QtProcess::exit() {
  std::fflush(nullptr);
  std::_Exit(0);
}

QString qtNameFilter(const std::string& filter) {
  const QString f = qs(filter);
  const int bar = f.indexOf('|');
  if (bar < 0) return f;
  const QString description = f.left(bar);
  const QString pattern = f.mid(bar + 1);
  return QStringLiteral("%1 (%2 %3)")
      .arg(description.section(" (", 0, 0), pattern, pattern.toLower());
}

std::string takeChosenFile(const QString& path) {
  return ss(QFileInfo(path).absoluteFilePath());
}

std::optional<std::string> QtFileDialogs::openFile(const std::string& title,
                                                   const std::string& filter) {
  QFileDialog dialog(parent_, qs(title), QDir::currentPath(), qtNameFilter(filter));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return takeChosenFile(dialog.selectedFiles().first());
}

std::optional<std::string> QtFileDialogs::saveFile(const std::string& title,
                                                   const std::string& filter,
                                                   const std::string& defaultExtension) {
  QFileDialog dialog(parent_, qs(title), QDir::currentPath(), qtNameFilter(filter));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix(qs(defaultExtension));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return takeChosenFile(dialog.selectedFiles().first());
}

}  // namespace tovan
