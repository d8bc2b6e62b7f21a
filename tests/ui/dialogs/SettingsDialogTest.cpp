// SPDX-License-Identifier: GPL-3.0-or-later
// The settings dialog, driven with real clicks and key presses.

#include "ModalDriver.h"

#include "game/GameModel.h"
#include "ui/vcl/Forms.h"
#include "ui/windows/Unit2.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QWindow>

#include <array>
#include <memory>

namespace {

// Drives the settings dialog modally and compares the settings it was given with what its radio
// groups show. Open() writes settings_ into the form and passes the form to ExecWith, whose
// callback clicks, presses keys and records the state while the dialog is up, for comparison after
// exec() returns. TChoice carries the three group indexes through the data tables, the comparisons
// and the failure messages. One form serves every opening within a test, so a second opening meets
// whatever the first left behind.
struct TChoice {
    int Arrangement;
    int FirstMover;
    int Level;
    bool operator==(const TChoice&) const = default;
};

TChoice ChoiceOf(const TForm2& form) {
    return {form.RadioGroup1->ItemIndex(), form.RadioGroup2->ItemIndex(),
            form.RadioGroup3->ItemIndex()};
}

// For QCOMPARE's failure messages.
char* toString(const TChoice& c) {
    // QCOMPARE frees the returned text with delete[], so it has to be a qstrdup copy and not a
    // pointer into the temporary byte array.
    return qstrdup(QStringLiteral("arrangement %1, first mover %2, level %3")
                       .arg(c.Arrangement)
                       .arg(c.FirstMover)
                       .arg(c.Level)
                       .toUtf8());
}

// The control a focused widget belongs to: a radio group or a button.
QWidget* FocusOwner() {
    // In a radio group the focus sits on one of the radio buttons, so the walk goes up through the
    // parents until it meets the group. The result is null when nothing has the focus or no such
    // control encloses it.
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (qobject_cast<TRadioGroup*>(w) || qobject_cast<QPushButton*>(w)) return w;
    return nullptr;
}

enum class TWayOut { OkButton, EnterKey, CancelButton, EscKey, CloseBox };

} // namespace

// The data columns hold these types by their metatype. The macro specialises a Qt template, so it
// stands at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(TChoice)
Q_DECLARE_METATYPE(TWayOut)

class SettingsDialogTest : public QObject {
    Q_OBJECT

    TGameSettings settings_;
    std::unique_ptr<TForm2> form_;

    // Opens the dialog on settings_ as the settings command does.
    template <typename Act> int Open(Act act) {
        // Runs before every opening, so the form starts from settings_ and not from the choices
        // made in it last time. Nothing here copies choices back into settings_.
        form_->SetSettings(settings_);
        return ExecWith(*form_, act);
    }

  private slots:
    // One test object serves all the tests, so settings_ must be put back to its defaults here, or
    // the values one test assigns would reach the next.
    void init() {
        settings_ = TGameSettings{};
        form_ = std::make_unique<TForm2>();
    }
    void cleanup() { form_.reset(); }

    void opensOnTheSettingsInForce_data() {
        QTest::addColumn<TChoice>("inForce");
        QTest::addColumn<TChoice>("shown");
        // Two values in each of three groups give eight rows, and in each the dialog must show
        // just what was in force.
        for (int a : {0, 1})
            for (int f : {0, 1})
                for (int l : {0, 1})
                    QTest::addRow("arrangement %d, first %d, level %d", a, f, l)
                        << TChoice{a, f, l} << TChoice{a, f, l};
    }

    // OK without a change hands back the settings the dialog opened on.
    void opensOnTheSettingsInForce() {
        QFETCH(TChoice, inForce);
        QFETCH(TChoice, shown);
        settings_.Arrangement = inForce.Arrangement;
        settings_.FirstMover = inForce.FirstMover;
        settings_.Level = inForce.Level;
        // Leftovers of an earlier opening, opposite to what must be shown.
        form_->RadioGroup1->SetItemIndex(1 - shown.Arrangement);
        form_->RadioGroup2->SetItemIndex(1 - shown.FirstMover);
        form_->RadioGroup3->SetItemIndex(1 - shown.Level);
        // The note is put in the wrong state as well: at level 0 it is hidden beforehand and must
        // appear on opening, at level 1 it is the other way round.
        form_->Label1->setVisible(shown.Level != 0);

        // These are filled in by the callback because they hold only while the dialog is up:
        // isVisible() is false for a label in a hidden window, and the click on OK ends the
        // dialog.
        TChoice onOpening{};
        bool noteShown = false;
        QWidget* focused = nullptr;
        const int result = Open([&] {
            onOpening = ChoiceOf(*form_);
            noteShown = form_->Label1->isVisible();
            focused = QApplication::focusWidget();
            ClickButton(form_->BitBtn1);
        });

        QCOMPARE(onOpening, shown);
        QCOMPARE(noteShown, shown.Level == 0);
        QCOMPARE(focused, form_->BitBtn1);
        QCOMPARE(result, mrOk);
        // Read again after closing: the groups must keep the accepted choice, since that is where
        // the caller can still find it.
        QCOMPARE(ChoiceOf(*form_), shown);
    }

