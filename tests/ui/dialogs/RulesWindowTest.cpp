// SPDX-License-Identifier: GPL-3.0-or-later
// The rules window: its texts word for word, where they stand, and its OK button.

#include "ModalDriver.h"

#include "ui/windows/Unit6.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <memory>

// Checks the rules window on a form built afresh for each test function and each data row: its
// fixed frame, its eight labels and its OK button. The label table feeds one test body, which
// picks a label by number, shows the window and compares text, font and place, with one of two
// size checks chosen by the row's geometry. The button test runs the form modally through
// ExecWith, which acts once the dialog is active and returns StillOpen if the click did not close
// it.
class RulesWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm6> form_;

  private slots:
    void init() { form_ = std::make_unique<TForm6>(); }
    void cleanup() { form_.reset(); }

    void frame() {
        QCOMPARE(form_->windowTitle(), QStringLiteral("Об игре"));
        // Equal minimum and maximum sizes are what keep the user from resizing the window.
        QCOMPARE(form_->minimumSize(), QSize(454, 278));
        QCOMPARE(form_->maximumSize(), QSize(454, 278));
        QVERIFY(!form_->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!form_->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    }

    // A size of -1 marks a label that takes the size of its text.
    void labels_data() {
        QTest::addColumn<int>("label");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<bool>("bold");
        // Streams the values in the order the columns were added above; a row that swapped two of
        // them would not match the column types. Only the heading passes bold.
        auto row = [](const char* name, int label, const char* text, QRect geometry,
                      bool bold = false) {
            QTest::newRow(name) << label << QString::fromUtf8(text) << geometry << bold;
        };
        row("Label2", 2, "Правила игры «Товра»", QRect(152, 16, -1, -1), true);
        row("Label1", 1,
            "Фишки игроков выстраиваются симметрично в противоположных углах доски. "
            "Традиционно фишки строятся или в форме квадрата или в форме треугольника.",
            QRect(16, 32, 417, 33));
        row("Label3", 3,
            "Цель обоих игроков перевести свои фишки в противоположный угол и занять те поля, "
            "которые перед началом игры занимают фишки противника.",
            QRect(16, 64, 409, 33));
        row("Label5", 5, "Ход выполняется следующим образом:", QRect(16, 96, -1, -1));
        // Runs of 6, 7, 11 and 10 spaces.
        row("Label4", 4,
            "1. Игрок может переместить свою фишку на соседнее пустое поле по вертикали"
            "      или горизонтали.",
            QRect(16, 112, 417, 33));
        row("Label6", 6,
            "2. Игрок может своей фишкой перепрыгнуть как свою, так и фишку противника и"
            "       встать на пустое поле.",
            QRect(16, 144, 425, 33));
        row("Label7", 7,
            "3. Если после прыжка опять появляется возможность совершить прыжок, то"
            "           игрок может это сделать. Таким образом, за один ход можно одной фишкой"
            "          выполнить несколько прыжков.",
            QRect(16, 176, 417, 41));
        row("Label8", 8, "4. За один ход нельзя выполнять и прыжок, и перемещение.",
            QRect(16, 224, 473, 17));
    }

    void labels() {
        QFETCH(int, label);
        QFETCH(QString, text);
        QFETCH(QRect, geometry);
        QFETCH(bool, bold);
        // The texts are fitted as the window first opens.
        form_->show();
        const TForm6& f = *form_;
        // The null at index 0 lets a row's number serve as the index unchanged: 2 gives Label2.
        QLabel* const byNumber[] = {nullptr,  f.Label1, f.Label2, f.Label3, f.Label4,
                                    f.Label5, f.Label6, f.Label7, f.Label8};
        QLabel* l = byNumber[label];
        QVERIFY(l);

        QCOMPARE(l->text(), text);
        QCOMPARE(l->textFormat(), Qt::PlainText);
        QCOMPARE(l->font().bold(), bold);
        QCOMPARE(l->font().pixelSize(), 11);
        QVERIFY(!l->autoFillBackground());
        QCOMPARE(l->pos(), geometry.topLeft());
        // QRect(152, 16, -1, -1) still has its top left corner at 152,16, so the position check
        // above holds for these rows too, and only the size needs this branch.
        if (geometry.width() < 0) {
            // Sized to its text: all of it shows on one line.
            QVERIFY(!l->wordWrap());
            QVERIFY(l->width() >= l->fontMetrics().horizontalAdvance(text));
            // right() is the last column the label covers, hence strictly less than the width.
            QVERIFY(l->geometry().right() < f.width());
        } else {
            QCOMPARE(l->size(), geometry.size());
            QVERIFY(l->wordWrap());
            // Asks how tall the wrapped text becomes at the label's width. Label1, 417 wide,
            // passes only if its lines need no more than 33 pixels.
            QVERIFY2(l->heightForWidth(l->width()) <= l->height(),
                     "the text is cut off at the bottom");
        }
    }

    void okButtonCloses() {
        QPushButton* ok = form_->SpeedButton1;
        QCOMPARE(ok->text(), QStringLiteral("ОК"));
        QCOMPARE(ok->geometry(), QRect(208, 248, 41, 22));
        QVERIFY(ok->isFlat());
        QVERIFY(ok->font().bold());
        QCOMPARE(ok->palette().color(QPalette::ButtonText), QColor(0, 0, 128));

        QPoint centre;
        const int result = ExecWith(*form_, [&] {
            // Taken while the dialog is up, before the click hides it.
            centre = form_->frameGeometry().center();
            ClickButton(form_->SpeedButton1);
        });
        QVERIFY(result != StillOpen);
        QVERIFY(!form_->isVisible());
        const QPoint screen = form_->screen()->availableGeometry().center();
        // The sum of both offsets may be 2, which leaves room for the rounding of centres: 1
        // across and 1 down passes, 2 across and 1 down does not.
        QVERIFY((centre - screen).manhattanLength() <= 2);

        // The same window opens again and closes again.
        QVERIFY(ExecWith(*form_, [&] { ClickButton(form_->SpeedButton1); }) != StillOpen);
    }
};

QTEST_MAIN(RulesWindowTest)
#include "RulesWindowTest.moc"
