#include "app/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QToolTip>
#include <algorithm>
#include <cmath>

#include "app/pattern_swatch.h"
#include "model/core_sample.h"
#include "model/program.h"
#include "model/section.h"
#include "platform/qt/qt_plot.h"
#include "platform/qt/qt_services.h"
#include "shell/shell.h"

namespace tovan {
namespace {

// The platform's standard sequence; where it has none (no Quit on some), the common one.
QKeySequence keySequence(StandardKey key) {
  auto standard = [](QKeySequence::StandardKey k, const char* common) {
    const QKeySequence s(k);
    return s.isEmpty() ? QKeySequence(QString::fromLatin1(common)) : s;
  };
  switch (key) {
    case StandardKey::New:
      return standard(QKeySequence::New, "Ctrl+N");
    case StandardKey::Open:
      return standard(QKeySequence::Open, "Ctrl+O");
    case StandardKey::Save:
      return standard(QKeySequence::Save, "Ctrl+S");
    case StandardKey::Print:
      return standard(QKeySequence::Print, "Ctrl+P");
    case StandardKey::Quit:
      return standard(QKeySequence::Quit, "Ctrl+Q");
    case StandardKey::HelpContents:
      return standard(QKeySequence::HelpContents, "F1");
    case StandardKey::Undo:
      return standard(QKeySequence::Undo, "Ctrl+Z");
    case StandardKey::Redo:
      return standard(QKeySequence::Redo, "Ctrl+Shift+Z");
    case StandardKey::None:
      break;
  }
  return {};
}

// The reference outer window of 9600 x 7200 twips has a client area of 9480 x 6510 below its
// menu bar: the frame, title bar and menu bar take the difference.
constexpr int kFrameWidth = 120;
constexpr int kFrameHeight = 690;

}  // namespace

PlotWidget::PlotWidget(Program& program, QtPlot& plot, QWidget* parent)
    : QWidget(parent), core_(program), plot_(plot) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  // A tip of our own, not QToolTip: it follows the pointer and changes its text without delay.
  tip_ = new QLabel(this, Qt::ToolTip);
  tip_->setFont(uiFont(12, false));
  tip_->setPalette(QToolTip::palette());
  tip_->setFrameStyle(QFrame::Box | QFrame::Plain);
  tip_->setMargin(3);
  tip_->hide();
}

PlotWidget::~PlotWidget() = default;

void PlotWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(rect(), plot_.shown());
  if (marked_ && hasFocus()) {
    // The column the keyboard has chosen: dots of white on black, plain on every colour.
    const int x = static_cast<int>((column_ + 0.5) * width() / kPlotWidth);
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(x, 0, x, height());
    painter.setPen(QPen(Qt::white, 1, Qt::DotLine));
    painter.drawLine(x, 0, x, height());
  }
}

QPointF PlotWidget::userPoint(QPointF p) const {
  return {(std::floor(p.x()) + 0.5) * kPlotWidth / std::max(width(), 1),
          (std::floor(p.y()) + 0.5) * kPlotHeight / std::max(height(), 1)};
}

QString PlotWidget::readout() const {
  return tip_->isVisible() ? tip_->text() : QString();
}

void PlotWidget::showReadout(const QString& text, QPoint globalPos) {
  if (text != tip_->text()) {
    tip_->setText(text);
    tip_->adjustSize();
  }
  // Below and right of the pointer, or left of it and above where the screen ends.
  QPoint at = globalPos + QPoint(16, 20);
  if (const QScreen* s = screen()) {
    const QRect room = s->availableGeometry();
    if (at.x() + tip_->width() > room.right()) at.setX(globalPos.x() - 8 - tip_->width());
    if (at.y() + tip_->height() > room.bottom()) at.setY(globalPos.y() - 8 - tip_->height());
  }
  tip_->move(at);
  if (!tip_->isVisible()) tip_->show();
}

void PlotWidget::mouseMoveEvent(QMouseEvent* e) {
  // The pixel row under the pointer spans these elevations of the picture.
  const double rowHeight = kPlotHeight / static_cast<float>(std::max(height(), 1));
  const double row = std::floor(e->position().y());
  const int column = columnAtX(static_cast<float>(userPoint(e->position()).x()));
  const auto high = static_cast<float>(kDatumY - row * rowHeight);
  const auto low = static_cast<float>(kDatumY - (row + 1) * rowHeight);
  showReadout(QString::fromStdString(readoutSource_ ? readoutSource_(column, low, high)
                                                    : readoutAt(core_.st, column, low, high)),
              e->globalPosition().toPoint());
}

