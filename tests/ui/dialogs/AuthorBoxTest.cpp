// SPDX-License-Identifier: GPL-3.0-or-later
// The author box: marble background, six lines of credits with the build's version, and its OK
// button.

#include "FirstReading.h"
#include "ModalDriver.h"

#include "ui/vcl/Image.h"
#include "ui/windows/DialogReading.h"
#include "ui/windows/Unit3.h"

#include <QLabel>
#include <QPushButton>
#include <QSet>

#include <memory>

class AuthorBoxTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm3> form_;

  private slots:
    void init() { form_ = std::make_unique<TForm3>(); }
    void cleanup() { form_.reset(); }

    // As the player sees it: the picture and the typeface come as the box first opens.
    void frameAndBackground() {
        form_->show();
        const TForm3& f = *form_;
        QCOMPARE(f.windowTitle(), QStringLiteral("Автор"));
        QCOMPARE(f.minimumSize(), QSize(377, 198));
        QCOMPARE(f.maximumSize(), QSize(377, 198));
        QCOMPARE(f.Image1->geometry(), QRect(0, 0, 377, 198));
        QVERIFY(f.Image1->Stretch());
        QCOMPARE(f.Image1->Picture().deviceIndependentSize(), QSizeF(100, 80));
    }

    void creditLines() {
        const struct {
            int Top, Pixels;
        } expected[6] = {{24, 16}, {40, 16}, {72, 16}, {96, 16}, {128, 13}, {144, 13}};
        form_->show();
        QSet<QString> texts;
        for (std::size_t i = 0; i < 6; ++i) {
            const QLabel* line = form_->Credits[i];
            QVERIFY(line);
            const QByteArray which = "line " + QByteArray::number(i + 1);
            QVERIFY2(line->y() == expected[i].Top, which);
            QVERIFY2(line->font().pixelSize() == expected[i].Pixels, which);
            QVERIFY2(line->font().bold(), which);
            QVERIFY2(!line->text().trimmed().isEmpty(), which);
            // Whole on the window, standing over the picture rather than behind it.
            QVERIFY2(line->fontMetrics().horizontalAdvance(line->text()) <= form_->width(), which);
            QVERIFY2(line->height() >= line->fontMetrics().height(), which);
            QVERIFY2(!line->autoFillBackground(), which);
            QVERIFY2(form_->childAt(line->geometry().center()) == line, which);
            texts << line->text();
        }
        QCOMPARE(texts.size(), 6);
        QVERIFY(texts.contains(QStringLiteral("Товра2000")));
    }

    // One version: the build's, as --version prints it, the AppStream release and the manual
    // pages give it.
    void theVersionIsTheBuilds() {
        QCOMPARE(form_->Credits[3]->text(), QStringLiteral("Версия " TOVRA_VERSION));
    }

    // What the user sees: marble around the text, not the bare window face.
    void marbleShowsOnScreen() {
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        const QImage shot = form_->grab().toImage();
        form_->hide();
        QSet<QRgb> greys;
        for (const QPoint p : {QPoint(3, 3), QPoint(370, 5), QPoint(5, 190), QPoint(120, 180),
                               QPoint(300, 185), QPoint(60, 60), QPoint(330, 110)}) {
            const QColor c = shot.pixelColor(p * shot.devicePixelRatio());
            QVERIFY2(c.red() == c.green() && c.green() == c.blue(), "not grey");
            greys << c.rgb();
        }
        QVERIFY2(greys.size() >= 4, "the background is flat");
    }

    // A reader reads every line as the box opens, the short heading and version line with the
    // rest, whatever each says, and then the OK that has the focus.
    void aReaderReadsEveryLineAsItOpens() {
        for (int opening = 1; opening <= 2; ++opening) {
            QStringList reading;
            ExecWith(*form_, [&] {
                reading = FirstReading(form_.get());
                PressKey(Qt::Key_Return);
            });
            QStringList lines;
            for (const QLabel* line : form_->Credits) lines << line->text();
            QCOMPARE(reading, (QStringList{"Автор", lines.join(u'\n'), "ОК"}));
        }
    }

    void okButtonCloses() {
        QPushButton* ok = form_->SpeedButton1;
        QCOMPARE(ok->text(), QStringLiteral("ОК"));
        QCOMPARE(ok->geometry(), QRect(168, 168, 41, 22));
        QVERIFY(ok->isFlat());
        QVERIFY(ok->font().bold());
        QCOMPARE(ok->palette().color(QPalette::ButtonText), QColor(0, 0, 128));
        for (int opening = 1; opening <= 2; ++opening) {
            QVERIFY(ExecWith(*form_, [&] { ClickButton(ok); }) != StillOpen);
            QVERIFY(!form_->isVisible());
        }
    }
};

QTEST_MAIN(AuthorBoxTest)
#include "AuthorBoxTest.moc"
