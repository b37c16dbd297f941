/*
 * Lets a student put the units of a section in order, mark vents and drill cores, and paints or
 * prints the answer key. The session holds the answer; the list is a view of it. A move, a vent or
 * a dropped row goes to the session, whose changed callback rebuilds the window through refresh()
 * and then repaints the section with the exercise's overlay on top. The constructor also hooks
 * into the section's redraw, click and readout, passing them on as before while no exercise is
 * open.
 */
#include "app/exercise_window.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/exercise_dialog.h"
#include "app/printing.h"
#include "app/view.h"
#include "app/widget_map.h"
#include "exercise/session.h"
#include "model/core_sample.h"
#include "model/program.h"
#include "model/section.h"
#include "platform/numbers.h"
#include "platform/qt/qt_plot.h"

namespace tovan {
namespace {

QString translated(const char* context, const char* text) {
  return QCoreApplication::translate(context, text);
}

// A unit's kind, in the chosen language: the kind table's names are the legend's.
std::string kindText(const ExerciseUnit* u) {
  // A label without a unit gives an empty text, so callers need not test for null.
  return u ? QCoreApplication::translate("Tovan", u->kind.c_str()).toStdString() : std::string();
}

QString kmText(int column) {
  // Fifty columns make a kilometre: column 640 gives 12.80 km.
  return QString::fromStdString(formatFixed(column / 50.0, 2)) + " km";
}

}  // namespace

// The program, the session, the view and the plot are kept by reference and must outlive the
// window; the destructor still uses the first two.
ExerciseWindow::ExerciseWindow(Program& program, ExerciseSession& session, View& view, QtPlot& plot)
    : QDialog(&view.mainWindow()), program_(program), session_(session), view_(view), plot_(plot) {
  setModal(false);
  setFont(uiFont(12, false));
  hint_ = new QLabel(this);
  hint_->setWordWrap(true);
  list_ = new QListWidget(this);
  list_->setDragDropMode(QAbstractItemView::InternalMove);
  list_->setDefaultDropAction(Qt::MoveAction);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  // Fires when a row is dragged. refresh() clears and adds rows instead of moving them, so it does
  // not come back through here.
  connect(list_->model(), &QAbstractItemModel::rowsMoved, this, [this] { orderFromList(); });
  up_ = new QPushButton(this);
  down_ = new QPushButton(this);
  vent_ = new QPushButton(this);
  check_ = new QPushButton(this);
  answer_ = new QPushButton(this);
  connect(up_, &QPushButton::clicked, this, [this] { moveSelected(true); });
  connect(down_, &QPushButton::clicked, this, [this] { moveSelected(false); });
  for (const auto& [keys, younger] : {std::pair{QKeySequence(Qt::CTRL | Qt::Key_Up), true},
                                      std::pair{QKeySequence(Qt::CTRL | Qt::Key_Down), false}}) {
    auto* shortcut = new QShortcut(keys, this);
    // The flag is copied into y because a structured binding cannot be captured by name in C++17.
    connect(shortcut, &QShortcut::activated, this, [this, y = younger] { moveSelected(y); });
  }
  connect(vent_, &QPushButton::clicked, this, [this] {
    if (chosenLabel().empty()) return;
    // From here the next column picked in the section is taken as the vent, not as a drilling;
    // sectionClicked() ends this state. The focus goes to the section so that the keys named in
    // the message reach it.
    markingVent_ = true;
    status_->setText(translated("Tovan",
                                "Click the section where the vent of %1 was, or choose the column "
                                "with Left and Right and press Space.")
                         .arg(QString::fromStdString(chosenLabel())));
    view_.mainWindow().activateWindow();
    view_.mainWindow().plotWidget()->setFocus(Qt::TabFocusReason);
  });
  // Check and Show Answer click the menu items, so a button does what its menu item does, and
  // nothing when that cannot be reached.
  connect(check_, &QPushButton::clicked, this, [this] {
    if (program_.form.mnuExCheck.reachable()) program_.form.mnuExCheck.click();
  });
  connect(answer_, &QPushButton::clicked, this, [this] {
    if (program_.form.mnuExShow.reachable()) program_.form.mnuExShow.click();
  });
  // The buttons depend on the chosen row. refresh() changes that row itself, which is why it
  // guards against being entered again.
  connect(list_, &QListWidget::currentRowChanged, this, [this] { refresh(); });

  core_ = new QTableWidget(0, 4, this);
  // Must come after the buttons and the core table exist, as it writes on them.
  showTexts();
  core_->verticalHeader()->hide();
  core_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  core_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  core_->setFocusPolicy(Qt::NoFocus);
  status_ = new QLabel(this);
  status_->setWordWrap(true);

  auto* side = new QVBoxLayout;
  for (QPushButton* b : {up_, down_, vent_, check_, answer_}) side->addWidget(b);
  side->addStretch(1);
  auto* top = new QHBoxLayout;
  top->addWidget(list_, 1);
  top->addLayout(side);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(hint_);
  layout->addLayout(top, 3);
  layout->addWidget(core_, 2);
  layout->addWidget(status_);
  resize(420, 560);

  ExerciseSession::Front front;
  // Cancel gives no settings, and the session is told so by the empty value.
  front.ask = [this](const ExerciseSettings& proposed) -> std::optional<ExerciseSettings> {
    ExerciseDialog dialog(proposed, &view_.mainWindow());
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.settings();
  };
  front.graded = [this](const ExerciseGrade& g) {
    status_->setText(QString::fromStdString(program_.texts().render(gradeText(g))));
  };
  // The answer is the history: its list and its time view open.
  front.answerShown = [this] {
    for (Control* c : {&program_.form.mnuHistory, &program_.form.mnuTimeView})
      if (c->reachable()) c->click();
  };
  front.printKey = [this] { return printKey(); };
  session_.connect(front);
  // The order matters: the overlay is painted after the section so that it lies on top.
  session_.changed = [this] {
    refresh();
    repaintSection(program_);
    paintOverlay();
  };

  // The earlier hook is kept and called first, then the overlay goes over the fresh section. As
  // the destructor puts the earlier hook back, hooks added later must be taken off before this
  // window goes.
  previousRedrawn_ = program_.sectionRedrawn;
  program_.sectionRedrawn = [this] {
    if (previousRedrawn_) previousRedrawn_();
    paintOverlay();
  };
  PlotWidget* section = view_.mainWindow().plotWidget();
  // The handler set before is kept for ordinary drilling, which goes on as usual when no exercise
  // is open.
  const std::function<void(int)> drill = section->drillHandler();
  section->setDrillHandler([this, drill](int column) {
    if (session_.open())
      sectionClicked(column);
    else if (drill)
      drill(column);
  });
  // During an exercise the session words the readout; otherwise it is read straight from the
  // state.
  section->setReadoutSource([this](int column, float low, float high) {
    return session_.open() ? session_.readoutText(column, low, high)
                           : readoutTextAt(program_.st, column, low, high);
  });
}

// The callbacks hold a pointer to this window, so the redraw hook and those in the session are
// taken back before it is gone.
ExerciseWindow::~ExerciseWindow() {
  program_.sectionRedrawn = previousRedrawn_;
  session_.changed = nullptr;
  session_.connect({});
}

void ExerciseWindow::paintOverlay() {
  // Called before present() is asked, since it may change the answer.
  session_.leaveIfGone();
  if (!session_.present()) return;
  plot_.setPersistent(true);
  // The overlay is painted with the persistent flag on, into the picture that persistent()
  // returns, and the flag is put back to false for whoever draws next.
  session_.paintOver(plot_);
  plot_.setPersistent(false);
}

// The label comes from the item's data, because the visible text also carries the kind and the
// vent. It is empty when no row is chosen.
std::string ExerciseWindow::chosenLabel() const {
  const QListWidgetItem* item = list_->currentItem();
  return item ? item->data(Qt::UserRole).toString().toStdString() : std::string();
}

void ExerciseWindow::refresh() {
  // Clearing the list and choosing an item below both send currentRowChanged, which calls this
  // method again. Every way out must reset the flag, or the window would stop updating.
  if (refreshing_) return;
  refreshing_ = true;
  if (!session_.present()) {
    hide();
    refreshing_ = false;
    return;
  }
  // A drill core window of the section before would name the exercise's layers, and a history
  // or time view left open would list the exercise's answer.
  if (session_.open()) {
    // Each of these windows may not have been made yet, hence the test for null.
    for (QWidget* w : std::initializer_list<QWidget*>{view_.drillCore(), view_.historyWindow(),
                                                      view_.timeViewWindow()})
      if (w) w->hide();
  }
  // Remembered as a label before the list is cleared, since the unit may come back on another row.
  const std::string chosen = chosenLabel();
  list_->clear();
  const auto unitOf = [&](const std::string& label) { return session_.unitLabelled(label); };
  std::vector<std::pair<std::string, std::string>> rows;  // label, text; youngest first
  if (session_.open()) {
    // The session keeps the oldest first and the list shows the youngest first, so it is walked
    // backwards: A, B, C becomes C, B, A.
    const auto& order = session_.answer().order;
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
      const ExerciseUnit* u = unitOf(*it);
      std::string text = *it + "   " + kindText(u);
      for (const auto& [label, column] : session_.answer().vents)
        if (label == *it)
          text += translated("Tovan", "   (vent at %1)").arg(kmText(column)).toStdString();
      rows.push_back({*it, text});
    }
  } else {
    // With the exercise closed the rows come from the true key, with event and vent, instead of
    // from the student's answer.
    const auto key = session_.key();
    for (auto it = key.rbegin(); it != key.rend(); ++it) {
      const ExerciseUnit* u = unitOf(it->first);
      std::string text =
          it->first + "   " + kindText(u) +
          translated("Tovan", "   event %1").arg(QString::fromStdString(it->second)).toStdString();
      if (u && u->vent > 0)
        text += translated("Tovan", ", vent at %1").arg(kmText(u->vent)).toStdString();
      rows.push_back({it->first, text});
    }
  }
  for (const auto& [label, text] : rows) {
    // Giving the list as parent also adds the item to it, and the list owns it.
    auto* item = new QListWidgetItem(QString::fromStdString(text), list_);
    item->setData(Qt::UserRole, QString::fromStdString(label));
    const ExerciseUnit* u = unitOf(label);
    // A fault has no colour of its own: the black of its trace.
    item->setData(
        Qt::DecorationRole,
        paletteColor(u && u->layer > 0 ? program_.st.layerColor[static_cast<size_t>(u->layer)]
                                       : colour::kBlack));
    if (label == chosen) list_->setCurrentItem(item);
  }
  const bool open = session_.open();
  list_->setDragDropMode(open ? QAbstractItemView::InternalMove : QAbstractItemView::NoDragDrop);
  const ExerciseUnit* u = unitOf(chosenLabel());
  // A row of -1, nothing chosen, disables both moves. With five rows, row 0 cannot go up and row 4
  // cannot go down.
  up_->setEnabled(open && list_->currentRow() > 0);
  down_->setEnabled(open && list_->currentRow() >= 0 && list_->currentRow() + 1 < list_->count());
  // The chosen label may have no unit, so u is tested; a unit that is no deposit cannot be given a
  // vent.
  vent_->setEnabled(open && u && u->type == UnitType::Deposit);
  check_->setEnabled(open);
  answer_->setEnabled(open);

