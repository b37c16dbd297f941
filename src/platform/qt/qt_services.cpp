/*
 * Carries out on Qt what the program asks of its platform: events and frame pacing, time of day,
 * stored settings, message boxes, screen size, process facts and file dialogs. Text comes in and
 * goes out as std::string and is turned into QString and back at this border. The dialogs are
 * modal and run an event loop of their own, so a call returns only once the user has answered; a
 * cancelled file dialog gives nullopt. The export and recording dialogs remember the last accepted
 * choice in the object and start from it the next time.
 */
#include "platform/qt/qt_services.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QThread>
#include <QTime>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "platform/program_folder.h"

namespace tovan {

// The dialogs' own texts, and the titles and file kinds the program gives them, in the chosen
// language.
static QString translated(const char* context, const char* text) {
  // Gives back the source text itself when no loaded translation has it, so an untranslated title
  // still shows.
  return QCoreApplication::translate(context, text);
}

// Both directions use UTF-8, so names with letters outside ASCII survive the way there and back.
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
  // The time limit is cut to whole milliseconds but is at least 1: 0.25 s gives 250, while 0.0004
  // s or zero gives 1.
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents,
                                  std::max(1, static_cast<int>(seconds * 1000)));
}

namespace {
// A sixtieth of a second rounded up to whole nanoseconds: 60 frames come to 1,000,000,020 ns.
constexpr qint64 kFrameNs = 16'666'667;  // 60 frames a second
}

// Sets the zero point from which waitForFrame counts all later frames; call it again to drop a
// backlog after a pause.
void QtEventPump::startFrames() {
  frameClock_.start();
  frame_ = 0;
}

