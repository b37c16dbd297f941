/*
 * Holds each control's state and tells its observer of every real change. A setter returns early
 * when nothing differs; otherwise it stores the new value first and then calls notify, so an
 * observer that sets the same value again ends at that check. Text and check changes then run the
 * handler as well, after the observer. The parent links made at construction serve both the
 * exclusive choice among option buttons and the reachability test.
 */
#include "platform/controls.h"

namespace tovan {

Control::Control(Kind kind, std::string name, std::string caption, Control* parent, Rect rect)
    : kind_(kind),
      name_(std::move(name)),
      parent_(parent),
      caption_(std::move(caption)),
      rect_(rect) {
  if (parent_) parent_->children_.push_back(this);
}

// Both the pointer and the function it points to may be empty; the function lives outside the
// control and must outlive its registration.
void Control::notify() {
  if (observer_ && *observer_) (*observer_)(*this);
}

void Control::runHandler() {
  // Copy first: a handler may replace itself or the form may be torn down behind it.
  if (handler_) {
    Handler h = handler_;
    h();
  }
}

void Control::setCaption(const std::string& caption) {
  // An equal caption still goes on when a composed one is set, because what is shown changes from
  // a whole rendering to a plain translation.
  if (caption == caption_ && !composedCaption_.context) return;
  composedCaption_ = Text();
  caption_ = caption;
  notify();
}

void Control::setCaption(const Text& caption) {
  const std::string english = caption.english();
  // Two composed captions can share their English, so both parts are compared.
  if (english == caption_ && caption == composedCaption_) return;
  composedCaption_ = caption;
  caption_ = english;
  notify();
}

void Control::setText(const std::string& text) {
  if (text == text_ && !composed_.context) return;
  composed_ = Text(text);
  // Only the way the text is shown changed: the observer hears of it, but no edit is recorded and
  // no handler runs.
  if (text == text_) {
    notify();
    return;
  }
  text_ = text;
  // Set before the handler runs, so that a finishEdit called from there finds the edit.
  edited_ = true;
  notify();
  if (kind_ == Kind::TextField || kind_ == Kind::ComboBox) runHandler();
}

void Control::setText(const Text& text) {
  const std::string english = text.english();
  if (english == text_) {
    if (text == composed_) return;
    composed_ = text;
    notify();
    return;
  }
  composed_ = text;
  text_ = english;
  edited_ = true;
  notify();
  if (kind_ == Kind::TextField || kind_ == Kind::ComboBox) runHandler();
}

void Control::finishEdit() {
  if (!edited_) return;
  // Cleared first: a handler that finishes again does nothing, and a text it sets counts as a new
  // edit.
  edited_ = false;
  if (finishHandler_) {
    Handler h = finishHandler_;
    h();
  }
}

void Control::setChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  // Siblings are cleared directly, so they notify but run no handler. With A selected, selecting B
  // notifies A, then B, then runs B's handler, which finds A already cleared.
  if (kind_ == Kind::OptionButton && checked && parent_) {
    for (Control* sibling : parent_->children_) {
      if (sibling != this && sibling->kind_ == Kind::OptionButton && sibling->checked_) {
        sibling->checked_ = false;
        sibling->notify();
      }
    }
  }
  notify();
  if (kind_ == Kind::CheckBox || (kind_ == Kind::OptionButton && checked)) runHandler();
}

void Control::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  notify();
}

void Control::setVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  notify();
}

void Control::setDefault(bool isDefault) {
  if (isDefault == default_) return;
  default_ = isDefault;
  notify();
}

void Control::setRect(const Rect& rect) {
  if (rect == rect_) return;
  rect_ = rect;
  notify();
}

void Control::setItems(std::vector<std::string> items) {
  if (items == items_) return;
  items_ = std::move(items);
  notify();
}

void Control::setColor(int color) {
  if (color == color_) return;
  color_ = color;
  notify();
}

void Control::setWindowState(WindowState state) {
  if (state == state_) return;
  state_ = state;
  notify();
}

bool Control::reachable() const {
  for (const Control* c = this; c; c = c->parent_) {
    if (!c->enabled_ || !c->visible_) return false;
  }
  return true;
}

void Control::click() {
  switch (kind_) {
    case Kind::CheckBox:
      setChecked(!checked_);
      break;
    case Kind::OptionButton:
      // On a button already selected this changes nothing, so its handler does not run again.
      setChecked(true);
      break;
    default:
      runHandler();
      break;
  }
}

std::string shownCaption(const Control& c, const Translator& texts) {
  if (c.composedCaption().context) return texts.render(c.composedCaption());
  return texts.translate(kTovan, c.caption());
}

std::string shownText(const Control& c, const Translator& texts) {
  if (c.composed().context) return texts.render(c.composed());
  if (c.kind() == Kind::TextField) return c.text();
  return texts.translate(kTovan, c.text());
}

}  // namespace tovan
