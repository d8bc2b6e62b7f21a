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
        Poll.setInterval(1);
        connect(&Poll, &QTimer::timeout, this, [this] { Look(); });
        Poll.start();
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
    QTimer Poll;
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

    QTemporaryDir Dir;
    TSeededDraw Draw{0}; // the computer's tie-breaks, seeded afresh for every game
    TProgram Program{Dir.path()};
    TForm1& Form1 = Program.Form1;
    TScoreDialogs Dialogs;
    TScores Scores = DefaultScores(); // the table as the file must hold it
    TEvents Events;

    TResult PlayGame(int32_t arrangement, int32_t firstMover, int32_t level, THumanStyle style,
                     uint32_t seed);
    TResult PaintsWhatTheFlowReports();
    TResult GameEnded(TAfter after, int place, const QString& name, int recordDialogs, int tables);
    TResult HumanTurn(TSeededHuman& human);
    TResult Undo(TSeededHuman& human);
    TResult ComputerTurn();
    TResult Tick();

    // The game being played, as the soak follows it.
    int32_t Arrangement = 0, FirstMover = 0, Level = 0;
    TBoard Goal;
    int Pieces = 0;
    int ExpectedCount = 0;    // completed pairs, counted here
    bool UndoOffered = false; // whether a pair may be taken back
    TBoard BeforeMove;        // the position before the move being shown
    int CountBeforeMove = 0;  // and the count then
    TBoard UndoBoard;         // the position that undo must give back
    int UndoCount = 0;        // and the count it must give back
    TResult Ended = ResultCount;

  private slots:
    void initTestCase() {
        TTimer::ManualTicks = true;
        QVERIFY(Dir.isValid());
        Form1.SetRandomDraw(Draw);
        Form1.show();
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
                         i, arrangement, firstMover, level, StyleName(style), Form1.Game.MoveCount,
                         RowsOf(Form1.Game.Board).c_str());
                return;
            }
            const int pairs = Form1.Game.MoveCount;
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
              Events.HumanMoves, Events.ComputerMoves, Events.Jumps, Events.Undos,
              Events.UndosWhilePicked, Events.Repicks, Events.RefusedSquares, Events.IgnoredClicks,
              Events.ComputerStuck, Events.RecordsEntered, Events.WinsOffTheTable,
              Events.CappedParked);
        QVERIFY(Dialogs.Unexpected.isEmpty());
        QVERIFY(total.Results[Capped] + total.Results[HumanStuck] < total.Games);
    }
};