  // Later texts win: the cores left give way to the last grade, and both to the heading of the
  // answer. While a vent is being marked the instruction stays in place instead.
  QString status;
  if (open && session_.settings().level == ExerciseLevel::Boreholes)
    status = translated("Tovan", "Cores left: %1 of %2. Click the section to drill one.")
                 .arg(session_.coresLeft())
                 .arg(session_.settings().cores);
  if (session_.lastGrade())
    status = QString::fromStdString(program_.texts().render(gradeText(*session_.lastGrade())));
  if (!open) status = translated("Tovan", "The answer: youngest at the top.");
  if (!markingVent_) status_->setText(status);

  // The column of the last core is remembered between calls, but the session is asked each time
  // whether it shows that column; if not, the table stays empty.
  core_->setRowCount(0);
  if (coreColumn_ > 0 && session_.shows(coreColumn_)) {
    const std::vector<DrillRow> rows2 = session_.core(coreColumn_);
    // The rows must exist before setItem(), which ignores cells outside the table.
    core_->setRowCount(static_cast<int>(rows2.size()));
    for (size_t i = 0; i < rows2.size(); ++i) {
      const DrillRow& r = rows2[i];
      // In the order of the headings set in showTexts().
      const QString cells[] = {QString::fromStdString(r.label), translated("Tovan", r.kind.c_str()),
                               QString::fromStdString(r.top), QString::fromStdString(r.thickness)};
      for (int c = 0; c < 4; ++c)
        core_->setItem(static_cast<int>(i), c, new QTableWidgetItem(cells[c]));
    }
    core_->setToolTip(QString::fromStdString(coreTitle(coreColumn_)));
  }
  if (!isVisible()) {
    // Placed on the first showing only, so that a window the user has moved stays where it was
    // put.
    if (!placed_) view_.placeNewWindow(*this);
    placed_ = true;
    show();
  }
  refreshing_ = false;
}

