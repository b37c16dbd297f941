#include "app/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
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

#include "app/accessibility.h"
#include "app/pattern_swatch.h"
#include "model/core_sample.h"
#include "model/measures.h"
#include "model/overlays.h"
#include "model/program.h"
#include "model/section.h"
#include "platform/numbers.h"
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
    case StandardKey::ZoomIn:
      return standard(QKeySequence::ZoomIn, "Ctrl++");
    case StandardKey::ZoomOut:
      return standard(QKeySequence::ZoomOut, "Ctrl+-");
    case StandardKey::ZoomReset:
      return QKeySequence(QStringLiteral("Ctrl+0"));
    case StandardKey::None:
      break;
  }
  return {};
}

// The reference outer window of 9600 x 7200 twips has a client area of 9480 x 6510 below its
// menu bar: the frame, title bar and menu bar take the difference.
// The readout's last line: the ground's slope at the column, at true scale.
std::string slopeLine(const SimState& st, int column) {
  return "\n" + QCoreApplication::translate("Tovan", "Slope %1\u00b0")
                    .arg(QString::fromStdString(formatFixed(slopeAt(st, column), 1)))
                    .toStdString();
}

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
  setAccessibleName(sectionAccessibleName());
  describeColumn();
}

int PlotWidget::keyboardColumn() const {
  if (column_ > 0) return column_;
  return std::clamp<int>(core_.st.ventX > 0 ? core_.st.ventX : 640, 1, kColumns);
}

void PlotWidget::describeColumn() {
  // Assistive tools read the section as the readout at the keyboard's column.
  const QString text =
      QString::fromStdString(core_.texts().render(readoutTextOfColumn(core_.st, keyboardColumn())));
  if (text != accessibleDescription()) setAccessibleDescription(text);
}

PlotWidget::~PlotWidget() = default;

void PlotWidget::paintShown(QPainter& painter, const QRect& target, const QImage& image) const {
  const int factor = exaggerationOf(core_.form);
  if (factor == 1) {
    painter.drawImage(target, image);
  } else {
    // Heights above the datum stretched from the datum up; the strip and scale below as they are.
    const double datum = kDatumY / kPlotHeight;
    const double imageDatum = image.height() * datum;
    const double targetDatum = target.top() + target.height() * datum;
    painter.drawImage(
        QRectF(target.left(), target.top(), target.width(), targetDatum - target.top()), image,
        QRectF(0, imageDatum - imageDatum / factor, image.width(), imageDatum / factor));
    painter.drawImage(
        QRectF(target.left(), targetDatum, target.width(), target.bottom() + 1 - targetDatum),
        image, QRectF(0, imageDatum, image.width(), image.height() - imageDatum));
  }
  const auto toWidget = [&](float column, float elevation) {
    return QPointF(
        target.left() + (column + 0.5) * target.width() / kPlotWidth,
        target.top() + double(shownY(elevation, factor)) * target.height() / kPlotHeight);
  };
  if (const auto line = shownEnergyLine(core_.st, core_.form)) {
    // Over the picture, not in it, so that its labels are not stretched with the heights.
    const auto end = static_cast<float>(line->reachColumn);
    const QPointF from = toWidget(static_cast<float>(line->sourceColumn), line->sourceElevation);
    const QPointF to = toWidget(end, line->elevationAt(line->reachColumn));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 255, 0), 2, Qt::DashLine));
    painter.drawLine(from, to);
    painter.setFont(uiFont(10, true));
    const int rowHeight = painter.fontMetrics().height();
    QPointF at = to + QPointF(line->dir > 0 ? -110 : 6, 0);
    at.setX(std::clamp(at.x(), double(target.left() + 2), double(target.right() - 110)));
    // Clear of the line all along the labels: above where it is highest under them.
    const int labelColumn = columnAtX(static_cast<float>(
        ((line->dir > 0 ? at.x() : at.x() + 110) - target.left()) * kPlotWidth / target.width()));
    const double high = toWidget(0, line->elevationAt(labelColumn)).y();
    at.setY(std::min(to.y(), high) - 2.5 * rowHeight);
    at.setY(std::max(at.y(), double(target.top() + rowHeight)));
    for (const std::string& label : energyLineLabels(*line)) {
      painter.drawText(at, QString::fromStdString(label));
      at.ry() += rowHeight;
    }
    painter.restore();
  }
  if (!measureFrom_ || !measureTo_) return;
  const auto at = [&](QPointF p) {
    const double y = shownY(static_cast<float>(p.y()), factor);
    return QPointF(target.left() + (p.x() + 0.5) * target.width() / kPlotWidth,
                   target.top() + y * target.height() / kPlotHeight);
  };

  const QPointF a = at(*measureFrom_), b = at(*measureTo_);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(Qt::black, 3));
  painter.drawLine(a, b);
  painter.setPen(QPen(QColor(255, 255, 0), 1));
  painter.drawLine(a, b);
  for (const QPointF& p : {a, b}) painter.drawEllipse(p, 3, 3);
  QFont font = uiFont(11, true);
  painter.setFont(font);
  const QString text = measureText();
  const QRectF box = painter
                         .boundingRect(QRectF(b + QPointF(8, -22), QSizeF(400, 20)),
                                       Qt::AlignLeft | Qt::AlignVCenter, text)
                         .adjusted(-3, -1, 3, 1);
  QRectF placed = box;
  if (placed.right() > target.right()) placed.moveRight(b.x() - 8);
  if (placed.top() < target.top()) placed.moveTop(b.y() + 8);
  painter.fillRect(placed, QColor(0, 0, 0, 200));
  painter.drawText(placed, Qt::AlignCenter, text);
  painter.restore();
}

