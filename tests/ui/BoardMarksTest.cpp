// SPDX-License-Identifier: GPL-3.0-or-later
// The marks over the board as the window draws them: the last move's through a game, an undo,
// a load and a new game, and the pick's through picks, the keyboard and a move's start; each
// where the flow's screen puts it, over the pictures without hiding a piece, under the face and
// the keyboard's frame, letting clicks through, crisp at the screen's pixel ratio, standing out
// from both tiles and unlike the frame.

#include "ColourVision.h"
#include "FilesFixture.h"
#include "support/FolderTest.h"
#include "support/SampleGame.h"
#include "ui/board/BoardKeyboard.h"
#include "ui/board/FocusFrame.h"
#include "ui/board/SquareMarks.h"

#include <QSignalSpy>

#include <cmath>

namespace {

constexpr int Square = TBoardView::SquareSize;

QString Where(const QWidget* mark) {
    if (mark->isHidden()) return QStringLiteral("-");
    const QPoint at = mark->pos() / Square;
    QString s = QStringLiteral("%1,%2").arg(at.x() + 1).arg(at.y() + 1);
    if (mark->size() != QSize(Square, Square) || mark->pos() != at * Square) s += '?';
    return s;
}

// The marks as drawn: "last 1,3-1,5 pick 8,6", "-" for none.
QString Drawn(const TBoardView& board) {
    const QString from = Where(board.LastMoveFromMark), to = Where(board.LastMoveToMark);
    return QStringLiteral("last %1 pick %2")
        .arg(from == to && from == QStringLiteral("-") ? from : from + '-' + to,
             Where(board.PickMark));
}

QString Squares(TMoveRec m) {
    return m.FromX == 0
               ? QStringLiteral("-")
               : QStringLiteral("%1,%2-%3,%4").arg(m.FromX).arg(m.FromY).arg(m.ToX).arg(m.ToY);
}
QString Expected(TMoveRec last, TSquare pick = NoSquare) {
    return QStringLiteral("last %1 pick %2")
        .arg(Squares(last), pick == NoSquare ? QStringLiteral("-")
                                             : QStringLiteral("%1,%2").arg(pick.X).arg(pick.Y));
}

// The marks drawn where the flow's screen puts them, and where the test expects them.
#define CHECK_MARKS(form, expected)                                                                \
    do {                                                                                           \
        const TScreen& screen_ = (form).Flow.Screen();                                             \
        QCOMPARE(Drawn(*(form).Board), Expected(screen_.LastMove, screen_.Picked));                \
        QCOMPARE(Drawn(*(form).Board), expected);                                                  \
    } while (false)

void Answer(TFileDialog& dialog, const QString& path) {
    dialog.Answer = [path](TFileDialog& d) {
        d.FileName = path;
        return true;
    };
}

// The board's pixels with the marks and without them, for one square.
QImage Grab(TBoardView& board, int x, int y) {
    return board.grab(QRect((x - 1) * Square, (y - 1) * Square, Square, Square)).toImage();
}
QImage GrabWithoutMarks(TBoardView& board, int x, int y) {
    QList<QWidget*> shown;
    for (QWidget* mark :
         {static_cast<QWidget*>(board.PickMark), static_cast<QWidget*>(board.LastMoveFromMark),
          static_cast<QWidget*>(board.LastMoveToMark)})
        if (mark->isVisible()) shown << mark, mark->hide();
    const QImage bare = Grab(board, x, y);
    for (QWidget* mark : shown) mark->show();
    return bare;
}

// The device pixels a mark changed, in the square's own device pixels.
QList<QPoint> Changed(const QImage& marked, const QImage& bare) {
    QList<QPoint> changed;
    for (int y = 0; y < marked.height(); ++y)
        for (int x = 0; x < marked.width(); ++x)
            if (marked.pixel(x, y) != bare.pixel(x, y)) changed << QPoint(x, y);
    return changed;
}

// A board shown on its own, with the screen given.
struct TShownBoard {
    explicit TShownBoard(const TScreen& screen) : Board(&Window, screen) {
        Window.resize(Board.size());
        Window.show();
    }
    QWidget Window;
    TBoardView Board;
};

TScreen EmptyScreen() {
    TScreen s;
    s.Squares.fill(TSquarePicture::Empty);
    return s;
}

} // namespace

