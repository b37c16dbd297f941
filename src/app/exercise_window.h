// The exercise's own window beside the section: the units to put in order (youngest at the top,
// oldest at the bottom; drag them, or Move Up and Move Down, Ctrl+Up and Ctrl+Down), the vent of
// an eruption's deposit marked by a click on the section (or Space on the column the keyboard
// chose), the core last drilled, the cores left and the grade. It drives the Exercise menu's
// dialog and the answer key's print, and draws the exercise over the section.
#pragma once

#include <QDialog>
#include <QImage>
#include <functional>
#include <string>

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace tovan {

struct Program;
class ExerciseSession;
class QtPlot;
class View;

class ExerciseWindow : public QDialog {
 public:
  ExerciseWindow(Program& program, ExerciseSession& session, View& view, QtPlot& plot);
  ~ExerciseWindow() override;

  QListWidget* units() const { return list_; }
  QPushButton* upButton() const { return up_; }
  QPushButton* downButton() const { return down_; }
  QPushButton* ventButton() const { return vent_; }
  QPushButton* checkButton() const { return check_; }
  QPushButton* answerButton() const { return answer_; }
  QTableWidget* core() const { return core_; }
  QLabel* status() const { return status_; }

  // The answer key on a page `width` pixels wide: the section with every unit's letter and the
  // true vents, then the true order, oldest first.
  QImage answerKeyImage(int width) const;
  // Writes it to a PDF file; false with the reason in `error`.
  bool writeAnswerKey(const QString& pdf, std::string* error) const;

 private:
  void refresh();
  // The window's own texts in the language of the moment, again when it changes.
  void showTexts();
  void changeEvent(QEvent* e) override;
  void paintOverlay();
  void sectionClicked(int column);
  void moveSelected(bool younger);
  void orderFromList();
  // Prints the key, or writes it as a PDF where no printer is; false when cancelled or failed.
  bool printKey();
  // The label of the unit chosen in the list, or empty.
  std::string chosenLabel() const;

  Program& program_;
  ExerciseSession& session_;
  View& view_;
  QtPlot& plot_;
  std::function<void()> previousRedrawn_;
  bool placed_ = false;
  bool markingVent_ = false;
  bool refreshing_ = false;
  int coreColumn_ = 0;
  QLabel* hint_ = nullptr;
  QListWidget* list_ = nullptr;
  QPushButton *up_ = nullptr, *down_ = nullptr, *vent_ = nullptr, *check_ = nullptr,
              *answer_ = nullptr;
  QTableWidget* core_ = nullptr;
  QLabel* status_ = nullptr;
};

}  // namespace tovan