    void waysOut_data() {
        QTest::addColumn<TWayOut>("way");
        QTest::addColumn<int>("result");
        QTest::newRow("OK button") << TWayOut::OkButton << mrOk;
        QTest::newRow("Enter") << TWayOut::EnterKey << mrOk;
        QTest::newRow("Cancel button") << TWayOut::CancelButton << mrCancel;
        QTest::newRow("Esc") << TWayOut::EscKey << mrCancel;
        QTest::newRow("close box") << TWayOut::CloseBox << mrCancel;
    }

    // Every group changed, then the dialog left one way or another. OK gives the new
    // choices; any other way gives mrCancel. Either way the next opening shows the settings
    // in force again.
    void waysOut() {
        QFETCH(TWayOut, way);
        QFETCH(int, result);
        settings_.Arrangement = arSquare;
        settings_.FirstMover = fmHuman;
        settings_.Level = lvEasy;

        const int first = Open([&] {
            // All three groups start at item 0, so choosing item 1 in each makes every index
            // differ from the settings in force.
            ClickRadio(form_->RadioGroup1->Item(1));
            ClickRadio(form_->RadioGroup3->Item(1));
            ClickRadio(form_->RadioGroup2->Item(1));
            // A failed check returns from the callback only. ExecWith then closes the dialog with
            // StillOpen, so the comparison of the result fails too instead of the test hanging.
            QCOMPARE(ChoiceOf(*form_), (TChoice{1, 1, 1}));
            switch (way) {
            case TWayOut::OkButton:
                ClickButton(form_->BitBtn1);
                break;
            case TWayOut::EnterKey:
                PressKey(Qt::Key_Return);
                break;
            case TWayOut::CancelButton:
                ClickButton(form_->BitBtn2);
                break;
            case TWayOut::EscKey:
                PressKey(Qt::Key_Escape);
                break;
            // The window system's close request, as the title-bar button sends it.
            case TWayOut::CloseBox:
                // Closing the QWindow takes the route of a window system request, where closing
                // the widget directly would skip that part. The handle exists by now because the
                // dialog has been shown.
                form_->windowHandle()->close();
                break;
            }
        });
        QCOMPARE(first, result);
        // The choices left in the groups are checked only after OK; after a cancel the test asks
        // nothing of them until the dialog is opened again.
        if (result == mrOk) QCOMPARE(ChoiceOf(*form_), (TChoice{1, 1, 1}));

        TChoice reopened{};
        bool noteShown = false;
        // settings_ still holds the three zero values even after OK, so both outcomes expect the
        // same picture here. A form that kept its 1, 1, 1 would fail.
        const int second = Open([&] {
            reopened = ChoiceOf(*form_);
            noteShown = form_->Label1->isVisible();
            PressKey(Qt::Key_Escape);
        });
        QCOMPARE(second, mrCancel);
        QCOMPARE(reopened, (TChoice{0, 0, 0}));
        QVERIFY(noteShown);
    }

