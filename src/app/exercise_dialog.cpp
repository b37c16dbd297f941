/*
 * Builds the form for a new exercise from proposed settings and reads it back as settings.
 * settings() serves both as the result and as the test: each change of the seed or of a kind's box
 * calls it, and OK is enabled only when it returns a value. The boxes in kinds_ stand in the order
 * of exerciseKinds(), which is how a tick is turned back into a kind.
 */
#include "app/exercise_dialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <charconv>
#include <string>

#include "app/widget_map.h"

namespace tovan {
namespace {

QString translated(const char* context, const char* text) {
  return QCoreApplication::translate(context, text);
}

}  // namespace

ExerciseDialog::ExerciseDialog(const ExerciseSettings& proposed, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(translated("Tovan", "New Exercise"));
  setFont(uiFont(12, false));
  seed_ = new QLineEdit(QString::number(proposed.seed), this);
  // The validator accepts an empty field as unfinished input, so settings() has to test for that
  // itself.
  seed_->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{1,19}"), seed_));
  turns_ = new QSpinBox(this);
  // The range is set before the value: a spin box starts with 0 to 99 and would cut a larger
  // number.
  turns_->setRange(kExerciseMinTurns, kExerciseMaxTurns);
  turns_->setValue(proposed.turns);

  auto* kindsBox = new QGroupBox(translated("Tovan", "Eruption kinds"), this);
  auto* kindsLayout = new QVBoxLayout(kindsBox);
  for (EruptionKind kind : exerciseKinds()) {
    auto* box = new QCheckBox(translated("Tovan", exerciseKindName(kind).c_str()), kindsBox);
    box->setChecked(std::find(proposed.kinds.begin(), proposed.kinds.end(), kind) !=
                    proposed.kinds.end());
    kindsLayout->addWidget(box);
    // Pushed for each kind, ticked or not, because settings() matches boxes to kinds by index.
    kinds_.push_back(box);
  }
  tectonics_ = new QCheckBox(translated("Tovan", "&Faults and erosion"), this);
  tectonics_->setChecked(proposed.tectonics);

  auto* levelBox = new QGroupBox(translated("Tovan", "Level"), this);
  section_ =
      new QRadioButton(translated("Tovan", "&Section: the whole section is shown"), levelBox);
  boreholes_ =
      new QRadioButton(translated("Tovan", "&Boreholes: the section is covered; cores:"), levelBox);
  cores_ = new QSpinBox(levelBox);
  cores_->setRange(kExerciseMinCores, kExerciseMaxCores);
  cores_->setValue(proposed.cores);
  (proposed.level == ExerciseLevel::Boreholes ? boreholes_ : section_)->setChecked(true);
  // Set by hand once, since the connection below is made after the button got its first state.
  cores_->setEnabled(boreholes_->isChecked());
  connect(boreholes_, &QRadioButton::toggled, cores_, &QSpinBox::setEnabled);
  auto* levelLayout = new QVBoxLayout(levelBox);
  levelLayout->addWidget(section_);
  auto* boreholeRow = new QHBoxLayout;
  boreholeRow->addWidget(boreholes_);
  boreholeRow->addWidget(cores_);
  boreholeRow->addStretch(1);
  levelLayout->addLayout(boreholeRow);

  auto* form = new QFormLayout;
  // addRow() ties the label to its field, so the marked letter moves the focus there. It is E
  // because S belongs to Section.
  form->addRow(translated("Tovan", "S&eed:"), seed_);
  form->addRow(translated("Tovan", "&Turns:"), turns_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // OK only for settings that make an exercise.
  const auto check = [this, buttons] {
    buttons->button(QDialogButtonBox::Ok)->setEnabled(settings().has_value());
  };
  // Only the seed and the kinds can make settings() fail; the spin boxes keep themselves in range.
  connect(seed_, &QLineEdit::textChanged, this, check);
  for (QCheckBox* box : kinds_) connect(box, &QCheckBox::toggled, this, check);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(kindsBox);
  layout->addWidget(tectonics_);
  layout->addWidget(levelBox);
  layout->addWidget(buttons);
  // Typing at once replaces the proposed seed.
  seed_->selectAll();
  seed_->setFocus();
}

std::optional<ExerciseSettings> ExerciseDialog::settings() const {
  ExerciseSettings s;
  const std::string seed = seed_->text().toStdString();
  // The whole text must be used up and the number must fit the type of s.seed: "12a" stops at the
  // "a", and a number too large gives an error; both return nothing.
  const auto [stop, error] = std::from_chars(seed.data(), seed.data() + seed.size(), s.seed);
  if (seed.empty() || error != std::errc() || stop != seed.data() + seed.size())
    return std::nullopt;
  s.turns = turns_->value();
  // Emptied so that the ticked boxes alone decide, whatever a new ExerciseSettings starts with.
  s.kinds.clear();
  for (size_t i = 0; i < kinds_.size(); ++i)
    if (kinds_[i]->isChecked()) s.kinds.push_back(exerciseKinds()[i]);
  if (s.kinds.empty()) return std::nullopt;
  s.tectonics = tectonics_->isChecked();
  s.level = boreholes_->isChecked() ? ExerciseLevel::Boreholes : ExerciseLevel::Section;
  // Filled in for the Section level too, where the field is disabled but keeps its number.
  s.cores = cores_->value();
  return s;
}

}  // namespace tovan