class TestBoardMarks : public TFolderTest {
    Q_OBJECT
  private slots:

    // Through a game: the human's move while the computer is to move, none while a move is
    // shown, then the computer's; after undo the move before the pair, or none; after a new
    // game none.
    void lastMoveThroughAGame() {
        TProgram program(Folder());
        TForm1& form = program.Form1;
        QVERIFY(ShowActive(form));
        CHECK_MARKS(form, QStringLiteral("last - pick -"));
        ClickSquare(form, 8, 5);
        CHECK_MARKS(form, QStringLiteral("last - pick 8,5"));
        ClickSquare(form, 8, 4);
        CHECK_MARKS(form, QStringLiteral("last - pick -"));
        RunDisplay(form);
        CHECK_MARKS(form, QStringLiteral("last 8,5-8,4 pick -"));
        form.Timer1Timer();
        QCOMPARE(form.Game.GameState, gsComputerAnim);
        CHECK_MARKS(form, QStringLiteral("last - pick -"));
        RunDisplay(form);
        const TMoveRec firstReply = form.Game.LastComputerMove;
        QVERIFY(firstReply.FromX != 0);
        CHECK_MARKS(form, Expected(firstReply));

        QVERIFY(PressShortcut(form, QKeySequence(Qt::Key_Delete)));
        CHECK_MARKS(form, QStringLiteral("last - pick -"));

        StepAndReply(form);
        CHECK_MARKS(form, Expected(firstReply));
        ClickSquare(form, 7, 6);
        ClickSquare(form, 7, 5);
        RunDisplay(form);
        form.Timer1Timer();
        RunDisplay(form);
        QVERIFY(form.Game.LastComputerMove != firstReply);
        CHECK_MARKS(form, Expected(form.Game.LastComputerMove));
        QVERIFY(PressShortcut(form, QKeySequence(Qt::Key_Delete)));
        CHECK_MARKS(form, Expected(firstReply));

        QVERIFY(PressShortcut(form, QKeySequence(Qt::Key_F2)));
        QCOMPARE(RowsOf(form.Game.Board), Joined(TriangleStart));
        CHECK_MARKS(form, QStringLiteral("last - pick -"));
    }

    // A load marks the file's last computer move, where it has one, and drops the pick.
    void lastMoveAfterALoad() {
        const QString file = Path(QStringLiteral("game.tvr"));
        TProgram program(Folder());
        TForm1& form = program.Form1;
        QVERIFY(ShowActive(form));
        StepAndReply(form);
        ClickSquare(form, 7, 6);
        QVERIFY(Drawn(*form.Board).endsWith(QStringLiteral("pick 7,6")));

        WriteSavedGame(file, SampleGame());
        Answer(form.OpenDialog1, file);
        QVERIFY(PressShortcut(form, QKeySequence(Qt::CTRL | Qt::Key_O)));
        CHECK_MARKS(form, QStringLiteral("last 1,4-1,5 pick -"));

        TSavedGame none = SampleGame();
        none.LastComputerMove.FromX = 0;
        WriteSavedGame(file, none);
        QVERIFY(PressShortcut(form, QKeySequence(Qt::CTRL | Qt::Key_O)));
        CHECK_MARKS(form, QStringLiteral("last - pick -"));
    }

