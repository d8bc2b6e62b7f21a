// SPDX-License-Identifier: GPL-3.0-or-later
// The balls as the board shows them: the two sides told apart by every eye, each ball on the
// same tile as the other, and every ball standing out from both tiles; the same two balls in
// the program's icon and a saved game's; every ball drawn crisp at any pixel ratio, with a
// surround that a transparent picture leaves out. The figures are printed as they are
// measured. CTest runs it at the screen scales 1, 1.5 and 2.

#include "ColourVision.h"
#include "ui/board/BoardView.h"
#include "ui/pictures/Pictures.h"

#include <QApplication>
#include <QTest>

#include <cmath>
#include <functional>

using namespace ColourVision;

namespace {

constexpr int Square = TBoardView::SquareSize;

// The disc the sides are compared on: 36 pixels, well inside a ball of 41.
constexpr double DiscDiameter = 36;
constexpr double RestRadius = 20.5, EnlargedRadius = 23.5; // the balls' own
// A ball's picture is centred in its square in whole pixels: 4 pixels in at rest, 2 enlarged,
// so both balls' middles lie half a pixel up and left of the square's.
constexpr double BallCentre = Square / 2.0 - 0.5;

// How far apart the sides must look, and how far each ball from the tiles under it.
constexpr double SidesDeltaE = 20, SidesDeltaL = 15;
constexpr double TileDeltaE = 15, TileDeltaL = 12, RimContrast = 3;

// Row 1 holds the balls at rest, row 2 the enlarged ones; in each, the computer's ball and
// the human's on a dark tile (x + y even) and on a light one.
struct TPlace {
    int X, Y;
    double Radius() const { return Y == 1 ? RestRadius : EnlargedRadius; }
};
struct TPair {
    const char* What;
    TPlace Computer, Human;
};
const TPair Pairs[] = {
    {"at rest, dark tile", {1, 1}, {3, 1}},
    {"at rest, light tile", {2, 1}, {4, 1}},
    {"enlarged, dark tile", {2, 2}, {4, 2}},
    {"enlarged, light tile", {1, 2}, {3, 2}},
};

TScreen Screen(bool balls) {
    TScreen s;
    s.Squares.fill(TSquarePicture::Empty);
    if (!balls) return s;
    for (int x : {1, 2}) {
        s.Squares[TSquare{x, 1}.Index()] = TSquarePicture::ComputerPiece;
        s.Squares[TSquare{x + 2, 1}.Index()] = TSquarePicture::HumanPiece;
        s.Squares[TSquare{x, 2}.Index()] = TSquarePicture::ComputerMoving;
        s.Squares[TSquare{x + 2, 2}.Index()] = TSquarePicture::HumanPicked;
    }
    return s;
}

// The board's pixels as the screen shows it, at the screen's pixel ratio.
QImage Shown(const TScreen& screen) {
    QWidget window;
    TBoardView board(&window, screen);
    window.resize(board.size());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return {};
    return board.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The device pixels of a square whose middles lie between two distances from the ball's middle,
// as offsets from the square's corner.
QList<QPoint> Ring(qreal ratio, double inner, double outer) {
    QList<QPoint> ring;
    const double centre = BallCentre * ratio;
    for (int y = 0; y < int(Square * ratio); ++y)
        for (int x = 0; x < int(Square * ratio); ++x) {
            const double d = std::hypot(x + 0.5 - centre, y + 0.5 - centre) / ratio;
            if (d >= inner && d <= outer) ring.append({x, y});
        }
    return ring;
}
QList<QPoint> Disc(qreal ratio) {
    return Ring(ratio, 0, DiscDiameter / 2);
}

QColor At(const QImage& shown, TPlace place, QPoint offset) {
    const qreal ratio = shown.devicePixelRatio();
    const QPoint corner(int(std::lround((place.X - 1) * Square * ratio)),
                        int(std::lround((place.Y - 1) * Square * ratio)));
    return shown.pixelColor(corner + offset);
}

// The mean over the pixels of how far apart two pictures look there: ΔE, or ΔL* in grey.
using TPixel = std::function<QColor(QPoint)>;
double Distance(const QList<QPoint>& pixels, const TPixel& a, const TPixel& b, TView view) {
    double sum = 0;
    for (QPoint p : pixels) {
        const TLab la = Lab(Seen(Linear(a(p)), view));
        const TLab lb = Lab(Seen(Linear(b(p)), view));
        sum += view == TView::Grey ? std::abs(la.L - lb.L) : DeltaE(la, lb);
    }
    return sum / double(pixels.size());
}

double MeanLuminance(const QList<QPoint>& pixels, const TPixel& at) {
    double sum = 0;
    for (QPoint p : pixels) sum += Luminance(at(p));
    return sum / double(pixels.size());
}

TPixel On(const QImage& shown, TPlace place) {
    return [&shown, place](QPoint p) { return At(shown, place, p); };
}

// The two sides apart by the targets, in every view but the normal one, which only prints.
void CheckSides(const char* what, const QList<QPoint>& disc, const TPixel& computer,
                const TPixel& human) {
    for (TView view : Views) {
        const double d = Distance(disc, computer, human, view);
        qInfo("%s, %s: %s %.1f", what, NameOf(view), view == TView::Grey ? "ΔL*" : "ΔE", d);
        if (view == TView::Normal) continue;
        const double target = view == TView::Grey ? SidesDeltaL : SidesDeltaE;
        QVERIFY2(d >= target, qPrintable(QStringLiteral("%1, %2: %3 below %4")
                                             .arg(what, NameOf(view))
                                             .arg(d, 0, 'f', 1)
                                             .arg(target)));
    }
}

// A ball apart from what lies beneath it in every view; the figures as text.
QString CheckStandsOut(const QString& what, const QList<QPoint>& disc, const TPixel& ball,
                       const TPixel& under) {
    QString figures;
    for (TView view : Views) {
        const double d = Distance(disc, ball, under, view);
        figures += QStringLiteral(" %1 %2").arg(NameOf(view)).arg(d, 0, 'f', 1);
        if (d < (view == TView::Grey ? TileDeltaL : TileDeltaE))
            QTest::qFail(qPrintable(QStringLiteral("%1, %2: %3").arg(what, NameOf(view)).arg(d)),
                         __FILE__, __LINE__);
    }
    return figures;
}

using TPicture = std::function<QImage(qreal)>;

} // namespace

Q_DECLARE_METATYPE(TPicture)

class TestBalls : public QObject {
    Q_OBJECT
  private slots:

