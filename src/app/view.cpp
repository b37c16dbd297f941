#include "app/view.h"

#include <QTimer>

#include "model/core.h"
#include "platform/qt/qt_plot.h"

namespace tovan {

View::View(Core& core, QtPlot& plot) : core_(core), plot_(plot) {
  main_ = std::make_unique<MainWindow>(core, plot, widgets_);
  splash_ = std::make_unique<SideWindow>(
      core, core.form.Introduction, widgets_,
      Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint, true);
  about_ = std::make_unique<SideWindow>(core, core.form.About, widgets_,
                                        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint,
                                        false);
  core.form.observer = [this](Control& c) { mirror(c); };

  // The live drawing reaches the screen at most once a display frame, however often the
  // simulation draws: the timer fires inside the event pump's processEvents.
  frameTimer_ = new QTimer(main_.get());
  frameTimer_->setTimerType(Qt::PreciseTimer);
  QObject::connect(frameTimer_, &QTimer::timeout, [this] {
    if (plot_.takeDirty() && main_->plotWidget()) main_->plotWidget()->update();
  });
  frameTimer_->start(16);
}

View::~View() {
  core_.form.observer = nullptr;
}

void View::mirror(Control& c) {
  if (&c == &core_.form.Introduction) {
    splash_->mirrorWindow();
    return;
  }
  if (&c == &core_.form.About) {
    about_->mirrorWindow();
    return;
  }
  if (main_->mirror(c)) return;
  widgets_.mirror(c);
}

}  // namespace tovan
