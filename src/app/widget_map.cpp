#include "app/widget_map.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <cmath>

#include "app/accessibility.h"
#include "platform/plot.h"
#include "platform/qt/qt_services.h"

namespace tovan {
namespace {

const QColor kFieldYellow(255, 255, 128);
const QColor kPanelGrey(192, 192, 192);

// The background of a control; `fields` also colours the editable part (combo and check boxes).
void fill(QWidget* w, const QColor& color, bool fields = false) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, color);
  p.setColor(QPalette::Button, color);
  if (fields) p.setColor(QPalette::Base, color);
  // Greyed captions stay readable on the grey 3-D panels.
  p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(110, 110, 110));
  p.setColor(QPalette::Disabled, QPalette::Text, QColor(110, 110, 110));
  p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(110, 110, 110));
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

// A 3-D panel that holds other controls; its caption sits at the top left.
class CaptionPanel : public QFrame {
 public:
  explicit CaptionPanel(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    caption_ = new QLabel(this);
    caption_->move(8, 3);
    fill(this, kPanelGrey);
  }
  void setCaption(const QString& text, const QFont& font) {
    caption_->setFont(font);
    caption_->setText(text);
    caption_->adjustSize();
    caption_->setVisible(!text.isEmpty());
  }

 private:
  QLabel* caption_;
};

// The fields hold short numbers: Undo and Redo pressed in one are the window's, which take back
// whole runs, not the field's own undo of its typing.
class WindowUndo : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::ShortcutOverride && e->type() != QEvent::KeyPress) return false;
    auto* key = static_cast<QKeyEvent*>(e);
    if (!key->matches(QKeySequence::Undo) && !key->matches(QKeySequence::Redo)) return false;
    // Not wanted here: the window's shortcut runs, or, with nothing to undo, nothing does.
    e->ignore();
    return true;
  }
};

void leaveUndoToTheWindow(QLineEdit* edit) {
  edit->installEventFilter(new WindowUndo(edit));
}

}  // namespace

QColor paletteColor(int index) {
  return QColor::fromRgb(paletteRgb(index));
}

QFont uiFont(int pixels, bool bold, const char* family) {
  QFont f(QString::fromLatin1(family));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(pixels);
  f.setBold(bold);
  return f;
}

namespace {

const char* const kMadeFont = "tovanMadeFont";

bool inMainWindow(const Control& c) {
  const Control* top = &c;
  while (top->parent()) top = top->parent();
  return top->name() == "Main";
}

}  // namespace

void zoomFonts(QWidget* widget, double zoom) {
  QList<QWidget*> all = widget->findChildren<QWidget*>();
  all.prepend(widget);
  // Every font as it was made is kept first: a child that inherits its font would otherwise keep
  // its parent's zoomed one as its own.
  for (QWidget* w : all)
    if (!w->property(kMadeFont).isValid()) w->setProperty(kMadeFont, w->font());
  for (QWidget* w : all) {
    QFont font = w->property(kMadeFont).value<QFont>();
    if (font.pixelSize() > 0)
      font.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * zoom)));
    else
      font.setPointSizeF(font.pointSizeF() * zoom);
    w->setFont(font);
  }
}

int WidgetMap::pixels(const Control& control, int twips) const {
  if (zoom_ == 1.0 || !inMainWindow(control)) return px(twips);
  return static_cast<int>(std::lround(twips * zoom_ / kTwipsPerPixel));
}

void WidgetMap::setZoom(double zoom) {
  zoom_ = zoom;
  for (auto& [control, w] : widgets_)
    if (w && inMainWindow(*control)) mirror(*const_cast<Control*>(control));
}

const Translator& WidgetMap::texts() const {
  static const EnglishOnly english;
  return texts_ ? *texts_ : english;
}

QString WidgetMap::caption(const Control& c) const {
  return qs(shownCaption(c, texts()));
}

QString WidgetMap::text(const Control& c) const {
  return qs(shownText(c, texts()));
}

QString WidgetMap::item(const std::string& item) const {
  return qs(texts().translate(kTovan, item));
}

QWidget* WidgetMap::widget(const Control& control) const {
  const auto it = widgets_.find(&control);
  return it == widgets_.end() ? nullptr : it->second.data();
}

