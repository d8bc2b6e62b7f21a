// SPDX-License-Identifier: GPL-3.0-or-later
// A hundred whole games through the real window: the computer against seeded humans, over
// both arrangements, both first movers and both levels. The human clicks the board, picks
// the wrong piece now and then, tries squares it cannot reach and takes moves back; the
// timers' handlers are called directly. After every step the game is checked against the
// rules as worked out here: the board, the piece counts, the numbered path, the move count,
// the hand-over or the face of the decision table, undo, and the high-score table after a
// human win on the normal level.

#include "SoakChecks.h"
#include "game/NewGame.h"
#include "support/SeededHuman.h"
#include "ui/board/SquareMarks.h"
#include "ui/windows/Unit4.h"
#include "ui/windows/Unit5.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdlib>
#include <map>

namespace {

// A game that has not ended after this many completed pairs is stopped and reported.
constexpr int MoveCap = 400;

// The names typed into the record dialog, in turn; the long ones are cut to ten characters.
const QStringList WinnerNames = {QStringLiteral("Аня"), QStringLiteral("Константинопольский"),
                                 QString(), QStringLiteral("Ivan Petrov"),
                                 QStringLiteral("ёжик №1")};

// Answers the record dialog with a name and closes the best-games window, noting both.
class TScoreDialogs : public QObject {
  public:
    TScoreDialogs() {
        poll_.setInterval(1);
        connect(&poll_, &QTimer::timeout, this, [this] { Look(); });
        poll_.start();
    }
    QString NextName;
    int RecordDialogs = 0, BestGamesWindows = 0;
    QStringList Unexpected;
    QString ShownNames; // the name label of the new entry, as the best-games window showed it

  private:
    void Look() {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible()) return;
        if (auto* form5 = qobject_cast<TForm5*>(w)) {
            ++RecordDialogs;
            for (const QChar ch : NextName)
                QTest::sendKeyEvent(QTest::Click, form5->Edit1, Qt::Key_unknown, QString(ch),
                                    Qt::NoModifier);
            QTest::mouseClick(form5->BitBtn1, Qt::LeftButton);
        } else if (auto* form4 = qobject_cast<TForm4*>(w)) {
            ++BestGamesWindows;
            ShownNames.clear();
            for (QLabel* l : {form4->Label3, form4->Label4, form4->Label5, form4->Label6,
                              form4->Label7, form4->Label8})
                ShownNames += l->text() + u'|';
            QTest::mouseClick(form4->SpeedButton1, Qt::LeftButton);
        } else {
            Unexpected << QString::fromLatin1(w->metaObject()->className());
            if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
        }
    }
    QTimer poll_;
};

// How a game ended; Failed stops the soak at a broken check.
enum TResult { HumanWon, ComputerWon, Drawn, Capped, HumanStuck, ResultCount, Failed };
const char* const ResultNames[] = {"human won", "computer won", "draw", "capped",
                                   "human without a move"};

// Results and lengths of a group of games.
struct TTally {
    int Games = 0;
    std::array<int, ResultCount> Results{};
    int MinPairs = 1 << 30, MaxPairs = 0;
    long TotalPairs = 0;
    void Add(TResult r, int pairs) {
        ++Games, ++Results[r], TotalPairs += pairs;
        MinPairs = std::min(MinPairs, pairs), MaxPairs = std::max(MaxPairs, pairs);
    }
    QString Line() const {
        QString s = QStringLiteral("%1 games:").arg(Games);
        for (std::size_t r = 0; r < ResultCount; ++r)
            if (Results[r]) s += QStringLiteral(" %1 %2,").arg(Results[r]).arg(ResultNames[r]);
        s += QStringLiteral(" move pairs %1..%2, mean %3")
                 .arg(MinPairs)
                 .arg(MaxPairs)
                 .arg(double(TotalPairs) / std::max(Games, 1), 0, 'f', 1);
        return s;
    }
};

