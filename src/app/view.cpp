#include "app/view.h"

#include <QApplication>
#include <QFocusFrame>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QTableWidget>
#include <QTimer>
#include <functional>

#include "app/window_placement.h"
#include "model/program.h"
#include "platform/qt/qt_plot.h"
#include "platform/qt/qt_services.h"

namespace tovan {
namespace {

// A ring around the control that has the keyboard focus, plain on every background of the
// window: the style's own focus marks are faint on the grey panels.
class FocusRing : public QFocusFrame {
 public:
  using QFocusFrame::QFocusFrame;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setPen(QPen(QColor(0, 0, 192), 2));
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  }
};

bool takesFocus(const Control& c) {
  switch (c.kind()) {
    case Kind::TextField:
    case Kind::ComboBox:
    case Kind::CheckBox:
    case Kind::OptionButton:
      return true;
    default:
      return false;
  }
}

}  // namespace

View::View(Program& program, QtPlot& plot) : core_(program), plot_(plot) {
  widgets_.setTranslator(&program.texts());
  // Before the menus are built, so that they show its items' first states.
  history_ = std::make_unique<HistoryMenu>(program);
  main_ = std::make_unique<MainWindow>(program, plot, widgets_);
  splash_ = std::make_unique<SideWindow>(
      program, program.form.Introduction, widgets_,
      Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint, true);
  // The About box has a caption and nothing else: window managers give a dialog's frame
  // minimise and maximise buttons whatever it asks, so it draws its caption itself.
  about_ =
      std::make_unique<SideWindow>(program, program.form.About, widgets_, Qt::Dialog, false, true);
  // A click on the section, or Space on the column the keyboard chose, drills a core there; the
  // core follows every redraw of the section.
  main_->plotWidget()->setDrillHandler([this](int column) {
    if (!drillCore_) {
      drillCore_ = std::make_unique<DrillCoreWindow>(core_.st, main_.get());
      drillCore_->setPlacer([this](QWidget& w) { placeNewWindow(w); });
      // A layer chosen in the core is the one the thinning chart shows, while it is open.
      QObject::connect(drillCore_->table(), &QTableWidget::currentCellChanged, drillCore_.get(),
                       [this](int row, int, int, int) {
                         const auto& rows = drillCore_->rows();
                         if (thinningChart_ && thinningChart_->isVisible() && row >= 0 &&
                             row < static_cast<int>(rows.size()) && rows[size_t(row)].layer > 0)
                           thinningChart_->pickLayer(rows[size_t(row)].layer);
                       });
    }
    drillCore_->showColumn(column);
  });
  // A kind chosen again brings its panel's first field the focus, as a panel just shown does:
  // after a run the keyboard may be anywhere, and typing must go where the values go.
  main_->setItemChosen([this](Control& item) {
    if (item.parent() != &core_.form.mnuPar) return;
    for (const Control* panel : {&core_.form.Change, &core_.form.Tectonic})
      if (panel->visible())
        QTimer::singleShot(0, main_.get(), [this, panel] { focusFirstField(*panel); });
  });
  history_->openHistory = [this] {
    if (!historyWindow_) {
      historyWindow_ = std::make_unique<HistoryWindow>(core_, *history_, main_.get());
      placeNewWindow(*historyWindow_);
    }
    historyWindow_->refresh();
    historyWindow_->show();
    historyWindow_->raise();
  };
  history_->openTimeView = [this] {
    if (!timeViewWindow_) {
      timeViewWindow_ = std::make_unique<TimeViewWindow>(core_, *history_, main_.get());
      timeViewWindow_->placeUnder(*main_->plotWidget());
    }
    timeViewWindow_->refresh();
    timeViewWindow_->show();
    timeViewWindow_->raise();
  };
  history_->changed = [this] {
    if (historyWindow_ && historyWindow_->isVisible()) historyWindow_->refresh();
    if (timeViewWindow_ && timeViewWindow_->isVisible()) timeViewWindow_->refresh();
  };
  program.sectionRedrawn = [this] {
    if (drillCore_ && drillCore_->isVisible()) drillCore_->refresh();
    refreshHistorySoon();
    main_->plotWidget()->describeColumn();
    if (thinningChart_ && thinningChart_->isVisible()) thinningChart_->refresh();
  };
  program.form.mnuThin.setHandler([this] { showThinningChart(); });
  // Whoever watched the model before (a script's watch) keeps watching while the window shows.
  previousObserver_ = program.form.observer;
  program.form.observer = [this](Control& c) {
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
  pacedPump_ = dynamic_cast<QtEventPump*>(program.sv.pump);
  if (pacedPump_) pacedPump_->setFramePresenter([this] { presentFrame(); });

  focusRing_ = new FocusRing(main_.get());
  focusRing_->hide();  // until a control has the focus
  QObject::connect(qApp, &QApplication::focusChanged, focusRing_, [this](QWidget*, QWidget* now) {
    // The menu bar shows its own highlight while the keyboard is in it, and the section its
    // chosen column.
    const bool ringed = now && main_->isAncestorOf(now) && !qobject_cast<QMenuBar*>(now) &&
                        now != main_->plotWidget();
    focusRing_->setWidget(ringed ? now : nullptr);
  });
}

View::~View() {
  core_.sectionRedrawn = nullptr;
  drillCore_.reset();
  historyWindow_.reset();
  timeViewWindow_.reset();
  history_.reset();
  thinningChart_.reset();
  core_.form.mnuThin.setHandler(nullptr);
  if (pacedPump_) pacedPump_->setFramePresenter(nullptr);
  core_.form.observer = previousObserver_;
}

void View::showThinningChart() {
  if (!thinningChart_) {
    thinningChart_ = std::make_unique<ThinningChartWindow>(core_.st, main_.get());
    placeNewWindow(*thinningChart_);
  }
  thinningChart_->refresh();
  thinningChart_->show();
  thinningChart_->raise();
}

void View::placeNewWindow(QWidget& window) const {
  const Form& f = core_.form;
  placeBeside(window, *main_, {widgets_.widget(f.cmdErupt), widgets_.widget(f.cmdHalt)});
}

void View::refreshHistorySoon() {
  // Runs and Undo change the history: once, when the program is idle again, not at every
  // redraw of a replay.
  if (historyRefreshQueued_ || !(historyWindow_ || timeViewWindow_)) return;
  historyRefreshQueued_ = true;
  QTimer::singleShot(0, main_.get(), [this] {
    historyRefreshQueued_ = false;
    if (history_->changed) history_->changed();
  });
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
  if (&c == &core_.form.Main && !c.visible()) {
    for (QWidget* w : std::initializer_list<QWidget*>{drillCore_.get(), historyWindow_.get(),
                                                      timeViewWindow_.get(), thinningChart_.get()})
      if (w) w->hide();
  }
  // A language chosen: the windows that compose their own texts show them again in it.
  if ((&c == &core_.form.mnuLangEn || &c == &core_.form.mnuLangEs || &c == &core_.form.mnuLangFr) &&
      c.checked() && drillCore_ && drillCore_->isVisible())
    drillCore_->refresh();
  if (main_->mirror(c)) return;
  widgets_.mirror(c);
  const Form& f = core_.form;
  if (c.kind() == Kind::Button && !keepFocusQueued_) {
    // A run greys out the panel and then Erupt, or Halt at its end: the focus they held goes
    // to the default button, so that the keyboard is never left with nothing to press.
    keepFocusQueued_ = true;
    QTimer::singleShot(0, main_.get(), [this] {
      keepFocusQueued_ = false;
      keepFocus();
    });
  }
  if (&c == &f.Change || &c == &f.Tectonic) {
    bool& wasShown = &c == &f.Change ? changeShown_ : tectonicShown_;
    // Once the panel's rows are set up for the kind, which follows its showing.
    if (c.visible() && !wasShown)
      QTimer::singleShot(0, main_.get(), [this, &c] { focusFirstField(c); });
    wasShown = c.visible();
  }
}

void View::keepFocus() {
  const QWidget* now = QApplication::focusWidget();
  if (!main_->isActiveWindow() || (now && now->isEnabled() && now->isVisible())) return;
  for (const Control* c : core_.form.all())
    if (c->kind() == Kind::Button && c->isDefault() && c->reachable()) {
      if (QWidget* w = widgets_.widget(*c); w && main_->isAncestorOf(w)) w->setFocus();
      return;
    }
}

void View::focusFirstField(const Control& panel) {
  const std::function<const Control*(const Control&)> first =
      [&first](const Control& c) -> const Control* {
    for (const Control* child : c.children()) {
      if (takesFocus(*child) && child->reachable()) return child;
      if (const Control* inside = first(*child)) return inside;
    }
    return nullptr;
  };
  const Control* field = first(panel);
  QWidget* w = field ? widgets_.widget(*field) : nullptr;
  if (!w) return;
  w->setFocus(Qt::TabFocusReason);
  // Typing replaces the value, as after a Tab into the field.
  if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->selectAll();
}

}  // namespace tovan