void PlotWidget::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return QWidget::mousePressEvent(e);
  column_ = columnAtX(static_cast<float>(userPoint(e->position()).x()));
  marked_ = true;
  update();
  if (drill_) drill_(column_);
}

void PlotWidget::leaveEvent(QEvent*) {
  tip_->hide();
}

void PlotWidget::chooseColumn(int column) {
  column_ = std::clamp(column, 1, kColumns);
  marked_ = true;
  update();
  const std::vector<CoreBand> bands = drillCore(core_.st, column_);
  const int x = static_cast<int>((column_ + 0.5) * width() / kPlotWidth);
  const int y =
      static_cast<int>((kDatumY - bands.front().top) * static_cast<float>(height()) / kPlotHeight);
  const CoreBand& top = bands.front();
  const float middle = top.bottomless() ? top.top : (top.top + top.bottom) / 2;
  showReadout(QString::fromStdString(readoutSource_ ? readoutSource_(column_, middle, middle)
                                                    : readoutOfColumn(core_.st, column_)),
              mapToGlobal(QPoint(x, std::clamp(y, 0, height()))));
}

void PlotWidget::keyPressEvent(QKeyEvent* e) {
  const int step = e->modifiers() & Qt::ShiftModifier ? 50 : 1;  // 50 columns: a kilometre
  switch (e->key()) {
    case Qt::Key_Left:
      return chooseColumn(column_ - step);
    case Qt::Key_Right:
      return chooseColumn(column_ + step);
    case Qt::Key_Home:
      return chooseColumn(1);
    case Qt::Key_End:
      return chooseColumn(kColumns);
    case Qt::Key_Space:
      if (drill_) drill_(column_);
      return;
    default:
      QWidget::keyPressEvent(e);
  }
}

void PlotWidget::focusInEvent(QFocusEvent* e) {
  // The keyboard starts at the vent. The column is marked once a person moves to the section
  // with Tab, not when the window hands it the focus at start.
  if (column_ == 0)
    column_ = std::clamp<int>(core_.st.ventX > 0 ? core_.st.ventX : 640, 1, kColumns);
  if (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason) {
    marked_ = true;
    update();
  }
  QWidget::focusInEvent(e);
}

void PlotWidget::focusOutEvent(QFocusEvent* e) {
  tip_->hide();
  marked_ = false;
  update();
  QWidget::focusOutEvent(e);
}

void PlotWidget::resizeEvent(QResizeEvent*) {
  // The surface follows the box: the resize rule then redraws the section at the new size.
  if (plot_.widthPx() != width() || plot_.heightPx() != height())
    plot_.resize(std::max(1, width()), std::max(1, height()));
}

MainWindow::MainWindow(Program& program, QtPlot& plot, WidgetMap& widgets)
    : core_(program), plot_(plot), widgets_(widgets) {
  setFont(uiFont(11));
  client_ = new QWidget(this);
  QPalette p = client_->palette();
  p.setColor(QPalette::Window, QColor(192, 255, 192));
  client_->setPalette(p);
  client_->setAutoFillBackground(true);
  setCentralWidget(client_);
  buildMenus();

  Form& f = core_.form;
  for (Control* child : f.Main.children()) {
    if (child->kind() == Kind::Menu || child == &f.StatusBar1 || child == &f.StatusBar2) continue;
    widgets_.build(*child, client_, [this, &f](Control& c, QWidget* parent) -> QWidget* {
      if (c.kind() == Kind::Swatch) return new PatternSwatch(c, f.mnuPatterns, plot_, parent);
      if (&c != &f.Plot) return nullptr;
      plotWidget_ = new PlotWidget(core_, plot_, parent);
      return plotWidget_;
    });
  }
  for (Control* button : {&f.cmdErupt, &f.cmdHalt})
    if (QWidget* w = widgets_.widget(*button)) w->setFont(uiFont(16));
  buildStatusBars(client_);

  auto* enter = new QShortcut(QKeySequence(Qt::Key_Return), this);
  connect(enter, &QShortcut::activated, this, [this] { clickDefaultButton(); });
  auto* enter2 = new QShortcut(QKeySequence(Qt::Key_Enter), this);
  connect(enter2, &QShortcut::activated, this, [this] { clickDefaultButton(); });
  // Escape closes the open panel, as its Close button does; during a run it presses Halt; in a
  // view of the past it returns to the section now.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, [this] {
    for (Control* close :
         {&core_.form.cmdHalt, &core_.form.Command3, &core_.form.Command4, &core_.form.mnuNow})
      if (close->reachable()) {
        close->click();
        return;
      }
  });

  setMinimumSize(px(kMainWidth - kFrameWidth),
                 px(kMainHeight - kFrameHeight) + menuBar()->sizeHint().height());
  applyGeometry();
}

