// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board/BoardWords.h"

#include <QCoreApplication>

#include <cassert>

namespace {

// The reader's words share the board reader's context; each text is marked where it stands.
QString Tr(const char* text) {
    // The text arrives here as a variable, which the translation tools cannot collect, so each
    // caller wraps its literal in QT_TRANSLATE_NOOP with this same context. Without a matching
    // translation the Russian source text itself comes back.
    return QCoreApplication::translate("TBoardAccessibility", text);
}

// The settings window and the load check let only the settings' own values in.
QString ArrangementWord(int32_t arrangement) {
    // With asserts compiled out, any value but arSquare reads as the triangle.
    assert(arrangement == arSquare || arrangement == arTriangle);
    return arrangement == arSquare ? Tr(QT_TRANSLATE_NOOP("TBoardAccessibility", "квадрат"))
                                   : Tr(QT_TRANSLATE_NOOP("TBoardAccessibility", "треугольник"));
}

// Lower case and without a full stop, since LoadedGameText, StandingText and SettingsText set
// these words inside their own sentences.
QString LevelWords(int32_t level) {
    assert(level == lvEasy || level == lvNormal);
    return level == lvEasy ? Tr(QT_TRANSLATE_NOOP("TBoardAccessibility", "лёгкий уровень"))
                           : Tr(QT_TRANSLATE_NOOP("TBoardAccessibility", "нормальный уровень"));
}

// Anything but cHuman reads as the computer's turn, cEmpty included, so StandingText tests for
// cEmpty before it calls this.
QString TurnWords(int32_t side) {
    return side == cHuman ? Tr(QT_TRANSLATE_NOOP("TBoardAccessibility", "ваш ход"))
                          : Tr(QT_TRANSLATE_NOOP("TBoardAccessibility", "ход компьютера"));
}

QString FirstMoverWords(int32_t firstMover) {
    assert(firstMover == fmHuman || firstMover == fmComputer);
    return firstMover == fmHuman
               ? Tr(QT_TRANSLATE_NOOP("TBoardAccessibility", "первыми ходите вы"))
               : Tr(QT_TRANSLATE_NOOP("TBoardAccessibility", "первым ходит компьютер"));
}

// Whole sentences, so that a language words them its own way.
QString NewGameText(const TGameSettings& settings) {
    // Rows: square, triangle; columns: the human first, the computer first.
    static constexpr const char* Texts[2][2] = {
        {QT_TRANSLATE_NOOP("TBoardAccessibility", "Новая игра: квадрат, первыми ходите вы."),
         QT_TRANSLATE_NOOP("TBoardAccessibility", "Новая игра: квадрат, первым ходит компьютер.")},
        {QT_TRANSLATE_NOOP("TBoardAccessibility", "Новая игра: треугольник, первыми ходите вы."),
         QT_TRANSLATE_NOOP("TBoardAccessibility",
                           "Новая игра: треугольник, первым ходит компьютер.")},
    };
    assert(settings.Arrangement == arSquare || settings.Arrangement == arTriangle);
    assert(settings.FirstMover == fmHuman || settings.FirstMover == fmComputer);
    // Each index is 0 or 1 whatever the settings hold, so the lookup stays inside the table even
    // without the asserts. A triangle with the computer first gives row 1, column 1: "Новая игра:
    // треугольник, первым ходит компьютер."
    const int row = settings.Arrangement == arSquare ? 0 : 1;
    const int column = settings.FirstMover == fmHuman ? 0 : 1;
    return Tr(Texts[row][column]);
}

} // namespace

QString SquareName(int x, int y) {
    // The arithmetic below has no bounds of its own: x = 9 would give the letter i, and y = 9 the
    // rank 0. Callers must pass a square of the board, never NoSquare.
    assert(IsPlayingSquare(x, y));
    // x counts from 1 at the left and y from 1 at the top, while ranks count from the bottom,
    // hence 9 - y: x = 2, y = 2 gives "b7", and x = 8, y = 5 gives "h4".
    return QStringLiteral("%1%2").arg(QChar(u'a' + (x - 1))).arg(9 - y);
}