TResult TestSoak::PlayGame(int32_t arrangement, int32_t firstMover, int32_t level,
                           THumanStyle style, uint32_t seed) {
    const TGameModel& game = Form1.Game;
    Draw = TSeededDraw(seed);
    TSeededHuman human(style, seed);

    Arrangement = arrangement, FirstMover = firstMover, Level = level;
    // The settings as the settings window hands them to the flow, then a new game from the menu.
    Form1.Paint(Form1.Flow.NewGame({arrangement, firstMover, level}));
    Form1.N3->trigger();
    const TBoard start = StartBoardOf(arrangement);
    Goal = GoalMapOf(arrangement);
    Pieces = Count(start, cHuman);
    SOAK_COMPARE(RowsOf(game.Board), RowsOf(start));
    SOAK_COMPARE(game.GameState, firstMover == fmHuman ? gsHumanPick : gsComputerTurn);
    SOAK_VERIFY(!Form1.N12->isEnabled() && Form1.N5->isEnabled());
    SOAK_VERIFY(Form1.ResultImage->isHidden());
    ExpectedCount = 0;
    UndoOffered = false;
    Ended = ResultCount;

    while (Ended == ResultCount) {
        if (PaintsWhatTheFlowReports() == Failed) return Failed;
        SOAK_VERIFY(BoardIsSound(game.Board, Pieces));
        SOAK_VERIFY(game.GoalMap == Goal);
        SOAK_COMPARE(game.MoveCount, ExpectedCount);

        TResult r = ResultCount;
        switch (game.GameState) {
        case gsHumanPick:
            if (game.MoveCount >= MoveCap) {
                Events.CappedParked += PieceParkedOnTheOtherGoal(game.Board, Goal);
                return Capped;
            }
            r = UndoOffered && human.Chance(1, 12) ? Undo(human) : HumanTurn(human);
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
    return Ended;
}

// The window shows exactly what the play flow's reports add up to: every square's picture,
// the marks, the face, the three menu items and the timers.
TResult TestSoak::PaintsWhatTheFlowReports() {
    const TScreen& s = Form1.Flow.Screen();
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            SOAK_VERIFY(Form1.PieceImage(x, y)->Picture() ==
                        Form1.Board->Template(s.At(x, y))->Picture());
    auto marks = [this](const TSquareMark* mark, bool shown, int x, int y) {
        return mark->isHidden() != shown &&
               (!shown || mark->geometry() == Form1.PieceImage(x, y)->geometry());
    };
    const TBoardView& board = *Form1.Board;
    const TMoveRec& last = s.LastMove;
    SOAK_VERIFY(marks(board.LastMoveFromMark, last != NoMove, last.FromX, last.FromY));
    SOAK_VERIFY(marks(board.LastMoveToMark, last != NoMove, last.ToX, last.ToY));
    SOAK_VERIFY(marks(board.PickMark, s.Picked != NoSquare, s.Picked.X, s.Picked.Y));
    SOAK_COMPARE(Form1.ResultImage->isVisible(), s.Result != TGameResult::None);
    if (s.Result != TGameResult::None)
        SOAK_VERIFY(Form1.ResultImage->Picture() == Form1.Board->Template(s.Result)->Picture());
    SOAK_COMPARE(Form1.N5->isEnabled(), s.SaveAvailable);
    SOAK_COMPARE(Form1.N12->isEnabled(), s.UndoAvailable);
    SOAK_COMPARE(Form1.N17->isEnabled(), s.HintAvailable);
    SOAK_COMPARE(Form1.Timer1->Enabled(), s.Clock.Which == TClock::ComputerTurn);
    SOAK_COMPARE(Form1.Timer2->Enabled(), s.Clock.Which == TClock::MoveDisplay);
    if (s.Clock.Which != TClock::Stopped)
        SOAK_COMPARE(
            (s.Clock.Which == TClock::ComputerTurn ? Form1.Timer1 : Form1.Timer2)->Interval(),
            s.Clock.IntervalMs);
    return ResultCount;
}

TResult TestSoak::HumanTurn(TSeededHuman& human) {
    const TGameModel& game = Form1.Game;
    SOAK_COMPARE(PictureRows(Form1), RowsOf(game.Board));
    SOAK_VERIFY(!Form1.Timer1->Enabled() && !Form1.Timer2->Enabled());
    SOAK_COMPARE(Form1.N12->isEnabled(), UndoOffered);
    TMoveRec m;
    if (!human.Choose(game, m)) return HumanStuck;

    // A click on a square without a human piece picks nothing.
    if (human.Chance(1, 10)) {
        const auto [x, y] =
            SquareHolding(game.Board, human.Chance(1, 2) ? cComputer : cEmpty, human);
        const std::string before = PictureRows(Form1);
        ClickSquare(Form1, x, y);
        SOAK_COMPARE(game.GameState, gsHumanPick);
        SOAK_COMPARE(PictureRows(Form1), before);
        ++Events.IgnoredClicks;
    }
    // Another piece first, then the one that moves.
    if (human.Chance(1, 6)) {
        const auto [x, y] = SquareHolding(game.Board, cHuman, human);
        ClickSquare(Form1, x, y);
        SOAK_COMPARE(game.GameState, gsHumanTarget);
        SOAK_VERIFY(Form1.PieceImage(x, y)->Picture() == Form1.Image9->Picture());
        if (x != m.FromX || y != m.FromY) ++Events.Repicks;
    }
    ClickSquare(Form1, m.FromX, m.FromY);
    SOAK_COMPARE(game.GameState, gsHumanTarget);
    SOAK_VERIFY(Form1.PieceImage(m.FromX, m.FromY)->Picture() == Form1.Image9->Picture());
    SOAK_VERIFY(game.CurrentMove.FromX == m.FromX && game.CurrentMove.FromY == m.FromY);
    // A square the piece cannot reach is refused without a word.
    if (human.Chance(1, 6)) {
        int x = 0, y = 0;
        if (UnreachableSquare(game.Board, m, human, x, y)) {
            const std::string before = PictureRows(Form1);
            ClickSquare(Form1, x, y);
            SOAK_COMPARE(game.GameState, gsHumanTarget);
            SOAK_COMPARE(PictureRows(Form1), before);
            ++Events.RefusedSquares;
        }
    }
    BeforeMove = game.Board;
    CountBeforeMove = game.MoveCount;
    ClickSquare(Form1, m.ToX, m.ToY);
    SOAK_COMPARE(game.GameState, gsHumanAnim);
    SOAK_VERIFY(game.CurrentMove == m);
    SOAK_VERIFY(Form1.Timer2->Enabled() && Form1.Timer2->Interval() == HumanFirstTick);
    SOAK_VERIFY(PathIsSound(game, m));
    Events.Jumps += !Adjacent(m);
    ++Events.HumanMoves;
    return ResultCount;
}

// Takes the last pair back, now and then with a piece picked: the position, the pictures and
// the count of one pair before come back, and undo is off until the next pair.
TResult TestSoak::Undo(TSeededHuman& human) {
    const TGameModel& game = Form1.Game;
    if (human.Chance(1, 2)) {
        const auto [x, y] = SquareHolding(game.Board, cHuman, human);
        ClickSquare(Form1, x, y);
        SOAK_COMPARE(game.GameState, gsHumanTarget);
        ++Events.UndosWhilePicked;
    }
    Form1.N12->trigger();
    SOAK_COMPARE(RowsOf(game.Board), RowsOf(UndoBoard));
    SOAK_COMPARE(PictureRows(Form1), RowsOf(UndoBoard));
    SOAK_COMPARE(game.GameState, gsHumanPick);
    SOAK_COMPARE(game.MoveCount, UndoCount);
    SOAK_VERIFY(!Form1.N12->isEnabled());
    SOAK_VERIFY(game.LastHumanMove.FromX == 0 && game.LastComputerMove.FromX == 0);
    ExpectedCount = UndoCount;
    UndoOffered = false;
    ++Events.Undos;
    return ResultCount;
}

TResult TestSoak::ComputerTurn() {
    const TGameModel& game = Form1.Game;
    SOAK_VERIFY(Form1.Timer1->Enabled() && !Form1.Timer2->Enabled());
    BeforeMove = game.Board;
    CountBeforeMove = game.MoveCount;
    // A computer without its last move loses to the human: the place that win would take.
    const int place = PlaceOf(Scores, std::min(ExpectedCount + 1, MaxMoveCount), Arrangement);
    const QString name = WinnerNames[Events.RecordsEntered % WinnerNames.size()];
    Dialogs.NextName = name;
    const int recordDialogs = Dialogs.RecordDialogs, tables = Dialogs.BestGamesWindows;
    Form1.Timer1Timer();
    if (game.GameState == gsHumanPick) {
        // The computer had no move: the human moves again, and undo is off.
        SOAK_VERIFY(!ComputerCanMove(game.Board));
        SOAK_VERIFY(!Form1.Timer1->Enabled());
        UndoOffered = false;
        ++Events.ComputerStuck;
        return ResultCount;
    }
    if (game.GameState == gsGameOver) {
        // Without its last move after the human, who moved first, came home: the human won.
        SOAK_VERIFY(!ComputerCanMove(game.Board));
        SOAK_VERIFY(FirstMover == fmHuman &&
                    AfterMove(true, game.Board, Goal, fmComputer) == TAfter::HumanWins);
        ++Events.ComputerStuck;
        ExpectedCount = std::min(ExpectedCount + 1, MaxMoveCount);
        SOAK_COMPARE(game.MoveCount, ExpectedCount);
        return GameEnded(TAfter::HumanWins, place, name, recordDialogs, tables);
    }
    const TMoveRec& m = game.CurrentMove;
    SOAK_COMPARE(game.GameState, gsComputerAnim);
    SOAK_VERIFY(!Form1.Timer1->Enabled());
    SOAK_VERIFY(Form1.Timer2->Enabled() && Form1.Timer2->Interval() == ComputerFirstTick);
    SOAK_COMPARE(game.Board(m.FromX, m.FromY), cComputer);
    SOAK_VERIFY(PathIsSound(game, m));
    SOAK_VERIFY(Form1.PieceImage(m.FromX, m.FromY)->Picture() == Form1.Image4->Picture());
    Events.Jumps += !Adjacent(m);
    ++Events.ComputerMoves;
    return ResultCount;
}

// One tick of the move display. The board changes only on the tick that completes the move;
// that tick counts it and hands on or ends the game as the decision table says.
TResult TestSoak::Tick() {
    const TGameModel& game = Form1.Game;
    const bool humanMoved = game.GameState == gsHumanAnim;
    const TMoveRec move = game.CurrentMove;
    // The count this move completes, and the place a win now would take.
    const int countAfter =
        std::min(ExpectedCount + (humanMoved == (FirstMover == fmComputer) ? 1 : 0), MaxMoveCount);
    const int place = PlaceOf(Scores, countAfter, Arrangement);
    const QString name = WinnerNames[Events.RecordsEntered % WinnerNames.size()];
    Dialogs.NextName = name;
    const int recordDialogs = Dialogs.RecordDialogs, tables = Dialogs.BestGamesWindows;

    Form1.Timer2Timer();
    if (Form1.Timer2->Enabled()) {
        SOAK_COMPARE(game.GameState, humanMoved ? gsHumanAnim : gsComputerAnim);
        SOAK_COMPARE(RowsOf(game.Board), RowsOf(BeforeMove));
        return ResultCount;
    }

    TBoard expected = BeforeMove;
    expected(move.FromX, move.FromY) = cEmpty;
    expected(move.ToX, move.ToY) = humanMoved ? cHuman : cComputer;
    SOAK_COMPARE(RowsOf(game.Board), RowsOf(expected));
    SOAK_COMPARE(PictureRows(Form1), RowsOf(game.Board));
    ExpectedCount = countAfter;
    SOAK_COMPARE(game.MoveCount, ExpectedCount);

    const TAfter after = AfterMove(humanMoved, game.Board, Goal, FirstMover);
    switch (after) {
    case TAfter::ToComputer:
        SOAK_COMPARE(game.GameState, gsComputerTurn);
        SOAK_VERIFY(game.LastHumanMove == move);
        SOAK_VERIFY(Form1.Timer1->Enabled() && Form1.N12->isEnabled());
        UndoOffered = true;
        UndoBoard = BeforeMove;
        UndoCount = CountBeforeMove;
        return ResultCount;
    case TAfter::ToHuman:
        SOAK_COMPARE(game.GameState, gsHumanPick);
        SOAK_VERIFY(game.LastComputerMove == move);
        SOAK_VERIFY(!Form1.Timer1->Enabled());
        return ResultCount;
    default:
        break;
    }

    return GameEnded(after, place, name, recordDialogs, tables);
}

// The end of a game: the face, nothing left on, and a human win on the normal level ranked.
TResult TestSoak::GameEnded(TAfter after, int place, const QString& name, int recordDialogs,
                            int tables) {
    const TGameModel& game = Form1.Game;
    SOAK_COMPARE(game.GameState, gsGameOver);
    SOAK_VERIFY(Form1.ResultImage->isVisible());
    SOAK_VERIFY(!Form1.N5->isEnabled() && !Form1.N12->isEnabled());
    SOAK_VERIFY(!Form1.Timer1->Enabled() && !Form1.Timer2->Enabled());
    const TImage* face = after == TAfter::HumanWins      ? Form1.Image11
                         : after == TAfter::ComputerWins ? Form1.Image10
                                                         : Form1.Image7;
    SOAK_VERIFY(Form1.ResultImage->Picture() == face->Picture());

    // Only a human win on the normal level is ranked. With a place the name is asked for,
    // written and shown; without one nothing opens and the file stays as it was.
    const bool ranked = after == TAfter::HumanWins && Level == lvNormal;
    const bool entered = ranked && place > 0;
    SOAK_COMPARE(Dialogs.RecordDialogs - recordDialogs, entered ? 1 : 0);
    SOAK_COMPARE(Dialogs.BestGamesWindows - tables, entered ? 1 : 0);
    if (entered) {
        Enter(Scores, Arrangement, place, name, game.MoveCount);
        ++Events.RecordsEntered;
        SOAK_VERIFY(
            Dialogs.ShownNames.contains(QStringLiteral("%1 - %2|").arg(place).arg(name.left(10))));
    } else if (ranked) {
        ++Events.WinsOffTheTable;
    }
    if (ranked) SOAK_VERIFY(FileHolds(Form1.BestFilePath(), Scores));
    Ended = after == TAfter::HumanWins      ? HumanWon
            : after == TAfter::ComputerWins ? ComputerWon
                                            : Drawn;
    return ResultCount;
}

QTEST_MAIN(TestSoak)
#include "SoakTest.moc"
