// The program's texts in the chosen language, from the translations built beside the program
// (translations/tovan_CODE.qm), and Qt's own dialogs in the same language.
#pragma once

#include <QTranslator>
#include <string>

#include "platform/texts.h"

namespace tovan {

// `text` in the language the application speaks now (the translations installed in it), for
// what hands on words already shown: the file system's reasons of a failed picture.
std::string spokenNow(const Text& text);

class QtTexts : public Translator {
 public:
  // `folder` holds the program's translations. A front end that must not depend on the desktop
  // (the batch runner) gives `followDesktop` false: its desktop language is English.
  explicit QtTexts(std::string folder, bool followDesktop = true);
  ~QtTexts() override;
  std::string translate(const char* context, const std::string& source) const override;
  std::string translateCount(const char* context, const std::string& source,
                             long long count) const override;
  bool setLanguage(const std::string& code) override;
  std::string language() const override { return code_; }
  std::string systemLanguage() const override;

 private:
  bool offered(const std::string& code) const;
  std::string folder_;
  bool followDesktop_;
  std::string code_ = "en";
  QTranslator own_;
  QTranslator qt_;
  bool installed_ = false;
};

}  // namespace tovan
