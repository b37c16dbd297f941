/*
 * Turns the main window into a picture and paints that picture at the top of one page.
 * windowImage() grabs the client area and draws the persistent picture over the plot widget's
 * place, then printImage() scales the result to the page. Both ways of printing go through this
 * pair: one writes a PDF through a printer object of its own with no dialog, the other asks with
 * the print dialog and uses the printer kept in QtPrinter. Failure comes back as false with a
 * text, which the dialog path shows in a message.
 */
#include "app/printing.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinterInfo>

#include "app/main_window.h"
#include "platform/qt/qt_plot.h"
#include "platform/qt/qt_services.h"

namespace tovan {

QImage windowImage(MainWindow& window, QtPlot& plot) {
  QWidget* client = window.centralWidget();
  QImage image = client->grab().toImage().convertToFormat(QImage::Format_RGB32);
  if (PlotWidget* plotWidget = window.plotWidget()) {
    const QRect area(plotWidget->mapTo(client, QPoint(0, 0)), plotWidget->size());
    // grab() may render at the screen's device pixel ratio; paint in widget coordinates.
    image.setDevicePixelRatio(1.0);
    // Image pixels per widget unit: a client 1000 wide grabbed on a screen of ratio 2 gives an
    // image 2000 wide, so 2.0. Scaling the painter by it lets `area` stay in widget units and
    // still cover the grabbed plot exactly.
    const qreal ratio = client->width() > 0 ? qreal(image.width()) / client->width() : 1.0;
    QPainter painter(&image);
    painter.scale(ratio, ratio);
    plotWidget->paintShown(painter, area, plot.persistent());
  }
  return image;
}

bool printImage(QPrinter& printer, const QImage& image, std::string* error) {
  QPainter painter;
  if (!painter.begin(&printer)) {
    if (error) {
      *error = ss(printer.outputFileName().isEmpty()
                      ? QCoreApplication::translate("Tovan", "The printer could not be started.")
                      : QCoreApplication::translate("Tovan", "The file %1 could not be written.")
                            .arg(printer.outputFileName()));
    }
    return false;
  }
  const QRect page = painter.viewport();
  // The tighter side decides: an image of 1000 x 1000 on a page of 6400 x 4600 becomes 4600 x
  // 4600, and the target then starts 900 from the left.
  const QSize size = image.size().scaled(page.size(), Qt::KeepAspectRatio);
  // Centred across the page, at its top.
  const QRect target(page.x() + (page.width() - size.width()) / 2, page.y(), size.width(),
                     size.height());
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawImage(target, image);
  // A job can still fail when it is closed, so success is reported only after end() agrees.
  if (!painter.end()) {
    if (error) *error = ss(QCoreApplication::translate("Tovan", "The page could not be finished."));
    return false;
  }
  return true;
}

bool printWindowToPdf(MainWindow& window, QtPlot& plot, const QString& pdfPath,
                      std::string* error) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(pdfPath);
  printer.setPageOrientation(QPageLayout::Landscape);
  printer.setDocName(QStringLiteral("Tovan"));
  return printImage(printer, windowImage(window, plot), error);
}

QtPrinter::QtPrinter(MainWindow& window, QtPlot& plot, MessageBoxes& messages)
    : window_(window), plot_(plot), messages_(messages), printer_(QPrinter::HighResolution) {
  // The window is wider than tall: it fills a landscape page best.
  printer_.setPageOrientation(QPageLayout::Landscape);
  printer_.setDocName(QStringLiteral("Tovan"));
}

void QtPrinter::report(const std::string& text) {
  messages_.show(ss(window_.windowTitle()), text);
}

void QtPrinter::setup() {
  // Qt's page set-up dialog refuses to work without a real printer.
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    report(ss(QCoreApplication::translate("Tovan",
                                          "No printer is installed. File > Print > Print can still "
                                          "print the window to a PDF file.")));
    return;
  }
  QPageSetupDialog dialog(&printer_, &window_);
  dialog.exec();
}

void QtPrinter::printWindow() {
  // Taken before the dialog opens: exec() runs an event loop, in which the section could change
  // before the user accepts.
  const QImage image = windowImage(window_, plot_);
  QPrintDialog dialog(&printer_, &window_);
  dialog.setWindowTitle(QCoreApplication::translate("Tovan", "Print"));
  if (dialog.exec() != QDialog::Accepted) return;
  std::string error;
  if (!printImage(printer_, image, &error))
    report(ss(QCoreApplication::translate("Tovan", "The window could not be printed. %1")
                  .arg(QString::fromStdString(error))));
}

}  // namespace tovan
