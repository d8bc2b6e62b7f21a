// SPDX-License-Identifier: GPL-3.0-or-later
// The hint as the window shows it: the menu item enabled exactly when the hint acts, H and the
// same key with the Russian layout, the pick and the frame on the suggested square, the move
// played by one Space, Enter or click there, and the note on the normal level.

#include "WindowFixture.h"
#include "game/HumanMove.h"
#include "ui/board/BoardKeyboard.h"

#include <QAction>
#include <QLabel>

#include <array>
#include <string>
#include <tuple>

namespace {

// The only move of the human: h1-h2. The human's piece on a8 is walled in.
const TRows OneMove = {"211.....", "1.......", "1.......", "........",
                       "........", "........", "........", ".....112"};
const TRows OneMoveMade = {"211.....", "1.......", "1.......", "........",
                           "........", "........", ".......2", ".....11."};

void Press(TForm1& form, Qt::Key key) {
    QTest::keyClick(form.windowHandle(), key);
}

// The key of H with the Russian layout, as the window system gives it where no Latin layout
// is loaded beside it.
void PressCyrillicEr(TForm1& form) {
    QTest::sendKeyEvent(QTest::Click, form.windowHandle(), Qt::Key(0x0420), QStringLiteral("р"),
                        Qt::NoModifier);
}

QPoint FramedSquare(const TForm1& form) {
    return form.Board->Keyboard()->FrameShown() ? form.Board->Keyboard()->Square() : QPoint();
}

} // namespace