QString PlotWidget::measureText() const {
  if (!measureFrom_ || !measureTo_) return {};
  const Measure m = measureLine(columnsToKm(static_cast<float>(measureFrom_->x())),
                                unitsToMetres(static_cast<float>(measureFrom_->y())),
                                columnsToKm(static_cast<float>(measureTo_->x())),
                                unitsToMetres(static_cast<float>(measureTo_->y())));
  return QCoreApplication::translate("Tovan", "%1 km, %2 m, %3\u00b0")
      .arg(QString::fromStdString(formatFixed(m.distanceKm, 2)),
           QString::fromStdString(formatFixed(m.heightM, 0)),
           QString::fromStdString(formatFixed(m.angleDeg, 1)));
}

bool PlotWidget::clearMeasure() {
  if (!measureFrom_) return false;
  measureFrom_.reset();
  measureTo_.reset();
  measuring_ = false;
  update();
  return true;
}

float PlotWidget::trueElevation(double userY) const {
  return elevationAtShownY(static_cast<float>(userY), exaggerationOf(core_.form));
}

void PlotWidget::paintEvent(QPaintEvent*) {
  describeColumn();  // the section may have changed under the column
  QPainter painter(this);
  paintShown(painter, rect(), plot_.shown());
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
  const float high = trueElevation(row * rowHeight);
  const float low = trueElevation((row + 1) * rowHeight);
  if (measuring_) {
    const QPointF p = userPoint(e->position());
    measureTo_ = QPointF(std::clamp(p.x(), 0.0, double(kPlotWidth)), trueElevation(p.y()));
    update();
  }
  showReadout(
      QString::fromStdString(
          core_.texts().render(readoutSource_ ? readoutSource_(column, low, high)
                                              : readoutTextAt(core_.st, column, low, high)) +
          slopeLine(core_.st, column)),
      e->globalPosition().toPoint());
}

void PlotWidget::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return QWidget::mousePressEvent(e);
  if (e->modifiers() & Qt::ShiftModifier) {
    // A measuring line from here to where the drag ends; no core is drilled.
    const QPointF p = userPoint(e->position());
    measureFrom_ = measureTo_ = QPointF(p.x(), trueElevation(p.y()));
    measuring_ = true;
    update();
    return;
  }
  column_ = columnAtX(static_cast<float>(userPoint(e->position()).x()));
  marked_ = true;
  update();
  if (drill_) drill_(column_);
}

void PlotWidget::mouseReleaseEvent(QMouseEvent* e) {
  if (measuring_ && e->button() == Qt::LeftButton) {
    measuring_ = false;
    update();
    return;
  }
  QWidget::mouseReleaseEvent(e);
}

void PlotWidget::leaveEvent(QEvent*) {
  tip_->hide();
}

void PlotWidget::chooseColumn(int column) {
  column_ = std::clamp(column, 1, kColumns);
  marked_ = true;
  describeColumn();
  update();
  const std::vector<CoreBand> bands = drillCore(core_.st, column_);
  const int x = static_cast<int>((column_ + 0.5) * width() / kPlotWidth);
  const int y = static_cast<int>(shownY(bands.front().top, exaggerationOf(core_.form)) *
                                 static_cast<float>(height()) / kPlotHeight);
  const CoreBand& top = bands.front();
  const float middle = top.bottomless() ? top.top : (top.top + top.bottom) / 2;
  showReadout(QString::fromStdString(
                  core_.texts().render(readoutSource_ ? readoutSource_(column_, middle, middle)
                                                      : readoutTextOfColumn(core_.st, column_)) +
                  slopeLine(core_.st, column_)),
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
  if (column_ == 0) column_ = keyboardColumn();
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
  // The surface follows the box, in the screen's own pixels (twice the box's on a screen of
  // ratio 2), so that lines are a device pixel and text is sharp: the resize rule then redraws
  // the section at the new size.
  const double ratio = devicePixelRatioF();
  const int w = std::max(1, static_cast<int>(std::lround(width() * ratio)));
  const int h = std::max(1, static_cast<int>(std::lround(height() * ratio)));
  plot_.setTextScale(textZoom_ * ratio);
  if (plot_.widthPx() != w || plot_.heightPx() != h) plot_.resize(w, h);
}

void PlotWidget::setTextZoom(double zoom) {
  textZoom_ = zoom;
  plot_.setTextScale(textZoom_ * devicePixelRatioF());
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
    // A measuring line goes first.
    if (plotWidget_ && plotWidget_->clearMeasure()) return;
    for (Control* close :
         {&core_.form.cmdHalt, &core_.form.Command3, &core_.form.Command4, &core_.form.mnuNow})
      if (close->reachable()) {
        close->click();
        return;
      }
  });

  applyMinimumSize();
  applyGeometry();
  core_.zoomChanged = [this] { applyZoom(); };
  if (core_.zoomPercent != 100) applyZoom();
}

