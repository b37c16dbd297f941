// The splash window and the About box: borderless or fixed windows built from the window model.
#pragma once

#include <QIcon>
#include <QImage>
#include <QWidget>

#include "app/widget_map.h"

namespace tovan {

struct Program;

// The picture of the splash and the About box: a small volcano drawn by the section renderer.
QImage volcanoPicture(int width, int height);
// The program's icon, the picture drawn anew at each size a screen may ask for (up to 256 pixels,
// for a screen of ratio 2 or more), not one size scaled.
QIcon programIcon();

// A window of the model (Introduction or About) as a top-level widget.
class SideWindow : public QWidget {
 public:
  // `clickHides`: a click anywhere runs the window's click handling (the splash). `captioned`: a
  // borderless window with a caption bar of its own at the top of the model's rectangle, the
  // client area below it, and no button of the window manager's (the About box).
  SideWindow(Program& program, Control& window, WidgetMap& widgets, Qt::WindowFlags flags,
             bool clickHides, bool captioned = false);
  void mirrorWindow();
  // The caption bar's height in pixels; 0 without one.
  int captionHeight() const { return caption_ ? caption_->height() : 0; }

 protected:
  void mousePressEvent(QMouseEvent*) override;
  void closeEvent(QCloseEvent*) override;

 private:
  // Waits until the window system shows the window, then draws it at once.
  void paintNow();
  Program& core_;
  Control& window_;
  bool clickHides_;
  QWidget* caption_ = nullptr;
  QWidget* client_ = nullptr;  // the model's client area, under the caption bar
};

}  // namespace tovan