// Counts of what the games went through besides moves.
struct TEvents {
    int HumanMoves = 0, ComputerMoves = 0, Jumps = 0, Undos = 0, UndosWhilePicked = 0;
    int Repicks = 0, RefusedSquares = 0, IgnoredClicks = 0, ComputerStuck = 0;
    int RecordsEntered = 0, WinsOffTheTable = 0;
    int CappedParked = 0; // stopped games in which a piece sat on the other side's goal
};

} // namespace

class TestSoak : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    TSeededDraw draw_{0}; // the computer's tie-breaks, seeded afresh for every game
    TProgram program_{dir_.path()};
    TForm1& form1_ = program_.Form1;
    TScoreDialogs dialogs_;
    TScores scores_ = DefaultScores(); // the table as the file must hold it
    TEvents events_;

    TResult PlayGame(int32_t arrangement, int32_t firstMover, int32_t level, THumanStyle style,
                     uint32_t seed);
    TResult PaintsWhatTheFlowReports();
    TResult GameEnded(TAfter after, int place, const QString& name, int recordDialogs, int tables);
    TResult HumanTurn(TSeededHuman& human);
    TResult Undo(TSeededHuman& human);
    TResult ComputerTurn();
    TResult Tick();

    // The game being played, as the soak follows it.
    int32_t arrangement_ = 0, firstMover_ = 0, level_ = 0;
    TBoard goal_;
    int pieces_ = 0;
    int expectedCount_ = 0;    // completed pairs, counted here
    bool undoOffered_ = false; // whether a pair may be taken back
    TBoard beforeMove_;        // the position before the move being shown
    int countBeforeMove_ = 0;  // and the count then
    TBoard undoBoard_;         // the position that undo must give back
    int undoCount_ = 0;        // and the count it must give back
    TResult ended_ = ResultCount;

  private slots:
    void initTestCase() {
        TTimer::ManualTicks = true;
        QVERIFY(dir_.isValid());
        form1_.SetRandomDraw(draw_);
        form1_.show();
    }

    void playsManyGames() {
        const char* env = std::getenv("TOVRA_SOAK_GAMES");
        const int games = env ? std::atoi(env) : 100;
        QVERIFY(games > 0);
        TTally total;
        std::map<QString, TTally> byKind;
        for (int i = 0; i < games; ++i) {
            const int32_t arrangement = i & 1, firstMover = (i >> 1) & 1, level = (i >> 2) & 1;
            const auto style = THumanStyle((i >> 3) % 4);
            const TResult r = PlayGame(arrangement, firstMover, level, style,
                                       7919u * static_cast<unsigned>(i) + 1);
            if (r == Failed) {
                qWarning("in game %d: arrangement %d, first mover %d, level %d, %s human, "
                         "after %d pairs:\n%s",
                         i, arrangement, firstMover, level, StyleName(style), form1_.Game.MoveCount,
                         RowsOf(form1_.Game.Board).c_str());
                return;
            }
            const int pairs = form1_.Game.MoveCount;
            total.Add(r, pairs);
            byKind[QStringLiteral("%1 human").arg(QLatin1String(StyleName(style)))].Add(r, pairs);
            byKind[arrangement == arSquare ? QStringLiteral("square") : QStringLiteral("triangle")]
                .Add(r, pairs);
            byKind[firstMover == fmHuman ? QStringLiteral("human first")
                                         : QStringLiteral("computer first")]
                .Add(r, pairs);
            byKind[level == lvNormal ? QStringLiteral("normal level")
                                     : QStringLiteral("easy level")]
                .Add(r, pairs);
        }
        for (const auto& [kind, tally] : byKind)
            qInfo("%-16s %s", qPrintable(kind), qPrintable(tally.Line()));
        qInfo("soak summary: %s", qPrintable(total.Line()));
        qInfo("moves: %d human, %d computer, %d of them jumps; %d undos (%d with a piece picked), "
              "%d re-picks, %d refused squares, %d ignored clicks, %d computer turns without a "
              "move; %d wins entered the table, %d did not; %d of the stopped games had a "
              "piece parked on the other side's goal",
              events_.HumanMoves, events_.ComputerMoves, events_.Jumps, events_.Undos,
              events_.UndosWhilePicked, events_.Repicks, events_.RefusedSquares,
              events_.IgnoredClicks, events_.ComputerStuck, events_.RecordsEntered,
              events_.WinsOffTheTable, events_.CappedParked);
        QVERIFY(dialogs_.Unexpected.isEmpty());
        QVERIFY(total.Results[Capped] + total.Results[HumanStuck] < total.Games);
    }
};

