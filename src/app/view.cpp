#include "app/view.h"

#include <QTimer>

#include "model/core.h"
#include "platform/qt/qt_plot.h"
#include "platform/qt/qt_services.h"

namespace tovan {

View::View(Core& core, QtPlot& plot) : core_(core), plot_(plot) {
  main_ = std::make_unique<MainWindow>(core, plot, widgets_);
  splash_ = std::make_unique<SideWindow>(
      core, core.form.Introduction, widgets_,
      Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint, true);
  about_ = std::make_unique<SideWindow>(core, core.form.About, widgets_,
                                        Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint,
                                        false);
  // Whoever watched the model before (a script's watch) keeps watching while the window shows.
  previousObserver_ = core.form.observer;
  core.form.observer = [this](Control& c) {
    mirror(c);
    if (previousObserver_) previousObserver_(c);
  };

  // The live drawing reaches the screen at most once a display frame, however often the
  // simulation draws: the timer fires inside the event pump's processEvents.
  frameTimer_ = new QTimer(main_.get());
  frameTimer_->setTimerType(Qt::PreciseTimer);
  QObject::connect(frameTimer_, &QTimer::timeout, [this] { presentFrame(); });
  frameTimer_->start(16);
  // A paced animation presents each of its steps as the step's frame begins.
  pacedPump_ = dynamic_cast<QtEventPump*>(core.sv.pump);
  if (pacedPump_) pacedPump_->setFramePresenter([this] { presentFrame(); });
}

View::~View() {
  if (pacedPump_) pacedPump_->setFramePresenter(nullptr);
  core_.form.observer = previousObserver_;
}

void View::presentFrame() {
  if (plot_.takeDirty() && main_->plotWidget()) main_->plotWidget()->update();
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