    // The pick's mark goes with the pick, by mouse and by keyboard, and leaves as the move
    // starts; the keyboard's frame lies over it and both show.
    void pickMarkFollowsThePick() {
        TTestForm1 form;
        QVERIFY(ShowActive(form));
        ClickSquare(form, 7, 7);
        CHECK_MARKS(form, QStringLiteral("last - pick 7,7"));
        ClickSquare(form, 8, 6);
        CHECK_MARKS(form, QStringLiteral("last - pick 8,6"));

        QTest::keyClick(form.Board, Qt::Key_Left); // shows the frame on h1
        QTest::keyClick(form.Board, Qt::Key_Space);
        CHECK_MARKS(form, QStringLiteral("last - pick 8,8"));
        TBoardView& board = *form.Board;
        const auto stack = board.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        QVERIFY(stack.indexOf(board.Keyboard()->Frame()) > stack.indexOf(board.PickMark));
        // The frame's ring along the edge, the mark's light inside in the corner within it.
        const QImage shown = Grab(board, 8, 8);
        const qreal ratio = shown.devicePixelRatio();
        const int line = std::max(1, int(std::lround(ratio))); // the frame's, in device pixels
        QCOMPARE(shown.pixelColor(int(Square / 2 * ratio), line + line / 2), FocusFrame::Light);
        QCOMPARE(shown.pixelColor((QPointF(4.5, 4.5) * ratio).toPoint()), SquareMarks::Light);

        ClickSquare(form, 8, 5);
        ClickSquare(form, 8, 4);
        QCOMPARE(form.Game.GameState, gsHumanAnim);
        CHECK_MARKS(form, QStringLiteral("last - pick -"));
    }

