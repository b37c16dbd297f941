// Printing of the main window: its client area as shown, with the section taken from the
// persistent picture so that no live animation dots reach the paper, scaled to one page.
#pragma once

#include <QImage>
#include <QPrinter>
#include <QString>
#include <string>

#include "platform/services.h"

namespace tovan {

class MainWindow;
class QtPlot;

// The window's client area as shown, the drawing surface replaced by its persistent picture.
QImage windowImage(MainWindow& window, QtPlot& plot);

// Paints `image` on one page of `printer`, as large as fits, keeping its aspect ratio. False,
// with the reason in `error` (when given), when the printer cannot be painted on.
bool printImage(QPrinter& printer, const QImage& image, std::string* error);

// Prints the window image to a PDF file, with no dialog.
bool printWindowToPdf(MainWindow& window, QtPlot& plot, const QString& pdfPath, std::string* error);

class QtPrinter : public Printer {
 public:
  QtPrinter(MainWindow& window, QtPlot& plot, MessageBoxes& messages);
  // The page set-up dialog; with no printer installed, a message saying so.
  void setup() override;
  // The print dialog (which offers a PDF file when no printer is installed), then one page.
  void printWindow() override;

 private:
  void report(const std::string& text);

  MainWindow& window_;
  QtPlot& plot_;
  MessageBoxes& messages_;
  // Kept across set-up and print, so that the set-up applies to the next print.
  QPrinter printer_;
};

}  // namespace tovan