QWidget* WidgetMap::make(Control& c, QWidget* parent) {
  switch (c.kind()) {
    case Kind::Panel: {
      if (!c.children().empty()) {
        auto* panel = new CaptionPanel(parent);
        return panel;
      }
      auto* label = new QLabel(parent);
      label->setFrameStyle(QFrame::Panel | QFrame::Raised);
      label->setIndent(4);
      label->setWordWrap(true);
      return label;
    }
    case Kind::Swatch: {
      auto* swatch = new QFrame(parent);
      swatch->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      return swatch;
    }
    case Kind::TextField: {
      auto* edit = new QLineEdit(parent);
      leaveUndoToTheWindow(edit);
      QObject::connect(edit, &QLineEdit::textChanged,
                       [&c](const QString& text) { c.setText(ss(text)); });
      // After the event that ended the edit: a message box opened while a click on OK moves the
      // focus would swallow that click, and OK ends the edit itself.
      QObject::connect(edit, &QLineEdit::editingFinished, edit,
                       [edit, &c] { QTimer::singleShot(0, edit, [&c] { c.finishEdit(); }); });
      return edit;
    }
    case Kind::ComboBox: {
      auto* combo = new QComboBox(parent);
      combo->setEditable(true);
      combo->setInsertPolicy(QComboBox::NoInsert);
      leaveUndoToTheWindow(combo->lineEdit());
      fill(combo, kFieldYellow, true);
      QObject::connect(combo, &QComboBox::editTextChanged, [this, &c](const QString& text) {
        // An item chosen or typed as it reads in the window's language is the model's item.
        for (const std::string& english : c.items())
          if (item(english) == text) return c.setText(english);
        c.setText(ss(text));
      });
      return combo;
    }
    case Kind::CheckBox: {
      auto* box = new QCheckBox(parent);
      box->setLayoutDirection(Qt::RightToLeft);  // caption left, box right
      fill(box, kFieldYellow, true);
      QObject::connect(box, &QCheckBox::toggled, [&c](bool on) { c.setChecked(on); });
      return box;
    }
    case Kind::OptionButton: {
      auto* option = new QRadioButton(parent);
      // The model keeps the group exclusive; a click on the selected one changes nothing.
      option->setAutoExclusive(false);
      QObject::connect(option, &QRadioButton::toggled, [this, &c](bool on) {
        if (on) c.setChecked(true);
        mirror(c);
      });
      return option;
    }
    case Kind::Button: {
      auto* button = new QPushButton(parent);
      QObject::connect(button, &QPushButton::clicked, [&c] {
        if (c.reachable()) c.click();
      });
      return button;
    }
    case Kind::Picture: {
      auto* picture = new QLabel(parent);
      picture->setScaledContents(true);
      return picture;
    }
    default:
      return new QWidget(parent);
  }
}

QWidget* WidgetMap::build(Control& c, QWidget* parent,
                          const std::function<QWidget*(Control&, QWidget*)>& special) {
  QWidget* w = special ? special(c, parent) : nullptr;
  if (!w) w = make(c, parent);
  widgets_[&c] = w;
  for (Control* child : c.children()) build(*child, w, special);
  // A field's label is its buddy: assistive tools read the field as labelled by it.
  for (Control* child : c.children())
    if (child->kind() == Kind::TextField || child->kind() == Kind::ComboBox)
      if (const Control* label = fieldLabel(*child))
        if (auto* l = qobject_cast<QLabel*>(widget(*label))) l->setBuddy(widget(*child));
  mirror(c);
  return w;
}

bool WidgetMap::mirror(Control& c) {
  QWidget* w = widget(c);
  if (!w) return false;
  const QSignalBlocker block(w);
  const Rect& r = c.rect();
  if (c.kind() != Kind::Window && c.kind() != Kind::StatusPanel)
    w->setGeometry(pixels(c, r.left), pixels(c, r.top), pixels(c, r.width), pixels(c, r.height));
  w->setEnabled(c.enabled());
  const QString caption = this->caption(c);
  if (auto* panel = dynamic_cast<CaptionPanel*>(w)) {
    const int legendPixels = static_cast<int>(std::lround(13 * (inMainWindow(c) ? zoom_ : 1.0)));
    panel->setCaption(caption, c.name() == "Legend" ? uiFont(legendPixels) : w->font());
  } else if (auto* label = qobject_cast<QLabel*>(w)) {
    if (c.kind() == Kind::StatusPanel)
      label->setText(text(c));
    else if (c.kind() != Kind::Picture)
      label->setText(caption);
  } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    if (edit->text() != qs(c.text())) edit->setText(qs(c.text()));
  } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
    QStringList items;
    for (const auto& english : c.items()) items << item(english);
    QStringList shown;
    for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
    if (shown != items) {
      combo->clear();
      combo->addItems(items);
    }
    const int index = combo->findText(text(c));
    if (index >= 0) combo->setCurrentIndex(index);
    combo->setEditText(text(c));
  } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
    box->setText(caption);
    box->setChecked(c.checked());
  } else if (auto* option = qobject_cast<QRadioButton*>(w)) {
    option->setText(caption);
    option->setChecked(c.checked());
  } else if (auto* button = qobject_cast<QPushButton*>(w)) {
    button->setText(caption);
    button->setDefault(c.isDefault());
  }
  if (c.kind() == Kind::Swatch && c.color() >= 0) fill(w, paletteColor(c.color()));
  if (c.kind() != Kind::Window) w->setVisible(c.visible());
  describeForAssistiveTools(c, w);
  return true;
}

}  // namespace tovan