    // The note stands beside the dialog exactly while the easy level is chosen, whatever
    // chooses it and whatever happens in the other groups.
    void noteFollowsTheDifficulty() {
        struct TStep {
            const char* What;
            void (*Do)(TForm2&);
            bool Note;
        };
        // The steps share one opening and each starts where the last one ended, so their order
        // matters. "Click square", for example, expects no note because "click normal" came before
        // it. The lambdas capture nothing, which is what lets them convert to the plain function
        // pointer in TStep.
        const std::array<TStep, 8> steps{{
            {"opened on easy", [](TForm2&) {}, true},
            {"click normal", [](TForm2& f) { ClickRadio(f.RadioGroup3->Item(1)); }, false},
            {"click square", [](TForm2& f) { ClickRadio(f.RadioGroup1->Item(0)); }, false},
            {"click easy", [](TForm2& f) { ClickRadio(f.RadioGroup3->Item(0)); }, true},
            {"click easy again", [](TForm2& f) { ClickRadio(f.RadioGroup3->Item(0)); }, true},
            {"click computer", [](TForm2& f) { ClickRadio(f.RadioGroup2->Item(1)); }, true},
            {"Down arrow from easy",
             [](TForm2& f) {
                 // The step before left the focus in the first mover group. This click brings it
                 // to the easy button, so that the arrow key moves within the difficulty group,
                 // and the Up step after it relies on the focus staying there.
                 ClickRadio(f.RadioGroup3->Item(0));
                 PressKey(Qt::Key_Down);
             },
             false},
            {"Up arrow back to easy", [](TForm2&) { PressKey(Qt::Key_Up); }, true},
        }};
        settings_.Level = lvEasy;
        const int result = Open([&] {
            for (const TStep& step : steps) {
                step.Do(*form_);
                QVERIFY2(form_->Label1->isVisible() == step.Note, step.What);
                // Ties the note to the choice itself: item 0 must be chosen when the note is
                // expected, item 1 when it is not.
                QVERIFY2(form_->RadioGroup3->ItemIndex() == (step.Note ? 0 : 1), step.What);
            }
            PressKey(Qt::Key_Escape);
        });
        QCOMPARE(result, mrCancel);
    }

    // Tab follows the window, top to bottom, left to right: arrangement, difficulty, first
    // mover, OK, Cancel; the dialog opens on OK.
    void tabOrder() {
        settings_.Level = lvNormal;
        // There are five stops, so five Tabs from OK come round to OK again, and the Backtabs
        // start from there. Each key press must move to another control: a group that took a Tab
        // for each of its items would appear twice in the list.
        QList<QWidget*> forward, backward;
        QWidget* start = nullptr;
        const int result = Open([&] {
            start = FocusOwner();
            for (int i = 0; i < 5; ++i) {
                PressKey(Qt::Key_Tab);
                forward << FocusOwner();
            }
            for (int i = 0; i < 5; ++i) {
                PressKey(Qt::Key_Backtab);
                backward << FocusOwner();
            }
            PressKey(Qt::Key_Escape);
        });
        QCOMPARE(result, mrCancel);
        TForm2& f = *form_;
        QCOMPARE(start, f.BitBtn1);
        QCOMPARE(forward, (QList<QWidget*>{f.BitBtn2, f.RadioGroup1, f.RadioGroup3, f.RadioGroup2,
                                           f.BitBtn1}));
        QCOMPARE(backward, (QList<QWidget*>{f.RadioGroup2, f.RadioGroup3, f.RadioGroup1, f.BitBtn2,
                                            f.BitBtn1}));
    }

