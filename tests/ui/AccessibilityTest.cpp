// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds: the board and its squares by name and state, the events of the
// game announced as they happen, and a name on every control of the dialogs.

#include "WindowFixture.h"
#include "storage/HighScoreTable.h"
#include "support/Positions.h"
#include "ui/board/Announcer.h"
#include "ui/board/BoardAccessibility.h"
#include "ui/board/BoardKeyboard.h"
#include "ui/board/BoardView.h"
#include "ui/board/FocusFrame.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/Unit3.h"
#include "ui/windows/Unit4.h"
#include "ui/windows/Unit5.h"
#include "ui/windows/Unit6.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>
#include <vector>

namespace {

// One accessibility event as the update handler saw it: the name is read at that moment.
struct TEvent {
    QAccessible::Event Type;
    QObject* Object;
    QString Name;
    QAccessible::State Changed; // of a state change
};

std::vector<TEvent>& Events() {
    static std::vector<TEvent> events;
    return events;
}

void Record(QAccessibleEvent* event) {
    QAccessibleInterface* iface = event->accessibleInterface();
    QAccessible::State changed;
    if (event->type() == QAccessible::StateChanged)
        changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
    Events().push_back({event->type(), event->object(),
                        iface ? iface->text(QAccessible::Name) : QString(), changed});
}

// The announcements since the log was last cleared: the alerts of the announcers, each shown
// as a notification first. A reader fetches the text only later, so it is read now, not when
// the alert was raised: an announcement overwritten since shows as the later text.
QStringList Announcements(const TForm1& form) {
    QStringList texts;
    const std::vector<TEvent>& events = Events();
    for (size_t i = 0; i < events.size(); ++i) {
        if (!form.Board->Accessibility()->IsAnnouncer(events[i].Object)) continue;
        if (events[i].Type != QAccessible::Alert) continue;
        const bool shownFirst = i > 0 && events[i - 1].Type == QAccessible::ObjectShow &&
                                events[i - 1].Object == events[i].Object;
        const QString text =
            QAccessible::queryAccessibleInterface(events[i].Object)->text(QAccessible::Name);
        texts << (shownFirst ? text : QStringLiteral("not shown: ") + text);
    }
    return texts;
}

// The events of one kind sent for one object.
std::vector<TEvent> EventsOf(QObject* object, QAccessible::Event type) {
    std::vector<TEvent> found;
    for (const TEvent& e : Events())
        if (e.Object == object && e.Type == type) found.push_back(e);
    return found;
}

QObject* FocusEvents(const TForm1& form, int& count) {
    QObject* last = nullptr;
    count = 0;
    for (const TEvent& e : Events())
        if (e.Type == QAccessible::Focus && e.Object != &form) last = e.Object, ++count;
    return last;
}

QAccessibleInterface* Interface(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

QWidget* Board(const TForm1& form) {
    return form.Board->Keyboard()->Frame()->parentWidget();
}

QString Name(QAccessibleInterface* iface) {
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("(no interface)");
}

QString SquareName(const TForm1& form, int x, int y) {
    return Name(Interface(form.PieceImage(x, y)));
}

void Press(TForm1& form, Qt::Key key) {
    QTest::keyClick(form.windowHandle(), key);
}

void FrameTo(TForm1& form, int x, int y) {
    if (!form.Board->Keyboard()->FrameShown()) Press(form, Qt::Key_Up);
    QPoint at = form.Board->Keyboard()->Square();
    for (; at.x() < x; at.rx()++) Press(form, Qt::Key_Right);
    for (; at.x() > x; at.rx()--) Press(form, Qt::Key_Left);
    for (; at.y() < y; at.ry()++) Press(form, Qt::Key_Down);
    for (; at.y() > y; at.ry()--) Press(form, Qt::Key_Up);
}

void MoveByKeys(TForm1& form, TMoveRec m) {
    FrameTo(form, m.FromX, m.FromY);
    Press(form, Qt::Key_Space);
    FrameTo(form, m.ToX, m.ToY);
    Press(form, Qt::Key_Return);
}

// Shown and active, with the reader told of the game it starts on, the log cleared.
bool ShowStarted(TForm1& form) {
    if (!ShowActive(form)) return false;
    QCoreApplication::processEvents(); // the start is told once the activation is through
    Events().clear();
    return true;
}

// The squares whose state reads focused.
QList<QPoint> FocusedSquares(const TForm1& form) {
    QList<QPoint> focused;
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y)
            if (Interface(form.PieceImage(x, y))->state().focused) focused << QPoint(x, y);
    return focused;
}

} // namespace

Q_DECLARE_METATYPE(TMoveRec)

