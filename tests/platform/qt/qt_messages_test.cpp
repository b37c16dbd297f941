// The Save / Discard / Cancel question as a person answers it: by an access key or Escape.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/qt/qt_services.h"

namespace tovan {
namespace {

TEST(QtMessages, TheSaveQuestionAnswersToItsAccessKeys) {
  struct Case {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    SaveAnswer answer;
  } cases[] = {{Qt::Key_S, Qt::AltModifier, SaveAnswer::Save},
               {Qt::Key_D, Qt::AltModifier, SaveAnswer::Discard},
               {Qt::Key_Escape, Qt::NoModifier, SaveAnswer::Cancel}};
  QtMessageBoxes messages;
  for (const Case& c : cases) {
    QStringList captions;
    bool unanswered = false;
    // Once the box is up, the key, as a person presses it.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box || !box->isVisible()) return;
      poll.stop();
      for (QAbstractButton* b : box->buttons()) captions << b->text();
      QApplication::setActiveWindow(box);  // keys reach the window that has the keyboard
      QTest::keyClick(box, c.key, c.modifiers);
      // A key that does nothing must not leave the test waiting on the box.
      QTimer::singleShot(2000, box, [&, box] {
        unanswered = true;
        box->done(QMessageBox::NoButton);
      });
    });
    poll.start(10);
    EXPECT_EQ(messages.askSave("Tovan", "Save it first?"), c.answer) << c.key;
    EXPECT_FALSE(unanswered) << c.key;
    EXPECT_TRUE(captions.contains("&Save")) << captions.join(", ").toStdString();
    EXPECT_TRUE(captions.contains("&Discard")) << captions.join(", ").toStdString();
  }
}

}  // namespace
}  // namespace tovan
