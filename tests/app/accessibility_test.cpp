// What a screen reader is told, read through QAccessible: every control has a name and a
// description, the section is "Cross-section" with the readout at the keyboard's column as its
// description, and the drill core's table is a table.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTableWidget>
#include <QTest>

#include "app/main_window.h"
#include "app/view.h"
#include "app/windowed_program.h"
#include "fakes/fakes.h"
#include "model/core_sample.h"
#include "model/section.h"
#include "platform/qt/qt_plot.h"

namespace tovan {
namespace {

struct Assistive : test::WindowedProgram {
  void SetUp() override {
    WindowedProgram::SetUp();
    QApplication::processEvents();
  }
  QAccessibleInterface* of(QObject* o) { return QAccessible::queryAccessibleInterface(o); }
  QString name(QObject* o) { return of(o)->text(QAccessible::Name); }
  QString description(QObject* o) { return of(o)->text(QAccessible::Description); }
  // A little ground with two layers, so that a column has something to read.
  void layers() {
    for (int k = 1; k <= 2; ++k) {
      st.layerColor[static_cast<size_t>(k)] = static_cast<int16_t>(k == 1 ? 12 : 2);
      for (int x = 1; x <= kColumns; ++x)
        st.layerTop(x, k) = x > 600 && x < 700 ? 10.0f * static_cast<float>(k) : 0.0f;
    }
    st.curPhase = 2;
    for (int x = 1; x <= kColumns; ++x) st.surface[static_cast<size_t>(x)] = st.layerTop(x, 2);
    redrawSection(rig.c());
  }
};

TEST_F(Assistive, EveryControlHasANameAndADescription) {
  int told = 0;
  for (Control* c : f.all()) {
    const Control* top = c;
    while (top->parent()) top = top->parent();
    if (top != &f.Main || c->kind() == Kind::Window || c->kind() == Kind::Picture) continue;
    QWidget* w = view->widgets().widget(*c);
    if (!w) continue;  // menus, the status bars' panels (below)
    SCOPED_TRACE(c->name());
    EXPECT_FALSE(name(w).isEmpty());
    EXPECT_FALSE(description(w).isEmpty());
    EXPECT_FALSE(name(w).contains('&'));
    ++told;
  }
  EXPECT_GE(told, 50);
  // A field is named by the label beside it, a combo box and a colour by what they are.
  EXPECT_EQ(name(view->widgets().widget(f.txtLoc)), "Location (km)");
  EXPECT_EQ(name(view->widgets().widget(f.txtDip)), "Dip (-5 to 5)");
  // A combo box's accessible name on Linux is its text (its label comes through a relation); the
  // name set is what other platforms read.
  EXPECT_EQ(view->widgets().widget(f.Down)->accessibleName(), "Side that drops");
  // Assistive tools find a field's label as the label of the field.
  const auto labels = of(view->widgets().widget(f.txtStr))->relations(QAccessible::Label);
  ASSERT_EQ(labels.size(), 1);
  EXPECT_EQ(labels[0].first->text(QAccessible::Name), "Str. / Heim");
  EXPECT_EQ(name(view->widgets().widget(f.swatches[1])), "Mafic Lava colour 2");
  EXPECT_EQ(name(view->widgets().widget(f.swatches[10])), "Avalanche colour");
  EXPECT_EQ(name(view->widgets().widget(f.cmdErupt)), "Erupt");
  // The status panels, found by what they are called.
  QStringList panels;
  for (QLabel* l : view->mainWindow().findChildren<QLabel*>())
    if (description(l) != name(l) && !name(l).isEmpty()) panels << name(l);
  for (const char* panel :
       {"Message line", "Activity", "Date", "Time", "File", "Mode", "Speed", "Gravity"})
    EXPECT_TRUE(panels.contains(panel)) << panel;
}

TEST_F(Assistive, TheSectionReadsAsTheReadoutAtTheKeyboardsColumn) {
  layers();
  PlotWidget* section = view->mainWindow().plotWidget();
  section->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(name(section), "Cross-section");
  auto readout = [this](int column) { return QString::fromStdString(readoutOfColumn(st, column)); };
  const int start = section->chosenColumn();
  ASSERT_GT(start, 600);
  ASSERT_LT(start, 699);
  EXPECT_EQ(description(section), readout(start));
  QTest::keyClick(section, Qt::Key_Right);
  EXPECT_EQ(description(section), readout(start + 1));
  QTest::keyClick(section, Qt::Key_Left, Qt::ShiftModifier);  // a kilometre left, off the hill
  EXPECT_EQ(description(section), readout(start - 49));
  EXPECT_NE(readout(start - 49), readout(start + 1));
  QTest::keyClick(section, Qt::Key_End);
  EXPECT_EQ(description(section), readout(kColumns));
  // A redraw of a changed section is read at once at the same column.
  for (int x = 1; x <= kColumns; ++x) st.surface[static_cast<size_t>(x)] = st.layerTop(x, 2) = 30;
  redrawSection(rig.c());
  section->repaint();
  EXPECT_EQ(description(section), readout(kColumns));
}

TEST_F(Assistive, TheDrillCoresTableIsATable) {
  layers();
  PlotWidget* section = view->mainWindow().plotWidget();
  section->setFocus(Qt::TabFocusReason);
  st.ventX = 650;
  QTest::keyClick(section, Qt::Key_Space);
  DrillCoreWindow* core = view->drillCore();
  ASSERT_NE(core, nullptr);
  QAccessibleInterface* table = of(core->table());
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->role(), QAccessible::Table);
  EXPECT_EQ(table->text(QAccessible::Name), "Drill core table");
  QAccessibleTableInterface* cells = table->tableInterface();
  ASSERT_NE(cells, nullptr);
  const std::vector<CoreRow> rows = coreRows(drillCore(st, core->column()));
  ASSERT_EQ(cells->rowCount(), static_cast<int>(rows.size()));
  ASSERT_EQ(cells->columnCount(), 4);
  EXPECT_EQ(cells->columnDescription(0), "Layer");
  EXPECT_EQ(cells->columnDescription(3), "Thickness (m)");
  for (int r = 0; r < cells->rowCount(); ++r) {
    EXPECT_EQ(cells->cellAt(r, 0)->text(QAccessible::Name),
              QString::number(rows[static_cast<size_t>(r)].layer));
    EXPECT_EQ(cells->cellAt(r, 1)->text(QAccessible::Name),
              QString::fromStdString(rows[static_cast<size_t>(r)].kind));
  }
  EXPECT_EQ(name(core->strip()), "Strip log");
  EXPECT_FALSE(description(core->strip()).isEmpty());
}

}  // namespace
}  // namespace tovan
