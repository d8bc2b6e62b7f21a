// SPDX-License-Identifier: GPL-3.0-or-later
// The program's language from the desktop's preferred languages, as Qt lists them: the first
// Russian or English one wins, no language at all is Russian, any other language English.

#include "ui/program/Language.h"

#include <QTest>

Q_DECLARE_METATYPE(TLanguage)

class TestLanguageChoice : public QObject {
    Q_OBJECT

  private slots:
    void firstOfTheGamesLanguagesWins_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<TLanguage>("language");
        const auto row = [](const char* what, QStringList list, TLanguage language) {
            QTest::newRow(what) << list << language;
        };
        using enum TLanguage;
        // As QLocale::uiLanguages() gives them for LANG=ru_RU.UTF-8, LANG=en_US.UTF-8 and so on.
        row("Russian desktop", {"ru-RU", "ru-Cyrl-RU", "ru"}, Russian);
        row("American desktop", {"en-US", "en-Latn-US", "en"}, English);
        row("British messages on a Russian desktop", {"en-GB", "en-Latn-GB"}, English);
        row("LANGUAGE=ru over the C locale", {"ru", "ru-Cyrl-RU", "ru-RU"}, Russian);
        row("LANGUAGE=en over the C locale", {"en", "en-Latn-US", "en-US"}, English);
        row("German, then Russian, then English",
            {"de", "de-Latn-DE", "de-DE", "ru", "ru-Cyrl-RU", "ru-RU", "en", "en-Latn-US"},
            Russian);
        row("German, then English, then Russian", {"de-DE", "de", "en", "ru"}, English);
        row("Brazilian Portuguese, then English", {"pt-BR", "pt-Latn-BR", "pt", "en"}, English);
        row("Ukrainian alone", {"uk-UA", "uk-Cyrl-UA", "uk"}, English);
        row("Chinese alone", {"zh-CN", "zh-Hans-CN", "zh"}, English);
        row("Rusyn is not Russian", {"rue-UA", "rue"}, English);
        row("a locale name as the environment writes it", {"ru_RU.UTF-8"}, Russian);
        row("upper case", {"EN"}, English);
        // No language set: what Qt lists for LANG=C, C.UTF-8 or POSIX, or an empty LANG.
        row("the C locale", {"C"}, Russian);
        row("the C locale written out", {"C.UTF-8"}, Russian);
        row("POSIX", {"POSIX"}, Russian);
        // Qt's name for a locale whose language it cannot tell is no language either.
        row("an undetermined language", {"und"}, Russian);
        row("an undetermined language with a script", {"und-Latn"}, Russian);
        row("an undetermined language, then German", {"und", "de-DE", "de"}, English);
        row("nothing at all", {}, Russian);
    }
    void firstOfTheGamesLanguagesWins() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(TLanguage, language);
        QCOMPARE(ChooseLanguage(uiLanguages), language);
    }
};

QTEST_APPLESS_MAIN(TestLanguageChoice)
#include "LanguageChoiceTest.moc"