// Only the two ends are read, and both must be playing squares, as SquareName asserts. From (2, 2)
// to (2, 4) gives "b7–b5".
QString MoveText(const TMoveRec& move) {
    return SquareName(move.FromX, move.FromY) + u'–' + SquareName(move.ToX, move.ToY);
}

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
    // None reaches this point: a debug build stops here, and a build without asserts returns an
    // empty text. Call this only once a game has a result; GameOverText is the one that accepts
    // None.
    assert(false && "a game ends with a result");
    return {};
}

QString LoadedGameText(const TGameSettings& settings, int32_t moveCount, int32_t toMove) {
    // The first arg call fills %1 and %2 together, and the next two fill %3 and %4, so the order
    // of the calls must follow the numbers. A translation may still move the numbered places
    // about.
    return Tr(QT_TRANSLATE_NOOP("TBoardAccessibility",
                                "Загружена игра: %1, %2, сделано ходов: %3, %4."))
        .arg(ArrangementWord(settings.Arrangement), LevelWords(settings.Level))
        .arg(moveCount)
        .arg(TurnWords(toMove));
}

// Only a damaged saved game's settings, which neither side can play, leave a game with no
// move and no result: a new game is all there is to do.
QString GameOverText(TGameResult result) {
    switch (result) {
    case TGameResult::HumanWon:
        return Tr(QT_TRANSLATE_NOOP("TBoardAccessibility",
                                    "Игра окончена: вы выиграли. Новая игра: F2."));
    case TGameResult::ComputerWon:
        return Tr(QT_TRANSLATE_NOOP("TBoardAccessibility",
                                    "Игра окончена: выиграл компьютер. Новая игра: F2."));
    case TGameResult::Draw:
        return Tr(
            QT_TRANSLATE_NOOP("TBoardAccessibility", "Игра окончена: ничья. Новая игра: F2."));
    case TGameResult::None:
        break;
    }
    // Reached with None, without an assert, because StandingText passes its result on unchecked
    // whenever neither side is to move.
    return Tr(QT_TRANSLATE_NOOP("TBoardAccessibility", "Новая игра: F2."));
}

QString SettingsText(const TGameSettings& settings) {
    return Tr(QT_TRANSLATE_NOOP("TBoardAccessibility", "Сейчас: %1, %2, %3."))
        .arg(ArrangementWord(settings.Arrangement), FirstMoverWords(settings.FirstMover),
             LevelWords(settings.Level));
}

QString NothingPickedText() {
    return Tr(QT_TRANSLATE_NOOP("TBoardAccessibility", "Сначала выберите свою фишку."));
}

QString EdgeText() {
    return Tr(QT_TRANSLATE_NOOP("TBoardAccessibility", "Край доски."));
}

QString StandingText(const TStanding& s) {
    // cEmpty as the side to move means that nobody moves any more. The second pattern has no full
    // stop after %2, since GameOverText brings its own: 37 pairs and a draw give "Сделано ходов:
    // 37. Игра окончена: ничья. Новая игра: F2."
    QString moves = s.ToMove != cEmpty
                        ? Tr(QT_TRANSLATE_NOOP("TBoardAccessibility", "Сделано ходов: %1, %2."))
                              .arg(s.MoveCount)
                              .arg(TurnWords(s.ToMove))
                        : Tr(QT_TRANSLATE_NOOP("TBoardAccessibility", "Сделано ходов: %1. %2"))
                              .arg(s.MoveCount)
                              .arg(GameOverText(s.Result));
    // The test has to come first, as SquareName accepts only squares of the board.
    if (s.Picked != NoSquare)
        moves += u' ' + Tr(QT_TRANSLATE_NOOP("TBoardAccessibility", "Выбрана фишка %1."))
                            .arg(SquareName(s.Picked.X, s.Picked.Y));
    // The four numbers go in by position, the player's pair before the computer's. Swapping two of
    // these calls would still compile and would speak wrong counts.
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
    // The sentences carry no spaces at their ends, so the gaps between them are added here and
    // above, outside the translated texts.
    return moves + u' ' + home + u' ' + settings;
}