// Holds the texts that do not depend on the exercise; refresh() writes the rest. A change of
// language needs both.
void ExerciseWindow::showTexts() {
  setWindowTitle(translated("Tovan", "Exercise"));
  hint_->setText(
      translated("Tovan", "Put the units in order: youngest at the top, oldest at the bottom."));
  up_->setText(translated("Tovan", "Move &Up"));
  down_->setText(translated("Tovan", "Move &Down"));
  vent_->setText(translated("Tovan", "Mark &Vent"));
  check_->setText(translated("Tovan", "&Check"));
  answer_->setText(translated("Tovan", "Show &Answer"));
  core_->setHorizontalHeaderLabels({translated("Tovan", "Unit"), translated("Tovan", "Kind"),
                                    translated("Tovan", "Top (m)"),
                                    translated("Tovan", "Thickness (m)")});
}

void ExerciseWindow::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  // Events can arrive before the core table is made, and showTexts() would then use a null
  // pointer.
  if (e->type() != QEvent::LanguageChange || !core_) return;
  showTexts();
  refresh();
}

void ExerciseWindow::sectionClicked(int column) {
  if (markingVent_) {
    // Ended before the vent is stored, so that any refresh from here on may write the status line
    // again. A refused column ends the marking too, and its message is written last so that it
    // stays.
    markingVent_ = false;
    const Text error = session_.markVent(chosenLabel(), column);
    if (!error.empty()) status_->setText(QString::fromStdString(program_.texts().render(error)));
    activateWindow();
    list_->setFocus();
    return;
  }
  // A refused drilling shows its reason and leaves the earlier core in the table.
  const Text error = session_.drill(column);
  if (!error.empty()) {
    status_->setText(QString::fromStdString(program_.texts().render(error)));
    return;
  }
  // Set before refresh(), which reads it to fill the core table.
  coreColumn_ = column;
  refresh();
}

