/*
 * Looks up texts in compiled translation files and falls back to English where a language or a
 * phrase is missing. QtTexts asks own_ directly, while spokenNow goes through the translators
 * installed in the application. setLanguage feeds both: it loads own_ and qt_, records the code in
 * code_ and installs the pair. A return to English leaves the old catalogue loaded in own_, so the
 * lookups test code_ before asking it.
 */
#include "platform/qt/qt_texts.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <algorithm>
#include <climits>

namespace tovan {
namespace {

QString qmName(const std::string& code) {
  return QStringLiteral("tovan_") + QString::fromStdString(code) + QStringLiteral(".qm");
}

}  // namespace

// A text without a context is passed on untranslated; otherwise its arguments are translated
// first, by recursion, and then put into the places of the translated sentence.
std::string spokenNow(const Text& text) {
  if (!text.context) return text.source;
  std::vector<std::string> args;
  for (const Text& a : text.args) args.push_back(spokenNow(a));
  if (text.count) {
    const int n = static_cast<int>(std::clamp<long long>(*text.count, INT_MIN, INT_MAX));
    const QString form = QCoreApplication::translate(text.context, text.source.c_str(), nullptr, n);
    // Untranslated, the source comes back with the count put in: the English forms then serve.
    const bool translated =
        form !=
        QString::fromStdString(text.source).replace(QStringLiteral("%n"), QString::number(n));
    return fillPlaces(translated ? form.toStdString() : englishForCount(text.source, *text.count),
                      args);
  }
  return fillPlaces(QCoreApplication::translate(text.context, text.source.c_str()).toStdString(),
                    args);
}

QtTexts::QtTexts(std::string folder, bool followDesktop)
    : folder_(std::move(folder)), followDesktop_(followDesktop) {}

QtTexts::~QtTexts() {
  if (installed_ && QCoreApplication::instance()) {
    QCoreApplication::removeTranslator(&own_);
    QCoreApplication::removeTranslator(&qt_);
  }
}

bool QtTexts::offered(const std::string& code) const {
  if (code == "en") return true;
  bool known = false;
  for (const Language& l : languages()) known = known || code == l.code;
  return known && QFileInfo(QString::fromStdString(folder_) + "/" + qmName(code)).isFile();
}

std::string QtTexts::translate(const char* context, const std::string& source) const {
  if (code_ == "en" || source.empty()) return source;
  const QString t = own_.translate(context, source.c_str());
  return t.isEmpty() ? source : t.toStdString();
}

std::string QtTexts::translateCount(const char* context, const std::string& source,
                                    long long count) const {
  // Empty means there is no translated form; unlike translate, this does not hand the source back.
  if (code_ == "en" || source.empty()) return {};
  // The translation's numerus rules pick the form (French takes the singular for 0 too).
  const int n = static_cast<int>(std::clamp<long long>(count, INT_MIN, INT_MAX));
  return own_.translate(context, source.c_str(), nullptr, n).toStdString();
}

bool QtTexts::setLanguage(const std::string& code) {
  if (!offered(code)) return false;
  if (code == code_) return true;
  // Loading comes before code_ changes, so a file that fails to load leaves the reported language
  // as it was.
  if (code != "en" && !own_.load(qmName(code), QString::fromStdString(folder_))) return false;
  // Qt's own dialogs (the file dialog, the standard buttons) speak the language too, where
  // Qt ships it.
  if (code != "en")
    (void)qt_.load(QStringLiteral("qtbase_") + QString::fromStdString(code),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  code_ = code;
  if (QCoreApplication::instance()) {
    // Removing both first keeps a translator from being installed twice when one language follows
    // another. Qt searches the last one installed first, so own_ goes in after qt_ and wins.
    QCoreApplication::removeTranslator(&own_);
    QCoreApplication::removeTranslator(&qt_);
    installed_ = code != "en";
    if (installed_) {
      QCoreApplication::installTranslator(&qt_);
      QCoreApplication::installTranslator(&own_);
    }
  }
  return true;
}

std::string QtTexts::systemLanguage() const {
  if (!followDesktop_) return "en";
  for (const QString& name : QLocale::system().uiLanguages()) {
    // The desktop's list runs by preference, and only the language part counts: "de-CH" is tried
    // as "de".
    const std::string code = name.left(2).toLower().toStdString();
    if (offered(code)) return code;
  }
  return "en";
}

}  // namespace tovan
