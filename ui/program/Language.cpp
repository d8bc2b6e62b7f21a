// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/program/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

#include <cassert>

namespace {

// "ru" of "ru-RU", "ru_RU.UTF-8" or "ru"; "c" of "C" and "C.UTF-8".
QString LanguageOf(const QString& name) {
    qsizetype end = 0;
    while (end < name.size() && name[end].isLetter()) ++end;
    return name.left(end).toLower();
}

// What Qt lists when no language is set: the C or POSIX locale, or an undetermined one.
bool IsNoLanguage(const QString& language) {
    return language.isEmpty() || language == u"c" || language == u"posix" || language == u"und";
}

} // namespace

TLanguage ChooseLanguage(const QStringList& uiLanguages) {
    bool anyLanguage = false;
    for (const QString& name : uiLanguages) {
        const QString language = LanguageOf(name);
        if (language == u"ru") return TLanguage::Russian;
        if (language == u"en") return TLanguage::English;
        if (!IsNoLanguage(language)) anyLanguage = true;
    }
    return anyLanguage ? TLanguage::English : TLanguage::Russian;
}

TLanguage SystemLanguage() {
    return ChooseLanguage(QLocale::system().uiLanguages());
}

void TTranslators::Install(QCoreApplication& app, TLanguage language) {
    if (language == TLanguage::English) {
        // Built into the program: without it the English program would not be English.
        [[maybe_unused]] const bool loaded =
            program_.load(QStringLiteral(":/i18n/tovra2000_en.qm"));
        assert(loaded && "the English translation is built into the program");
        app.installTranslator(&program_);
        return;
    }
    // Qt's own texts (file dialog, message box buttons, the command line's help) in Russian,
    // where Debian's translations are installed.
    if (qt_.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qt_);
}
