/*
 * Shows the time view of the history menu in a dialog of its own, where a click on a row chooses
 * that state of the section. The picture widget draws from the menu's current data into a cached
 * image, and painting copies that image until refresh() or a resize calls for a new one. Whoever
 * changes the history must therefore call refresh(). Which row is chosen is held by the menu, not
 * here. Printing draws the picture anew at a larger size, while export hands the menu's data to
 * the picture writer.
 */
#include "app/time_view_window.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "app/printing.h"
#include "app/widget_map.h"
#include "control/export_picture.h"
#include "control/history_menu.h"
#include "model/picture.h"
#include "model/program.h"
#include "platform/qt/qt_plot.h"

namespace tovan {
namespace {

// Only marked for translation here; showTexts() looks it up each time, so the title can follow a
// change of language.
constexpr const char* kTitle = QT_TRANSLATE_NOOP("Tovan", "Time View");
constexpr int kPrintWidth = 2560, kPrintHeight = 1380;  // twice the section's picture

}  // namespace

TimeViewPicture::TimeViewPicture(HistoryMenu& menu, QWidget* parent)
    : QWidget(parent), menu_(menu) {
  // Qt then skips clearing the background, which requires paintEvent() to cover every pixel. It
  // does, since the image is always brought to the widget's size first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(320, 120);
  setCursor(Qt::PointingHandCursor);
}

// Draws on a plot of its own, so any size can be asked for without touching the cached image. The
// menu counts its choice from 1 and the rows count from 0: choice 3 frames row 2, and -1 frames
// none.
QImage TimeViewPicture::picture(int width, int height, bool white) const {
  QtPlot plot(std::max(width, 1), std::max(height, 1));
  plot.setPersistent(true);
  // The row chosen is framed; none while the section now shows.
  paintTimeViewPicture(menu_.timeView(), plot, white, menu_.viewing() ? menu_.chosen() - 1 : -1);
  plot.setPersistent(false);
  return plot.persistent();
}

void TimeViewPicture::refresh() {
  image_ = picture(width(), height());
  update();
}

void TimeViewPicture::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (image_.size() != size()) image_ = picture(width(), height());
  painter.drawImage(0, 0, image_);
}

void TimeViewPicture::resizeEvent(QResizeEvent*) {
  // An empty image never matches the widget's size, so the next paint draws it anew; several
  // resizes before that paint cost one drawing.
  image_ = QImage();
}

void TimeViewPicture::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return QWidget::mousePressEvent(e);
  // Takes the middle of the pixel clicked and converts it from widget height to the plot's own
  // height. In a widget 200 high, a click at 50 gives 50.5 / 200 of kPlotHeight.
  const float y = static_cast<float>((std::floor(e->position().y()) + 0.5) * kPlotHeight /
                                     std::max(height(), 1));
  const int row = timeViewRowAt(menu_.timeView(), y);
  // A negative row means the click met none, and the choice stays as it is.
  if (row >= 0) menu_.choose(row + 1);
}

TimeViewWindow::TimeViewWindow(Program& program, HistoryMenu& menu, QWidget* parent)
    : QDialog(parent), program_(program), menu_(menu) {
  setModal(false);
  setFont(uiFont(12, false));
  picture_ = new TimeViewPicture(menu, this);
  save_ = new QPushButton(this);
  connect(save_, &QPushButton::clicked, this, [this] { exportPicture(); });
  print_ = new QPushButton(this);
  connect(print_, &QPushButton::clicked, this, [this] { this->print(); });
  close_ = new QPushButton(this);
  connect(close_, &QPushButton::clicked, this, &QDialog::close);
  showTexts();
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(save_);
  buttons->addWidget(print_);
  buttons->addWidget(close_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 6);
  layout->addWidget(picture_, 1);
  layout->addLayout(buttons);
  resize(640, 320);
}

void TimeViewWindow::refresh() {
  picture_->refresh();
}

void TimeViewWindow::placeUnder(const QWidget& section) {
  const QRect main = section.window()->frameGeometry();
  const QPoint left = section.mapToGlobal(QPoint(0, 0));
  const QScreen* screen = section.screen();
  // The height is what remains below the main window less 40, at most 360. If the screen's room
  // ends at 1079 and the main window at 799, that is 240.
  const QRect room = screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
  // The picture's columns under the section's: as wide as the drawing, left edges together.
  const int height = std::min(360, room.bottom() - main.bottom() - 40);
  if (height < 160) return;  // no room under it: where the window manager puts it
  resize(section.width(), height);
  // move() places the outer frame, but it is the contents that must line up with the section, so
  // the width of the left border is taken off.
  move(left.x() - (geometry().x() - frameGeometry().x()), main.bottom() + 1);
}

void TimeViewWindow::showTexts() {
  setWindowTitle(QCoreApplication::translate("Tovan", kTitle));
  save_->setText(QCoreApplication::translate("Tovan", "&Export..."));
  print_->setText(QCoreApplication::translate("Tovan", "&Print..."));
  close_->setText(QCoreApplication::translate("Tovan", "Close"));
}

void TimeViewWindow::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  // close_ is the last button made: once it is set, all three exist and can be given texts.
  if (e->type() != QEvent::LanguageChange || !close_) return;
  showTexts();
  refresh();
}

void TimeViewWindow::exportPicture() {
  const std::optional<PictureChoice> choice =
      program_.sv.files->exportPicture(TOVAN_TEXT("Tovan", "Export Time View"));
  if (!choice) return;
  if (const auto failure = writeTimeViewPicture(program_, menu_.timeView(), *choice)) {
    program_.message(
        phrase("Tovan", "Cannot export the time view %1: %2.").arg(choice->path).arg(*failure));
    return;
  }
  program_.form.messageLine.setText(phrase("Tovan", "Time View:  %1 Saved").arg(choice->path));
}

void TimeViewWindow::print() {
  // A new printer for each print, so settings made in this dialog do not carry over to the next
  // one.
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setDocName(QCoreApplication::translate("Tovan", "Tovan Time View"));
  QPrintDialog dialog(&printer, this);
  dialog.setWindowTitle(QCoreApplication::translate("Tovan", "Print"));
  if (dialog.exec() != QDialog::Accepted) return;
  std::string error;
  if (!printTo(printer, &error))
    program_.message(phrase("Tovan", "The time view could not be printed. %1").arg(error));
}

bool TimeViewWindow::printTo(QPrinter& printer, std::string* error) {
  // Drawn at print size on white rather than enlarged from the screen's image; printImage() then
  // fits it to the page.
  return printImage(printer, picture_->picture(kPrintWidth, kPrintHeight, true), error);
}

void TimeViewWindow::keyPressEvent(QKeyEvent* e) {
  // Esc, as in the main window: a replay stops where it is; a view returns to the section now.
  if (e->key() == Qt::Key_Escape && menu_.replaying()) {
    // The key is used up even when the halt button cannot be reached. Passed on to QDialog, Esc
    // would close the window in the middle of a replay.
    if (program_.form.cmdHalt.reachable()) program_.form.cmdHalt.click();
    return;
  }
  if (e->key() == Qt::Key_Escape && menu_.viewing()) {
    menu_.backToNow();
    return;
  }
  // With neither a replay nor a view to leave, Esc has QDialog's usual effect and closes the
  // window.
  QDialog::keyPressEvent(e);
}

}  // namespace tovan
