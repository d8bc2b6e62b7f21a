// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board/StandingWords.h"

#include <QCoreApplication>

#include <cassert>

namespace {

// The reader's words share the board reader's context; each text is marked where it stands.
QString Tr(const char* text) {
    // The lookup happens at each call, so a translator installed later still takes effect. The
    // context here must equal the one in the QT_TRANSLATE_NOOP marks, or the lookup misses and the
    // Russian source text comes back.
    return QCoreApplication::translate("TBoardAccessibility", text);
}

// Only a damaged saved game brings settings the settings window does not offer; they are told
// by their number.
QString ArrangementWord(int32_t arrangement) {
    if (arrangement == arSquare) return Tr(QT_TRANSLATE_NOOP("TBoardAccessibility", "квадрат"));
    if (arrangement == arTriangle)
        return Tr(QT_TRANSLATE_NOOP("TBoardAccessibility", "треугольник"));
    // An arrangement of 7 comes out as "расстановка 7".
    return Tr(QT_TRANSLATE_NOOP("TBoardAccessibility", "расстановка %1")).arg(arrangement);
}

QString LevelWords(int32_t level) {
    if (level == lvEasy) return Tr(QT_TRANSLATE_NOOP("TBoardAccessibility", "лёгкий уровень"));
    if (level == lvNormal)
        return Tr(QT_TRANSLATE_NOOP("TBoardAccessibility", "нормальный уровень"));
    return Tr(QT_TRANSLATE_NOOP("TBoardAccessibility", "уровень %1")).arg(level);
}

QString TurnWords(TSide side) {
    return side == TSide::Human ? Tr(QT_TRANSLATE_NOOP("TBoardAccessibility", "ваш ход"))
                                : Tr(QT_TRANSLATE_NOOP("TBoardAccessibility", "ход компьютера"));
}

} // namespace

// Each finished game has its own sentence. None has no words: it trips the assertion in a debug
// build and gives an empty string where assertions are off.
QString ResultText(TGameResult result) {
    switch (result) {
    case TGameResult::HumanWon:
        return Tr(QT_TRANSLATE_NOOP("TBoardAccessibility", "Игра окончена. Вы выиграли!"));
    case TGameResult::ComputerWon:
        return Tr(QT_TRANSLATE_NOOP("TBoardAccessibility", "Игра окончена. Выиграл компьютер."));
    case TGameResult::Draw:
        return Tr(QT_TRANSLATE_NOOP("TBoardAccessibility", "Игра окончена. Ничья."));
    case TGameResult::None:
        break;
    }
    assert(false && "a game ends with a result");
    return {};
}

QString LoadedGameText(const TGameSettings& settings, int32_t moveCount, TSide toMove) {
    // The two-argument arg() fills %1 and %2 in one pass; each later arg() then takes the lowest
    // marker left, so the move count lands in %3 and the turn in %4. The calls must keep this
    // order.
    return Tr(QT_TRANSLATE_NOOP("TBoardAccessibility",
                                "Загружена игра: %1, %2, сделано ходов: %3, %4."))
        .arg(ArrangementWord(settings.Arrangement), LevelWords(settings.Level))
        .arg(moveCount)
        .arg(TurnWords(toMove));
}

// Joins three sentences with single spaces: moves, pieces home, settings. The caller must supply a
// side to move or a result other than None.
QString StandingText(const TStanding& s) {
    assert(s.ToMove || s.Result != TGameResult::None);
    // A side to move takes precedence: Result is read only when ToMove is empty. The result
    // sentence brings its own full stop, so that pattern ends in %2 without one.
    const QString moves =
        s.ToMove ? Tr(QT_TRANSLATE_NOOP("TBoardAccessibility", "Сделано ходов: %1, %2."))
                       .arg(s.MoveCount)
                       .arg(TurnWords(*s.ToMove))
                 : Tr(QT_TRANSLATE_NOOP("TBoardAccessibility", "Сделано ходов: %1. %2"))
                       .arg(s.MoveCount)
                       .arg(ResultText(s.Result));
    // Each arg() fills the lowest marker left, so the human's pair must come before the
    // computer's.
    const QString home =
        Tr(QT_TRANSLATE_NOOP("TBoardAccessibility",
                             "Дома: ваших фишек %1 из %2, фишек компьютера %3 из %4."))
            .arg(s.HumanHome)
            .arg(s.HumanPieces)
            .arg(s.ComputerHome)
            .arg(s.ComputerPieces);
    const QString settings =
        Tr(QT_TRANSLATE_NOOP("TBoardAccessibility", "Расстановка: %1, %2."))
            .arg(ArrangementWord(s.Settings.Arrangement), LevelWords(s.Settings.Level));
    return moves + u' ' + home + u' ' + settings;
}