// The caller decides between Human and Picked: a picked piece must come in as Picked, or it is
// read like any other piece of the player's.
QString SquareContentText(int x, int y, TSquareContent content) {
    QString text;
    switch (content) {
    case TSquareContent::Empty:
        text = Tr(QT_TRANSLATE_NOOP("TBoardAccessibility", "%1, пусто"));
        break;
    case TSquareContent::Human:
        text = Tr(QT_TRANSLATE_NOOP("TBoardAccessibility", "%1, ваша фишка"));
        break;
    case TSquareContent::Computer:
        text = Tr(QT_TRANSLATE_NOOP("TBoardAccessibility", "%1, фишка компьютера"));
        break;
    case TSquareContent::Picked:
        text = Tr(QT_TRANSLATE_NOOP("TBoardAccessibility", "%1, ваша выбранная фишка"));
        break;
    }
    // The name goes in after the pattern is chosen and translated, so a language can place it
    // anywhere: (8, 5) with Human gives "h4, ваша фишка".
    return text.arg(SquareName(x, y));
}

// What the reader says of an event; nothing for the ones the board itself shows.
QString EventText(const TPlayEvent& e) {
    // There is no default case, so a compiler that checks switches over enums can point out a new
    // kind left without words. Which fields of the event are read depends on its kind.
    switch (e.Kind) {
    case TPlayEventKind::PiecePicked:
        return QCoreApplication::translate("TBoardAccessibility", "Выбрана фишка %1")
            .arg(SquareName(e.X, e.Y));
    case TPlayEventKind::MoveShown:
        // Any side but cHuman is announced as the computer. A computer's move from (2, 2) to (2,
        // 4) gives "Компьютер: b7–b5".
        return (e.Side == cHuman
                    ? QCoreApplication::translate("TBoardAccessibility", "Вы: %1")
                    : QCoreApplication::translate("TBoardAccessibility", "Компьютер: %1"))
            .arg(MoveText(e.Move));
    case TPlayEventKind::ComputerPassed:
        return QCoreApplication::translate("TBoardAccessibility",
                                           "Компьютеру некуда ходить: ваш ход.");
    // Move holds the player's move and Reply the computer's; both must be filled in, since each
    // goes through SquareName.
    case TPlayEventKind::PairTakenBack:
        return QCoreApplication::translate("TBoardAccessibility",
                                           "Ходы взяты назад: ваш %1, компьютера %2.")
            .arg(MoveText(e.Move), MoveText(e.Reply));
    // Said at the moment the game ends, so the result must not be None here; GameIsOver below, the
    // answer to a later key, allows it.
    case TPlayEventKind::GameEnded:
        return ResultText(e.Result);
    case TPlayEventKind::MoveRefused:
        return QCoreApplication::translate("TBoardAccessibility", "Фишка %1 не может пойти на %2.")
            .arg(SquareName(e.Move.FromX, e.Move.FromY), SquareName(e.Move.ToX, e.Move.ToY));
    case TPlayEventKind::UndoRefused:
        return QCoreApplication::translate("TBoardAccessibility", "Нечего взять назад.");
    case TPlayEventKind::NewGameStarted:
        return NewGameText(e.Settings);
    case TPlayEventKind::HintGiven:
        return QCoreApplication::translate("TBoardAccessibility", "Подсказка: %1.")
            .arg(MoveText(e.Move));
    case TPlayEventKind::NoHint:
        return QCoreApplication::translate("TBoardAccessibility",
                                           "Подсказки нет: вам некуда ходить.");
    // Side here is the side to move next, not the one that made a move.
    case TPlayEventKind::LoadedGameResumed:
        return LoadedGameText(e.Settings, e.MoveCount, e.Side);
    case TPlayEventKind::PickRefused:
        return NothingPickedText();
    case TPlayEventKind::GameIsOver:
        return GameOverText(e.Result);
    // A dropped piece gets no words: it leaves the switch and returns the empty text.
    case TPlayEventKind::PieceDropped:
        break;
    }
    return {};
}

QString BoardName() {
    return Tr(QT_TRANSLATE_NOOP("TBoardAccessibility", "Доска"));
}

QString BoardDescription() {
    return Tr(
        QT_TRANSLATE_NOOP("TBoardAccessibility",
                          "Стрелки выбирают поле, пробел или Enter действуют на нём, как щелчок."));
}
