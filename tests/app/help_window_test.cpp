#include "app/help_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QToolBar>
#include <QTranslator>
#include <QUrl>
#include <QWidget>

#include "platform/help_pages.h"

namespace tovan {
namespace {

std::string shippedHelpFile() {
  return qEnvironmentVariable("TOVAN_BIN_DIR").toStdString() + "/tovan.html";
}

// The text of the line at the top of the browser's viewport.
QString topLine(QTextBrowser* browser) {
  return browser->cursorForPosition(QPoint(4, 4)).block().text().trimmed();
}

TEST(HelpViewer, OpensTheShippedFileAtEachTopic) {
  const std::string file = shippedHelpFile();
  QtHelpViewer viewer;
  struct Topic {
    const char* keyword;
    const char* heading;
  };
  int lastScroll = -1;
  for (const Topic& t :
       {Topic{"Contents", "Tovan: a volcano in cross-section"},
        Topic{"Options", "The Options menu"}, Topic{"Parameters", "The parameter panels"}}) {
    viewer.open(file, t.keyword);
    QApplication::processEvents();
    SCOPED_TRACE(t.keyword);
    EXPECT_EQ(viewer.lastShown(), file + "#" + t.keyword);
    ASSERT_TRUE(viewer.isOpen());
    QTextBrowser* browser = viewer.browser();
    EXPECT_EQ(browser->source().fragment(), t.keyword);
    EXPECT_TRUE(hasAnchor(*browser->document(), t.keyword));
    EXPECT_EQ(topLine(browser), t.heading);
    // The topics follow each other down the file.
    EXPECT_GT(browser->verticalScrollBar()->value(), lastScroll);
    lastScroll = browser->verticalScrollBar()->value();
  }
  EXPECT_EQ(viewer.window()->windowTitle(), "Tovan Help");
}

TEST(HelpViewer, ComplaintsAreShownInTheViewer) {
  const std::string file = shippedHelpFile();
  QtHelpViewer viewer;

  viewer.open(file, "Volcanoes");
  ASSERT_TRUE(viewer.isOpen());
  const std::string noTopic = "No help topic named \"Volcanoes\" in " + file + ".";
  EXPECT_EQ(viewer.lastShown(), noTopic);
  EXPECT_TRUE(viewer.browser()->toPlainText().contains(QString::fromStdString(noTopic)));

  viewer.open("/nonexistent/tovan.html", "Contents");
  EXPECT_TRUE(viewer.isOpen());
  EXPECT_EQ(viewer.lastShown(), "The help file /nonexistent/tovan.html could not be found.");
  EXPECT_TRUE(viewer.browser()->toPlainText().contains("could not be found"));

  // After a complaint the file is loaded again, not taken for the page already shown.
  viewer.open(file, "Options");
  QApplication::processEvents();
  EXPECT_EQ(viewer.lastShown(), file + "#Options");
  EXPECT_EQ(topLine(viewer.browser()), "The Options menu");
}

// The contents' link to "How real is it?" opens the page the build measured, in the viewer.
TEST(HelpViewer, FollowsTheLinkToHowRealIsIt) {
  QtHelpViewer viewer;
  viewer.open(shippedHelpFile(), "Contents");
  QTextBrowser* browser = viewer.browser();
  browser->setSource(browser->source().resolved(QUrl(QStringLiteral("howreal.html#HowReal"))));
  QApplication::processEvents();
  EXPECT_EQ(topLine(browser), "How real is it?");
  EXPECT_TRUE(browser->toPlainText().contains(QStringLiteral("Pyle 1989")));
}

TEST(HelpViewer, QuitClosesAndOpenBringsItBack) {
  QtHelpViewer viewer;
  viewer.quit();  // never opened: nothing to close
  EXPECT_FALSE(viewer.isOpen());
  viewer.open(shippedHelpFile(), "Contents");
  EXPECT_TRUE(viewer.isOpen());
  viewer.quit();
  EXPECT_FALSE(viewer.isOpen());
  viewer.open(shippedHelpFile(), "Parameters");
  EXPECT_TRUE(viewer.isOpen());
  EXPECT_EQ(viewer.lastShown(), shippedHelpFile() + "#Parameters");
}

TEST(HelpFile, EveryLinkLeadsToATopic) {
  const QString file = QString::fromStdString(shippedHelpFile());
  QFile help(file);
  ASSERT_TRUE(help.open(QIODevice::ReadOnly));
  QTextDocument doc;
  doc.setHtml(QString::fromUtf8(help.readAll()));
  QStringList targets;
  for (QTextBlock block = doc.begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QString href = it.fragment().charFormat().anchorHref();
      if (!href.isEmpty() && !targets.contains(href)) targets << href;
    }
  EXPECT_GE(targets.size(), 20);
  for (const QString& href : targets) {
    if (href.startsWith('#')) {
      EXPECT_TRUE(hasAnchor(doc, href.mid(1))) << href.toStdString();
      continue;
    }
    // A page of its own the build makes beside the help ("How real is it?"), at one of its
    // topics; each of its links back leads to a topic here.
    const QStringList parts = href.split('#');
    ASSERT_EQ(parts.size(), 2) << href.toStdString();
    ASSERT_FALSE(parts[0].contains('/')) << href.toStdString();
    QFile other(QFileInfo(file).dir().filePath(parts[0]));
    ASSERT_TRUE(other.open(QIODevice::ReadOnly)) << href.toStdString();
    QTextDocument page;
    page.setHtml(QString::fromUtf8(other.readAll()));
    EXPECT_TRUE(hasAnchor(page, parts[1])) << href.toStdString();
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next())
      for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QString back = it.fragment().charFormat().anchorHref();
        if (back.startsWith(QStringLiteral("tovan.html#")))
          EXPECT_TRUE(hasAnchor(doc, back.mid(11))) << back.toStdString();
      }
  }
}