void MainWindow::keepOnScreen() {
  // Only a zoomed window, grown past the screen's edge, moves back onto it, as far as it fits.
  const QScreen* s = screen();
  if (zoom_ == 1.0 || !s || !isVisible() || core_.form.Main.windowState() != WindowState::Normal)
    return;
  const QRect room = s->availableGeometry();
  const QRect frame = frameGeometry();
  QPoint at = frame.topLeft();
  if (frame.right() > room.right()) at.setX(std::max(room.left(), room.right() - frame.width()));
  if (frame.bottom() > room.bottom()) at.setY(std::max(room.top(), room.bottom() - frame.height()));
  if (at != frame.topLeft()) move(at);
}

int MainWindow::zpx(int twips) const {
  return static_cast<int>(std::lround(twips * zoom_ / kTwipsPerPixel));
}

void MainWindow::applyMinimumSize() {
  setMinimumSize(zpx(kMainWidth - kFrameWidth),
                 zpx(kMainHeight - kFrameHeight) + menuBar()->sizeHint().height());
}

void MainWindow::applyZoom() {
  const double zoom = core_.zoomPercent / 100.0;
  if (zoom == zoom_) return;
  zoom_ = zoom;
  // The text first, then the places, which read the panels' fonts.
  zoomFonts(client_, zoom_);
  widgets_.setZoom(zoom_);
  for (auto& [panel, label] : statusLabels_)
    if (label && panel->rect().width > 0 && panel->parent() == &core_.form.StatusBar1)
      label->setFixedWidth(zpx(panel->rect().width));
  if (plotWidget_) plotWidget_->setTextZoom(zoom_);
  applyMinimumSize();
  // The window keeps its size on the screen where it can: the layout is laid out again in it,
  // at least as large as the smallest window at this zoom.
  Control& main = core_.form.Main;
  if (!isVisible()) {
    // At start-up the stored size is in the twips of the stored zoom: it stands as it is.
  } else if (main.windowState() == WindowState::Normal) {
    const QSize client(std::max(width(), minimumWidth()),
                       std::max(height(), minimumHeight()) - menuBar()->sizeHint().height());
    Rect r = main.rect();
    const Rect outer = outerFromClient(client, pos(), zoom_);
    r.width = outer.width;
    r.height = outer.height;
    main.setRect(r);
  } else {
    const QSize client(width(), height() - menuBar()->sizeHint().height());
    Rect r = main.rect();
    const Rect outer = outerFromClient(client, pos(), zoom_);
    r.width = outer.width;
    r.height = outer.height;
    main.setRect(r);
  }
  resizeRule(core_);
  applyGeometry();
  keepOnScreen();
  if (client_) {
    QResizeEvent bars(client_->size(), client_->size());
    eventFilter(client_, &bars);
  }
  repaintSection(core_);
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
        label->setFixedWidth(zpx(width));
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
    const int barHeight = zpx(300);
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
    if (c.visible() != isVisible()) {
      setVisible(c.visible());
      keepOnScreen();
    }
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
    describeForAssistiveTools(c, it->second);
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
  return {zpx(r.width - kFrameWidth), zpx(r.height - kFrameHeight)};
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

Rect MainWindow::outerFromClient(QSize client, QPoint framePos, double zoom) {
  const auto twips = [zoom](int pixels) {
    return static_cast<int>(std::lround(pixels * kTwipsPerPixel / zoom));
  };
  return {framePos.x() * kTwipsPerPixel, framePos.y() * kTwipsPerPixel,
          twips(client.width()) + kFrameWidth, twips(client.height()) + kFrameHeight};
}

void MainWindow::sizeChangedByUser() {
  Control& main = core_.form.Main;
  const QSize client(width(), height() - menuBar()->sizeHint().height());
  const Rect outer = outerFromClient(client, pos(), zoom_);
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
    const Rect outer = outerFromClient(client, pos(), zoom_);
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
