// The help viewer: one top-level window with a text browser that shows the program's HTML help
// file, opened at the named anchor of a keyword. Whatever goes wrong (no such file, no such topic)
// is shown on a page of the viewer itself; the program is never told.
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services.h"

class QAction;
class QTextBrowser;
class QTextDocument;

namespace tovan {

class QtHelpViewer : public HelpViewer {
 public:
  QtHelpViewer();
  ~QtHelpViewer() override;

  // Shows the viewer (raised when already open) at `keyword`, the name of an anchor in the file;
  // an empty keyword opens the file at its top.
  void open(const std::string& helpFile, const std::string& keyword) override;
  void quit() override;
  // Puts the viewer's window in its place on the screen when it is first made.
  void setPlacer(std::function<void(QWidget&)> placer) { placer_ = std::move(placer); }

  // "FILE#KEYWORD" for the topic shown last, or the complaint shown in its place.
  const std::string& lastShown() const { return lastShown_; }
  bool isOpen() const;
  // The viewer's window and browser; null before the first open.
  QWidget* window() const { return window_; }
  QTextBrowser* browser() const { return browser_; }

 private:
  void makeWindow();
  // The window's title and buttons in the language chosen.
  void showTexts();
  void complain(const QString& text, const QString& contentsLink);

  std::function<void(QWidget&)> placer_;
  QPointer<QWidget> window_;
  QTextBrowser* browser_ = nullptr;
  std::string lastShown_;
  std::vector<std::pair<QAction*, const char*>> captions_;  // buttons and their English texts
};

// True when the document holds an anchor named `name`.
bool hasAnchor(const QTextDocument& document, const QString& name);

}  // namespace tovan
