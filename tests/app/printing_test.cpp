/*
 * Checks how the main window becomes a printed picture: first as an image, then as a PDF page, and
 * last through the printer object's setup and print dialog. The fixture draws a dot that is on the
 * plot's shown picture but not on its persistent one, in a colour the rest of the window lacks.
 * Counting pixels of that colour therefore tells which of the two pictures an image was built
 * from. The fake message sink records what the user would be told.
 */
#include "app/printing.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include "app/main_window.h"
#include "app/view.h"
#include "fakes/fakes.h"
#include "platform/qt/qt_plot.h"

namespace tovan {
namespace {

const QColor kBackground(192, 255, 192);  // the window
const QColor kBasement(0, 0, 128);        // palette 1
const QColor kLiveDot(128, 0, 128);       // palette 5: neither in the empty section nor the legend

// Pixels of `image` within `tolerance` of `color` in every channel (PDF rendering may blur).
int countNear(const QImage& image, QColor color, int tolerance = 0) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      // The bounds are inclusive and apply to each channel: with tolerance 12, kBackground accepts
      // red and blue from 180 to 204 and green from 243 to 255.
      if (std::abs(c.red() - color.red()) <= tolerance &&
          std::abs(c.green() - color.green()) <= tolerance &&
          std::abs(c.blue() - color.blue()) <= tolerance)
        ++n;
    }
  return n;
}

// The window after start-up, with one large live dot drawn over the section.
struct Printing : ::testing::Test {
  QtPlot plot;
  test::TestRig rig{&plot};
  // Declared after the plot and the rig it refers to, so it is destroyed before them.
  std::unique_ptr<View> view;
  void SetUp() override {
    view = std::make_unique<View>(rig.c(), plot);
    rig.start();
    QApplication::processEvents();
    // The wide pen gives the dot its area; the width goes back to 1 so that later drawing is not
    // thickened.
    plot.setPenWidth(12);
    plot.point(640, 300, 5);
    plot.setPenWidth(1);
    QApplication::processEvents();
    // Without this check, the tests that expect no dot pixels would also pass if the dot had never
    // been drawn.
    ASSERT_GT(countNear(plot.shown(), kLiveDot), 100);
  }
  MainWindow& main() { return view->mainWindow(); }
};

TEST_F(Printing, WindowImageShowsThePersistentSection) {
  // As shown on the screen, the dot is there ...
  const QImage screen = main().centralWidget()->grab().toImage();
  EXPECT_GT(countNear(screen, kLiveDot), 100);
  // ... but the printed image takes the section from the persistent picture.
  const QImage image = windowImage(main(), plot);
  EXPECT_EQ(image.size(), main().centralWidget()->size());
  EXPECT_EQ(countNear(image, kLiveDot), 0);
  EXPECT_GT(countNear(image, kBackground), 10000);
  EXPECT_GT(countNear(image, kBasement), 10000);
  // Where the drawing surface lies, the persistent picture (the surface may reach past the
  // client's edge by a pixel); above it, the status bar as shown.
  const QRect plotArea = QRect(main().plotWidget()->mapTo(main().centralWidget(), QPoint(0, 0)),
                               main().plotWidget()->size()) &
                         image.rect();
  // Both sides are brought to one format because QImage comparison takes the format into account.
  EXPECT_EQ(
      image.copy(plotArea),
      plot.persistent().convertToFormat(image.format()).copy(QRect(QPoint(0, 0), plotArea.size())));
  EXPECT_EQ(image.copy(0, 0, image.width(), plotArea.top()),
            screen.convertToFormat(image.format()).copy(0, 0, image.width(), plotArea.top()));
}

TEST_F(Printing, PdfHoldsOnePageWithTheWindowImage) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString pdf = dir.filePath("window.pdf");
  std::string error;
  ASSERT_TRUE(printWindowToPdf(main(), plot, pdf, &error)) << error;
  ASSERT_GT(QFileInfo(pdf).size(), 1000);

  const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
  const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
  // The skip comes after the PDF has been written and its size checked, so that much is tested
  // even without the tools.
  if (pdfinfo.isEmpty() || pdftoppm.isEmpty()) GTEST_SKIP() << "poppler-utils not installed";
  QProcess info;
  info.start(pdfinfo, {pdf});
  ASSERT_TRUE(info.waitForFinished(60000));
  const QString text = QString::fromUtf8(info.readAllStandardOutput());
  // The newline in the pattern keeps a count such as 12 from matching as 1.
  EXPECT_TRUE(text.contains(QRegularExpression("Pages:\\s+1\\n"))) << text.toStdString();

  QProcess render;
  // With -singlefile the output name gets no page number, so the picture is exactly page.png.
  render.start(pdftoppm, {"-png", "-r", "60", "-singlefile", pdf, dir.filePath("page")});
  ASSERT_TRUE(render.waitForFinished(60000));
  ASSERT_EQ(render.exitCode(), 0);
  const QImage page(dir.filePath("page.png"));
  ASSERT_FALSE(page.isNull());
  EXPECT_GT(page.width(), page.height());  // landscape
  EXPECT_GT(countNear(page, kBackground, 12), 10000);
  EXPECT_GT(countNear(page, kBasement, 12), 1000);
  // The wider tolerance still cannot mistake the basement for the dot: their red channels are 128
  // apart.
  EXPECT_EQ(countNear(page, kLiveDot, 24), 0);
}

TEST_F(Printing, UnwritablePdfIsReported) {
  std::string error;
  // A missing folder makes the write fail whatever the user's permissions.
  EXPECT_FALSE(printWindowToPdf(main(), plot, "/nonexistent-folder/window.pdf", &error));
  EXPECT_EQ(error, "The file /nonexistent-folder/window.pdf could not be written.");
}

TEST_F(Printing, SetupWithoutPrinterSaysSo) {
  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is installed";
  QtPrinter printer(main(), plot, rig.messages);
  printer.setup();
  // Asserted, not expected, since the next lines index the first message.
  ASSERT_EQ(rig.messages.texts.size(), 1u);
  EXPECT_EQ(rig.messages.texts[0],
            "No printer is installed. File > Print > Print can still print the window to a PDF "
            "file.");
  EXPECT_EQ(rig.messages.titles[0], "Tovan 2.4 (32-Bit)");
}

TEST_F(Printing, CancelledPrintDialogIsQuiet) {
  QtPrinter printer(main(), plot, rig.messages);
  bool sawDialog = false;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* dialog = qobject_cast<QPrintDialog*>(w); dialog && dialog->isVisible()) {
        sawDialog = true;
        dialog->reject();
      }
  });
  // Started before printWindow, because the dialog has to be dismissed while that call is still
  // running. The timer repeats, so a tick that finds no visible dialog is simply followed by
  // another.
  closer.start(20);
  printer.printWindow();
  EXPECT_TRUE(sawDialog);
  EXPECT_TRUE(rig.messages.texts.empty());
}

}  // namespace
}  // namespace tovan
