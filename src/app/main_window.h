// The main window: a view of the window model's Main window, its menus, status bars, panels,
// buttons and the drawing surface. It holds no state of the program; every event becomes a call
// on the program.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>

#include "app/widget_map.h"

class QAction;
class QLabel;
class QMenu;
class QPainter;

namespace tovan {

struct Program;
class QtPlot;

// Shows the drawing surface's current image, stretched to the widget, and reads the section:
// what lies under the pointer shows in a tip beside it, and a click drills a core. With the
// keyboard focus, Left and Right (with Shift a kilometre at a time, Home and End to the edges)
// choose a column, marked by a dotted line, and Space drills it.
// With Shift held, a drag draws a measuring line and shows its horizontal distance, height
// difference and angle, at true scale whatever the vertical exaggeration; Esc clears it.
class PlotWidget : public QWidget {
 public:
  PlotWidget(Program& program, QtPlot& plot, QWidget* parent);
  ~PlotWidget() override;

  // Called with the column to drill.
  void setDrillHandler(std::function<void(int)> handler) { drill_ = std::move(handler); }
  const std::function<void(int)>& drillHandler() const { return drill_; }
  // Tells what lies in the pixel row spanning the elevations low to high of a column in place of
  // the section's own readout (an exercise names no layer); none gives the readout back.
  using ReadoutSource = std::function<Text(int column, float low, float high)>;
  void setReadoutSource(ReadoutSource source) { readoutSource_ = std::move(source); }
  // The column the keyboard has chosen.
  int chosenColumn() const { return column_; }
  // The tip's text while it shows, else empty.
  QString readout() const;
  // Tells assistive tools the readout at the keyboard's column, as the section stands.
  void describeColumn();
  // The section's text (the scale's labels) at the window's zoom.
  void setTextZoom(double zoom);
  // The measuring line's text ("2.40 km, -300 m, -7.1°") while one is drawn, else empty.
  QString measureText() const;
  // Clears the measuring line; false when there was none.
  bool clearMeasure();
  // The picture as the widget shows it in `target`: `image` at the chosen vertical
  // exaggeration, with the measuring line over it. Printing paints the same.
  void paintShown(QPainter& painter, const QRect& target, const QImage& image) const;

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void leaveEvent(QEvent*) override;
  void keyPressEvent(QKeyEvent*) override;
  void focusInEvent(QFocusEvent*) override;
  void focusOutEvent(QFocusEvent*) override;

 private:
  // The user coordinates of a point of the widget (the centre of its pixel).
  QPointF userPoint(QPointF widgetPoint) const;
  // Shows `text` in the tip with its corner near `globalPos`.
  void showReadout(const QString& text, QPoint globalPos);
  void chooseColumn(int column);
  // The column the keyboard has chosen, or would start at.
  int keyboardColumn() const;
  // The true elevation (units) under a y of the shown picture, in user coordinates.
  float trueElevation(double userY) const;

  Program& core_;
  QtPlot& plot_;
  std::function<void(int)> drill_;
  ReadoutSource readoutSource_;
  QLabel* tip_ = nullptr;
  int column_ = 0;       // none chosen yet: the vent's column when the keyboard first moves
  bool marked_ = false;  // the chosen column is drawn while the section has the focus
  double textZoom_ = 1.0;
  // The measuring line's ends: column (user x) and true elevation (units).
  std::optional<QPointF> measureFrom_, measureTo_;
  bool measuring_ = false;  // a Shift-drag is under way
};

class MainWindow : public QMainWindow {
 public:
  MainWindow(Program& program, QtPlot& plot, WidgetMap& widgets);

  // Mirrors a change of a menu item, a status panel or the Main window itself.
  bool mirror(Control& control);
  PlotWidget* plotWidget() const { return plotWidget_; }
  // Called after a person chose a menu item, by the mouse or the keyboard, and its handler ran.
  void setItemChosen(std::function<void(Control&)> handler) { itemChosen_ = std::move(handler); }
  // Outer window size in twips for a client widget size, and back.
  // At a zoom, a pixel of the client area is 15 / zoom twips.
  static Rect outerFromClient(QSize client, QPoint framePos, double zoom = 1.0);
  // Follows Program::zoomPercent: the text of the window and its layout grow by it.
  void applyZoom();

 protected:
  void resizeEvent(QResizeEvent*) override;
  void moveEvent(QMoveEvent*) override;
  void changeEvent(QEvent*) override;
  void closeEvent(QCloseEvent*) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void buildMenus();
  QMenu* buildMenu(Control& menu, QWidget* parent);
  void buildStatusBars(QWidget* client);
  void clickDefaultButton();
  void applyGeometry();
  void sizeChangedByUser();
  QSize clientSize() const;
  // Twips of the client area's layout in pixels, at the zoom.
  int zpx(int twips) const;
  void applyMinimumSize();
  void keepOnScreen();

  Program& core_;
  QtPlot& plot_;
  WidgetMap& widgets_;
  QWidget* client_ = nullptr;
  PlotWidget* plotWidget_ = nullptr;
  QWidget* statusTop_ = nullptr;
  QWidget* statusBottom_ = nullptr;
  std::function<void(Control&)> itemChosen_;
  std::unordered_map<const Control*, QPointer<QAction>> actions_;
  std::unordered_map<const Control*, QPointer<QLabel>> statusLabels_;
  bool applying_ = false;
  double zoom_ = 1.0;
  // The outer frame, twips, from before the window was maximized.
  std::optional<Rect> normalRect_;
};

}  // namespace tovan
