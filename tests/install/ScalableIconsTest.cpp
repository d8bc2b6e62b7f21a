// SPDX-License-Identifier: GPL-3.0-or-later
// The icon theme's SVGs show what its PNGs show: each SVG, rendered at the size of the largest
// PNG, matches that PNG pixel for pixel, within the rounding of an antialiased edge.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTest>

namespace {

struct TDifference {
    int Largest = 0;   // of any channel of any pixel
    double Mean = 0;   // over every channel of every pixel
    int Differing = 0; // pixels off by more than an edge's rounding
};

TDifference Compare(const QImage& a, const QImage& b) {
    TDifference d;
    long long sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int channels[4] = {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q),
                                     qAlpha(p) - qAlpha(q)};
            int largest = 0;
            for (const int c : channels) {
                largest = std::max(largest, std::abs(c));
                sum += std::abs(c);
            }
            d.Largest = std::max(d.Largest, largest);
            if (largest > 8) ++d.Differing;
        }
    d.Mean = double(sum) / (4.0 * a.width() * a.height());
    return d;
}

} // namespace

class TestScalableIcons : public QObject {
    Q_OBJECT

  private slots:
    void svgMatchesTheLargestPng_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("the program") << QStringLiteral("apps/org.example.tovra2000");
        QTest::newRow("a saved game") << QStringLiteral("mimetypes/application-x-tovra2000-game");
    }
    void svgMatchesTheLargestPng() {
        QFETCH(QString, name);
        const QString icons = QStringLiteral(TOVRA_ICON_DIR);
        const QImage png =
            QImage(icons + QStringLiteral("/256x256/") + name + QStringLiteral(".png"))
                .convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(png.size(), QSize(256, 256));
        QSvgRenderer svg(icons + QStringLiteral("/scalable/") + name + QStringLiteral(".svg"));
        QVERIFY(svg.isValid());
        QCOMPARE(svg.viewBox(), QRect(0, 0, 256, 256));

        QImage rendered(256, 256, QImage::Format_ARGB32_Premultiplied);
        rendered.fill(Qt::transparent);
        QPainter p(&rendered);
        svg.render(&p);
        p.end();
        const TDifference d = Compare(png, rendered.convertToFormat(QImage::Format_ARGB32));
        qInfo("largest difference %d, mean %.3f, %d pixels differ", d.Largest, d.Mean, d.Differing);
        QVERIFY2(d.Mean < 0.1, "the SVG shows another picture");
        QVERIFY2(d.Differing == 0, "the SVG differs beyond the rounding of its edges");
    }
};

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    TestScalableIcons test;
    return QTest::qExec(&test, argc, argv);
}

#include "ScalableIconsTest.moc"