class TestHintWindow : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() { TTimer::ManualTicks = true; }

    // Through a pair of moves and the end of a game: on whenever the human is to move, and a
    // disabled item does nothing for H.
    void itemIsEnabledExactlyWhenTheHintActs() {
        TTestForm1 form;
        QVERIFY(ShowActive(form));
        QVERIFY(form.N17->isEnabled());
        ClickSquare(form, 6, 7);
        QVERIFY(form.N17->isEnabled());
        ClickSquare(form, 6, 6);
        QCOMPARE(form.Game.GameState, gsHumanAnim);
        QVERIFY(!form.N17->isEnabled());
        RunDisplay(form);
        QCOMPARE(form.Game.GameState, gsComputerTurn);
        QVERIFY(!form.N17->isEnabled());
        const std::string before = PictureRows(form);
        Press(form, Qt::Key_H);
        PressCyrillicEr(form);
        QCOMPARE(PictureRows(form), before);
        QVERIFY(!form.Board->Keyboard()->FrameShown());
        form.Timer1Timer();
        QVERIFY(!form.N17->isEnabled());
        RunDisplay(form);
        QCOMPARE(form.Game.GameState, gsHumanPick);
        QVERIFY(form.N17->isEnabled());

        StartGame(form, arSquare, fmComputer);
        QVERIFY(!form.N17->isEnabled());
        StartGame(form, arTriangle, fmComputer);
        SetPosition(form, {"2222....", "222.....", "22......", "........", "2.......", "...111..",
                           "...111..", "...1111."});
        WritableGame(form).GameState = gsHumanPick;
        form.N17->setEnabled(true);
        ClickSquare(form, 1, 5);
        ClickSquare(form, 1, 4);
        RunDisplay(form);
        QCOMPARE(form.Game.GameState, gsGameOver);
        QVERIFY(!form.N17->isEnabled());
    }

    // H and the Cyrillic key alike pick the suggested piece, giving up the one picked before,
    // and frame its square; Space, Enter or a click there plays it.
    void aKeyPicksAndFramesAndTheTargetPlaysIt_data() {
        QTest::addColumn<bool>("cyrillic");
        QTest::addColumn<bool>("pickedBefore");
        QTest::addColumn<int>("play"); // a key, or 0 for a click on the framed square
        QTest::newRow("H, Space") << false << false << int(Qt::Key_Space);
        QTest::newRow("H over another pick, Enter") << false << true << int(Qt::Key_Return);
        QTest::newRow("Р, a click") << true << false << 0;
        QTest::newRow("Р over another pick, Space") << true << true << int(Qt::Key_Space);
    }

    void aKeyPicksAndFramesAndTheTargetPlaysIt() {
        QFETCH(bool, cyrillic);
        QFETCH(bool, pickedBefore);
        QFETCH(int, play);
        TTestForm1 form;
        QVERIFY(ShowActive(form));
        SetPosition(form, OneMove);
        if (pickedBefore) ClickSquare(form, 1, 1);
        if (cyrillic)
            PressCyrillicEr(form);
        else
            Press(form, Qt::Key_H);
        QCOMPARE(PictureRows(form), Joined({"211.....", "1.......", "1.......", "........",
                                            "........", "........", "........", ".....11H"}));
        QCOMPARE(FramedSquare(form), QPoint(8, 7));
        QCOMPARE(form.Game.GameState, gsHumanTarget);
        if (play)
            Press(form, Qt::Key(play));
        else
            ClickSquare(form, 8, 7);
        QCOMPARE(form.Game.GameState, gsHumanAnim);
        QCOMPARE(form.Game.CurrentMove, (TMoveRec{8, 8, 8, 7}));
        RunDisplay(form);
        QCOMPARE(RowsOf(form.Game.Board), Joined(OneMoveMade));
    }

    // From the start, whatever the draws: the frame stands on a square the picked piece can
    // reach, and Space moves it there.
    void theFrameStandsWhereThePickedPieceCanGo() {
        TTestForm1 form;
        QVERIFY(ShowActive(form));
        Press(form, Qt::Key_H);
        QCOMPARE(form.Game.GameState, gsHumanTarget);
        const TMoveRec picked = form.Game.CurrentMove;
        QCOMPARE(form.PieceImage(picked.FromX, picked.FromY)->Picture(), form.Image9->Picture());
        const QPoint to = FramedSquare(form);
        QVERIFY(!to.isNull());
        QCOMPARE(IsHumanMoveLegal(form.Game.Board, {picked.FromX, to.x(), picked.FromY, to.y()}),
                 1);
        Press(form, Qt::Key_Space);
        QCOMPARE(form.Game.GameState, gsHumanAnim);
        QCOMPARE(form.Game.CurrentMove, (TMoveRec{picked.FromX, to.x(), picked.FromY, to.y()}));
    }

    // The note shows with the first hint of a game on the normal level, over the half of the
    // board without the framed square, and goes with the next step; never on the easy level.
    void theNoteOnTheNormalLevel() {
        TTestForm1 form;
        QVERIFY(ShowActive(form));
        QLabel* note = form.Board->HintNote;
        QVERIFY(note->isHidden());
        SetPosition(form, OneMove);
        Press(form, Qt::Key_H);
        QVERIFY(note->isVisible());
        QCOMPARE(note->text(),
                 QStringLiteral("С подсказкой эта игра не попадёт в таблицу рекордов."));
        QVERIFY2(note->geometry().bottom() < 4 * 54, "the target h2 lies below");
        QVERIFY(form.Board->rect().contains(note->geometry()));
        Press(form, Qt::Key_H);
        QVERIFY2(note->isHidden(), "once a game");
        Press(form, Qt::Key_Delete); // nothing to take back: a step all the same
        QVERIFY(note->isHidden());

        StartGame(form, arTriangle, fmHuman, lvNormal);
        SetPosition(form, OneMove);
        Press(form, Qt::Key_H);
        QVERIFY2(note->isVisible(), "a new game");
        Press(form, Qt::Key_Space);
        QVERIFY2(note->isHidden(), "the move played");

        StartGame(form, arTriangle, fmHuman, lvEasy);
        SetPosition(form, OneMove);
        Press(form, Qt::Key_H);
        QCOMPARE(FramedSquare(form), QPoint(8, 7));
        QVERIFY2(note->isHidden(), "the easy level");
    }

    // For a target on each row: where some rows hold no piece, the note lies over them and
    // hides none; where every row holds one, or every row but the target's, it lies over the
    // half without the target and hides one piece, the fewest it can. Never over the target.
    void theNoteHidesNoPieceWhereItCan_data() {
        QTest::addColumn<int>("row"); // the target's, from the top
        QTest::addColumn<bool>("everyRow");
        QTest::addColumn<bool>("butTargets");
        const std::tuple<bool, bool, const char*> boards[] = {
            {false, false, "pieces on both back rows"},
            {true, false, "a piece on every row"},
            {true, true, "a piece on every row but the target's"}};
        for (auto [everyRow, butTargets, name] : boards)
            for (int row = 1; row <= 8; ++row)
                QTest::addRow("target on row %d, %s", row, name) << row << everyRow << butTargets;
    }

    void theNoteHidesNoPieceWhereItCan() {
        QFETCH(int, row);
        QFETCH(bool, everyRow);
        QFETCH(bool, butTargets);
        // The human's one piece steps along column h to (8, row), its only move: the computer's
        // pieces stand beside it and behind it two deep, or the board's edge does.
        const int from = row < 8 ? row + 1 : row - 1, behind = from - row;
        std::array<std::string, 8> lines;
        lines.fill("........");
        auto put = [&lines](int x, int y, char piece) {
            if (y >= 1 && y <= 8) lines[std::size_t(y - 1)][std::size_t(x - 1)] = piece;
        };
        put(8, from, '2');
        for (int x : {6, 7}) put(x, from, '1');
        for (int y : {from + behind, from + 2 * behind}) put(8, y, '1');
        for (int y = 1; y <= 8; ++y)
            if (everyRow ? !(butTargets && y == row) : y == 1 || y == 8) put(1, y, '1');
        TRows rows;
        for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = lines[i];

        TTestForm1 form;
        QVERIFY(ShowActive(form));
        SetPosition(form, rows);
        Press(form, Qt::Key_H);
        QCOMPARE(FramedSquare(form), QPoint(8, row));
        QLabel* note = form.Board->HintNote;
        QVERIFY(note->isVisible());
        const QRect at = note->geometry();
        QVERIFY(form.Board->rect().contains(at));
        QVERIFY2(!at.intersects(form.PieceImage(8, row)->geometry()), "over the target");
        int hidden = 0;
        const std::string pictures = PictureRows(form);
        for (int y = 1; y <= 8; ++y)
            for (int x = 1; x <= 8; ++x)
                if (pictures[std::size_t((y - 1) * 9 + x - 1)] != '.' &&
                    at.intersects(form.PieceImage(x, y)->geometry()))
                    ++hidden;
        if (everyRow) {
            const QRect half(0, row > 4 ? 0 : 4 * 54, 8 * 54, 4 * 54);
            QVERIFY2(half.contains(at), "over the half without the target");
            QCOMPARE(hidden, 1);
        } else {
            QCOMPARE(hidden, 0);
        }
    }

    // Where the target lies in the upper half, the note goes to the bottom.
    void theNoteLeavesTheTargetFree() {
        TTestForm1 form;
        QVERIFY(ShowActive(form));
        // The only move: a6-a7.
        SetPosition(form, {"........", "........", "211.....", "1.......", "1.......", "........",
                           "........", "........"});
        Press(form, Qt::Key_H);
        QCOMPARE(FramedSquare(form), QPoint(1, 2));
        QLabel* note = form.Board->HintNote;
        QVERIFY(note->isVisible());
        QVERIFY(note->geometry().top() > 4 * 54);
        QVERIFY(form.Board->rect().contains(note->geometry()));
    }
};

QTEST_MAIN(TestHintWindow)
#include "HintWindowTest.moc"
