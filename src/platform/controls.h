// The window model: each control as the simulation sees it. The front ends mirror these objects
// into widgets (or into nothing at all) and turn user actions into the same calls code makes.
//
// The one rule of the program's controls lives here: writing a field's text from code runs its
// change handling when the text changes, and setting a check box or option button from code runs
// its click handling when the state changes. Menu check marks never run handlers.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/texts.h"

namespace tovan {

enum class Kind {
  Window,  // a top-level window: rect is its outer frame on the screen
  Menu,    // a top-level menu or a submenu
  MenuItem,
  Separator,  // "-" in a menu
  TextField,
  ComboBox,  // editable text with a drop-down list
  CheckBox,
  OptionButton,  // exclusive among the option buttons of its parent
  Button,
  Panel,    // a 3-D panel, frame or label; its caption is its text
  Swatch,   // a legend colour box
  Picture,  // a stretched picture or the drawing surface
  StatusPanel,
};

enum class WindowState { Normal, Minimized, Maximized };

// The desktop's standard key sequence of a menu item, as each front end spells it (Ctrl+N, F1...).
enum class StandardKey {
  None,
  New,
  Open,
  Save,
  Print,
  Quit,
  HelpContents,
  Undo,
  Redo,
  ZoomIn,
  ZoomOut,
  ZoomReset
};

// Positions and sizes in twips (1/15 of a logical pixel), relative to the parent control.
struct Rect {
  int left = 0, top = 0, width = 0, height = 0;
  bool operator==(const Rect&) const = default;
};

class Control {
 public:
  using Handler = std::function<void()>;
  using Observer = std::function<void(Control&)>;

  Control(Kind kind, std::string name, std::string caption = {}, Control* parent = nullptr,
          Rect rect = {});
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Kind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  Control* parent() const { return parent_; }
  const std::vector<Control*>& children() const { return children_; }

  const std::string& caption() const { return caption_; }
  void setCaption(const std::string& caption);
  // A caption the program composed (a title with a number in it): the caption is its English,
  // shown translated as a whole. A plain setCaption forgets it.
  void setCaption(const Text& caption);
  const Text& composedCaption() const { return composedCaption_; }

  // Text fields and combo boxes; setText runs the change handling when the text changes.
  const std::string& text() const { return text_; }
  void setText(const std::string& text);
  // A text the program composed: the text is its English, and a front end shows it translated
  // as a whole. A plain setText forgets it.
  void setText(const Text& text);
  // The composed text the control shows, or its plain text as a text shown as it is.
  const Text& composed() const { return composed_; }

  // Text fields: an edit is finished (Enter, the keyboard focus leaving the field, or an OK that
  // reads it). Runs the finish handling once for all the changes of the text since the last
  // finish, and not at all when the text has not changed since.
  void finishEdit();
  void setFinishHandler(Handler handler) { finishHandler_ = std::move(handler); }

  // Check boxes and option buttons run their click handling when the state changes (an option
  // button when it becomes selected; selecting one clears the others of its parent). For menu
  // items this is only the check mark.
  bool checked() const { return checked_; }
  void setChecked(bool checked);

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool visible() const { return visible_; }
  void setVisible(bool visible);
  // The default button: the one that Enter presses.
  bool isDefault() const { return default_; }
  void setDefault(bool isDefault);

  const Rect& rect() const { return rect_; }
  void setRect(const Rect& rect);

  const std::vector<std::string>& items() const { return items_; }
  void setItems(std::vector<std::string> items);

  // Palette index of a swatch or picture background; -1 when none.
  int color() const { return color_; }
  void setColor(int color);

  WindowState windowState() const { return state_; }
  void setWindowState(WindowState state);

  // Fixed with the layout: front ends read it when they build the menus.
  StandardKey shortcut() const { return shortcut_; }
  void setShortcut(StandardKey key) { shortcut_ = key; }

  void setHandler(Handler handler) { handler_ = std::move(handler); }
  // For one that runs first and hands on to the handler it replaces.
  const Handler& handler() const { return handler_; }
  void setObserver(const Observer* observer) { observer_ = observer; }

  // Whether a person can reach it: enabled and visible, and so is every container above it.
  bool reachable() const;

  // What a person's click does: runs a menu item's or button's handler, toggles a check box,
  // selects an option button. The front end calls it only on reachable controls.
  void click();

 private:
  void notify();
  void runHandler();

  Kind kind_;
  std::string name_;
  Control* parent_;
  std::vector<Control*> children_;
  std::string caption_;
  std::string text_;
  Text composed_;
  Text composedCaption_;
  std::vector<std::string> items_;
  Rect rect_;
  int color_ = -1;
  WindowState state_ = WindowState::Normal;
  StandardKey shortcut_ = StandardKey::None;
  bool checked_ = false;
  bool enabled_ = true;
  bool visible_ = true;
  bool default_ = false;
  bool edited_ = false;  // the text changed since the last finished edit
  Handler handler_;
  Handler finishHandler_;
  const Observer* observer_ = nullptr;
};

// What a person reads of a control in the language of `texts`: its caption, and its text (a
// composed text as a whole; a field's typing as it is; a panel's plain text as the program's own).
std::string shownCaption(const Control& control, const Translator& texts);
std::string shownText(const Control& control, const Translator& texts);

}  // namespace tovan