void ExerciseWindow::moveSelected(bool younger) {
  const int row = list_->currentRow();
  if (!session_.open() || row < 0) return;
  // The list is youngest first; the order oldest first.
  const auto index = static_cast<std::size_t>(list_->count() - 1 - row);
  // Taken before the move, because the list may be rebuilt during it; the row is then found again
  // by this label.
  const std::string label = chosenLabel();
  if (younger)
    session_.moveYounger(index);
  else
    session_.moveOlder(index);
  for (int i = 0; i < list_->count(); ++i)
    if (list_->item(i)->data(Qt::UserRole).toString().toStdString() == label)
      list_->setCurrentRow(i);
  list_->setFocus();
}

void ExerciseWindow::orderFromList() {
  if (refreshing_ || !session_.open()) return;
  std::vector<std::string> order;
  // Read from the bottom up to get the session's order, oldest first.
  for (int i = list_->count() - 1; i >= 0; --i)
    order.push_back(list_->item(i)->data(Qt::UserRole).toString().toStdString());
  // Queued, because setting the order can rebuild the list, and that must not happen while the
  // list is still finishing the drop. The order is copied into the call, which is dropped if the
  // window is destroyed first.
  QMetaObject::invokeMethod(
      this, [this, order] { session_.setOrder(order); }, Qt::QueuedConnection);
}

