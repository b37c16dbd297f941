/*
 * Shows an HTML help file in a single window, built at the first open() and reused afterwards.
 * open() checks the file, loads it, looks for the keyword's anchor and only then goes to it; a
 * failure at one of these steps replaces the page with a complaint. Success and complaint alike
 * end up in lastShown_, so a caller can tell what the reader got. HTML pages are translated while
 * the browser loads them, which is why a change of language has to load the page again as well as
 * rename the buttons.
 */
#include "app/help_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/help_pages.h"
#include "platform/qt/qt_services.h"
#include "platform/texts.h"

namespace tovan {
namespace {

// A browser that shows each page of the help in the language chosen, and shows it again when
// the language changes. Pictures and links load as they do in any browser.
class HelpBrowser : public QTextBrowser {
 public:
  HelpBrowser(QWidget* parent, std::function<void()> languageChanged)
      : QTextBrowser(parent), languageChanged_(std::move(languageChanged)) {}

  QVariant loadResource(int type, const QUrl& name) override {
    if (type != QTextDocument::HtmlResource || !name.isLocalFile())
      return QTextBrowser::loadResource(type, name);
    QFile file(name.toLocalFile());
    // An invalid result leaves the browser's document empty; open() tests for that and complains
    // that the file could not be read.
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray page = file.readAll();
    return QString::fromStdString(translatedHelpPage(
        std::string_view(page.constData(), std::size_t(page.size())), [](const std::string& key) {
          return QCoreApplication::translate(kHelpContext, key.c_str()).toStdString();
        }));
  }

 protected:
  void changeEvent(QEvent* event) override {
    QTextBrowser::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    const QUrl shown = source();
    // Before a first page is loaded the source is invalid and there is nothing to reload; the
    // captions below are renewed even so.
    if (shown.isValid()) {
      // The page is read again (which forgets the topic); the reader stays at their topic.
      reload();
      if (shown.hasFragment()) scrollToAnchor(shown.fragment());
    }
    languageChanged_();
  }

 private:
  std::function<void()> languageChanged_;
};

}  // namespace

// Both places are searched because a block without text has no fragments, so an anchor there shows
// only in the block's own format. Names must match exactly, including case: "options" does not
// find "Options".
bool hasAnchor(const QTextDocument& document, const QString& name) {
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    if (block.charFormat().anchorNames().contains(name)) return true;
    for (auto it = block.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().anchorNames().contains(name)) return true;
  }
  return false;
}

QtHelpViewer::QtHelpViewer() = default;

// The window has no parent, so the viewer must delete it; the browser and toolbar go with it as
// its children. The QPointer is null if no window was made or it is already gone, and deleting
// null does nothing.
QtHelpViewer::~QtHelpViewer() {
  delete window_;
}

void QtHelpViewer::makeWindow() {
  window_ = new QWidget(nullptr, Qt::Window);
  window_->resize(720, 600);
  auto* layout = new QVBoxLayout(window_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* tools = new QToolBar(window_);
  browser_ = new HelpBrowser(window_, [this] { showTexts(); });
  browser_->setOpenExternalLinks(false);
  QAction* back = tools->addAction(QString(), browser_, &QTextBrowser::backward);
  QAction* forward = tools->addAction(QString(), browser_, &QTextBrowser::forward);
  // The untranslated texts are kept, so that showTexts() translates from the source text at each
  // change of language.
  captions_ = {{back, TOVAN_TEXT("Tovan", "Back")}, {forward, TOVAN_TEXT("Tovan", "Forward")}};
  back->setShortcut(QKeySequence::Back);
  forward->setShortcut(QKeySequence::Forward);
  // There is no history yet; from here on the browser's signals switch the two buttons.
  back->setEnabled(false);
  forward->setEnabled(false);
  QObject::connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
  QObject::connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
  tools->addSeparator();
  // The topics' keywords are the anchors' names; their buttons speak the reader's language.
  for (const char* topic : {TOVAN_TEXT("Tovan", "Contents"), TOVAN_TEXT("Tovan", "Options"),
                            TOVAN_TEXT("Tovan", "Parameters")}) {
    QAction* action = tools->addAction(QString(), browser_, [this, topic] {
      QUrl url = browser_->source();
      if (url.isLocalFile()) open(ss(url.toLocalFile()), topic);
    });
    captions_.emplace_back(action, topic);
  }
  layout->addWidget(tools);
  layout->addWidget(browser_);
  showTexts();
  // Placed last, when the window already has its size and contents.
  if (placer_) placer_(*window_);
}

void QtHelpViewer::showTexts() {
  window_->setWindowTitle(QCoreApplication::translate("Tovan", "Tovan Help"));
  for (const auto& [action, caption] : captions_)
    action->setText(QCoreApplication::translate(kTovan, caption));
}

void QtHelpViewer::open(const std::string& helpFile, const std::string& keyword) {
  if (!window_) makeWindow();
  // Shown before the checks, because a complaint also needs the window to be seen.
  window_->show();
  window_->raise();
  window_->activateWindow();

  const QFileInfo file(qs(helpFile));
  const QString name = qs(keyword);
  if (!file.isFile() || !file.isReadable()) {
    complain(QCoreApplication::translate("Tovan", "The help file %1 could not be found.")
                 .arg(qs(helpFile)),
             {});
    return;
  }
  QUrl url = QUrl::fromLocalFile(file.absoluteFilePath());
  // Loaded without a fragment first: the anchor can be looked for only once the document is there.
  browser_->setSource(url);
  if (browser_->document()->isEmpty()) {
    complain(QCoreApplication::translate("Tovan", "The help file %1 could not be read.")
                 .arg(qs(helpFile)),
             {});
    return;
  }
  if (!name.isEmpty() && !hasAnchor(*browser_->document(), name)) {
    // The complaint page then offers a link to the Contents anchor of the same file.
    url.setFragment(QStringLiteral("Contents"));
    complain(QCoreApplication::translate("Tovan", "No help topic named \"%1\" in %2.")
                 .arg(name, qs(helpFile)),
             url.toString());
    return;
  }
  if (!name.isEmpty()) {
    url.setFragment(name);
    browser_->setSource(url);
  }
  // "help.html" with "Options" is kept as "help.html#Options", with an empty keyword as
  // "help.html". The returns above skip this line, so the complaint's text stays.
  lastShown_ = helpFile + (keyword.empty() ? "" : "#" + keyword);
}

// Text and link are escaped because they can hold a path or keyword with characters such as "<" or
// "&", which would be read as markup. An empty link leaves out the way to the contents, for when
// no page could be loaded. lastShown_ takes the plain text, unescaped.
void QtHelpViewer::complain(const QString& text, const QString& contentsLink) {
  QString page = QStringLiteral("<h2>%1</h2><p>%2</p>")
                     .arg(QCoreApplication::translate("Tovan", "Tovan Help").toHtmlEscaped(),
                          text.toHtmlEscaped());
  if (!contentsLink.isEmpty())
    page += QStringLiteral("<p><a href=\"%1\">%2</a></p>")
                .arg(contentsLink.toHtmlEscaped(),
                     QCoreApplication::translate("Tovan", "Go to the contents").toHtmlEscaped());
  browser_->setHtml(page);
  lastShown_ = ss(text);
}

// Closing only hides the window, as makeWindow() does not ask for deletion on close; the next
// open() shows the same one again.
void QtHelpViewer::quit() {
  if (window_) window_->close();
}

bool QtHelpViewer::isOpen() const {
  return window_ && window_->isVisible();
}

}  // namespace tovan
