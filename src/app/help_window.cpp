#include "app/help_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/qt/qt_services.h"

namespace tovan {

bool hasAnchor(const QTextDocument& document, const QString& name) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block.charFormat().anchorNames().contains(name)) return true;
    for (auto it = block.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().anchorNames().contains(name)) return true;
  }
  return false;
}

QtHelpViewer::QtHelpViewer() = default;

QtHelpViewer::~QtHelpViewer() {
  delete window_;
}

void QtHelpViewer::makeWindow() {
  window_ = new QWidget(nullptr, Qt::Window);
  window_->setWindowTitle(QCoreApplication::translate("Tovan", "Tovan Help"));
  window_->resize(720, 600);
  auto* layout = new QVBoxLayout(window_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* tools = new QToolBar(window_);
  browser_ = new QTextBrowser(window_);
  browser_->setOpenExternalLinks(false);
  QAction* back = tools->addAction(QCoreApplication::translate("Tovan", "Back"), browser_,
                                   &QTextBrowser::backward);
  QAction* forward = tools->addAction(QCoreApplication::translate("Tovan", "Forward"), browser_,
                                      &QTextBrowser::forward);
  back->setShortcut(QKeySequence::Back);
  forward->setShortcut(QKeySequence::Forward);
  back->setEnabled(false);
  forward->setEnabled(false);
  QObject::connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
  QObject::connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
  tools->addSeparator();
  for (const char* topic : {"Contents", "Options", "Parameters"}) {
    tools->addAction(QString::fromLatin1(topic), browser_, [this, topic] {
      QUrl url = browser_->source();
      if (url.isLocalFile()) open(ss(url.toLocalFile()), topic);
    });
  }
  layout->addWidget(tools);
  layout->addWidget(browser_);
  if (placer_) placer_(*window_);
}

void QtHelpViewer::open(const std::string& helpFile, const std::string& keyword) {
  if (!window_) makeWindow();
  window_->show();
  window_->raise();
  window_->activateWindow();

  const QFileInfo file(qs(helpFile));
  const QString name = qs(keyword);
  if (!file.isFile() || !file.isReadable()) {
    complain(QStringLiteral("The help file %1 could not be found.").arg(qs(helpFile)), {});
    return;
  }
  QUrl url = QUrl::fromLocalFile(file.absoluteFilePath());
  browser_->setSource(url);
  if (browser_->document()->isEmpty()) {
    complain(QStringLiteral("The help file %1 could not be read.").arg(qs(helpFile)), {});
    return;
  }
  if (!name.isEmpty() && !hasAnchor(*browser_->document(), name)) {
    url.setFragment(QStringLiteral("Contents"));
    complain(QStringLiteral("No help topic named \"%1\" in %2.").arg(name, qs(helpFile)),
             url.toString());
    return;
  }
  if (!name.isEmpty()) {
    url.setFragment(name);
    browser_->setSource(url);
  }
  lastShown_ = helpFile + (keyword.empty() ? "" : "#" + keyword);
}

void QtHelpViewer::complain(const QString& text, const QString& contentsLink) {
  QString page = QStringLiteral("<h2>Tovan Help</h2><p>%1</p>").arg(text.toHtmlEscaped());
  if (!contentsLink.isEmpty())
    page += QStringLiteral("<p><a href=\"%1\">Go to the contents</a></p>")
                .arg(contentsLink.toHtmlEscaped());
  browser_->setHtml(page);
  lastShown_ = ss(text);
}

void QtHelpViewer::quit() {
  if (window_) window_->close();
}

bool QtHelpViewer::isOpen() const {
  return window_ && window_->isVisible();
}

}  // namespace tovan
