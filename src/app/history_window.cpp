/*
 * Lists the journal's events in a table and lets a person pick the one to view. The choice itself
 * is held by the History menu: a picked row or a key press is passed to the menu, and refresh()
 * rebuilds rows, marked row and status text from the program and the menu. While refresh() works
 * the table's signals are blocked, so that marking a row is not taken for a person's choice.
 */
#include "app/history_window.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "app/widget_map.h"
#include "control/history_menu.h"
#include "model/program.h"

namespace tovan {
namespace {

// Only marked for translation here; inLanguage() looks the text up at each use, so a change of
// language takes effect. Its context must stay the same "Tovan" as in these marks.
constexpr const char* kTitle = QT_TRANSLATE_NOOP("Tovan", "History");
constexpr const char* kNowText = QT_TRANSLATE_NOOP(
    "Tovan", "The section now. Choose an event to see the section just after it.");

QString inLanguage(const char* text) {
  return QCoreApplication::translate("Tovan", text);
}

}  // namespace

HistoryWindow::HistoryWindow(Program& program, HistoryMenu& menu, QWidget* parent)
    : QDialog(parent), program_(program), menu_(menu) {
  setModal(false);
  setFont(uiFont(12, false));
  table_ = new QTableWidget(0, 2, this);
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
  table_->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
  table_->setWordWrap(false);
  // A row chosen by the mouse or the keyboard shows its event, once the table has settled:
  // the list is made again from what the choice shows.
  connect(table_, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) {
    // The row is -1 when no cell is current. The menu counts events from 1, so row 0 becomes
    // choose(1); refresh() subtracts the 1 again.
    if (row >= 0) QTimer::singleShot(0, this, [this, row] { menu_.choose(row + 1); });
  });
  state_ = new QLabel(this);
  state_->setWordWrap(true);
  now_ = new QPushButton(this);
  connect(now_, &QPushButton::clicked, this, [this] { menu_.backToNow(); });
  close_ = new QPushButton(this);
  connect(close_, &QPushButton::clicked, this, &QDialog::close);
  // Needs the table and both buttons to exist already.
  showTexts();
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(state_, 1);
  buttons->addWidget(now_);
  buttons->addWidget(close_);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(table_, 1);
  layout->addLayout(buttons);
  resize(620, 420);
  refresh();
}

// The status text is not set here, as it depends on what is viewed; refresh() sets it.
void HistoryWindow::showTexts() {
  setWindowTitle(inLanguage(kTitle));
  table_->setHorizontalHeaderLabels(
      {QCoreApplication::translate("Tovan", "Event"),
       QCoreApplication::translate("Tovan", "Kind and what it used")});
  now_->setText(QCoreApplication::translate("Tovan", "Back to &Now"));
  close_->setText(QCoreApplication::translate("Tovan", "Close"));
}

void HistoryWindow::changeEvent(QEvent* e) {
  QDialog::changeEvent(e);
  // close_ is the last widget made, so while it is null the others may be missing too. The rows
  // hold translated descriptions, hence the refresh() after the new captions.
  if (e->type() != QEvent::LanguageChange || !close_) return;
  showTexts();
  refresh();
}

void HistoryWindow::refresh() {
  // Without this, changing the row count or the current cell below would emit currentCellChanged
  // and choose an event again.
  const QSignalBlocker block(table_);
  const std::vector<JournalEvent>& events = program_.journal.events();
  table_->setRowCount(static_cast<int>(events.size()));
  for (std::size_t i = 0; i < events.size(); ++i) {
    const int r = static_cast<int>(i);
    auto* number = new QTableWidgetItem(QString::number(events[i].number));
    number->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // A negative colour means no swatch; the item is new each time, so no earlier swatch can
    // linger.
    const int colour = menu_.depositColour(i);
    if (colour >= 0) number->setData(Qt::DecorationRole, paletteColor(colour));
    table_->setItem(r, 0, number);
    table_->setItem(r, 1,
                    new QTableWidgetItem(QString::fromStdString(
                        HistoryMenu::describe(events[i], program_.texts()))));
  }
  // A position counted from 1: with five events and the section now shown it is 5, so row 4 is
  // marked; viewing the second event marks row 1. An empty journal gives 0 and nothing is marked.
  const int shown = menu_.viewing() ? menu_.chosen() : static_cast<int>(events.size());
  if (shown > 0) {
    table_->setCurrentCell(shown - 1, 0);
    table_->scrollToItem(table_->item(shown - 1, 0));
  }
  // In a view of the past the label repeats the main window's message line.
  state_->setText(menu_.viewing() ? QString::fromStdString(
                                        shownText(program_.form.messageLine, program_.texts()))
                                  : inLanguage(kNowText));
  // While a replay plays, a row chosen ends it there.
  table_->setEnabled(!program_.journalRun.active);
}

void HistoryWindow::keyPressEvent(QKeyEvent* e) {
  // Esc, as in the main window: a replay stops where it is; a view returns to the section now.
  if (e->key() == Qt::Key_Escape && menu_.replaying()) {
    // The key is used up even when Halt cannot be reached, so Esc does not close the window during
    // a replay. The replay is tested before the view, so that it is stopped first if both hold.
    if (program_.form.cmdHalt.reachable()) program_.form.cmdHalt.click();
    return;
  }
  if (e->key() == Qt::Key_Escape && menu_.viewing()) {
    menu_.backToNow();
    return;
  }
  QDialog::keyPressEvent(e);  // with the section now shown, Esc closes the window
}

}  // namespace tovan
