// View > Time View: the history as a chronostratigraphic diagram, one row an event, time upwards,
// on the section's distance axis: placed under the section, as wide as it. A click on a row
// chooses that event as the History window does; Export writes it as PNG or SVG, Print prints it.
#pragma once

#include <QDialog>
#include <QImage>
#include <string>

class QPrinter;
class QPushButton;

namespace tovan {

struct Program;
class HistoryMenu;

// The diagram itself, drawn at the widget's size by the time view's renderer.
class TimeViewPicture : public QWidget {
 public:
  TimeViewPicture(HistoryMenu& menu, QWidget* parent);
  void refresh();
  // The picture as shown, at `width` x `height` pixels, on black or on white paper.
  QImage picture(int width, int height, bool white = false) const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void mousePressEvent(QMouseEvent*) override;

 private:
  HistoryMenu& menu_;
  QImage image_;
};

class TimeViewWindow : public QDialog {
 public:
  TimeViewWindow(Program& program, HistoryMenu& menu, QWidget* parent);
  void refresh();
  TimeViewPicture* picture() const { return picture_; }
  // Puts it under `section` (the main window's drawing), as wide, when the screen has room.
  void placeUnder(const QWidget& section);
  void exportPicture();
  // The print dialog, then the time view on one page, on white paper.
  void print();
  // The time view on one page of `printer`; false, with the reason in `error`, when it failed.
  bool printTo(QPrinter& printer, std::string* error);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  // Another language chosen: the window's own texts, and its notes, in it.
  void changeEvent(QEvent* e) override;

 private:
  void showTexts();
  Program& program_;
  HistoryMenu& menu_;
  TimeViewPicture* picture_ = nullptr;
  QPushButton *save_ = nullptr, *print_ = nullptr, *close_ = nullptr;
};

}  // namespace tovan