class TestAccessibility : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        TTimer::ManualTicks = true;
        // The offscreen platform has no screen-reader bridge, and Qt passes no event on to an
        // update handler until accessibility is switched on; its stand-in bridge can be.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
        QVERIFY(QAccessible::isActive());
        QAccessible::installUpdateHandler(Record);
    }
    void init() { Events().clear(); }

    void theSquaresChessStyle() {
        QCOMPARE(::SquareName(1, 1), QStringLiteral("a8"));
        QCOMPARE(::SquareName(8, 8), QStringLiteral("h1"));
        QCOMPARE(::SquareName(3, 7), QStringLiteral("c2"));
        QCOMPARE(::SquareName(5, 4), QStringLiteral("e5"));
        QCOMPARE(MoveText({2, 2, 2, 4}), QStringLiteral("b7–b5"));
    }

    // The board answers as a table of 8 × 8 squares, rows from the top as it is seen, but
    // takes no table role: Orca reads the whole row of a cell whose ancestor is a table, a
    // tree table or a tree with the table interface, whenever the row changes.
    void theBoardIsATableOfSquares() {
        TTestForm1 form;
        QVERIFY(ShowStarted(form));
        QAccessibleInterface* board = Interface(Board(form));
        QVERIFY(board);
        QCOMPARE(board->role(), QAccessible::Grouping);
        for (QAccessibleInterface* a = board; a; a = a->parent())
            QVERIFY2(a->role() != QAccessible::Table && a->role() != QAccessible::Tree,
                     qPrintable(Name(a)));
        QCOMPARE(Name(board), QStringLiteral("Доска"));
        QVERIFY(!board->text(QAccessible::Description).isEmpty());
        QVERIFY(board->state().focusable);
        QVERIFY(board->state().focused);
        QCOMPARE(QApplication::focusWidget(), Board(form));
        QCOMPARE(board->childCount(), 64);
        QAccessibleTableInterface* table = board->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 8);
        QCOMPARE(table->columnCount(), 8);
        QCOMPARE(table->rowDescription(0), QStringLiteral("8"));
        QCOMPARE(table->columnDescription(7), QStringLiteral("h"));
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y) {
                QAccessibleInterface* square = Interface(form.PieceImage(x, y));
                QCOMPARE(square->role(), QAccessible::Cell);
                QCOMPARE(table->cellAt(y - 1, x - 1), square);
                QCOMPARE(board->child(board->indexOfChild(square)), square);
                QCOMPARE(square->parent(), board);
                QAccessibleTableCellInterface* cell = square->tableCellInterface();
                QVERIFY(cell);
                QCOMPARE(cell->rowIndex(), y - 1);
                QCOMPARE(cell->columnIndex(), x - 1);
                QVERIFY(Name(square).startsWith(::SquareName(x, y) + ", "));
                const QRect r = square->rect();
                QCOMPARE(board->childAt(r.center().x(), r.center().y()), square);
            }
        QCOMPARE(Interface(form.BackImages[0])->parent(), Interface(Board(form))); // no square
    }

    // What stands on a square, as the board shows it.
    void whatStandsOnASquare() {
        TTestForm1 form;
        QVERIFY(ShowStarted(form));
        QCOMPARE(SquareName(form, 1, 1), QStringLiteral("a8, фишка компьютера"));
        QCOMPARE(SquareName(form, 5, 5), QStringLiteral("e4, пусто"));
        QCOMPARE(SquareName(form, 4, 4), QStringLiteral("d5, пусто"));
        QCOMPARE(SquareName(form, 8, 5), QStringLiteral("h4, ваша фишка"));
        QVERIFY(!Interface(form.PieceImage(8, 5))->state().selected);

        ClickSquare(form, 8, 5);
        QAccessibleInterface* picked = Interface(form.PieceImage(8, 5));
        QCOMPARE(Name(picked), QStringLiteral("h4, ваша выбранная фишка"));
        QVERIFY(picked->state().selected);
        QVERIFY(picked->tableCellInterface()->isSelected());
        QCOMPARE(Interface(Board(form))->tableInterface()->selectedCells(),
                 QList<QAccessibleInterface*>{picked});
        ClickSquare(form, 8, 6);
        QCOMPARE(Name(picked), QStringLiteral("h4, ваша фишка"));
        QCOMPARE(SquareName(form, 8, 6), QStringLiteral("h3, ваша выбранная фишка"));

        // The computer's piece on its way reads as the computer's.
        ClickSquare(form, 8, 4);
        RunDisplay(form);
        StartComputerMove(form, {4, 4, 1, 2});
        QCOMPARE(QString::fromStdString(PictureRows(form).substr(0, 9)), "111C....\n");
        QCOMPARE(SquareName(form, 4, 1), QStringLiteral("d8, фишка компьютера"));
    }

    // Pressing a square is a click there.
    void pressingASquareClicksIt() {
        TTestForm1 form;
        QVERIFY(ShowStarted(form));
        QAccessibleActionInterface* action = Interface(form.PieceImage(7, 7))->actionInterface();
        QVERIFY(action);
        QCOMPARE(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
        action->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(form.Game.GameState, gsHumanTarget);
        QCOMPARE(form.Game.CurrentMove.FromX, 7);
        QCOMPARE(form.Game.CurrentMove.FromY, 7);
    }

    // The framed square reads as focused, and the reader is told when the frame moves.
    void theFramedSquareHasTheFocus() {
        TTestForm1 form;
        QVERIFY(ShowStarted(form));
        QAccessibleInterface* board = Interface(Board(form));
        QCOMPARE(FocusedSquares(form), QList<QPoint>{});
        QCOMPARE(board->focusChild(), nullptr);
        Events().clear();

        Press(form, Qt::Key_Up);
        QCOMPARE(FocusedSquares(form), QList<QPoint>{QPoint(8, 8)});
        QCOMPARE(board->focusChild(), Interface(form.PieceImage(8, 8)));
        int count = 0;
        QCOMPARE(FocusEvents(form, count), form.PieceImage(8, 8));
        QCOMPARE(count, 1);

        Press(form, Qt::Key_Left);
        QCOMPARE(FocusedSquares(form), QList<QPoint>{QPoint(7, 8)});
        QCOMPARE(FocusEvents(form, count), form.PieceImage(7, 8));
        QCOMPARE(count, 2);

        ClickSquare(form, 4, 4);
        QCOMPARE(FocusedSquares(form), QList<QPoint>{});
        QCOMPARE(board->focusChild(), nullptr);
        QCOMPARE(FocusEvents(form, count), Board(form));
        QCOMPARE(count, 3);
        ClickSquare(form, 4, 5); // already hidden: nothing more to tell
        QCOMPARE(FocusEvents(form, count), Board(form));
        QCOMPARE(count, 3);
    }

    // A pair of moves and its undo, spoken in the order they happen; the computer's move only
    // once it has been shown.
    void aPairAndItsUndoAreAnnounced() {
        TTestForm1 form;
        QVERIFY(ShowStarted(form));
        MoveByKeys(form, {6, 6, 7, 6});
        QCOMPARE(Announcements(form), (QStringList{"Выбрана фишка f2"}));
        form.Timer2Timer();
        QCOMPARE(Announcements(form), (QStringList{"Выбрана фишка f2", "Вы: f2–f3"}));
        form.Timer1Timer();
        QCOMPARE(form.Game.GameState, gsComputerAnim);
        QCOMPARE(Announcements(form).size(), 2);
        RunDisplay(form);
        const TMoveRec reply = form.Game.LastComputerMove;
        const QString replyText = MoveText(reply);
        QCOMPARE(replyText, QStringLiteral("a6–a4")); // with the tie-breaks always 0
        QCOMPARE(Announcements(form),
                 (QStringList{"Выбрана фишка f2", "Вы: f2–f3", "Компьютер: a6–a4"}));

        Events().clear();
        Press(form, Qt::Key_Delete);
        QCOMPARE(Announcements(form),
                 (QStringList{"Ходы взяты назад: ваш f2–f3, компьютера a6–a4."}));
    }

    // The keys that change nothing still say why, in the words of the flow's refusal.
    void keysThatChangeNothingSayWhy_data() {
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QStringList>("spoken");
        QTest::newRow("Delete with nothing to take back")
            << QList<int>{Qt::Key_Delete} << QStringList{"Нечего взять назад."};
        QTest::newRow("Space where the picked piece cannot go")
            << QList<int>{Qt::Key_Up, Qt::Key_Space, Qt::Key_Up,   Qt::Key_Up,
                          Qt::Key_Up, Qt::Key_Up,    Qt::Key_Space}
            << QStringList{"Выбрана фишка h1", "Фишка h1 не может пойти на h5."};
        QTest::newRow("Space on the computer's piece")
            << QList<int>{Qt::Key_Up,   Qt::Key_Space, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left,
                          Qt::Key_Left, Qt::Key_Left,  Qt::Key_Left, Qt::Key_Left, Qt::Key_Up,
                          Qt::Key_Up,   Qt::Key_Up,    Qt::Key_Up,   Qt::Key_Up,   Qt::Key_Up,
                          Qt::Key_Up,   Qt::Key_Space}
            << QStringList{"Выбрана фишка h1", "Фишка h1 не может пойти на a8."};
        QTest::newRow("Space on an empty square with nothing picked")
            << QList<int>{Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Space}
            << QStringList{"Сначала выберите свою фишку."};
        QTest::newRow("Enter on the computer's piece with nothing picked")
            << QList<int>{Qt::Key_Up,   Qt::Key_Left, Qt::Key_Left, Qt::Key_Left,
                          Qt::Key_Left, Qt::Key_Left, Qt::Key_Left, Qt::Key_Left,
                          Qt::Key_Up,   Qt::Key_Up,   Qt::Key_Up,   Qt::Key_Up,
                          Qt::Key_Up,   Qt::Key_Up,   Qt::Key_Up,   Qt::Key_Return}
            << QStringList{"Сначала выберите свою фишку."};
        QTest::newRow("F2") << QList<int>{Qt::Key_F2}
                            << QStringList{"Новая игра: треугольник, первыми ходите вы."};
    }

    void keysThatChangeNothingSayWhy() {
        QFETCH(QList<int>, keys);
        QFETCH(QStringList, spoken);
        TTestForm1 form;
        QVERIFY(ShowStarted(form));
        QVERIFY(!form.N12->isEnabled());
        const TBoard before = form.Game.Board;
        Events().clear();
        for (int key : keys) Press(form, Qt::Key(key));
        QCOMPARE(Announcements(form), spoken);
        QVERIFY(form.Game.Board == before);
    }

    // An arrow that would leave the board says so, once a press, and leaves the reader on
    // the square; a key before the first arrow shows the frame as an arrow would.
    void theEdgeIsTold_data() {
        QTest::addColumn<int>("first");
        QTest::newRow("an arrow first") << int(Qt::Key_Left);
        QTest::newRow("Space first") << int(Qt::Key_Space);
        QTest::newRow("Enter first") << int(Qt::Key_Return);
    }
    void theEdgeIsTold() {
        QFETCH(int, first);
        TTestForm1 form;
        QVERIFY(ShowStarted(form));
        int count = 0;
        Press(form, Qt::Key(first));
        QCOMPARE(FocusEvents(form, count), form.PieceImage(8, 8));
        QCOMPARE(count, 1);
        QVERIFY(Announcements(form).isEmpty());
        for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Down}) {
            Events().clear();
            Press(form, key);
            QKeyEvent held(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(Board(form), &held);
            QCOMPARE(Announcements(form), QStringList{"Край доски."});
            QCOMPARE(FocusEvents(form, count), nullptr);
            QCOMPARE(form.Board->Keyboard()->Square(), QPoint(8, 8));
        }
        Events().clear();
        Press(form, Qt::Key_Left);
        QVERIFY(Announcements(form).isEmpty());
        QCOMPARE(FocusEvents(form, count), form.PieceImage(7, 8));
    }

    // A reader hears the game the program starts on once, after the window and the board,
    // and only when nothing was told before it.
    void theStartIsToldOnce() {
        {
            TTestForm1 form;
            QVERIFY(ShowActive(form));
            QTRY_COMPARE(Announcements(form),
                         QStringList{"Новая игра: треугольник, первыми ходите вы."});
            const std::vector<TEvent>& events = Events();
            const auto focus = std::find_if(events.begin(), events.end(), [&](const TEvent& e) {
                return e.Type == QAccessible::Focus && e.Object == Board(form);
            });
            const auto alert = std::find_if(events.begin(), events.end(), [](const TEvent& e) {
                return e.Type == QAccessible::Alert;
            });
            QVERIFY(focus < alert);
            TForm3 author(&form);
            form.Forms.Form3 = &author;
            TModalAnswer answer;
            form.N11Click();
            Events().clear();
            QVERIFY(ShowActive(form));
            QCoreApplication::processEvents();
            QVERIFY(Announcements(form).isEmpty());
        }
        TTestForm1 form;
        StartGame(form, arSquare, fmHuman, lvEasy);
        Events().clear();
        QVERIFY(ShowActive(form));
        QCoreApplication::processEvents();
        QVERIFY(Announcements(form).isEmpty());
    }

    // A game named on the command line is opened once the window is up: the reader hears the
    // load and never the new game it replaces; a refused file leaves the new game, told then.
    void aGameOnTheCommandLineIsToldInsteadOfTheStart() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("партия.tvr"));
        {
            TTestForm1 saver;
            saver.SaveDialog1.Answer = [path](TFileDialog& d) {
                d.FileName = path;
                return true;
            };
            saver.N5Click();
        }
        for (const bool opened : {true, false}) {
            TTestForm1 form;
            form.HoldStart();
            Events().clear();
            QVERIFY(ShowActive(form));
            QCoreApplication::processEvents();
            QVERIFY(Announcements(form).isEmpty());
            const QStringList told =
                opened ? QStringList{"Загружена игра: треугольник, нормальный уровень, сделано "
                                     "ходов: 0, ваш ход."}
                       : QStringList{"Новая игра: треугольник, первыми ходите вы."};
            if (opened) QVERIFY(form.OpenSavedGame(path));
            form.EndStartHold();
            QTRY_COMPARE(Announcements(form), told);
            QCoreApplication::processEvents();
            QCOMPARE(Announcements(form), told);
        }
    }

    // A step's events that the board shows by itself say nothing: picking h4, then h3, drops
    // h4 on the way, and the reader hears the two picks alone.
    void eventsWithoutWordsAreNotAnnounced() {
        TTestForm1 form;
        QVERIFY(ShowStarted(form));
        Events().clear();
        ClickSquare(form, 8, 5);
        ClickSquare(form, 8, 6);
        QCOMPARE(Announcements(form), (QStringList{"Выбрана фишка h4", "Выбрана фишка h3"}));
    }

    // Each announcement is a notification, and tells a reader that keeps objects' names of its
    // new name: such a reader, which takes a name when it first meets the object and then
    // only from name changes, hears each text once, as it was given, also after the ring of
    // announcers has come round.
    void aReaderThatKeepsNamesHearsEachAnnouncement() {
        TTestForm1 form;
        QVERIFY(ShowStarted(form));
        const QList<TAnnouncer*> announcers = form.findChildren<TAnnouncer*>();
        QCOMPARE(announcers.size(), qsizetype(TBoardAccessibility::AnnouncerCount));
        for (TAnnouncer* announcer : announcers) {
            QVERIFY(form.Board->Accessibility()->IsAnnouncer(announcer));
            QCOMPARE(Interface(announcer)->role(), QAccessible::Notification);
        }
        Events().clear();
        QStringList given;
        for (std::size_t i = 0; i < 2 * TBoardAccessibility::AnnouncerCount + 3; ++i) {
            given << QStringLiteral("Текст %1").arg(i);
            form.Board->Announce(given.back());
        }
        QHash<QObject*, QString> kept;
        QStringList heard;
        for (const TEvent& e : Events()) {
            if (!form.Board->Accessibility()->IsAnnouncer(e.Object)) continue;
            if (e.Type == QAccessible::NameChanged) kept[e.Object] = e.Name;
            if (e.Type == QAccessible::Alert)
                heard << kept.value(e.Object, QStringLiteral("(met without a name change)"));
        }
        QCOMPARE(heard, given);
    }

    // A save says the file's name; a load, from the game it resumes, the arrangement, the
    // level, the pairs made and whose move it is.
    void loadsAndSavesAreTold() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("партия.tvr"));
        TTestForm1 form;
        QVERIFY(ShowStarted(form));
        for (TFileDialog* dialog :
             std::initializer_list<TFileDialog*>{&form.SaveDialog1, &form.OpenDialog1})
            dialog->Answer = [path](TFileDialog& d) {
                d.FileName = path;
                return true;
            };
        WritableGame(form).MoveCount = 37;
        Events().clear();
        QTest::keyClick(form.windowHandle(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(Announcements(form), QStringList{"Игра сохранена: партия.tvr."});

        StartGame(form, arSquare, fmHuman, lvEasy);
        Events().clear();
        QTest::keyClick(form.windowHandle(), Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(form.Game.MoveCount, 37);
        QCOMPARE(
            Announcements(form),
            QStringList{
                "Загружена игра: треугольник, нормальный уровень, сделано ходов: 37, ваш ход."});
    }

    // A reader that fell behind while a dialog was up drops a notification sent before it has
    // caught up. A load's and a save's texts wait until the window is active again and the
    // reader has presented the board, or for a reader that presents nothing, ReaderWait; the
    // squares' new names do not wait.
    void noticesWaitForTheReaderAfterADialog_data() {
        QTest::addColumn<bool>("readerPresents");
        QTest::newRow("a reader presents the board") << true;
        QTest::newRow("a reader that presents nothing") << false;
    }
    void noticesWaitForTheReaderAfterADialog() {
        QFETCH(bool, readerPresents);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("партия.tvr"));
        TTestForm1 form;
        QVERIFY(ShowStarted(form));
        QWidget dialog; // stands for the file dialog, active while the name is typed
        for (TFileDialog* d :
             std::initializer_list<TFileDialog*>{&form.SaveDialog1, &form.OpenDialog1})
            d->Answer = [&](TFileDialog& answered) {
                answered.FileName = path;
                return ShowActive(dialog);
            };
        const auto backToTheBoard = [&] {
            dialog.hide();
            QVERIFY(ShowActive(form));
            QCoreApplication::processEvents();
            QCOMPARE(Announcements(form), QStringList{});
            if (readerPresents) Interface(Board(form))->text(QAccessible::Description);
        };
        const auto toldAfterTheFocus = [&](const QString& text) {
            QTRY_COMPARE_WITH_TIMEOUT(Announcements(form), QStringList{text},
                                      TBoardAccessibility::ReaderWait + 1000);
            const auto isFocus = [](const TEvent& e) { return e.Type == QAccessible::Focus; };
            const auto isAlert = [](const TEvent& e) { return e.Type == QAccessible::Alert; };
            QVERIFY(std::find_if(Events().rbegin(), Events().rend(), isFocus).base() <=
                    std::find_if(Events().begin(), Events().end(), isAlert));
        };

        form.N5Click();
        QCOMPARE(Announcements(form), QStringList{});
        backToTheBoard();
        QElapsedTimer waited;
        waited.start();
        toldAfterTheFocus(QStringLiteral("Игра сохранена: партия.tvr."));
        QCOMPARE(waited.elapsed() < TBoardAccessibility::ReaderWait / 2, readerPresents);

        if (!readerPresents) return; // the load waits the same way, and ReaderWait is long
        StartGame(form, arSquare, fmHuman, lvEasy);
        Events().clear();
        form.N4Click();
        QVERIFY(std::any_of(Events().begin(), Events().end(), [&form](const TEvent& e) {
            return e.Type == QAccessible::NameChanged &&
                   form.Board->Accessibility()->IsSquare(e.Object);
        }));
        QCOMPARE(Announcements(form), QStringList{});
        backToTheBoard();
        toldAfterTheFocus(QStringLiteral(
            "Загружена игра: треугольник, нормальный уровень, сделано ходов: 0, ваш ход."));
    }

    // Texts that waited go out together, one announcer each: no more wait than the ring holds,
    // the latest, so that none overwrites another before the reader fetches it.
    void theLatestTextsWait() {
        TTestForm1 form;
        QVERIFY(ShowStarted(form));
        QWidget dialog;
        QVERIFY(ShowActive(dialog));
        QStringList told;
        for (std::size_t i = 0; i < TBoardAccessibility::AnnouncerCount + 2; ++i) {
            told << QStringLiteral("Текст %1").arg(i);
            form.Board->Announce(told.back());
        }
        dialog.hide();
        QVERIFY(ShowActive(form));
        QCoreApplication::processEvents();
        Interface(Board(form))->text(QAccessible::Description);
        QTRY_COMPARE(Announcements(form), told.mid(2));
    }

    // Ctrl+I tells where the game stands, in every state: the pairs made, whose move it is or
    // the result, each side's pieces home, the arrangement and the level.
    void ctrlITellsWhereTheGameStands_data() {
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("the start")
            << 0
            << "Сделано ходов: 0, ваш ход. Дома: ваших фишек 0 из 10, фишек компьютера 0 из 10. "
               "Расстановка: треугольник, нормальный уровень.";
        QTest::newRow("the middle, the human to move")
            << 1
            << "Сделано ходов: 12, ваш ход. Дома: ваших фишек 2 из 6, фишек компьютера 3 из 6. "
               "Расстановка: квадрат, лёгкий уровень.";
        QTest::newRow("the middle, the computer to move")
            << 2
            << "Сделано ходов: 12, ход компьютера. Дома: ваших фишек 2 из 6, фишек компьютера 3 "
               "из 6. Расстановка: квадрат, лёгкий уровень.";
        QTest::newRow("over")
            << 3
            << "Сделано ходов: 1. Игра окончена: вы выиграли. Новая игра: F2. Дома: ваших фишек "
               "10 из 10, фишек компьютера 9 из 10. Расстановка: треугольник, нормальный "
               "уровень.";
        QTest::newRow("a piece picked")
            << 4
            << "Сделано ходов: 0, ваш ход. Выбрана фишка h4. Дома: ваших фишек 0 из 10, фишек "
               "компьютера 0 из 10. Расстановка: треугольник, нормальный уровень.";
    }
    void ctrlITellsWhereTheGameStands() {
        QFETCH(int, at);
        QFETCH(QString, spoken);
        TTestForm1 form;
        QVERIFY(ShowStarted(form));
        if (at == 1 || at == 2) {
            StartGame(form, arSquare, fmHuman, lvEasy);
            // Two of the human's pieces home in the top-left corner, three of the computer's in
            // the bottom-right one.
            SetPosition(form, {"221.....", "1.......", "........", "....2...", "...1....",
                               ".....1.2", "......22", ".....11."});
            WritableGame(form).MoveCount = 12;
            if (at == 2) {
                ClickSquare(form, 5, 4);
                ClickSquare(form, 5, 3);
                RunDisplay(form);
                QCOMPARE(form.Game.GameState, gsComputerTurn);
            }
        }
        if (at == 3) {
            StartGame(form, arTriangle, fmComputer);
            form.Timer1->SetEnabled(false);
            SetPosition(form, HumanWinsNext);
            WritableGame(form).GameState = gsHumanPick;
            ClickSquare(form, 3, 3);
            ClickSquare(form, 2, 3);
            RunDisplay(form);
            QCOMPARE(form.Game.GameState, gsGameOver);
        }
        if (at == 4) ClickSquare(form, 8, 5);
        Events().clear();
        QTest::keyClick(form.windowHandle(), Qt::Key_I, Qt::ControlModifier);
        QCOMPARE(Announcements(form), QStringList{spoken});
    }

    // A new game is told with its arrangement and who moves first, whoever starts it.
    void aNewGameIsAnnounced() {
        TTestForm1 form;
        QVERIFY(ShowStarted(form));
        Events().clear();
        StartGame(form, arSquare, fmComputer, lvEasy);
        QCOMPARE(Announcements(form), QStringList{"Новая игра: квадрат, первым ходит компьютер."});
    }

    // A computer without a move passes right after the human's move, and both are told.
    void aPassIsAnnounced() {
        TTestForm1 form;
        QVERIFY(ShowStarted(form));
        SetPosition(form, {"122.....", "2.......", "2.......", "........", "........", "........",
                           "........", ".......2"});
        MoveByKeys(form, {8, 8, 8, 7});
        Events().clear();
        RunDisplay(form);
        form.Timer1Timer();
        QCOMPARE(form.Game.GameState, gsHumanPick);
        QCOMPARE(Announcements(form),
                 (QStringList{"Вы: h1–h2", "Компьютеру некуда ходить: ваш ход."}));
    }

    // H picks the piece the hint suggests and frames the square it goes to: both are told, the
    // frame as the focus. The first hint of a game on the normal level says once that the game
    // leaves the best games; the easy level never enters them.
    void aHintIsAnnounced_data() {
        QTest::addColumn<int>("level");
        QTest::newRow("normal level") << int(lvNormal);
        QTest::newRow("easy level") << int(lvEasy);
    }

    void aHintIsAnnounced() {
        QFETCH(int, level);
        TTestForm1 form;
        QVERIFY(ShowStarted(form));
        StartGame(form, arTriangle, fmHuman, level);
        // The only move: h1-h2.
        SetPosition(form, {"211.....", "1.......", "1.......", "........", "........", "........",
                           "........", ".....112"});
        Events().clear();
        Press(form, Qt::Key_H);
        const QString note = QStringLiteral("С подсказкой эта игра не попадёт в таблицу рекордов.");
        QStringList spoken{"Выбрана фишка h1", "Подсказка: h1–h2."};
        if (level == lvNormal) spoken << note;
        QCOMPARE(Announcements(form), spoken);
        int focusEvents = 0;
        QCOMPARE(FocusEvents(form, focusEvents), form.PieceImage(8, 7));
        QCOMPARE(FocusedSquares(form), QList<QPoint>{QPoint(8, 7)});

        Events().clear();
        Press(form, Qt::Key_H);
        QCOMPARE(Announcements(form), (QStringList{"Выбрана фишка h1", "Подсказка: h1–h2."}));
    }

    // A human walled in hears why no piece is picked.
    void noHintIsAnnouncedWithoutAMove() {
        TTestForm1 form;
        QVERIFY(ShowStarted(form));
        SetPosition(form, {"211.....", "1.......", "1.......", "........", "........", "........",
                           "........", "........"});
        Events().clear();
        Press(form, Qt::Key_H);
        QCOMPARE(Announcements(form), QStringList{"Подсказки нет: вам некуда ходить."});
        QCOMPARE(form.Game.GameState, gsHumanPick);
    }

    // A held Space or Enter acts, and is told, once: its repeats come until it is let go. A
    // repeat of the Enter that started a move would pick the moved piece once the move, the
    // computer's reply and its display are over.
    void aHeldKeyActsOnce() {
        TTestForm1 form;
        QVERIFY(ShowStarted(form));
        const auto repeat = [&](Qt::Key key, const QString& text) {
            QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier, text, true);
            QApplication::sendEvent(Board(form), &e);
        };
        FrameTo(form, 6, 7);
        QTest::keyPress(form.windowHandle(), Qt::Key_Space);
        repeat(Qt::Key_Space, QStringLiteral(" "));
        QTest::keyRelease(form.windowHandle(), Qt::Key_Space);
        QCOMPARE(form.Game.GameState, gsHumanTarget);
        FrameTo(form, 6, 6);
        QTest::keyPress(form.windowHandle(), Qt::Key_Return);
        QCOMPARE(form.Game.GameState, gsHumanAnim);
        RunDisplay(form);
        form.Timer1Timer();
        RunDisplay(form);
        QCOMPARE(form.Game.GameState, gsHumanPick);
        repeat(Qt::Key_Return, QStringLiteral("\r"));
        QTest::keyRelease(form.windowHandle(), Qt::Key_Return);
        QCOMPARE(form.Game.GameState, gsHumanPick);
        QCOMPARE(Announcements(form),
                 (QStringList{"Выбрана фишка f2", "Вы: f2–f3", "Компьютер: a6–a4"}));
    }

    // A reader that keeps the squares' names hears of every change, also of the framed
    // square's, with the new name.
    void aSquareChangingUnderTheFrameTellsItsName() {
        TTestForm1 form;
        QVERIFY(ShowStarted(form));
        ClickSquare(form, 8, 5);
        ClickSquare(form, 8, 4);
        RunDisplay(form);
        FrameTo(form, 4, 2);
        QVERIFY(form.Board->Keyboard()->FrameShown());
        Events().clear();
        StartComputerMove(form, {4, 4, 1, 2}); // d8–d7, under the frame
        RunDisplay(form);
        QCOMPARE(SquareName(form, 4, 2), QStringLiteral("d7, фишка компьютера"));
        const std::vector<TEvent> landed =
            EventsOf(form.PieceImage(4, 2), QAccessible::NameChanged);
        QCOMPARE(landed.size(), size_t(1));
        QCOMPARE(landed[0].Name, QStringLiteral("d7, фишка компьютера"));
        const std::vector<TEvent> left = EventsOf(form.PieceImage(4, 1), QAccessible::NameChanged);
        QCOMPARE(left.size(), size_t(1)); // the piece on its way is still the computer's
        QCOMPARE(left[0].Name, QStringLiteral("d8, пусто"));
        QCOMPARE(EventsOf(form.PieceImage(5, 5), QAccessible::NameChanged).size(), size_t(0));
    }

    // The picked piece is the selected square: picking, picking another and dropping it to
    // an undo tell the reader.
    void pickingChangesTheSelection() {
        TTestForm1 form;
        QVERIFY(ShowStarted(form));
        QObject* h4 = form.PieceImage(8, 5);
        QObject* h3 = form.PieceImage(8, 6);
        auto selectedChanges = [](QObject* square) {
            std::vector<bool> changes;
            for (const TEvent& e : EventsOf(square, QAccessible::StateChanged))
                if (e.Changed.selected) changes.push_back(Interface(e.Object)->state().selected);
            return changes;
        };
        auto selection = [](QObject* square) {
            return QList<size_t>{EventsOf(square, QAccessible::SelectionAdd).size(),
                                 EventsOf(square, QAccessible::SelectionRemove).size()};
        };
        ClickSquare(form, 8, 5);
        QVERIFY(Interface(h4)->state().selected);
        QCOMPARE(selectedChanges(h4), std::vector<bool>{true});
        QCOMPARE(selection(h4), (QList<size_t>{1, 0}));
        QCOMPARE(EventsOf(h4, QAccessible::NameChanged).back().Name,
                 QStringLiteral("h4, ваша выбранная фишка"));

        Events().clear();
        ClickSquare(form, 8, 6);
        QVERIFY(!Interface(h4)->state().selected);
        QCOMPARE(selectedChanges(h4), std::vector<bool>{false});
        QCOMPARE(selection(h4), (QList<size_t>{0, 1}));
        QCOMPARE(selectedChanges(h3), std::vector<bool>{true});
        QCOMPARE(selection(h3), (QList<size_t>{1, 0}));

        // Undo drops the pick.
        ClickSquare(form, 8, 4);
        QCOMPARE(form.Game.GameState, gsHumanAnim);
        RunDisplay(form);
        form.Timer1Timer();
        RunDisplay(form);
        ClickSquare(form, 7, 7);
        QVERIFY(Interface(form.PieceImage(7, 7))->state().selected);
        QVERIFY(form.N12->isEnabled());
        Events().clear();
        form.N12Click();
        QCOMPARE(selectedChanges(form.PieceImage(7, 7)), std::vector<bool>{false});
        QCOMPARE(Interface(Board(form))->tableInterface()->selectedCellCount(), 0);
    }

    // A jump chain is told from where to where.
    void aChainIsToldFromWhereToWhere() {
        TTestForm1 form;
        QVERIFY(ShowStarted(form));
        SetPosition(form, {"........", "........", "........", "........", "..1.....", ".2......",
                           "1.......", "2......."});
        MoveByKeys(form, {1, 3, 8, 4});
        RunDisplay(form);
        QCOMPARE(Announcements(form), (QStringList{"Выбрана фишка a1", "Вы: a1–c5"}));
    }

    void theResultInWords_data() {
        QTest::addColumn<int>("firstMover");
        QTest::addColumn<QStringList>("position");
        QTest::addColumn<bool>("humanMoves");
        QTest::addColumn<TMoveRec>("move");
        QTest::addColumn<QString>("moveText");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("over"); // what each key says after the end
        // Near-finished triangle games: the human's goal is the top-left triangle.
        QTest::newRow("the human wins")
            << int(fmComputer) << QStringList{"2222....", "222.....", "22......", ".2......",
                                              "....1...", "......11", ".....111", "....1111"}
            << true << TMoveRec{2, 1, 4, 4} << "Вы: b5–a5"
            << "Игра окончена. Вы выиграли!"
            << "Игра окончена: вы выиграли. Новая игра: F2.";
        QTest::newRow("the computer wins")
            << int(fmHuman) << QStringList{"2222....", "222.....", "22......", ".2.....1",
                                           "........", "......11", ".....111", "....1111"}
            << false << TMoveRec{8, 8, 4, 5} << "Компьютер: h5–h4"
            << "Игра окончена. Выиграл компьютер."
            << "Игра окончена: выиграл компьютер. Новая игра: F2.";
        QTest::newRow("a draw") << int(fmHuman)
                                << QStringList{"2222....", "222.....", "22......", ".2......",
                                               ".......1", "......11", ".....111", "....1111"}
                                << true << TMoveRec{2, 1, 4, 4} << "Вы: b5–a5"
                                << "Игра окончена. Ничья."
                                << "Игра окончена: ничья. Новая игра: F2.";
    }

    void theResultInWords() {
        QFETCH(int, firstMover);
        QFETCH(QStringList, position);
        QFETCH(bool, humanMoves);
        QFETCH(TMoveRec, move);
        QFETCH(QString, moveText);
        QFETCH(QString, result);
        QFETCH(QString, over);
        TTestForm1 form;
        QVERIFY(ShowStarted(form));
        WritableGame(form).FirstMover = firstMover;
        std::array<std::string, 8> rows;
        TRows text;
        for (int i = 0; i < 8; ++i) text[size_t(i)] = rows[size_t(i)] = position[i].toStdString();
        SetPosition(form, text);
        if (humanMoves) {
            MoveByKeys(form, move);
        } else {
            WritableGame(form).GameState = gsComputerTurn;
            StartComputerMove(form, move);
        }
        Events().clear();
        RunDisplay(form);
        QCOMPARE(form.Game.GameState, gsGameOver);
        QCOMPARE(Announcements(form), (QStringList{moveText, result}));

        // Every key that plays still answers, once a press, and changes nothing. The frame
        // stands where the player left it; without one, the first key shows it.
        if (!form.Board->Keyboard()->FrameShown()) Press(form, Qt::Key_Left);
        const TBoard board = form.Game.Board;
        for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_H, Qt::Key_Delete}) {
            Events().clear();
            QTest::keyPress(form.windowHandle(), key);
            QKeyEvent held(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
            QApplication::sendEvent(Board(form), &held);
            QTest::keyRelease(form.windowHandle(), key);
            QCOMPARE(Announcements(form), QStringList{over});
        }
        QVERIFY(form.Game.Board == board);
        QCOMPARE(form.Game.GameState, gsGameOver);
    }

    // When a window closes, the reader is back on the framed square, after the board.
    void theFocusComesBackToTheFramedSquare() {
        TTestForm1 form;
        TForm3 author(&form);
        form.Forms.Form3 = &author;
        QVERIFY(ShowStarted(form));
        FrameTo(form, 7, 6);
        TModalAnswer answer;
        form.N11Click();
        QCOMPARE(answer.Seen.data(), static_cast<QWidget*>(&author));
        Events().clear();
        QVERIFY(ShowActive(form));
        QCoreApplication::processEvents(); // the square's turn comes once Qt told of the board
        int count = 0;
        QCOMPARE(FocusEvents(form, count), form.PieceImage(7, 6));
        QCOMPARE(FocusedSquares(form), QList<QPoint>{QPoint(7, 6)});

        // Without the frame, the board itself.
        ClickSquare(form, 4, 4);
        TModalAnswer again;
        form.N11Click();
        Events().clear();
        QVERIFY(ShowActive(form));
        QCoreApplication::processEvents();
        QCOMPARE(FocusEvents(form, count), Board(form));
    }

    // Each entry of the best games takes the focus in reading order and reads in full, then
    // the OK; the labels the eye reads are as they were.
    void theBestGamesCanBeRead() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("best.ok"));
        THighScoreTable table = DefaultHighScoreTable();
        table[HighScoreIndex(arSquare, 1)].SetName("Слепой игр");
        table[HighScoreIndex(arSquare, 1)].Moves = 21;
        table[HighScoreIndex(arTriangle, 2)].SetName("Иван");
        table[HighScoreIndex(arTriangle, 2)].Moves = 40;
        const THighScoreBytes bytes = EncodeHighScoreTable(table);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
        file.close();

        TForm4 form4;
        form4.SetBestFilePath(path);
        QStringList read;
        QList<QWidget*> stops;
        TModalAnswer answer([&](QWidget* w) {
            QVERIFY(QTest::qWaitForWindowActive(w));
            for (std::size_t i = 0; i < 8; ++i) {
                stops << QApplication::focusWidget();
                read << Name(Interface(QApplication::focusWidget()));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            }
        });
        form4.exec();
        // A place no win holds reads as free; the eye still sees the file's name and dashes.
        QCOMPARE(read, (QStringList{"Треугольник, 1 - свободно", "Треугольник, 2 - Иван - 40",
                                    "Треугольник, 3 - свободно", "Квадрат, 1 - Слепой игр - 21",
                                    "Квадрат, 2 - свободно", "Квадрат, 3 - свободно", "OK",
                                    "Треугольник, 1 - свободно"}));
        QCOMPARE(form4.Label3->text(), QStringLiteral("1 - No name"));
        QCOMPARE(form4.Label9->text(), QStringLiteral("- - -"));
        const QLabel* names[] = {form4.Label3, form4.Label4, form4.Label5,
                                 form4.Label6, form4.Label7, form4.Label8};
        const QLabel* moves[] = {form4.Label9,  form4.Label10, form4.Label11,
                                 form4.Label12, form4.Label13, form4.Label14};
        for (std::size_t i = 0; i < 6; ++i) {
            QCOMPARE(stops[qsizetype(i)], form4.Entries[i]);
            QVERIFY(form4.Entries[i]->geometry().contains(names[i]->geometry()));
            QVERIFY(form4.Entries[i]->geometry().contains(moves[i]->geometry()));
            QVERIFY(form4.Entries[i]->text().isEmpty()); // draws nothing of its own
            QVERIFY(form4.Entries[i]->testAttribute(Qt::WA_TransparentForMouseEvents));
        }
        QCOMPARE(form4.Label6->text(), QStringLiteral("1 - Слепой игр"));
        QCOMPARE(form4.Label12->text(), QStringLiteral("21"));
    }

    // The easy level's note is spoken as it appears, once; the choices read their group's
    // name from the group alone.
    void theSettingsSpeakTheNoteAndEachGroupOnce() {
        TForm2 form2;
        form2.SetSettings(TGameSettings{});
        QStringList spoken;
        TModalAnswer answer([&](QWidget* w) {
            QVERIFY(QTest::qWaitForWindowActive(w));
            Events().clear();
            // From OK past Cancel to the arrangement, on to the level, then easy, normal, easy
            // again.
            for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Down, Qt::Key_Tab, Qt::Key_Up,
                                Qt::Key_Down, Qt::Key_Up})
                QTest::keyClick(QApplication::focusWidget(), key);
            QCOMPARE(form2.RadioGroup1->ItemIndex(), arTriangle);
            QCOMPARE(form2.RadioGroup3->ItemIndex(), lvEasy);
            for (const TEvent& e : Events())
                if (e.Object == form2.Announcer && e.Type == QAccessible::Alert) spoken << e.Name;
        });
        form2.exec();
        const QString note =
            QStringLiteral("На лёгком уровне сложности вы не сможете попасть в таблицу рекордов.");
        QCOMPARE(spoken, (QStringList{note, note}));
        QCOMPARE(Name(Interface(form2.Announcer)), note);
        // Orca speaks a notification inside a dialog after the dialog's name and every label
        // shown in it: the note would come twice.
        for (QAccessibleInterface* a = Interface(form2.Announcer)->parent(); a; a = a->parent())
            QVERIFY2(a->role() != QAccessible::Dialog, qPrintable(Name(a)));

        for (TRadioGroup* group : {form2.RadioGroup1, form2.RadioGroup2, form2.RadioGroup3}) {
            QAccessibleInterface* g = Interface(group);
            QCOMPARE(Name(g), group->title());
            for (int i = 0; i < group->Count(); ++i) {
                QAccessibleInterface* item = Interface(group->Item(i));
                QVERIFY(item->relations(QAccessible::Label).isEmpty());
                QAccessibleInterface* panel = item->parent();
                QVERIFY(Name(panel).isEmpty());
                QCOMPARE(panel->parent(), g);
            }
        }
    }

    // Each menu item tells its name as shown, without the mark of its mnemonic, and its
    // mnemonic and shortcut where Orca looks for them, the first and the last of three parts of
    // the key binding; Ctrl+Q, the exit's second key, is told too. "?" reads as a word.
    void theMenusTellTheirShortcuts() {
        TTestForm1 form;
        QVERIFY(ShowStarted(form));
        const struct {
            QAction* item;
            const char* name;
            const char* mnemonic;
            const char* shortcut;
        } items[] = {
            {form.N4, "Открыть...", "Alt+О", "Ctrl+O"},
            {form.N5, "Сохранить...", "Alt+С", "Ctrl+S"},
            {form.N3, "Новая", "Alt+Н", "F2"},
            {form.N9, "Параметры...", "Alt+П", "F10"},
            {form.N12, "Отмена хода", "Alt+Х", "Del"},
            {form.N17, "Подсказка", "Alt+Д", "H"},
            {form.N14, "Лучшие игры...", "Alt+Л", "F9"},
            {form.N8, "Выход", "Alt+В", "Ctrl+Q"},
            {form.N10, "Об игре", "Alt+О", "F1"},
            {form.N11, "Автор", "Alt+А", "Ctrl+F1"},
            {form.N1->menuAction(), "Игра", "Alt+И", ""},
            {form.N2->menuAction(), "Справка", "Alt+?", ""},
        };
        for (const auto& [item, name, mnemonic, shortcut] : items) {
            QAccessibleInterface* iface = Interface(item);
            QVERIFY(iface);
            QCOMPARE(iface->role(), QAccessible::MenuItem);
            QCOMPARE(Name(iface), QString::fromUtf8(name));
            QCOMPARE(iface->text(QAccessible::Accelerator), QString::fromUtf8(shortcut));
            QAccessibleActionInterface* action = iface->actionInterface();
            QVERIFY(action);
            const QStringList names = action->actionNames();
            QCOMPARE(names.size(), 1);
            QCOMPARE(action->keyBindingsForAction(names[0]),
                     (QStringList{QString::fromUtf8(mnemonic), "", QString::fromUtf8(shortcut)}));
            QCOMPARE(iface->parent()->object(), item->associatedObjects().first());
        }
        QVERIFY(Interface(form.N12)->state().disabled);
        QCOMPARE(Interface(form.N6)->role(), QAccessible::Separator);

        QAccessibleInterface* help = Interface(form.N2->menuAction());
        QCOMPARE(help->child(0), Interface(form.N2));
        // Pressing an item runs its command.
        Interface(form.N3)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QVERIFY(!form.N12->isEnabled());
    }

    // Every control of the dialogs has a name; the ones the eye tells apart by their place
    // are named.
    void everyDialogControlIsNamed() {
        TForm2 form2;
        TForm3 form3;
        TForm4 form4;
        TForm5 form5;
        TForm6 form6;
        const std::pair<QObject*, QString> named[] = {
            {form2.RadioGroup1, "Расположение фишек"},
            {form2.RadioGroup2, "Первый ходит"},
            {form2.RadioGroup3, "Уровень сложности"},
            {form2.RadioGroup1->Item(0), "Квадрат"},
            {form2.RadioGroup3->Item(1), "Нормальный"},
            {form2.BitBtn1, "ОК"},
            {form2.BitBtn2, "Отмена"},
            {form5.Edit1, "Ваше имя"},
            {form5.BitBtn1, "OK"},
            {form4.Image3, "Треугольник"},
            {form4.Image2, "Квадрат"},
            {form4.SpeedButton1, "OK"},
            {form3.SpeedButton1, "ОК"},
            {form6.SpeedButton1, "ОК"},
        };
        for (const auto& [object, name] : named) QCOMPARE(Name(Interface(object)), name);
        QCOMPARE(Interface(form5.Edit1)->role(), QAccessible::EditableText);
        QCOMPARE(Interface(form2.RadioGroup2)->role(), QAccessible::Grouping);

        int controls = 0;
        for (QDialog* dialog :
             std::initializer_list<QDialog*>{&form2, &form3, &form4, &form5, &form6})
            for (QWidget* w : dialog->findChildren<QWidget*>()) {
                if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLineEdit*>(w) &&
                    !qobject_cast<QGroupBox*>(w))
                    continue;
                ++controls;
                QVERIFY2(!Name(Interface(w)).isEmpty(),
                         qPrintable(QString("%1 in %2")
                                        .arg(w->metaObject()->className(),
                                             dialog->metaObject()->className())));
            }
        QCOMPARE(controls, 3 + 6 + 2 + 1 + 1 + 2 + 1); // groups, items, buttons, flat buttons
    }
};

QTEST_MAIN(TestAccessibility)
#include "AccessibilityTest.moc"