QImage ExerciseWindow::answerKeyImage(int width) const {
  const int sectionHeight = width * 690 / 1280;
  QtPlot plot(width, sectionHeight);
  plot.setPersistent(true);
  paintSection(program_.st, plot);
  session_.paintOver(plot, true);
  plot.setPersistent(false);
  const auto key = session_.key(true);
  const int line = std::max(12, width / 60);
  const int columns = 2;
  // Rounded up: nine units give five rows in the first column and four in the second.
  const int rowsPerColumn = static_cast<int>((key.size() + columns - 1) / columns);
  // The four extra lines hold the title, the heading and the space around them. With five rows the
  // page is 1653 high and the last row's baseline is at 1613.
  QImage page(width, sectionHeight + line * (rowsPerColumn + 4), QImage::Format_RGB32);
  page.fill(Qt::white);
  QPainter painter(&page);
  QFont font = uiFont(line * 3 / 4, false);
  painter.setFont(font);
  painter.setPen(Qt::black);
  const ExerciseSettings& s = session_.settings();
  painter.drawText(QPoint(line, line),
                   translated("Tovan", "Answer key: seed %1, %2 turns, %3")
                       .arg(session_.seedUsed())
                       .arg(s.turns)
                       .arg(s.level == ExerciseLevel::Boreholes ? translated("Tovan", "boreholes")
                                                                : translated("Tovan", "section")));
  painter.drawImage(QRect(0, line * 3 / 2, width, sectionHeight), plot.persistent());
  const int y0 = line * 3 / 2 + sectionHeight + line * 3 / 2;
  painter.drawText(QPoint(line, y0),
                   translated("Tovan", "The true order, oldest first (the vents in yellow):"));
  for (size_t i = 0; i < key.size(); ++i) {
    const ExerciseUnit* u = session_.unitLabelled(key[i].first);
    // The bracket is left open so that the vent can go inside it. The texts are filled in by one
    // arg() call, so a percent sign in one of them is not taken for a place to fill.
    QString text =
        translated("Tovan", "%1. %2  %3  (event %4")
            .arg(i + 1)
            .arg(QString::fromStdString(key[i].first), QString::fromStdString(kindText(u)),
                 QString::fromStdString(key[i].second));
    if (u && u->vent > 0) text += translated("Tovan", ", vent at %1").arg(kmText(u->vent));
    text += ")";
    // Filled down, then across: with five rows a column, i = 7 lands in column 1, row 2, starting
    // at x = 1240.
    const int col = static_cast<int>(i) / std::max(1, rowsPerColumn);
    const int row = static_cast<int>(i) % std::max(1, rowsPerColumn);
    painter.drawText(QPoint(line + col * width / columns, y0 + line * (row + 1)), text);
  }
  return page;
}

// Goes through the same image and printImage() as paper does, so both give the same page; a
// failure is described in error.
bool ExerciseWindow::writeAnswerKey(const QString& pdf, std::string* error) const {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdf);
  printer.setPageOrientation(QPageLayout::Landscape);
  return printImage(printer, answerKeyImage(2400), error);
}

bool ExerciseWindow::printKey() {
  std::string error;
  // Without a printer the key is saved as a PDF instead. The result is true only when the key was
  // written or printed; cancelling gives false without a message, a failure gives false with one.
  if (QPrinterInfo::availablePrinterNames().isEmpty()) {
    const auto path =
        program_.sv.files->saveFile(TOVAN_TEXT("Tovan", "Print Answer Key"),
                                    TOVAN_TEXT("Tovan", "PDF Files") " (*.pdf)|*.pdf", "pdf");
    if (!path) return false;
    if (writeAnswerKey(QString::fromStdString(*path), &error)) return true;
    program_.message(phrase("Tovan", "Cannot write the answer key: %1").arg(error));
    return false;
  }
  QPrinter printer(QPrinter::HighResolution);
  printer.setPageOrientation(QPageLayout::Landscape);
  QPrintDialog dialog(&printer, &view_.mainWindow());
  if (dialog.exec() != QDialog::Accepted) return false;
  if (printImage(printer, answerKeyImage(2400), &error)) return true;
  program_.message(phrase("Tovan", "Cannot print the answer key: %1").arg(error));
  return false;
}

}  // namespace tovan
