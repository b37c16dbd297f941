#include "platform/controls.h"

#include <gtest/gtest.h>

#include <map>

namespace tovan {
namespace {

struct Counting {
  Control panel{Kind::Panel, "panel"};
  Control field{Kind::TextField, "field", "", &panel};
  Control combo{Kind::ComboBox, "combo", "", &panel};
  Control box{Kind::CheckBox, "box", "", &panel};
  Control optA{Kind::OptionButton, "optA", "", &panel};
  Control optB{Kind::OptionButton, "optB", "", &panel};
  Control item{Kind::MenuItem, "item"};
  int field_ = 0, combo_ = 0, box_ = 0, a_ = 0, b_ = 0, item_ = 0, changes = 0;
  Control::Observer observer = [this](Control&) { ++changes; };
  Counting() {
    field.setHandler([this] { ++field_; });
    combo.setHandler([this] { ++combo_; });
    box.setHandler([this] { ++box_; });
    optA.setHandler([this] { ++a_; });
    optB.setHandler([this] { ++b_; });
    item.setHandler([this] { ++item_; });
    for (Control* c : {&panel, &field, &combo, &box, &optA, &optB, &item})
      c->setObserver(&observer);
  }
};

TEST(Controls, CodeWritesRunHandlersOnlyOnChange) {
  Counting c;
  c.field.setText("12.8");
  c.field.setText("12.8");
  c.field.setText("12.9");
  EXPECT_EQ(c.field_, 2);
  c.combo.setText("Valles Type");
  c.combo.setText("Valles Type");
  EXPECT_EQ(c.combo_, 1);
  c.box.setChecked(false);  // already unchecked
  EXPECT_EQ(c.box_, 0);
  c.box.setChecked(true);
  c.box.setChecked(true);
  c.box.setChecked(false);
  EXPECT_EQ(c.box_, 2);
}

// An edit is every change since the last finish: its finish handling runs once, and a finish
// with nothing changed runs nothing.
TEST(Controls, AFinishedEditRunsItsHandlingOnce) {
  Counting c;
  int finished = 0;
  c.field.setFinishHandler([&] { ++finished; });
  c.field.finishEdit();
  EXPECT_EQ(finished, 0);
  for (const char* text : {"0", "0.", "0.5", "0.55"}) c.field.setText(text);
  c.field.finishEdit();
  c.field.finishEdit();
  EXPECT_EQ(finished, 1);
  c.field.setText("0.55");  // the same text: no edit
  c.field.finishEdit();
  EXPECT_EQ(finished, 1);
  c.field.setText("0.3");
  c.field.finishEdit();
  EXPECT_EQ(finished, 2);
  EXPECT_EQ(c.field_, 5);  // the change handling still runs at every change
}

TEST(Controls, OptionButtonsAreExclusiveAndRunOnSelection) {
  Counting c;
  c.optA.setChecked(true);
  c.optB.setChecked(true);
  EXPECT_FALSE(c.optA.checked());
  EXPECT_TRUE(c.optB.checked());
  EXPECT_EQ(c.a_, 1);
  EXPECT_EQ(c.b_, 1);
  c.optB.setChecked(false);  // clearing runs nothing, as a reset does to both
  EXPECT_FALSE(c.optB.checked());
  EXPECT_EQ(c.b_, 1);
  c.optA.click();
  c.optA.click();  // a click on the selected button changes nothing
  EXPECT_EQ(c.a_, 2);
}

TEST(Controls, MenuCheckMarksRunNothingButClicksDo) {
  Counting c;
  c.item.setChecked(true);
  EXPECT_EQ(c.item_, 0);
  c.item.click();
  EXPECT_EQ(c.item_, 1);
  EXPECT_TRUE(c.item.checked());
  c.box.click();
  EXPECT_TRUE(c.box.checked());
  EXPECT_EQ(c.box_, 1);
}

TEST(Controls, ObserverSeesEveryChangeAndNothingElse) {
  Counting c;
  c.field.setEnabled(true);  // unchanged
  c.field.setVisible(true);
  EXPECT_EQ(c.changes, 0);
  c.field.setEnabled(false);
  c.field.setText("x");
  c.box.setChecked(true);
  EXPECT_EQ(c.changes, 3);
}

TEST(Controls, ReachableNeedsTheWholeContainerChain) {
  Counting c;
  EXPECT_TRUE(c.field.reachable());
  c.panel.setVisible(false);
  EXPECT_FALSE(c.field.reachable());
  c.panel.setVisible(true);
  c.panel.setEnabled(false);
  EXPECT_FALSE(c.field.reachable());
}

// A language that knows two texts: a title and the sentence a title is composed into.
class TwoTexts : public Translator {
 public:
  std::string translate(const char*, const std::string& source) const override {
    static const std::map<std::string, std::string> known = {
        {"Tovan", "Tovana"}, {"%1 - viewing event %2", "%1 - evento %2"}};
    const auto it = known.find(source);
    return it == known.end() ? source : it->second;
  }
  bool setLanguage(const std::string&) override { return true; }
  std::string language() const override { return "xx"; }
  std::string systemLanguage() const override { return "xx"; }
};

TEST(Controls, AComposedCaptionIsTranslatedWholeUntilAPlainOneReplacesIt) {
  Control window{Kind::Window, "Main", "Tovan"};
  int changes = 0;
  Control::Observer observer = [&changes](Control&) { ++changes; };
  window.setObserver(&observer);
  const TwoTexts texts;
  EXPECT_EQ(shownCaption(window, texts), "Tovana");
  const Text title =
      phrase("Tovan", "%1 - viewing event %2").arg(Text(kTovan, "Tovan")).arg(std::string("3"));
  window.setCaption(title);
  EXPECT_EQ(window.caption(), "Tovan - viewing event 3");  // the model keeps English
  EXPECT_EQ(shownCaption(window, texts), "Tovana - evento 3");
  EXPECT_EQ(changes, 1);
  window.setCaption(title);
  EXPECT_EQ(changes, 1);
  // Back to the plain title: shown as a caption of its own again, and mirrored.
  window.setCaption(std::string("Tovan - viewing event 3"));
  EXPECT_EQ(shownCaption(window, texts), "Tovan - viewing event 3");
  EXPECT_EQ(changes, 2);
  window.setCaption(std::string("Tovan"));
  EXPECT_EQ(shownCaption(window, texts), "Tovana");
}

}  // namespace
}  // namespace tovan