// Frame n is due n * kFrameNs after the start, not one frame after the last call, so late wake-ups
// do not add up: frame 3 is due at 50,000,001 ns however long frames 1 and 2 took.
void QtEventPump::waitForFrame() {
  if (!frameClock_.isValid()) startFrames();
  // Presenting comes before the clock is read, so its cost is taken out of the wait rather than
  // added to the frame.
  if (present_) present_();
  ++frame_;
  const qint64 leftNs = frame_ * kFrameNs - frameClock_.nsecsElapsed();
  // Behind schedule: pending events still get their turn, but nothing waits and the schedule stays
  // put. After a stall of 100 ms about six quick frames pass this way until the count has caught
  // up.
  if (leftNs <= 0) {
    processEvents();
    return;
  }
  // A local event loop rather than a sleep keeps input and painting alive during the wait.
  // Handlers may therefore run, and call into the program, before this method returns.
  QEventLoop wait;
  // Whole milliseconds, rounded up: the wait never ends before its frame.
  const int leftMs = static_cast<int>((leftNs + 999'999) / 1'000'000);
  // With 5.2 ms left the timer is set to 6 ms. A frame is shorter than 17 ms, so the timer has to
  // be accurate to the millisecond.
  QTimer::singleShot(leftMs, Qt::PreciseTimer, &wait, &QEventLoop::quit);
  wait.exec();
}

// The wall clock is read once, here; from then on only elapsed_ moves the time, so setting the
// system clock during a run makes no jump in timer().
QtClock::QtClock() : startOfRun_(QTime::currentTime().msecsSinceStartOfDay() / 1000.0) {
  elapsed_.start();
}

double QtClock::timer() {
  // Seconds since midnight, with the fraction. The loop brings the sum back below kSecondsPerDay,
  // by several rounds if the run has lasted several days.
  double t = startOfRun_ + static_cast<double>(elapsed_.nsecsElapsed()) * 1e-9;
  while (t >= kSecondsPerDay) t -= kSecondsPerDay;
  return t;
}

void QtClock::sleep(double seconds) {
  // Blocks the thread without handling events, unlike the waits of QtEventPump. Zero, negative and
  // NaN return at once, which also keeps a negative value out of the unsigned conversion; 0.25 s
  // becomes 250,000 microseconds.
  if (seconds > 0) QThread::usleep(static_cast<unsigned long>(seconds * 1e6));
}

std::optional<std::string> QtSettings::read(const std::string& app, const std::string& section,
                                            const std::string& key) {
  QSettings settings(qs(app), qs(app));
  const QVariant v = settings.value(qs(section + "/" + key));
  // Only a missing key gives nullopt; a key stored with an empty value gives an empty string.
  if (!v.isValid()) return std::nullopt;
  return ss(v.toString());
}

void QtSettings::write(const std::string& app, const std::string& section, const std::string& key,
                       const std::string& value) {
  // The app name serves as both organisation and application, and section and key are joined by a
  // slash, exactly as in read; change one method without the other and stored values are no longer
  // found.
  QSettings settings(qs(app), qs(app));
  settings.setValue(qs(section + "/" + key), qs(value));
  // Writes the value out now instead of leaving it to a later moment: QtProcess::exit ends the
  // process without running destructors.
  settings.sync();
}

void QtMessageBoxes::show(const std::string& title, const std::string& text) {
  // Title and text are shown as they come, without a call to translated(), so the caller passes
  // them in the chosen language.
  QMessageBox box(QMessageBox::NoIcon, qs(title), qs(text), QMessageBox::Ok, parent_);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

SaveAnswer QtMessageBoxes::askSave(const std::string& title, const std::string& text) {
  QMessageBox box(QMessageBox::Question, qs(title), qs(text),
                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent_);
  // Access keys, so that the answer is a key away: Alt+S saves, Alt+D discards.
  box.button(QMessageBox::Save)->setText(translated("Tovan", "&Save"));
  box.button(QMessageBox::Discard)->setText(translated("Tovan", "&Discard"));
  // Enter saves, and Escape or closing the box cancels, so a hasty key never discards work.
  box.setDefaultButton(QMessageBox::Save);
  box.setEscapeButton(QMessageBox::Cancel);
  box.setWindowModality(Qt::ApplicationModal);
  switch (box.exec()) {
    case QMessageBox::Save:
      return SaveAnswer::Save;
    case QMessageBox::Discard:
      return SaveAnswer::Discard;
    default:
      return SaveAnswer::Cancel;
  }
}

int QtDisplay::screenWidth() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Screen pixels times 15: a width of 1920 gives 28800. With no screen attached the answer is
  // that of a 640 by 480 screen, 9600 wide and 7200 high.
  return screen ? screen->geometry().width() * 15 : 640 * 15;
}

int QtDisplay::screenHeight() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().height() * 15 : 480 * 15;
}

// Needs the application object to exist, since the arguments and the program's directory both come
// from it.
QtProcess::QtProcess() {
  QStringList args = QCoreApplication::arguments();
  if (!args.isEmpty()) args.removeFirst();
  // The program name is gone by now. The rest is joined by single spaces, so the bounds between
  // arguments are lost: "a b" and "c" become "a b c".
  arguments_ = ss(args.join(' ').trimmed());
  const std::string exeDir = ss(QCoreApplication::applicationDirPath());
  // chooseProgramFolder gets the file test as a function and so needs no Qt itself; cleanPath then
  // removes doubled slashes and resolves "." and ".." in its answer.
  folder_ = ss(QDir::cleanPath(qs(chooseProgramFolder(
      exeDir, [](const std::string& p) { return QFileInfo(qs(p)).isFile(); }))));
}

bool QtProcess::fileExists(const std::string& path) {
  return QFileInfo(qs(path)).isFile();
}

long long QtProcess::fileLength(const std::string& path) {
  const QFileInfo info(qs(path));
  // -1 stands for a missing file or a folder, which leaves 0 to mean a file that exists and is
  // empty.
  return info.isFile() ? info.size() : -1;
}

void QtProcess::exit() {
  // _Exit flushes no streams and runs no destructors or atexit handlers, so buffered C output
  // would be lost without this line.
  std::fflush(nullptr);
  std::_Exit(0);
}

// Turns a "description|pattern" filter into Qt's form. "Pictures (*.BMP)|*.BMP" is cut at the bar,
// loses its bracket, has "Pictures" translated and ends as "Pictures (*.BMP *.bmp)". The
// lower-case pattern finds such files where the file system tells case apart. A filter without a
// bar is returned unchanged.
QString qtNameFilter(const std::string& filter) {
  const QString f = qs(filter);
  const qsizetype bar = f.indexOf('|');
  if (bar < 0) return f;
  const QString description = translated("Tovan", ss(f.left(bar).section(" (", 0, 0)).c_str());
  const QString pattern = f.mid(bar + 1);
  return QStringLiteral("%1 (%2 %3)").arg(description, pattern, pattern.toLower());
}

std::string takeChosenFile(const QString& path) {
  // An absolute path keeps naming the same file if the current folder changes later.
  return ss(QFileInfo(path).absoluteFilePath());
}

std::optional<std::string> QtFileDialogs::openFile(const std::string& title,
                                                   const std::string& filter) {
  QFileDialog dialog(parent_, translated("Tovan", title.c_str()), QDir::currentPath(),
                     qtNameFilter(filter));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // The second test guards first(), which must not be called on an empty list.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return takeChosenFile(dialog.selectedFiles().first());
}

std::optional<std::string> QtFileDialogs::saveFile(const std::string& title,
                                                   const std::string& filter,
                                                   const std::string& defaultExtension) {
  QFileDialog dialog(parent_, translated("Tovan", title.c_str()), QDir::currentPath(),
                     qtNameFilter(filter));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  // Added to a name typed without an extension: "hills" with the extension "dat" is returned as
  // "hills.dat".
  dialog.setDefaultSuffix(qs(defaultExtension));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return takeChosenFile(dialog.selectedFiles().first());
}

// The widgets made with new belong to the dialog or to its layouts, so they go when the dialog
// leaves the stack on any return. Nothing is remembered until the user accepts.
std::optional<PictureChoice> QtFileDialogs::exportPicture(const std::string& title) {
  QDialog dialog(parent_);
  dialog.setWindowTitle(translated("Tovan", title.c_str()));
  auto* layout = new QFormLayout(&dialog);

  auto* file = new QLineEdit(&dialog);
  file->setText(lastPicture_.path.empty() ? QDir::current().filePath(QStringLiteral("section.png"))
                                          : qs(lastPicture_.path));
  file->setMinimumWidth(320);
  auto* browse = new QPushButton(translated("Tovan", "&Browse..."), &dialog);
  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(file, 1);
  fileRow->addWidget(browse);
  // A row's label takes its access key to the field it names.
  auto label = [&dialog](const char* text, QWidget* buddy) {
    auto* l = new QLabel(QCoreApplication::translate("Tovan", text), &dialog);
    l->setBuddy(buddy);
    return l;
  };
  // The macro only marks the text for the translation tools, which cannot see a literal passed
  // through a variable; the lambda does the translating.
  layout->addRow(label(QT_TRANSLATE_NOOP("Tovan", "&File:"), file), fileRow);

  auto side = [&dialog](int value) {
    auto* box = new QSpinBox(&dialog);
    // The range comes before the value: a spin box starts with 0 to 99 and would cut a width of
    // 1280 to 99.
    box->setRange(1, 8192);
    box->setValue(value);
    return box;
  };
  QSpinBox* width = side(lastPicture_.width);
  QSpinBox* height = side(lastPicture_.height);
  auto* sizeRow = new QHBoxLayout;
  sizeRow->addWidget(width);
  sizeRow->addWidget(new QLabel(QStringLiteral("x"), &dialog));
  sizeRow->addWidget(height);
  sizeRow->addWidget(new QLabel(translated("Tovan", "pixels"), &dialog));
  sizeRow->addStretch(1);
  layout->addRow(label(QT_TRANSLATE_NOOP("Tovan", "&Size:"), width), sizeRow);

  // Radio buttons with the same parent exclude each other, so one of the two is always checked and
  // the result needs to read only white.
  auto* black = new QRadioButton(translated("Tovan", "Blac&k, as on the screen"), &dialog);
  auto* white = new QRadioButton(translated("Tovan", "&White, for printing"), &dialog);
  (lastPicture_.white ? white : black)->setChecked(true);
  auto* backgroundRow = new QHBoxLayout;
  backgroundRow->addWidget(black);
  backgroundRow->addWidget(white);
  backgroundRow->addStretch(1);
  layout->addRow(translated("Tovan", "Background:"), backgroundRow);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  buttons->button(QDialogButtonBox::Ok)->setText(translated("Tovan", "&Export"));
  layout->addRow(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  // Export stays disabled while the name is blank, so the code after exec() can count on a path.
  QObject::connect(file, &QLineEdit::textChanged, [buttons](const QString& text) {
    buttons->button(QDialogButtonBox::Ok)->setEnabled(!text.trimmed().isEmpty());
  });
  // The chooser only fills in the text field; the choice is made when the outer dialog is
  // accepted.
  QObject::connect(browse, &QPushButton::clicked, [&dialog, file] {
    QFileDialog chooser(&dialog, translated("Tovan", "Export Picture"), file->text());
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    chooser.setNameFilters(
        {translated("Tovan", "PNG Picture (*.png)"), translated("Tovan", "SVG Drawing (*.svg)")});
    if (file->text().endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
      chooser.selectNameFilter(translated("Tovan", "SVG Drawing (*.svg)"));
    chooser.setDefaultSuffix(QStringLiteral("png"));
    QObject::connect(&chooser, &QFileDialog::filterSelected, [&chooser](const QString& filter) {
      chooser.setDefaultSuffix(filter.contains(QStringLiteral("svg")) ? QStringLiteral("svg")
                                                                      : QStringLiteral("png"));
    });
    if (chooser.exec() == QDialog::Accepted && !chooser.selectedFiles().isEmpty())
      file->setText(chooser.selectedFiles().first());
  });

  file->setFocus();
  file->selectAll();
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  QString path = file->text().trimmed();
  // "section" becomes "section.png", while a name with a suffix, such as "section.svg", keeps it.
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".png");
  lastPicture_ = {ss(QFileInfo(path).absoluteFilePath()), width->value(), height->value(),
                  white->isChecked()};
  return lastPicture_;
}

// The texts of the recording dialog.
namespace recording_text {
// These constants hold the source texts; translation happens as the dialog is built, so each
// opening uses the language then loaded.
constexpr const char* kFile = QT_TRANSLATE_NOOP("Tovan", "&File:");
constexpr const char* kSize = QT_TRANSLATE_NOOP("Tovan", "&Size:");
constexpr const char* kPixels = QT_TRANSLATE_NOOP("Tovan", "pixels");
constexpr const char* kRate = QT_TRANSLATE_NOOP("Tovan", "&Frame rate:");
constexpr const char* kPerSecond = QT_TRANSLATE_NOOP("Tovan", "frames a second");
constexpr const char* kBrowse = QT_TRANSLATE_NOOP("Tovan", "&Browse...");
constexpr const char* kStart = QT_TRANSLATE_NOOP("Tovan", "&Record");
constexpr const char* kDefaultName = "animation.gif";
constexpr const char* kFilter = QT_TRANSLATE_NOOP("Tovan", "GIF Animation (*.gif)");
constexpr const char* kHint = QT_TRANSLATE_NOOP(
    "Tovan", "The next runs are recorded until Record Animation is chosen again.");
}  // namespace recording_text

// Follows the same course as exportPicture, with a frame rate in place of the background and its
// own remembered choice.
std::optional<RecordingChoice> QtFileDialogs::recordAnimation(const std::string& title) {
  namespace text = recording_text;
  QDialog dialog(parent_);
  dialog.setWindowTitle(translated("Tovan", title.c_str()));
  auto* layout = new QFormLayout(&dialog);
  auto label = [&dialog](const char* caption, QWidget* buddy) {
    auto* l = new QLabel(translated("Tovan", caption), &dialog);
    l->setBuddy(buddy);
    return l;
  };
  auto* file = new QLineEdit(&dialog);
  file->setText(lastRecording_.path.empty()
                    ? QDir::current().filePath(QString::fromLatin1(text::kDefaultName))
                    : qs(lastRecording_.path));
  file->setMinimumWidth(320);
  auto* browse = new QPushButton(translated("Tovan", text::kBrowse), &dialog);
  auto* fileRow = new QHBoxLayout;
  fileRow->addWidget(file, 1);
  fileRow->addWidget(browse);
  layout->addRow(label(text::kFile, file), fileRow);

  auto spin = [&dialog](int lo, int hi, int value) {
    auto* box = new QSpinBox(&dialog);
    box->setRange(lo, hi);
    box->setValue(value);
    return box;
  };
  // A remembered value outside these limits is pulled to the nearest one by setValue.
  QSpinBox* width = spin(1, kMaxRecordingWidth, lastRecording_.width);
  QSpinBox* height = spin(1, kMaxRecordingHeight, lastRecording_.height);
  auto* sizeRow = new QHBoxLayout;
  sizeRow->addWidget(width);
  sizeRow->addWidget(new QLabel(QStringLiteral("x"), &dialog));
  sizeRow->addWidget(height);
  sizeRow->addWidget(new QLabel(translated("Tovan", text::kPixels), &dialog));
  sizeRow->addStretch(1);
  layout->addRow(label(text::kSize, width), sizeRow);
  QSpinBox* fps = spin(kMinRecordingFps, kMaxRecordingFps, lastRecording_.fps);
  auto* rateRow = new QHBoxLayout;
  rateRow->addWidget(fps);
  rateRow->addWidget(new QLabel(translated("Tovan", text::kPerSecond), &dialog));
  rateRow->addStretch(1);
  layout->addRow(label(text::kRate, fps), rateRow);
  layout->addRow(new QLabel(translated("Tovan", text::kHint), &dialog));

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
  buttons->button(QDialogButtonBox::Ok)->setText(translated("Tovan", text::kStart));
  layout->addRow(buttons);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  QObject::connect(file, &QLineEdit::textChanged, [buttons](const QString& t) {
    buttons->button(QDialogButtonBox::Ok)->setEnabled(!t.trimmed().isEmpty());
  });
  // title is captured by reference, which holds because the button can be clicked only while
  // exec() below is running.
  QObject::connect(browse, &QPushButton::clicked, [&dialog, &title, file] {
    QFileDialog chooser(&dialog, translated("Tovan", title.c_str()), file->text());
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    chooser.setNameFilter(translated("Tovan", text::kFilter));
    chooser.setDefaultSuffix(QStringLiteral("gif"));
    if (chooser.exec() == QDialog::Accepted && !chooser.selectedFiles().isEmpty())
      file->setText(chooser.selectedFiles().first());
  });
  file->setFocus();
  file->selectAll();
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  QString path = file->text().trimmed();
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".gif");
  // Reached only on acceptance, so a cancelled dialog leaves the former choice in place for the
  // next opening.
  lastRecording_ = {ss(QFileInfo(path).absoluteFilePath()), width->value(), height->value(),
                    fps->value()};
  return lastRecording_;
}

}  // namespace tovan