TResult TestSoak::PlayGame(int32_t arrangement, int32_t firstMover, int32_t level,
                           THumanStyle style, uint32_t seed) {
    const TGameModel& game = form1_.Game;
    draw_ = TSeededDraw(seed);
    TSeededHuman human(style, seed);

    arrangement_ = arrangement, firstMover_ = firstMover, level_ = level;
    // The settings as the settings window hands them to the flow, then a new game from the menu.
    form1_.Paint(form1_.Flow.NewGame({arrangement, firstMover, level}));
    form1_.N3->trigger();
    const TBoard start = StartBoardOf(arrangement);
    goal_ = GoalMapOf(arrangement);
    pieces_ = Count(start, cHuman);
    SOAK_COMPARE(RowsOf(game.Board), RowsOf(start));
    SOAK_COMPARE(game.GameState, firstMover == fmHuman ? gsHumanPick : gsComputerTurn);
    SOAK_VERIFY(!form1_.N12->isEnabled() && form1_.N5->isEnabled());
    SOAK_VERIFY(form1_.ResultImage->isHidden());
    expectedCount_ = 0;
    undoOffered_ = false;
    ended_ = ResultCount;

    while (ended_ == ResultCount) {
        if (PaintsWhatTheFlowReports() == Failed) return Failed;
        SOAK_VERIFY(BoardIsSound(game.Board, pieces_));
        SOAK_VERIFY(game.GoalMap == goal_);
        SOAK_COMPARE(game.MoveCount, expectedCount_);

        TResult r = ResultCount;
        switch (game.GameState) {
        case gsHumanPick:
            if (game.MoveCount >= MoveCap) {
                events_.CappedParked += PieceParkedOnTheOtherGoal(game.Board, goal_);
                return Capped;
            }
            r = undoOffered_ && human.Chance(1, 12) ? Undo(human) : HumanTurn(human);
            break;
        case gsComputerTurn:
            r = ComputerTurn();
            break;
        case gsHumanAnim:
        case gsComputerAnim:
            r = Tick();
            break;
        default:
            QTest::qFail("a state in which nothing can go on", __FILE__, __LINE__);
            return Failed;
        }
        if (r != ResultCount) return r;
    }
    if (PaintsWhatTheFlowReports() == Failed) return Failed;
    return ended_;
}

// The window shows exactly what the play flow's reports add up to: every square's picture,
// the marks, the face, the three menu items and the timers.
TResult TestSoak::PaintsWhatTheFlowReports() {
    const TScreen& s = form1_.Flow.Screen();
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            SOAK_VERIFY(form1_.PieceImage(x, y)->Picture() ==
                        form1_.Board->Template(s.At(x, y))->Picture());
    auto marks = [this](const TSquareMark* mark, bool shown, int x, int y) {
        return mark->isHidden() != shown &&
               (!shown || mark->geometry() == form1_.PieceImage(x, y)->geometry());
    };
    const TBoardView& board = *form1_.Board;
    const TMoveRec& last = s.LastMove;
    SOAK_VERIFY(marks(board.LastMoveFromMark, last != NoMove, last.FromX, last.FromY));
    SOAK_VERIFY(marks(board.LastMoveToMark, last != NoMove, last.ToX, last.ToY));
    SOAK_VERIFY(marks(board.PickMark, s.Picked != NoSquare, s.Picked.X, s.Picked.Y));
    SOAK_COMPARE(form1_.ResultImage->isVisible(), s.Result != TGameResult::None);
    if (s.Result != TGameResult::None)
        SOAK_VERIFY(form1_.ResultImage->Picture() == form1_.Board->Template(s.Result)->Picture());
    SOAK_COMPARE(form1_.N5->isEnabled(), s.SaveAvailable);
    SOAK_COMPARE(form1_.N12->isEnabled(), s.UndoAvailable);
    SOAK_COMPARE(form1_.N17->isEnabled(), s.HintAvailable);
    SOAK_COMPARE(form1_.Timer1->Enabled(), s.Clock.Which == TClock::ComputerTurn);
    SOAK_COMPARE(form1_.Timer2->Enabled(), s.Clock.Which == TClock::MoveDisplay);
    if (s.Clock.Which != TClock::Stopped)
        SOAK_COMPARE(
            (s.Clock.Which == TClock::ComputerTurn ? form1_.Timer1 : form1_.Timer2)->Interval(),
            s.Clock.IntervalMs);
    return ResultCount;
}

