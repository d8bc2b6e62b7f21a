// SPDX-License-Identifier: GPL-3.0-or-later
// The settings command, F10: the dialog opens on the settings in force, OK starts a new game
// with its choices, every other way out leaves the game alone.

#include "FilesFixture.h"
#include "support/Positions.h"

#include <QLabel>

namespace {

// The three settings as plain numbers, so that a game, a dialog and a test row can be compared
// whole. The order Arrangement, FirstMover, Level matters: the brace lists below fill the fields
// by position, and the defaulted operator== holds when all three agree.
struct TSettings {
    int32_t Arrangement, FirstMover, Level;
    bool operator==(const TSettings&) const = default;
};

TSettings SettingsOf(const TGameModel& game) {
    return {game.Arrangement, game.FirstMover, game.Level};
}

// Each value serves as the index of the radio to click, so {0, 1, 0} clicks item 0 of RadioGroup1,
// item 1 of RadioGroup2 and item 0 of RadioGroup3. The fields must be indices the groups have.
void Choose(TForm2& dialog, const TSettings& s) {
    ClickRadio(dialog.RadioGroup1->Item(s.Arrangement));
    ClickRadio(dialog.RadioGroup2->Item(s.FirstMover));
    ClickRadio(dialog.RadioGroup3->Item(s.Level));
}

TSettings Shown(const TForm2& dialog) {
    return {dialog.RadioGroup1->ItemIndex(), dialog.RadioGroup2->ItemIndex(),
            dialog.RadioGroup3->ItemIndex()};
}

bool PressF10(TForm1& form) {
    return PressShortcut(form, QKeySequence(Qt::Key_F10));
}

// A game under way: one pair played, a piece picked.
void PlayAPairAndPick(TForm1& form) {
    ClickSquare(form, 8, 5);
    ClickSquare(form, 8, 4);
    RunDisplay(form);
    // The tick is given by hand between two runs of the display: the first finishes showing the
    // human's move, the tick lets the computer answer, the second shows the answer. Only then can
    // the human pick again.
    form.Timer1Timer();
    RunDisplay(form);
    ClickSquare(form, 7, 6);
    QCOMPARE(form.Game.GameState, gsHumanTarget);
}

} // namespace

