// The main window: a view of the window model's Main window, its menus, status bars, panels,
// buttons and the drawing surface. It holds no state of the program; every event becomes a call
// on the core.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <optional>
#include <unordered_map>

#include "app/widget_map.h"

class QAction;
class QLabel;
class QMenu;

namespace tovan {

struct Core;
class QtPlot;

// Shows the drawing surface's current image, stretched to the widget.
class PlotWidget : public QWidget {
 public:
  PlotWidget(QtPlot& plot, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;

 private:
  QtPlot& plot_;
};

class MainWindow : public QMainWindow {
 public:
  MainWindow(Core& core, QtPlot& plot, WidgetMap& widgets);

  // Mirrors a change of a menu item, a status panel or the Main window itself.
  bool mirror(Control& control);
  PlotWidget* plotWidget() const { return plotWidget_; }
  // Outer window size in twips for a client widget size, and back.
  static Rect outerFromClient(QSize client, QPoint framePos);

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

  Core& core_;
  QtPlot& plot_;
  WidgetMap& widgets_;
  QWidget* client_ = nullptr;
  PlotWidget* plotWidget_ = nullptr;
  QWidget* statusTop_ = nullptr;
  QWidget* statusBottom_ = nullptr;
  std::unordered_map<const Control*, QPointer<QAction>> actions_;
  std::unordered_map<const Control*, QPointer<QLabel>> statusLabels_;
  bool applying_ = false;
  // The outer frame, twips, from before the window was maximized.
  std::optional<Rect> normalRect_;
};

}  // namespace tovan