TResult TestSoak::HumanTurn(TSeededHuman& human) {
    const TGameModel& game = form1_.Game;
    SOAK_COMPARE(PictureRows(form1_), RowsOf(game.Board));
    SOAK_VERIFY(!form1_.Timer1->Enabled() && !form1_.Timer2->Enabled());
    SOAK_COMPARE(form1_.N12->isEnabled(), undoOffered_);
    TMoveRec m;
    if (!human.Choose(game, m)) return HumanStuck;

    // A click on a square without a human piece picks nothing.
    if (human.Chance(1, 10)) {
        const auto [x, y] =
            SquareHolding(game.Board, human.Chance(1, 2) ? cComputer : cEmpty, human);
        const std::string before = PictureRows(form1_);
        ClickSquare(form1_, x, y);
        SOAK_COMPARE(game.GameState, gsHumanPick);
        SOAK_COMPARE(PictureRows(form1_), before);
        ++events_.IgnoredClicks;
    }
    // Another piece first, then the one that moves.
    if (human.Chance(1, 6)) {
        const auto [x, y] = SquareHolding(game.Board, cHuman, human);
        ClickSquare(form1_, x, y);
        SOAK_COMPARE(game.GameState, gsHumanTarget);
        SOAK_VERIFY(form1_.PieceImage(x, y)->Picture() == form1_.Image9->Picture());
        if (x != m.FromX || y != m.FromY) ++events_.Repicks;
    }
    ClickSquare(form1_, m.FromX, m.FromY);
    SOAK_COMPARE(game.GameState, gsHumanTarget);
    SOAK_VERIFY(form1_.PieceImage(m.FromX, m.FromY)->Picture() == form1_.Image9->Picture());
    SOAK_VERIFY(game.CurrentMove.FromX == m.FromX && game.CurrentMove.FromY == m.FromY);
    // A square the piece cannot reach is refused without a word.
    if (human.Chance(1, 6)) {
        int x = 0, y = 0;
        if (UnreachableSquare(game.Board, m, human, x, y)) {
            const std::string before = PictureRows(form1_);
            ClickSquare(form1_, x, y);
            SOAK_COMPARE(game.GameState, gsHumanTarget);
            SOAK_COMPARE(PictureRows(form1_), before);
            ++events_.RefusedSquares;
        }
    }
    beforeMove_ = game.Board;
    countBeforeMove_ = game.MoveCount;
    ClickSquare(form1_, m.ToX, m.ToY);
    SOAK_COMPARE(game.GameState, gsHumanAnim);
    SOAK_VERIFY(game.CurrentMove == m);
    SOAK_VERIFY(form1_.Timer2->Enabled() && form1_.Timer2->Interval() == HumanFirstTick);
    SOAK_VERIFY(PathIsSound(game, m));
    events_.Jumps += !Adjacent(m);
    ++events_.HumanMoves;
    return ResultCount;
}

