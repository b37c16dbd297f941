// Exercise > New Exercise...: the seed (a fresh one offered, so that a teacher can give the whole
// class the same one), the turns, the kinds, faults and erosion, and the level.
#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "exercise/exercise.h"

class QCheckBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

namespace tovan {

class ExerciseDialog : public QDialog {
 public:
  ExerciseDialog(const ExerciseSettings& proposed, QWidget* parent);
  // The settings as the dialog shows them; nothing while the seed is no whole number or no kind
  // is ticked.
  std::optional<ExerciseSettings> settings() const;

  QLineEdit* seedField() const { return seed_; }
  QSpinBox* turnsField() const { return turns_; }
  QRadioButton* boreholesButton() const { return boreholes_; }
  QSpinBox* coresField() const { return cores_; }
  const std::vector<QCheckBox*>& kindBoxes() const { return kinds_; }
  QCheckBox* tectonicsBox() const { return tectonics_; }

 private:
  QLineEdit* seed_ = nullptr;
  QSpinBox* turns_ = nullptr;
  std::vector<QCheckBox*> kinds_;
  QCheckBox* tectonics_ = nullptr;
  QRadioButton* section_ = nullptr;
  QRadioButton* boreholes_ = nullptr;
  QSpinBox* cores_ = nullptr;
};

}  // namespace tovan
