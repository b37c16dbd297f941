// The splash window and the About box: borderless or fixed windows built from the window model.
#pragma once

#include <QImage>
#include <QWidget>

#include "app/widget_map.h"

namespace tovan {

struct Core;

// The picture of the splash and the About box: a small volcano drawn by the section renderer.
QImage volcanoPicture(int width, int height);

// A window of the model (Introduction or About) as a top-level widget.
class SideWindow : public QWidget {
 public:
  // `clickHides`: a click anywhere runs the window's click handling (the splash).
  SideWindow(Core& core, Control& window, WidgetMap& widgets, Qt::WindowFlags flags,
             bool clickHides);
  void mirrorWindow();

 protected:
  void mousePressEvent(QMouseEvent*) override;
  void closeEvent(QCloseEvent*) override;

 private:
  // Waits until the window system shows the window, then draws it at once.
  void paintNow();
  Core& core_;
  Control& window_;
  bool clickHides_;
};

}  // namespace tovan