void MainWindow::clickDefaultButton() {
  for (Control* c : core_.form.all())
    if (c->kind() == Kind::Button && c->isDefault() && c->reachable() &&
        c->parent() != &core_.form.aboutSSFrame1) {
      c->click();
      return;
    }
}

QMenu* MainWindow::buildMenu(Control& menu, QWidget* parent) {
  auto* qmenu = new QMenu(qs(menu.caption()), parent);
  for (Control* item : menu.children()) {
    if (item->kind() == Kind::Separator) {
      actions_[item] = qmenu->addSeparator();
    } else if (item->kind() == Kind::Menu) {
      QMenu* sub = buildMenu(*item, qmenu);
      actions_[item] = qmenu->addMenu(sub);
    } else {
      QAction* action = qmenu->addAction(qs(item->caption()));
      action->setShortcut(keySequence(item->shortcut()));
      actions_[item] = action;
      connect(action, &QAction::triggered, this, [this, item] {
        const bool reachable = item->reachable();
        if (reachable) item->click();
        mirror(*item);  // a checkable action toggles itself; the model decides
        if (reachable && itemChosen_) itemChosen_(*item);
      });
    }
    mirror(*item);
  }
  // Opening a menu runs its handler (the Parameters menu's enabling rule).
  connect(qmenu, &QMenu::aboutToShow, this, [&menu] { menu.click(); });
  return qmenu;
}

void MainWindow::buildMenus() {
  for (Control* menu : core_.form.menus()) {
    QMenu* qmenu = buildMenu(*menu, this);
    actions_[menu] = menuBar()->addMenu(qmenu);
    mirror(*menu);
  }
}

void MainWindow::buildStatusBars(QWidget* client) {
  Form& f = core_.form;
  auto makeBar = [&](Control& bar, auto& panels, bool top) {
    auto* w = new QWidget(client);
    auto* layout = new QHBoxLayout(w);
    layout->setContentsMargins(2, 1, 2, 1);
    layout->setSpacing(2);
    for (Control& panel : panels) {
      auto* label = new QLabel(w);
      label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      label->setIndent(3);
      statusLabels_[&panel] = label;
      const int width = panel.rect().width;
      if (top) {
        layout->addWidget(label, width);  // both panels stretch
      } else if (width > 0) {
        label->setFixedWidth(px(width));
        layout->addWidget(label);
      } else {
        layout->addWidget(label);
      }
      mirror(panel);
    }
    if (!top) layout->addStretch(1);
    (void)bar;
    return w;
  };
  statusTop_ = makeBar(f.StatusBar2, f.statusBar2, true);
  statusBottom_ = makeBar(f.StatusBar1, f.statusBar1, false);
  // The bars are docked to the client area as it is, whatever the menu bar takes above it.
  client->installEventFilter(this);

  // The date and time panels are kept by the bar itself.
  auto* clock = new QTimer(this);
  auto tick = [this, &f] {
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale locale;
    statusLabels_[&f.statusBar1[0]]->setText(locale.toString(now.date(), QLocale::ShortFormat));
    statusLabels_[&f.statusBar1[1]]->setText(locale.toString(now.time(), QLocale::ShortFormat));
  };
  connect(clock, &QTimer::timeout, this, tick);
  clock->start(1000);
  tick();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* e) {
  if (watched == client_ && e->type() == QEvent::Resize) {
    const int barHeight = px(300);
    statusTop_->setGeometry(0, 0, client_->width(), barHeight);
    statusBottom_->setGeometry(0, client_->height() - barHeight, client_->width(), barHeight);
  }
  return QMainWindow::eventFilter(watched, e);
}