// The help shows a picture for every script of data/pictures, each one drawn by this build, and
// the viewer finds every picture the help names.
TEST(HelpFile, ShowsThePictureOfEveryScript) {
  QtHelpViewer viewer;
  viewer.open(shippedHelpFile(), "Contents");
  QTextBrowser* browser = viewer.browser();
  QStringList shown;
  for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      if (!it.fragment().charFormat().isImageFormat()) continue;
      const QTextImageFormat image = it.fragment().charFormat().toImageFormat();
      shown << image.name();
      const QVariant loaded = browser->loadResource(QTextDocument::ImageResource, image.name());
      // The browser hands over the file's bytes; the document decodes them.
      const QImage picture = QImage::fromData(loaded.toByteArray());
      EXPECT_EQ(picture.size(), QSize(640, 345)) << image.name().toStdString();
    }
  QStringList scripts;
  for (const QString& script :
       QDir(qEnvironmentVariable("TOVAN_SOURCE_DIR") + "/data/pictures").entryList({"*.tvs"}))
    scripts << "pictures/" + QFileInfo(script).completeBaseName() + ".png";
  shown.sort();
  scripts.sort();
  EXPECT_FALSE(scripts.isEmpty());
  EXPECT_EQ(shown, scripts);
}

std::string readFile(const std::string& path) {
  QFile file(QString::fromStdString(path));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

QString translationsFolder() {
  return qEnvironmentVariable("TOVAN_BIN_DIR") + "/translations";
}

// Every piece of both shipped pages, the figures of "How real is it?" as this build measured
// them, has a translation in every language the program ships, and the translation keeps the
// piece's markup and its places for the numbers (so a link, an anchor and a figure survive).
TEST(HelpTranslations, EveryPieceOfTheShippedHelpIsTranslatedWhole) {
  const std::string bin = qEnvironmentVariable("TOVAN_BIN_DIR").toStdString();
  for (const char* code : {"es", "fr"}) {
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral("tovan_%1").arg(code), translationsFolder()))
        << code;
    for (const char* page : {"tovan.html", "howreal.html"}) {
      const std::string html = readFile(bin + "/" + page);
      const std::vector<HelpPiece> pieces = helpPieces(html);
      ASSERT_GT(pieces.size(), 20u) << page;
      for (const HelpPiece& piece : pieces) {
        const std::string translation =
            translator.translate(kHelpContext, piece.key.c_str()).toStdString();
        EXPECT_EQ(helpMismatch(piece.key, translation), "")
            << code << ", " << page << ": " << piece.key;
      }
    }
  }
}

// The viewer shows the help in the language chosen, at the same topics, and shows it again in
// English when the language changes back, with its buttons.
TEST(HelpViewer, ShowsTheHelpInTheLanguageChosen) {
  QTranslator spanish;
  ASSERT_TRUE(spanish.load(QStringLiteral("tovan_es"), translationsFolder()));
  const QString heading =
      spanish.translate(kHelpContext, "<a name=\"Options\"></a>The Options menu");
  ASSERT_FALSE(heading.isEmpty());
  const QString spanishHeading = QString(heading).remove(QRegularExpression("<[^>]*>"));
  ASSERT_NE(spanishHeading, "The Options menu");

  QtHelpViewer viewer;
  QCoreApplication::installTranslator(&spanish);
  viewer.open(shippedHelpFile(), "Options");
  QApplication::processEvents();
  QTextBrowser* browser = viewer.browser();
  EXPECT_EQ(topLine(browser), spanishHeading);
  EXPECT_TRUE(hasAnchor(*browser->document(), "Parameters"));
  EXPECT_NE(viewer.window()->windowTitle(), "Tovan Help");
  QStringList buttons;
  for (QAction* a : viewer.window()->findChild<QToolBar*>()->actions()) buttons << a->text();
  EXPECT_TRUE(buttons.contains(spanish.translate("Tovan", "Parameters")))
      << buttons.join(", ").toStdString();

  QCoreApplication::removeTranslator(&spanish);
  QApplication::processEvents();
  EXPECT_EQ(topLine(browser), "The Options menu");
  EXPECT_EQ(viewer.window()->windowTitle(), "Tovan Help");
  buttons.clear();
  for (QAction* a : viewer.window()->findChild<QToolBar*>()->actions()) buttons << a->text();
  EXPECT_TRUE(buttons.contains("Parameters")) << buttons.join(", ").toStdString();
}

}  // namespace
}  // namespace tovan
