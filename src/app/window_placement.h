// Where a window the program opens beside the main window (help, drill core) goes the first time.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

class QWidget;

namespace tovan {

struct Placement {
  QPoint framePos;  // the top-left corner of the window's frame
  QSize client;     // the size of its client area, made smaller where the screen needs it
};

// Wholly inside `room` (the screen's available area) and clear of every rectangle of `keepClear`
// (the main window's buttons), covering as little of `mainFrame` as it can: beside the main
// window where there is room. Where no place of the full size keeps clear, the window shrinks to
// the largest free stretch of the screen beside or above the buttons. `frame` is the window
// manager's frame around a client area. All in global pixels.
Placement placeNewWindow(QSize client, QMargins frame, QRect room, QRect mainFrame,
                         const std::vector<QRect>& keepClear);

// Places `window`, not yet shown, by the rule above beside `main`, keeping `buttons` clear; its
// frame is taken to be the main window's.
void placeBeside(QWidget& window, const QWidget& main, const std::vector<const QWidget*>& buttons);

}  // namespace tovan