    // Over the pictures, under the face, and nothing of a ball covered: a mark changes pixels
    // only in its square's corners, outside the largest ball.
    void marksLieOverThePicturesAndHideNoPiece() {
        TTestForm1 form;
        QVERIFY(ShowActive(form));
        StepAndReply(form);
        ClickSquare(form, 8, 6); // the enlarged ball, marked
        TBoardView& board = *form.Board;
        const auto stack = board.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget* mark :
             {static_cast<QWidget*>(board.PickMark), static_cast<QWidget*>(board.LastMoveFromMark),
              static_cast<QWidget*>(board.LastMoveToMark)}) {
            for (TImage* piece : form.PieceImages)
                QVERIFY(stack.indexOf(mark) > stack.indexOf(piece));
            QVERIFY(stack.indexOf(mark) < stack.indexOf(form.ResultImage));
        }
        const TMoveRec reply = form.Game.LastComputerMove;
        for (const TSquare s :
             {TSquare{8, 6}, TSquare{reply.FromX, reply.FromY}, TSquare{reply.ToX, reply.ToY}}) {
            const QImage marked = Grab(board, s.X, s.Y);
            const qreal ratio = marked.devicePixelRatio();
            const QList<QPoint> changed = Changed(marked, GrabWithoutMarks(board, s.X, s.Y));
            QVERIFY2(changed.size() > 100, "a mark is drawn");
            // The enlarged ball's picture lies 2 pixels in, the ball 1 pixel within it.
            const QPointF centre(2 + 24.5, 2 + 24.5);
            for (QPoint p : changed) {
                const QPointF at = (QPointF(p) + QPointF(0.5, 0.5)) / ratio;
                QVERIFY2(std::hypot(at.x() - centre.x(), at.y() - centre.y()) > 23.5,
                         qPrintable(QStringLiteral("a ball's pixel at %1,%2 on %3,%4")
                                        .arg(at.x())
                                        .arg(at.y())
                                        .arg(s.X)
                                        .arg(s.Y)));
            }
        }
    }

    // A click on a mark is the click on the square beneath it: the window finds the widget
    // under the mouse, as for a click of the user's.
    void clicksPassThroughTheMarks() {
        TTestForm1 form;
        QVERIFY(ShowActive(form));
        StepAndReply(form);
        ClickSquare(form, 8, 6);
        qRegisterMetaType<TImage*>();
        QSignalSpy clicked(form.Board, &TBoardView::SquareClicked);
        const TMoveRec reply = form.Game.LastComputerMove;
        auto clickCorner = [&](int x, int y) {
            const QPoint corner((x - 1) * Square + 2, (y - 1) * Square + 2);
            QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {},
                              form.Board->mapTo(&form, corner));
        };
        clickCorner(reply.ToX, reply.ToY);
        clickCorner(8, 6);
        QCOMPARE(clicked.size(), 2);
        QCOMPARE(clicked[0][0].value<TImage*>(), form.PieceImage(reply.ToX, reply.ToY));
        QCOMPARE(clicked[1][0].value<TImage*>(), form.PieceImage(8, 6));
    }

    // Both marks on both tiles, as the screen's pixel ratio draws them: whole device pixels of
    // their two colours only; the dark edge at 3:1 or more against both tiles, and every pixel
    // of either tile at 3:1 against one of the two colours; and the middle of every edge left
    // to the keyboard's frame.
    void marksAreCrispAndStandOutFromBothTiles() {
        using namespace ColourVision;
        TScreen screen = EmptyScreen();
        screen.LastMove = {.FromX = 1, .ToX = 2, .FromY = 1, .ToY = 1}; // dark, light
        screen.Squares[TSquare{2, 1}.Index()] = TSquarePicture::ComputerPiece;
        TScreen picked = EmptyScreen();
        picked.Picked = {3, 1}; // dark
        picked.Squares[TSquare{3, 1}.Index()] = TSquarePicture::HumanPicked;
        TScreen pickedOnLight = picked;
        pickedOnLight.Picked = {4, 1};
        std::swap(pickedOnLight.Squares[TSquare{3, 1}.Index()],
                  pickedOnLight.Squares[TSquare{4, 1}.Index()]);

        const QColor dark = SquareMarks::Dark, light = SquareMarks::Light;
        for (const TScreen& s : {screen, picked, pickedOnLight}) {
            TShownBoard shown(s);
            QVERIFY(QTest::qWaitForWindowExposed(&shown.Window));
            for (int x = 1; x <= 4; ++x) {
                const bool marked = (s.LastMove != NoMove && x <= 2) || s.Picked.X == x;
                if (!marked) continue;
                const QImage image = Grab(shown.Board, x, 1);
                const QImage bare = GrabWithoutMarks(shown.Board, x, 1);
                const qreal ratio = image.devicePixelRatio();
                TImage* back = shown.Board.BackImages[TSquare{x, 1}.Index()];
                const QColor tile = back->grab().toImage().pixelColor(back->rect().center());
                qInfo("%s on the %s tile %s: dark edge %.2f : 1, light inside %.2f : 1, dark to "
                      "light %.2f : 1",
                      s.Picked.X == x ? "pick" : "last move", (x % 2) ? "dark" : "light",
                      qPrintable(tile.name()), ContrastRatio(dark, tile),
                      ContrastRatio(light, tile), ContrastRatio(dark, light));
                QVERIFY(ContrastRatio(dark, tile) >= 3);
                const QList<QPoint> changed = Changed(image, bare);
                QVERIFY(!changed.isEmpty());
                for (QPoint p : changed) {
                    const QColor c = image.pixelColor(p);
                    QVERIFY2(c == dark || c == light, qPrintable(c.name()));
                    const QColor under = bare.pixelColor(p);
                    QVERIFY2(std::max(ContrastRatio(dark, under), ContrastRatio(light, under)) >= 3,
                             qPrintable(under.name()));
                }
                // The middle third of each edge is the frame's alone.
                for (QPoint p : changed) {
                    const QPointF at = QPointF(p) / ratio;
                    const bool middle = (at.x() > Square / 3.0 && at.x() < 2 * Square / 3.0) ||
                                        (at.y() > Square / 3.0 && at.y() < 2 * Square / 3.0);
                    QVERIFY2(!middle, qPrintable(QStringLiteral("%1,%2").arg(at.x()).arg(at.y())));
                }
            }
        }
    }
};

TOVRA_APPLICATION_TEST_MAIN(TestBoardMarks)
#include "BoardMarksTest.moc"
