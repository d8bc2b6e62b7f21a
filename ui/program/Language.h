// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language of the program's texts, chosen once at start from the desktop's preferred
// languages. The texts are written in Russian; English comes from the program's own
// translation, and Qt's own dialogs follow the same choice.

#include <QStringList>
#include <QTranslator>

class QCoreApplication;

enum class TLanguage { Russian, English };

// uiLanguages as QLocale::uiLanguages() lists them, most wanted first ("ru-RU", "en", "de-DE",
// or "C" when no language is set): the first Russian or English one wins; a list with no
// language in it (the C or POSIX locale) gives Russian, any other language English.
TLanguage ChooseLanguage(const QStringList& uiLanguages);

// The desktop's choice: LANGUAGE, else LC_ALL, LC_MESSAGES or LANG.
TLanguage SystemLanguage();

// The translators of one language, installed into the application for as long as this lives:
// the program's English texts, or Qt's own texts in Russian.
class TTranslators {
  public:
    void Install(QCoreApplication& app, TLanguage language);

  private:
    QTranslator program_;
    QTranslator qt_;
};