    void frameAndControls() {
        TForm2& f = *form_;
        QCOMPARE(f.windowTitle(), QStringLiteral("Параметры игры"));
        QCOMPARE(f.minimumSize(), QSize(312, 287));
        QCOMPARE(f.maximumSize(), QSize(312, 287));
        const Qt::WindowFlags flags = f.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));

        // Listed from top to bottom, at 16, 112 and 200, which is not the order of the numbers:
        // RadioGroup3 stands between the other two.
        const struct {
            TRadioGroup* Group;
            QString Caption, Item0, Item1;
            QRect Geometry;
        } groups[] = {
            {f.RadioGroup1, QStringLiteral("Расположение фишек"), QStringLiteral("Квадрат"),
             QStringLiteral("Треугольник"), QRect(24, 16, 185, 81)},
            {f.RadioGroup3, QStringLiteral("Уровень сложности"), QStringLiteral("Лёгкий"),
             QStringLiteral("Нормальный"), QRect(24, 112, 185, 73)},
            {f.RadioGroup2, QStringLiteral("Первый ходит"), QStringLiteral("Человек"),
             QStringLiteral("Компьютер"), QRect(24, 200, 185, 73)},
        };
        for (const auto& g : groups) {
            QCOMPARE(g.Group->title(), g.Caption);
            QCOMPARE(g.Group->Count(), 2);
            QCOMPARE(g.Group->Item(0)->text(), g.Item0);
            QCOMPARE(g.Group->Item(1)->text(), g.Item1);
            QCOMPARE(g.Group->geometry(), g.Geometry);
            QCOMPARE(g.Group->font().pixelSize(), 13);
            QVERIFY(g.Group->font().bold());
        }
        // The bevel encloses all three groups: it reaches down to 8 + 273 = 281, while the lowest
        // group ends at 200 + 73 = 273.
        QCOMPARE(f.Bevel1->geometry(), QRect(8, 8, 217, 273));
        QCOMPARE(f.BitBtn1->geometry(), QRect(232, 8, 75, 25));
        QCOMPARE(f.BitBtn1->text(), QStringLiteral("ОК"));
        QVERIFY(f.BitBtn1->isDefault());
        QCOMPARE(f.BitBtn2->geometry(), QRect(232, 40, 75, 25));
        QCOMPARE(f.BitBtn2->text(), QStringLiteral("Отмена"));

        QCOMPARE(
            f.Label1->text(),
            QStringLiteral("На лёгком уровне сложности вы не сможете попасть в таблицу рекордов."));
        QCOMPARE(f.Label1->geometry(), QRect(232, 104, 81, 97));
        QVERIFY(f.Label1->wordWrap());

        // The buttons wear the style's standard icons from the dialog's first opening on.
        f.show();
        // Compares the icons by their pixels at size 16. The null check keeps a button without an
        // icon from passing when the style has none either, as two null images are equal.
        const auto same = [&f](const QPushButton* button, QStyle::StandardPixmap standard) {
            const QImage worn = button->icon().pixmap(16).toImage();
            return !worn.isNull() && worn == f.style()->standardIcon(standard).pixmap(16).toImage();
        };
        QVERIFY(same(f.BitBtn1, QStyle::SP_DialogOkButton));
        QVERIFY(same(f.BitBtn2, QStyle::SP_DialogCancelButton));
        f.hide();
    }

    // Nothing is cut off: captions and items whole, items below the caption and inside
    // the frame.
    void textsFitTheirPlaces() {
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        for (const TRadioGroup* group :
             {form_->RadioGroup1, form_->RadioGroup2, form_->RadioGroup3}) {
            const QByteArray which = group->title().toUtf8();
            // Describes the group box to the style so that the style can say where it puts the
            // caption. The text has to be set by hand because initFrom() copies only general
            // widget state such as the rectangle, font metrics and palette.
            QStyleOptionGroupBox frame;
            frame.initFrom(group);
            frame.text = group->title();
            frame.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
            const QRect caption = group->style()->subControlRect(QStyle::CC_GroupBox, &frame,
                                                                 QStyle::SC_GroupBoxLabel, group);
            QVERIFY2(caption.width() >= group->fontMetrics().horizontalAdvance(group->title()),
                     which);
            QVERIFY2(group->rect().contains(caption), which);
            for (int i = 0; i < group->Count(); ++i) {
                const QRadioButton* item = group->Item(i);
                // Mapped into the group's coordinates, the ones the caption and group->rect() use.
                const QRect inGroup(item->mapTo(group, QPoint(0, 0)), item->size());
                // bottom() is the last row of the caption, so an item may share that one row: with
                // a caption on rows 0 to 15, an item starting at 15 passes and one at 14 fails.
                QVERIFY2(inGroup.top() >= caption.bottom(), which);
                QVERIFY2(group->rect().contains(inGroup), which);
                // The size hint is the room the style wants for the mark and the text together; a
                // smaller item would cut its text.
                QVERIFY2(item->sizeHint().width() <= item->width(), which);
                QVERIFY2(item->sizeHint().height() <= item->height(), which);
            }
        }
        // 81 by 97 is the size frameAndControls() requires of the note, so the wrapped text is
        // measured against that place.
        QVERIFY2(form_->Label1->heightForWidth(81) <= 97, "the note does not fit its place");
        form_->hide();
    }

    void opensInTheMiddleOfTheScreen() {
        QPoint centre;
        Open([&] {
            // The frame's centre counts the title bar in, and it is read before Escape hides the
            // dialog.
            centre = form_->frameGeometry().center();
            PressKey(Qt::Key_Escape);
        });
        const QPoint screen = form_->screen()->availableGeometry().center();
        QVERIFY2((centre - screen).manhattanLength() <= 2,
                 qPrintable(QStringLiteral("centre %1,%2").arg(centre.x()).arg(centre.y())));
    }
};

// Supplies main(), which creates the application object the widgets need and then runs the private
// slots in the order they are declared, calling init() and cleanup() around each test and data
// row.
QTEST_MAIN(SettingsDialogTest)
#include "SettingsDialogTest.moc"