class TestSettingsCommand : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

  private slots:
    // OK always starts a new game, also when nothing was changed.
    void okStartsANewGameWithTheChoices_data() {
        QTest::addColumn<int>("arrangement");
        QTest::addColumn<int>("firstMover");
        QTest::addColumn<int>("level");
        // These are the settings the dialog opens with: triangle 1, human first 0, normal 1. Each
        // row below differs from them in at least one number.
        QTest::newRow("unchanged") << 1 << 0 << 1;
        QTest::newRow("square, computer first, easy") << 0 << 1 << 0;
        QTest::newRow("triangle, human first, easy") << 1 << 0 << 0;
        QTest::newRow("square, human first, normal") << 0 << 0 << 1;
    }
    void okStartsANewGameWithTheChoices() {
        QFETCH(int, arrangement);
        QFETCH(int, firstMover);
        QFETCH(int, level);
        const TSettings chosen{arrangement, firstMover, level};
        TProgram program(dir_.path());
        TForm1& form = program.Form1;
        QVERIFY(ShowActive(form));
        PlayAPairAndPick(form);
        // The script is laid down before F10 is pressed because it has to act while the dialog is
        // open; the checks after the press expect it to be finished.
        TModalScript script;
        script.Then(Is<TForm2>(), [&](QWidget* w) {
            auto* dialog = static_cast<TForm2*>(w);
            // The parentheses around the braces keep the preprocessor from taking the commas
            // inside as separators of macro arguments.
            QCOMPARE(Shown(*dialog), (TSettings{arTriangle, fmHuman, lvNormal}));
            Choose(*dialog, chosen);
            ClickButton(dialog->BitBtn1);
        });
        QVERIFY(PressF10(form));
        QVERIFY(script.Done() && script.Unexpected.isEmpty());
        QVERIFY(SettingsOf(form.Game) == chosen);
        const TRows& start = arrangement == arSquare ? SquareStart : TriangleStart;
        QCOMPARE(RowsOf(form.Game.Board), Joined(start));
        QCOMPARE(PictureRows(form), Joined(start));
        QCOMPARE(form.Game.MoveCount, 0);
        // With the computer first the timer must already run, since its tick brings the computer's
        // move, yet the board above is still the untouched start.
        QCOMPARE(form.Game.GameState, firstMover == fmComputer ? gsComputerTurn : gsHumanPick);
        QCOMPARE(form.Timer1->Enabled(), firstMover == fmComputer);
        QVERIFY(!form.N12->isEnabled());
    }

    // Cancel, Esc and the close box: the game goes on, and the next opening shows the
    // settings in force rather than the forgotten choices.
    void otherWaysOutChangeNothing() {
        const struct {
            const char* what;
            std::function<void(TForm2&)> leave;
        } ways[] = {
            {"Cancel", [](TForm2& d) { ClickButton(d.BitBtn2); }},
            {"Esc", [](TForm2&) { PressKey(Qt::Key_Escape); }},
            {"close box", [](TForm2& d) { d.close(); }},
        };
        for (const auto& way : ways) {
            TProgram program(dir_.path());
            TForm1& form = program.Form1;
            QVERIFY(ShowActive(form));
            PlayAPairAndPick(form);
            const TWindowState before = StateOf(form);
            TModalScript script;
            script.Then(Is<TForm2>(), [&](QWidget* w) {
                auto* dialog = static_cast<TForm2*>(w);
                // Esc is sent without naming a window, so the dialog has to be the active one
                // first.
                QVERIFY(QTest::qWaitForWindowActive(dialog));
                // All three differ from the settings in force, so a choice that leaked into the
                // game or the next opening would show.
                Choose(*dialog, {arSquare, fmComputer, lvEasy});
                way.leave(*dialog);
            });
            QVERIFY(PressF10(form));
            QVERIFY2(script.Done() && script.Unexpected.isEmpty(), way.what);
            QVERIFY2(StateOf(form) == before, way.what);

            // No radio has index -1, so these values cannot match if the second script never runs.
            TSettings shown{-1, -1, -1};
            script.Then(Is<TForm2>(), [&](QWidget* w) {
                auto* dialog = static_cast<TForm2*>(w);
                shown = Shown(*dialog);
                dialog->reject();
            });
            QVERIFY(PressF10(form));
            QVERIFY2(shown == (TSettings{arTriangle, fmHuman, lvNormal}), way.what);
        }
    }

    // The note about the high-score table stands beside the easy level only.
    void theNoteFollowsTheDifficulty() {
        TProgram program(dir_.path());
        TForm1& form = program.Form1;
        QVERIFY(ShowActive(form));
        WritableGame(form).Level = lvEasy;
        TModalScript script;
        // The states are collected while the dialog is open, since isVisible() is false for a
        // child of a hidden window, and compared after it has closed.
        std::vector<bool> noteShown;
        script.Then(Is<TForm2>(), [&](QWidget* w) {
            auto* dialog = static_cast<TForm2*>(w);
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            QCOMPARE(dialog->RadioGroup3->ItemIndex(), int(lvEasy));
            noteShown.push_back(dialog->Label1->isVisible());
            ClickRadio(dialog->RadioGroup3->Item(lvNormal));
            noteShown.push_back(dialog->Label1->isVisible());
            ClickRadio(dialog->RadioGroup3->Item(lvEasy));
            noteShown.push_back(dialog->Label1->isVisible());
            ClickButton(dialog->BitBtn1);
        });
        QVERIFY(PressF10(form));
        QVERIFY(script.Done());
        QCOMPARE(noteShown, (std::vector<bool>{true, false, true}));
        QCOMPARE(form.Game.Level, lvEasy);
    }
};

TOVRA_APPLICATION_TEST_MAIN(TestSettingsCommand)
#include "SettingsCommandTest.moc"