    // Each pair on the same tile, pixel by pixel over the disc.
    void sidesApartInEveryView() {
        const QImage shown = Shown(Screen(true));
        QVERIFY(!shown.isNull());
        const QList<QPoint> disc = Disc(shown.devicePixelRatio());
        for (const TPair& pair : Pairs) {
            CheckSides(pair.What, disc, On(shown, pair.Computer), On(shown, pair.Human));
            if (QTest::currentTestFailed()) return;
        }
    }

    // Every ball against the bare tile beneath it: its body apart in every view, and its rim,
    // the two pixels inside its edge, at 3:1 against the tile right outside it.
    void everyBallStandsOutFromBothTiles() {
        const QImage shown = Shown(Screen(true)), tiles = Shown(Screen(false));
        QVERIFY(!shown.isNull() && !tiles.isNull());
        const qreal ratio = shown.devicePixelRatio();
        const QList<QPoint> disc = Disc(ratio);
        for (const TPair& pair : Pairs)
            for (const TPlace place : {pair.Computer, pair.Human}) {
                const char* side = place.X == pair.Computer.X ? "computer" : "human";
                const QString what = QStringLiteral("%1, %2 ball").arg(pair.What, side);
                const QString figures =
                    CheckStandsOut(what, disc, On(shown, place), On(tiles, place));
                if (QTest::currentTestFailed()) return;
                const double r = place.Radius();
                const double rim = MeanLuminance(Ring(ratio, r - 3, r - 1), On(shown, place));
                const double tile = MeanLuminance(Ring(ratio, r + 1, r + 3), On(shown, place));
                const double contrast = (std::max(rim, tile) + 0.05) / (std::min(rim, tile) + 0.05);
                qInfo("%s against the tile:%s; rim %.2f : 1", qPrintable(what), qPrintable(figures),
                      contrast);
                QVERIFY2(contrast >= RimContrast, qPrintable(what));
            }
    }

