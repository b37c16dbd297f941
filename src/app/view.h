// The Qt front end: the main window, the splash and the About box as views of the window model,
// and the pacing of the drawing surface's repaints.
#pragma once

#include <memory>

#include "app/drill_core_window.h"
#include "app/history_window.h"
#include "app/main_window.h"
#include "app/side_windows.h"
#include "app/time_view_window.h"
#include "app/widget_map.h"
#include "control/history_menu.h"

class QFocusFrame;
class QTimer;

namespace tovan {

struct Program;
class QtPlot;
class QtEventPump;

class View {
 public:
  View(Program& program, QtPlot& plot);
  ~View();
  MainWindow& mainWindow() { return *main_; }
  SideWindow& splash() { return *splash_; }
  SideWindow& about() { return *about_; }
  // The drill core's window, once a column has been drilled; null before.
  DrillCoreWindow* drillCore() const { return drillCore_.get(); }
  // View > History and View > Time View, and what they show; the windows once opened, else null.
  HistoryMenu& history() { return *history_; }
  HistoryWindow* historyWindow() const { return historyWindow_.get(); }
  TimeViewWindow* timeViewWindow() const { return timeViewWindow_.get(); }
  // The widgets of the window model's controls.
  const WidgetMap& widgets() const { return widgets_; }
  // Puts a window the program opens beside the main one (help, drill core), not yet shown,
  // wholly on the screen and clear of Erupt and Halt.
  void placeNewWindow(QWidget& window) const;

 private:
  void mirror(Control& control);
  // Schedules a repaint of the drawing surface when something was drawn since the last one.
  void presentFrame();
  // A panel just shown: its first field a person can use takes the keyboard focus.
  void focusFirstField(const Control& panel);
  // With the focus lost, gives it to the default button a person can press.
  void keepFocus();
  // The history's windows show the history again, once the program is back in the event loop.
  void refreshHistorySoon();

  Program& core_;
  QtPlot& plot_;
  WidgetMap widgets_;
  std::unique_ptr<MainWindow> main_;
  std::unique_ptr<SideWindow> splash_;
  std::unique_ptr<SideWindow> about_;
  std::unique_ptr<DrillCoreWindow> drillCore_;
  std::unique_ptr<HistoryMenu> history_;
  std::unique_ptr<HistoryWindow> historyWindow_;
  std::unique_ptr<TimeViewWindow> timeViewWindow_;
  bool historyRefreshQueued_ = false;
  QTimer* frameTimer_ = nullptr;
  QtEventPump* pacedPump_ = nullptr;
  Control::Observer previousObserver_;
  QFocusFrame* focusRing_ = nullptr;
  bool changeShown_ = false, tectonicShown_ = false;
  bool keepFocusQueued_ = false;
};

}  // namespace tovan
