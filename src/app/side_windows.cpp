#include "app/side_windows.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QWindow>
#include <cmath>
#include <memory>

#include "model/program.h"
#include "model/section.h"
#include "platform/qt/qt_plot.h"
#include "platform/qt/qt_services.h"

namespace tovan {
QIcon programIcon() {
  QIcon icon;
  for (int size : {16, 22, 24, 32, 48, 64, 96, 128, 256})
    icon.addPixmap(QPixmap::fromImage(volcanoPicture(size, size)));
  return icon;
}

QImage volcanoPicture(int width, int height) {
  // A shield with a scoria cone, a dome and an ash blanket: the deposits the program builds.
  auto st = std::make_unique<SimState>();
  const int colors[] = {12, 13, 12, 2, 11, 4, 7};
  st->curPhase = 7;
  for (int k = 1; k <= st->curPhase; ++k) {
    st->layerColor[static_cast<size_t>(k)] = static_cast<int16_t>(colors[k - 1]);
    st->ventCol[static_cast<size_t>(k)] = 640;
    for (int x = 1; x <= kColumns; ++x) {
      const float d = static_cast<float>(std::abs(x - 640));
      float add = 0;
      if (k <= 3) add = std::max(0.0f, 60.0f - d * 0.12f);                       // shield flows
      if (k == 4) add = std::max(0.0f, 120.0f - d * 0.9f);                       // scoria cone
      if (k == 5) add = 8.0f * std::exp(-d / 400.0f);                            // fall blanket
      if (k == 6) add = std::max(0.0f, 60.0f - d * d * 0.01f);                   // summit dome
      if (k == 7) add = d > 200 ? 14.0f * std::exp(-(d - 200) / 300.0f) : 0.0f;  // ignimbrite
      st->layerTop(x, k) = st->layerTop(x, k - 1) + add;
    }
    st->ventElev[static_cast<size_t>(k)] = st->layerTop(640, k - 1);
  }
  QtPlot plot(width, height);
  plot.setPersistent(true);
  paintSection(*st, plot);
  plot.setPersistent(false);
  return plot.persistent();
}

namespace {

// A caption bar like a window manager's, with the window's title and no buttons; dragging it
// moves the window.
class CaptionBar : public QWidget {
 public:
  explicit CaptionBar(QWidget* window) : QWidget(window) {
    setFixedHeight(px(300));
    setCursor(Qt::ArrowCursor);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 128));
    painter.setPen(Qt::white);
    painter.setFont(uiFont(12));
    painter.drawText(rect().adjusted(6, 0, -6, 0), Qt::AlignLeft | Qt::AlignVCenter,
                     window()->windowTitle());
  }
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton && window()->windowHandle())
      window()->windowHandle()->startSystemMove();
  }
};

}  // namespace

SideWindow::SideWindow(Program& program, Control& window, WidgetMap& widgets, Qt::WindowFlags flags,
                       bool clickHides, bool captioned)
    : QWidget(nullptr, captioned ? flags | Qt::FramelessWindowHint : flags),
      core_(program),
      window_(window),
      clickHides_(clickHides) {
  setFont(uiFont(11));
  QPalette p = palette();
  p.setColor(QPalette::Window, QColor(192, 192, 192));
  setPalette(p);
  setAutoFillBackground(true);
  widgets.add(window, this);
  // The model's controls lie in its client area, below the caption bar where there is one.
  if (captioned) {
    caption_ = new CaptionBar(this);
    client_ = new QWidget(this);
    client_->move(0, caption_->height());
  }
  for (Control* child : window.children()) widgets.build(*child, client_ ? client_ : this);

  const Form& f = program.form;
  for (const Control* image : {&f.introImage1, &f.aboutImage1}) {
    if (auto* label = qobject_cast<QLabel*>(widgets.widget(*image)))
      label->setPixmap(QPixmap::fromImage(
          volcanoPicture(px(image->rect().width) * 2, px(image->rect().height) * 2)));
  }
  if (QWidget* w = widgets.widget(f.introPanel3D2)) w->setFont(uiFont(48, true, "Liberation Sans"));
  if (QWidget* w = widgets.widget(f.aboutSSPanel2)) {
    w->setFont(uiFont(32, false));
  }
  if (QWidget* w = widgets.widget(f.aboutCommand1)) w->setFont(uiFont(13));
  for (const Control* c : {&f.introPanel3D2, &f.introLabel1, &f.introLabel4, &f.aboutSSPanel2})
    if (auto* label = qobject_cast<QLabel*>(widgets.widget(*c))) {
      label->setAlignment(Qt::AlignCenter);
      label->setAutoFillBackground(true);  // the 3-D panels stand on the picture
    }
  for (const Control* c : {&f.introLabel2, &f.introLabel3, &f.introLabel4}) {
    if (auto* label = qobject_cast<QLabel*>(widgets.widget(*c))) {
      QPalette lp = label->palette();
      lp.setColor(QPalette::Window, Qt::black);
      lp.setColor(QPalette::WindowText, c == &f.introLabel4 ? Qt::white : QColor(0, 255, 255));
      label->setPalette(lp);
      label->setAutoFillBackground(true);
      label->setFrameStyle(QFrame::NoFrame);
      label->setAlignment(Qt::AlignCenter);
    }
  }
  if (auto* label = qobject_cast<QLabel*>(widgets.widget(f.labDiscl))) {
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFrameStyle(QFrame::NoFrame);
  }
  if (auto* label = qobject_cast<QLabel*>(widgets.widget(f.aboutSSPanel3)))
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  if (&window == &program.form.About) {
    // Enter presses the OK button once it is the default.
    for (auto key : {Qt::Key_Return, Qt::Key_Enter}) {
      auto* shortcut = new QShortcut(QKeySequence(key), this);
      connect(shortcut, &QShortcut::activated, this, [&program] {
        Control& ok = program.form.aboutCommand1;
        if (ok.isDefault() && ok.reachable()) ok.click();
      });
    }
  }
  // Clicks on the labels of the splash reach the window: labels do not take mouse presses.
  mirrorWindow();
}

void SideWindow::mirrorWindow() {
  const Rect& r = window_.rect();
  setWindowTitle(qs(window_.caption()));
  setFixedSize(px(r.width), px(r.height));
  if (caption_) {
    caption_->setFixedWidth(px(r.width));
    caption_->update();
    client_->resize(px(r.width), px(r.height) - caption_->height());
  }
  move(px(r.left), px(r.top));
  setEnabled(window_.enabled());
  if (window_.visible() != isVisible()) {
    setVisible(window_.visible());
    if (window_.visible()) {
      raise();
      paintNow();
    }
  }
}

void SideWindow::paintNow() {
  // The About box waits with no events processed once it is shown: it must be on the screen,
  // drawn, before that. The window system maps a new window in its own time.
  QElapsedTimer waited;
  waited.start();
  while (windowHandle() && !windowHandle()->isExposed() && waited.elapsed() < 2000)
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
  repaint();
}

void SideWindow::mousePressEvent(QMouseEvent* e) {
  QWidget::mousePressEvent(e);
  if (clickHides_) window_.click();
}

void SideWindow::closeEvent(QCloseEvent* e) {
  // Neither window has a close box: the splash hides by a click, the About box by its OK.
  e->ignore();
}

}  // namespace tovan