    // The two balls of the program's mark, on the icon and on a saved game's page, where the
    // board is the only yellow: each ball in the middle of its quarter of the board, on the
    // same dark blue, compared on a disc as the board's disc lies inside its ball; and each
    // apart from that blue.
    void iconsTellTheSidesApart() {
        for (const bool savedGame : {false, true})
            for (const int size : {64, 256}) {
                const QImage icon =
                    (savedGame ? Pictures::SavedGameIcon(size) : Pictures::ProgramIcon(size))
                        .convertToFormat(QImage::Format_RGB32);
                QRect board;
                for (int y = 0; y < size; ++y)
                    for (int x = 0; x < size; ++x)
                        if (icon.pixel(x, y) == qRgb(250, 215, 30)) board |= QRect(x, y, 1, 1);
                QVERIFY(board.width() > size / 3 && board.width() == board.height());
                const double quarter = board.width() / 2.0, r = quarter * 0.6 / 2;
                QList<QPoint> disc;
                for (int y = -int(r) - 1; y <= int(r) + 1; ++y)
                    for (int x = -int(r) - 1; x <= int(r) + 1; ++x)
                        if (std::hypot(x + 0.5, y + 0.5) <= r) disc.append({x, y});
                auto ball = [&](double cx, double cy) {
                    const QPoint centre(int(board.left() + cx * quarter),
                                        int(board.top() + cy * quarter));
                    return [&icon, centre](QPoint p) { return icon.pixelColor(centre + p); };
                };
                const QByteArray what = QStringLiteral("%1 icon at %2")
                                            .arg(savedGame ? "saved game's" : "program's")
                                            .arg(size)
                                            .toUtf8();
                CheckSides(what.constData(), disc, ball(0.5, 0.5), ball(1.5, 1.5));
                if (QTest::currentTestFailed()) return;
                // The square's blue, from its corner beside the ball.
                const QColor blue = icon.pixelColor(board.left() + int(quarter * 0.2),
                                                    board.top() + int(quarter * 0.2));
                for (const double middle : {0.5, 1.5}) {
                    const QString name = QStringLiteral("%1, %2 ball")
                                             .arg(QString::fromUtf8(what))
                                             .arg(middle < 1 ? "olive" : "green");
                    const QString figures = CheckStandsOut(name, disc, ball(middle, middle),
                                                           [blue](QPoint) { return blue; });
                    qInfo("%s against its square:%s", qPrintable(name), qPrintable(figures));
                    if (QTest::currentTestFailed()) return;
                }
            }
    }

    void crispAtEveryRatio_data() {
        QTest::addColumn<TPicture>("paint");
        QTest::addColumn<int>("logical");
        QTest::addColumn<double>("radius");
        QTest::addColumn<qreal>("ratio");
        const struct {
            const char* Name;
            TPicture Paint;
            int Logical;
            double Radius;
        } balls[] = {
            {"olive", Pictures::OliveBall, 45, RestRadius},
            {"green", Pictures::GreenBall, 45, RestRadius},
            {"large olive", Pictures::LargeOliveBall, 49, EnlargedRadius},
            {"large green", Pictures::LargeGreenBall, 49, EnlargedRadius},
        };
        for (const auto& b : balls)
            for (qreal ratio : {1.0, 1.5, 2.0})
                QTest::addRow("%s at %g", b.Name, ratio)
                    << b.Paint << b.Logical << b.Radius << ratio;
    }

    // As many pixels as the ratio asks for the same logical size, the same picture every
    // time; its surround the key colour, which the ball itself never shows.
    void crispAtEveryRatio() {
        QFETCH(TPicture, paint);
        QFETCH(int, logical);
        QFETCH(double, radius);
        QFETCH(qreal, ratio);
        const QImage ball = paint(ratio);
        QCOMPARE(ball.devicePixelRatio(), ratio);
        QCOMPARE(ball.width(), qRound(logical * ratio));
        QCOMPARE(ball.height(), ball.width());
        QCOMPARE(paint(ratio), ball);
        const QRgb key = ball.pixel(0, ball.height() - 1);
        QCOMPARE(key, qRgb(0, 0, 0));
        const double centre = logical / 2.0 * ratio;
        int inside = 0;
        for (int y = 0; y < ball.height(); ++y)
            for (int x = 0; x < ball.width(); ++x) {
                const double d = std::hypot(x + 0.5 - centre, y + 0.5 - centre) / ratio;
                if (d <= radius - 1) {
                    ++inside;
                    QVERIFY2(ball.pixel(x, y) != key, "a hole of the key colour in the ball");
                }
                if (d >= radius + 1) QCOMPARE(ball.pixel(x, y), key);
            }
        QVERIFY(inside > 0);
    }
};

QTEST_MAIN(TestBalls)
#include "BallsTest.moc"