// Takes the last pair back, now and then with a piece picked: the position, the pictures and
// the count of one pair before come back, and undo is off until the next pair.
TResult TestSoak::Undo(TSeededHuman& human) {
    const TGameModel& game = form1_.Game;
    if (human.Chance(1, 2)) {
        const auto [x, y] = SquareHolding(game.Board, cHuman, human);
        ClickSquare(form1_, x, y);
        SOAK_COMPARE(game.GameState, gsHumanTarget);
        ++events_.UndosWhilePicked;
    }
    form1_.N12->trigger();
    SOAK_COMPARE(RowsOf(game.Board), RowsOf(undoBoard_));
    SOAK_COMPARE(PictureRows(form1_), RowsOf(undoBoard_));
    SOAK_COMPARE(game.GameState, gsHumanPick);
    SOAK_COMPARE(game.MoveCount, undoCount_);
    SOAK_VERIFY(!form1_.N12->isEnabled());
    SOAK_VERIFY(game.LastHumanMove.FromX == 0 && game.LastComputerMove.FromX == 0);
    expectedCount_ = undoCount_;
    undoOffered_ = false;
    ++events_.Undos;
    return ResultCount;
}

TResult TestSoak::ComputerTurn() {
    const TGameModel& game = form1_.Game;
    SOAK_VERIFY(form1_.Timer1->Enabled() && !form1_.Timer2->Enabled());
    beforeMove_ = game.Board;
    countBeforeMove_ = game.MoveCount;
    // A computer without its last move loses to the human: the place that win would take.
    const int place = PlaceOf(scores_, std::min(expectedCount_ + 1, MaxMoveCount), arrangement_);
    const QString name = WinnerNames[events_.RecordsEntered % WinnerNames.size()];
    dialogs_.NextName = name;
    const int recordDialogs = dialogs_.RecordDialogs, tables = dialogs_.BestGamesWindows;
    form1_.Timer1Timer();
    if (game.GameState == gsHumanPick) {
        // The computer had no move: the human moves again, and undo is off.
        SOAK_VERIFY(!ComputerCanMove(game.Board));
        SOAK_VERIFY(!form1_.Timer1->Enabled());
        undoOffered_ = false;
        ++events_.ComputerStuck;
        return ResultCount;
    }
    if (game.GameState == gsGameOver) {
        // Without its last move after the human, who moved first, came home: the human won.
        SOAK_VERIFY(!ComputerCanMove(game.Board));
        SOAK_VERIFY(firstMover_ == fmHuman &&
                    AfterMove(true, game.Board, goal_, fmComputer) == TAfter::HumanWins);
        ++events_.ComputerStuck;
        expectedCount_ = std::min(expectedCount_ + 1, MaxMoveCount);
        SOAK_COMPARE(game.MoveCount, expectedCount_);
        return GameEnded(TAfter::HumanWins, place, name, recordDialogs, tables);
    }
    const TMoveRec& m = game.CurrentMove;
    SOAK_COMPARE(game.GameState, gsComputerAnim);
    SOAK_VERIFY(!form1_.Timer1->Enabled());
    SOAK_VERIFY(form1_.Timer2->Enabled() && form1_.Timer2->Interval() == ComputerFirstTick);
    SOAK_COMPARE(game.Board(m.FromX, m.FromY), cComputer);
    SOAK_VERIFY(PathIsSound(game, m));
    SOAK_VERIFY(form1_.PieceImage(m.FromX, m.FromY)->Picture() == form1_.Image4->Picture());
    events_.Jumps += !Adjacent(m);
    ++events_.ComputerMoves;
    return ResultCount;
}