bool MainWindow::mirror(Control& c) {
  if (&c == &core_.form.Main) {
    setWindowTitle(widgets_.caption(c));
    setEnabled(c.enabled());
    applyGeometry();
    if (c.visible() != isVisible()) setVisible(c.visible());
    return true;
  }
  if (auto it = statusLabels_.find(&c); it != statusLabels_.end()) {
    if (!it->second) return true;
    if (&c == &core_.form.fileNamePanel) {
      // Every file by its name alone, however it was found; its whole path in the tip.
      const QFileInfo file(qs(c.text()));
      const bool isFile = file.isFile();
      it->second->setText(isFile ? file.fileName() : widgets_.text(c));
      it->second->setToolTip(isFile ? QDir::toNativeSeparators(file.absoluteFilePath())
                                    : QString());
    } else {
      it->second->setText(widgets_.text(c));
    }
    return true;
  }
  const auto it = actions_.find(&c);
  if (it == actions_.end() || !it->second) return false;
  QAction* action = it->second;
  const QSignalBlocker block(action);
  // A separator's "-" is what the layout writes for the line, not a text to show.
  if (c.kind() != Kind::Separator) action->setText(widgets_.caption(c));
  action->setEnabled(c.enabled());
  action->setVisible(c.visible());
  if (c.kind() == Kind::MenuItem) {
    // A check mark shows only while checked, as the program's menus have always looked.
    action->setCheckable(c.checked());
    action->setChecked(c.checked());
  }
  if (&c == &core_.form.mnuPatterns)
    for (Control& swatch : core_.form.swatches)
      if (QWidget* w = widgets_.widget(swatch)) w->update();
  return true;
}

QSize MainWindow::clientSize() const {
  const Rect& r = core_.form.Main.rect();
  return {px(r.width - kFrameWidth), px(r.height - kFrameHeight)};
}

void MainWindow::applyGeometry() {
  if (!client_) return;
  const Control& main = core_.form.Main;
  if (main.windowState() != WindowState::Normal) return;
  applying_ = true;
  const QSize client = clientSize();
  const int menuHeight = menuBar()->sizeHint().height();
  const Rect& r = main.rect();
  if (size() != QSize(client.width(), client.height() + menuHeight))
    resize(client.width(), client.height() + menuHeight);
  if (pos() != QPoint(px(r.left), px(r.top))) move(px(r.left), px(r.top));
  applying_ = false;
}

Rect MainWindow::outerFromClient(QSize client, QPoint framePos) {
  return {framePos.x() * kTwipsPerPixel, framePos.y() * kTwipsPerPixel,
          client.width() * kTwipsPerPixel + kFrameWidth,
          client.height() * kTwipsPerPixel + kFrameHeight};
}

void MainWindow::sizeChangedByUser() {
  Control& main = core_.form.Main;
  const QSize client(width(), height() - menuBar()->sizeHint().height());
  const Rect outer = outerFromClient(client, pos());
  if (outer.width == main.rect().width && outer.height == main.rect().height) {
    applyGeometry();
    return;
  }
  Rect r = main.rect();
  r.width = outer.width;
  r.height = outer.height;
  main.setRect(r);
  resizeRule(core_);
  applyGeometry();
}

void MainWindow::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  if (applying_ || core_.form.Main.windowState() == WindowState::Minimized) return;
  if (core_.form.Main.windowState() == WindowState::Maximized || isMaximized()) {
    // Maximized: the layout follows the window, the stored normal size stays.
    const QSize client(width(), height() - menuBar()->sizeHint().height());
    Rect r = core_.form.Main.rect();
    const Rect outer = outerFromClient(client, pos());
    r.width = outer.width;
    r.height = outer.height;
    core_.form.Main.setRect(r);
    resizeRule(core_);
    return;
  }
  sizeChangedByUser();
}

void MainWindow::moveEvent(QMoveEvent* e) {
  QMainWindow::moveEvent(e);
  if (applying_ || !isVisible() || windowState() != Qt::WindowNoState) return;
  Rect r = core_.form.Main.rect();
  r.left = x() * kTwipsPerPixel;
  r.top = y() * kTwipsPerPixel;
  core_.form.Main.setRect(r);
}

void MainWindow::changeEvent(QEvent* e) {
  QMainWindow::changeEvent(e);
  if (e->type() != QEvent::WindowStateChange) return;
  WindowState state = WindowState::Normal;
  if (isMinimized())
    state = WindowState::Minimized;
  else if (isMaximized() || isFullScreen())
    state = WindowState::Maximized;
  Control& main = core_.form.Main;
  const WindowState before = main.windowState();
  if (state == before) return;
  // While maximized the layout follows the window; the size and place to come back to are kept.
  if (state == WindowState::Maximized && before == WindowState::Normal) normalRect_ = main.rect();
  main.setWindowState(state);
  if (state != WindowState::Normal) return;
  if (before == WindowState::Maximized && normalRect_) {
    // The window still has its maximized size here: take the kept one, not what it measures.
    main.setRect(*normalRect_);
    normalRect_.reset();
    resizeRule(core_);
    applyGeometry();
    return;
  }
  sizeChangedByUser();
}

void MainWindow::closeEvent(QCloseEvent* e) {
  // The exit sequence ends the program itself; a cancel of the question keeps it running.
  e->ignore();
  requestExit(core_, true);
}

}  // namespace tovan
