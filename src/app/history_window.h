// View > History: the events of the section's history, oldest first, each with its number, a
// swatch of its deposit's colour, its kind and what it used. Choosing one shows the section just
// after it; the last one, or Esc, the section now. It only shows the History menu's state and
// forwards a person's choices to it.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;

namespace tovan {

struct Program;
class HistoryMenu;

class HistoryWindow : public QDialog {
 public:
  HistoryWindow(Program& program, HistoryMenu& menu, QWidget* parent);
  // Lists the events again and marks the one viewed (the last while the section now shows).
  void refresh();
  QTableWidget* table() const { return table_; }

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  // Another language chosen: the window's own texts in it.
  void changeEvent(QEvent* e) override;

 private:
  void showTexts();
  Program& program_;
  HistoryMenu& menu_;
  QTableWidget* table_ = nullptr;
  QLabel* state_ = nullptr;
  QPushButton *now_ = nullptr, *close_ = nullptr;
};

}  // namespace tovan