// One tick of the move display. The board changes only on the tick that completes the move;
// that tick counts it and hands on or ends the game as the decision table says.
TResult TestSoak::Tick() {
    const TGameModel& game = form1_.Game;
    const bool humanMoved = game.GameState == gsHumanAnim;
    const TMoveRec move = game.CurrentMove;
    // The count this move completes, and the place a win now would take.
    const int countAfter = std::min(
        expectedCount_ + (humanMoved == (firstMover_ == fmComputer) ? 1 : 0), MaxMoveCount);
    const int place = PlaceOf(scores_, countAfter, arrangement_);
    const QString name = WinnerNames[events_.RecordsEntered % WinnerNames.size()];
    dialogs_.NextName = name;
    const int recordDialogs = dialogs_.RecordDialogs, tables = dialogs_.BestGamesWindows;

    form1_.Timer2Timer();
    if (form1_.Timer2->Enabled()) {
        SOAK_COMPARE(game.GameState, humanMoved ? gsHumanAnim : gsComputerAnim);
        SOAK_COMPARE(RowsOf(game.Board), RowsOf(beforeMove_));
        return ResultCount;
    }

    TBoard expected = beforeMove_;
    expected(move.FromX, move.FromY) = cEmpty;
    expected(move.ToX, move.ToY) = humanMoved ? cHuman : cComputer;
    SOAK_COMPARE(RowsOf(game.Board), RowsOf(expected));
    SOAK_COMPARE(PictureRows(form1_), RowsOf(game.Board));
    expectedCount_ = countAfter;
    SOAK_COMPARE(game.MoveCount, expectedCount_);

    const TAfter after = AfterMove(humanMoved, game.Board, goal_, firstMover_);
    switch (after) {
    case TAfter::ToComputer:
        SOAK_COMPARE(game.GameState, gsComputerTurn);
        SOAK_VERIFY(game.LastHumanMove == move);
        SOAK_VERIFY(form1_.Timer1->Enabled() && form1_.N12->isEnabled());
        undoOffered_ = true;
        undoBoard_ = beforeMove_;
        undoCount_ = countBeforeMove_;
        return ResultCount;
    case TAfter::ToHuman:
        SOAK_COMPARE(game.GameState, gsHumanPick);
        SOAK_VERIFY(game.LastComputerMove == move);
        SOAK_VERIFY(!form1_.Timer1->Enabled());
        return ResultCount;
    default:
        break;
    }

    return GameEnded(after, place, name, recordDialogs, tables);
}

// The end of a game: the face, nothing left on, and a human win on the normal level ranked.
TResult TestSoak::GameEnded(TAfter after, int place, const QString& name, int recordDialogs,
                            int tables) {
    const TGameModel& game = form1_.Game;
    SOAK_COMPARE(game.GameState, gsGameOver);
    SOAK_VERIFY(form1_.ResultImage->isVisible());
    SOAK_VERIFY(!form1_.N5->isEnabled() && !form1_.N12->isEnabled());
    SOAK_VERIFY(!form1_.Timer1->Enabled() && !form1_.Timer2->Enabled());
    const TImage* face = after == TAfter::HumanWins      ? form1_.Image11
                         : after == TAfter::ComputerWins ? form1_.Image10
                                                         : form1_.Image7;
    SOAK_VERIFY(form1_.ResultImage->Picture() == face->Picture());

    // Only a human win on the normal level is ranked. With a place the name is asked for,
    // written and shown; without one nothing opens and the file stays as it was.
    const bool ranked = after == TAfter::HumanWins && level_ == lvNormal;
    const bool entered = ranked && place > 0;
    SOAK_COMPARE(dialogs_.RecordDialogs - recordDialogs, entered ? 1 : 0);
    SOAK_COMPARE(dialogs_.BestGamesWindows - tables, entered ? 1 : 0);
    if (entered) {
        Enter(scores_, arrangement_, place, name, game.MoveCount);
        ++events_.RecordsEntered;
        SOAK_VERIFY(
            dialogs_.ShownNames.contains(QStringLiteral("%1 - %2|").arg(place).arg(name.left(10))));
    } else if (ranked) {
        ++events_.WinsOffTheTable;
    }
    if (ranked) SOAK_VERIFY(FileHolds(form1_.BestFilePath(), scores_));
    ended_ = after == TAfter::HumanWins      ? HumanWon
             : after == TAfter::ComputerWins ? ComputerWon
                                             : Drawn;
    return ResultCount;
}

QTEST_MAIN(TestSoak)
#include "SoakTest.moc"
