// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures drawn in code: sizes at every pixel ratio, their look, and the board icons'
// starting positions read back square by square.

#include "ui/pictures/Textures.h"
#include "support/BoardText.h"

#include <QTest>

#include <cstdlib>
#include <functional>

namespace {

using TPainter = std::function<QImage(qreal)>;

// The piece on a square of an icon, by the colour at the square's middle.
int32_t PieceAt(const QImage& icon, int x, int y) {
    const qreal ratio = icon.devicePixelRatio();
    const QPointF middle((x - 0.5) * IconCellSize, (y - 0.5) * IconCellSize);
    const QColor c = icon.pixelColor((middle * ratio).toPoint());
    const int r = c.red(), g = c.green(), b = c.blue();
    if (std::abs(r - g) < 40 && r > 80 && b < r / 2) return cComputer; // olive
    if (g > r + 50 && g > b + 50) return cHuman;                       // green
    if (std::abs(r - g) < 16 && std::abs(g - b) < 16) return cEmpty;   // grey square
    return cBorder;                                                    // shows as '?'
}

std::string IconRows(const QImage& icon) {
    TBoard board;
    board.Cells.fill(cBorder);
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) board(x, y) = PieceAt(icon, x, y);
    return RowsOf(board);
}

} // namespace

Q_DECLARE_METATYPE(TPainter)

class TexturesTest : public QObject {
    Q_OBJECT

  private slots:
    void sizes_data() {
        QTest::addColumn<TPainter>("paint");
        QTest::addColumn<QSize>("logical");
        QTest::addColumn<qreal>("ratio");
        const struct {
            const char* Name;
            TPainter Paint;
            QSize Logical;
        } pictures[] = {
            {"marble", MarbleTexture, QSize(100, 80)},
            {"blue", BlueTexture, QSize(120, 60)},
            {"triangle icon", TriangleBoardIcon, QSize(33, 33)},
            {"square icon", SquareBoardIcon, QSize(33, 33)},
        };
        for (const auto& p : pictures)
            for (qreal ratio : {1.0, 1.5, 2.0})
                QTest::addRow("%s at %g", p.Name, ratio) << p.Paint << p.Logical << ratio;
    }

    // Crisp on a dense screen: as many pixels as the ratio asks, the same logical size, and
    // the same picture every time.
    void sizes() {
        QFETCH(TPainter, paint);
        QFETCH(QSize, logical);
        QFETCH(qreal, ratio);
        const QImage picture = paint(ratio);
        // An odd size at a fractional ratio cannot come out whole; it rounds to the size.
        QCOMPARE(picture.deviceIndependentSize().toSize(), logical);
        QCOMPARE(picture.devicePixelRatio(), ratio);
        QCOMPARE(picture.size(),
                 QSize(qRound(logical.width() * ratio), qRound(logical.height() * ratio)));
        QCOMPARE(paint(ratio), picture);
    }

    void marbleIsGreyAndVeined() {
        const QImage marble = MarbleTexture();
        int darkest = 255, lightest = 0;
        for (int y = 0; y < marble.height(); ++y)
            for (int x = 0; x < marble.width(); ++x) {
                const QColor c = marble.pixelColor(x, y);
                QVERIFY(c.red() == c.green() && c.green() == c.blue());
                QCOMPARE(c.alpha(), 255);
                darkest = std::min(darkest, c.red());
                lightest = std::max(lightest, c.red());
            }
        QVERIFY2(lightest >= 200 && darkest <= 150, "no light stone with dark veins");
    }

    void blueIsLightBlue() {
        const QImage blue = BlueTexture();
        QSet<QRgb> shades;
        for (int y = 0; y < blue.height(); ++y)
            for (int x = 0; x < blue.width(); ++x) {
                const QColor c = blue.pixelColor(x, y);
                QVERIFY(c.blue() > c.green() && c.green() > c.red());
                QVERIFY(c.red() >= 150);
                shades << c.rgb();
            }
        QVERIFY2(shades.size() > 50, "a flat colour, not a texture");
    }

    void icons_data() {
        QTest::addColumn<TPainter>("paint");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QString>("rows");
        const QString triangle = "1111....\n"
                                 "111.....\n"
                                 "11......\n"
                                 "1.......\n"
                                 ".......2\n"
                                 "......22\n"
                                 ".....222\n"
                                 "....2222\n";
        const QString square = "111.....\n"
                               "111.....\n"
                               "111.....\n"
                               "........\n"
                               "........\n"
                               ".....222\n"
                               ".....222\n"
                               ".....222\n";
        for (qreal ratio : {1.0, 2.0, 1.5}) {
            QTest::addRow("triangle at %g", ratio)
                << TPainter(TriangleBoardIcon) << ratio << triangle;
            QTest::addRow("square at %g", ratio) << TPainter(SquareBoardIcon) << ratio << square;
        }
    }

    // The icon shows the starting position, and only its surroundings carry the key colour
    // that a transparent image leaves out.
    void icons() {
        QFETCH(TPainter, paint);
        QFETCH(qreal, ratio);
        QFETCH(QString, rows);
        const QImage icon = paint(ratio);
        QCOMPARE(QString::fromStdString(IconRows(icon)), rows);

        QCOMPARE(icon.pixel(0, icon.height() - 1), IconKeyColor);
        const int board = qFloor(8 * IconCellSize * ratio);
        for (int y = 0; y < board; ++y)
            for (int x = 0; x < board; ++x)
                QVERIFY2(
                    icon.pixel(x, y) != IconKeyColor,
                    qPrintable(QStringLiteral("key colour on the board at %1,%2").arg(x).arg(y)));
    }
};

QTEST_MAIN(TexturesTest)
#include "TexturesTest.moc"
