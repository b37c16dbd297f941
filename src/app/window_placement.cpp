/*
 * Works out a size and position for a newly opened window so that it hides as little of the main
 * window as it can and, where possible, none of the given buttons. placeBeside reads the widgets'
 * rectangles in screen coordinates and hands them to placeNewWindow, which tries the full size
 * first and a shrunk one if no spot is clear. Fitting is done on outer sizes, and the frame comes
 * off again before a client size is returned.
 */
#include "app/window_placement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <optional>

namespace tovan {
namespace {

bool clearOf(const QRect& r, const std::vector<QRect>& keepClear) {
  return std::none_of(keepClear.begin(), keepClear.end(),
                      [&](const QRect& k) { return r.intersects(k); });
}

long long area(const QRect& r) {
  return r.isEmpty() ? 0 : static_cast<long long>(r.width()) * r.height();
}

// The frame position of the window of size `outer` that covers least of the main window among
// the positions beside it, at the screen's edges and beside the buttons; the first of equals.
std::optional<QPoint> bestPlace(QSize outer, QRect room, QRect mainFrame, QRect buttons,
                                const std::vector<QRect>& keepClear) {
  const int w = outer.width(), h = outer.height();
  // Also keeps std::clamp below valid: its lower bound must not exceed its upper one.
  if (w > room.width() || h > room.height()) return std::nullopt;
  // QRect::right() is left + width - 1, hence the + 1: in a room 0 to 999 wide, a 300 pixel window
  // at the right edge starts at 700.
  const int xs[] = {mainFrame.right() + 1, mainFrame.left() - w, mainFrame.left(),   room.left(),
                    room.right() + 1 - w,  buttons.left() - w,   buttons.right() + 1};
  const int ys[] = {mainFrame.top(),       mainFrame.bottom() + 1, mainFrame.top() - h, room.top(),
                    room.bottom() + 1 - h, buttons.top() - h,      buttons.bottom() + 1};
  std::optional<QPoint> best;
  long long least = LLONG_MAX;
  for (const int x : xs)
    for (const int y : ys) {
      const QRect r(QPoint(std::clamp(x, room.left(), room.right() + 1 - w),
                           std::clamp(y, room.top(), room.bottom() + 1 - h)),
                    outer);
      if (!clearOf(r, keepClear)) continue;
      // Measured after clamping, which may have pushed the window back over the main one.
      const long long covered = area(r.intersected(mainFrame));
      if (covered < least) {
        least = covered;
        best = r.topLeft();
      }
    }
  return best;
}

}  // namespace

Placement placeNewWindow(QSize client, QMargins frame, QRect room, QRect mainFrame,
                         const std::vector<QRect>& keepClear) {
  QRect buttons = mainFrame;
  if (!keepClear.empty()) {
    buttons = keepClear.front();
    // Positions are tried around the buttons' joint bounds, but clearOf tests each button, so a
    // gap between them can be used.
    for (const QRect& k : keepClear) buttons |= k;
  }
  const QSize outer = client.grownBy(frame).boundedTo(room.size());
  if (const auto at = bestPlace(outer, room, mainFrame, buttons, keepClear))
    return {*at, outer.shrunkBy(frame)};
  // Too large to keep the buttons clear: the larger stretch, left of them or above them.
  const QSize left = outer.boundedTo({buttons.left() - room.left(), room.height()});
  const QSize above = outer.boundedTo({room.width(), buttons.top() - room.top()});
  auto size = [](QSize s) {
    return s.isEmpty() ? 0LL : static_cast<long long>(s.width()) * s.height();
  };
  // With the room 1000 x 800, the buttons from (700, 600) and a window filling the room, left
  // gives 560000 and above 600000, so above wins.
  const QSize shrunk = size(left) >= size(above) ? left : above;
  if (!shrunk.isEmpty())
    if (const auto at = bestPlace(shrunk, room, mainFrame, buttons, keepClear))
      return {*at, shrunk.shrunkBy(frame)};
  // Last resort: the buttons may be covered.
  return {room.topLeft(), outer.shrunkBy(frame)};
}

void placeBeside(QWidget& window, const QWidget& main, const std::vector<const QWidget*>& buttons) {
  const QScreen* screen = main.screen();
  if (!screen) return;
  const QRect inner = main.geometry(), outer = main.frameGeometry();
  // The new window has no frame to measure until it is shown, so the main window's margins stand
  // in.
  const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                       outer.right() - inner.right(), outer.bottom() - inner.bottom());
  std::vector<QRect> keepClear;
  for (const QWidget* b : buttons)
    if (b && b->isVisible()) keepClear.emplace_back(b->mapToGlobal(QPoint(0, 0)), b->size());
  const Placement p =
      placeNewWindow(window.size(), frame, screen->availableGeometry(), outer, keepClear);
  // resize() takes the size without the frame, move() the frame's corner.
  window.resize(p.client);
  window.move(p.framePos);
}

}  // namespace tovan
