// SPDX-License-Identifier: GPL-3.0-or-later
// The three information windows, rules, author and best games: what their OK does for the
// keyboard and a screen reader, and that it still looks the flat button it was.

#include "ModalDriver.h"

#include "ui/windows/DialogLook.h"
#include "ui/windows/Unit3.h"
#include "ui/windows/Unit4.h"
#include "ui/windows/Unit6.h"

#include <QAccessible>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <memory>

namespace {

enum class TWindow { Rules, Author, BestGames };

struct TShown {
    std::unique_ptr<QDialog> Dialog;
    QPushButton* Ok = nullptr;
};

TShown Make(TWindow which, const QTemporaryDir& dir) {
    TShown shown;
    switch (which) {
    case TWindow::Rules: {
        auto form = std::make_unique<TForm6>();
        shown.Ok = form->SpeedButton1;
        shown.Dialog = std::move(form);
        break;
    }
    case TWindow::Author: {
        auto form = std::make_unique<TForm3>();
        shown.Ok = form->SpeedButton1;
        shown.Dialog = std::move(form);
        break;
    }
    case TWindow::BestGames: {
        auto form = std::make_unique<TForm4>();
        form->SetBestFilePath(dir.filePath(QStringLiteral("best.ok")));
        shown.Ok = form->SpeedButton1;
        shown.Dialog = std::move(form);
        break;
    }
    }
    return shown;
}

void AddWindowRows(const char* suffix, const std::function<void(QTestData&)>& more = {}) {
    for (const auto& [name, which] :
         {std::pair{"rules", TWindow::Rules}, std::pair{"author", TWindow::Author},
          std::pair{"best games", TWindow::BestGames}}) {
        QTestData& row = QTest::newRow((std::string(name) + suffix).c_str()) << int(which);
        if (more) more(row);
    }
}

// The OK's place in the window with one button or the other there, in each state a user sees
// it in: at rest, under the pointer, held down. A press takes the focus from the entry that had
// it in the best games, whose frame goes then, so only the button's place is compared.
QList<QImage> Looks(QDialog& dialog, QAbstractButton* button) {
    QList<QImage> looks;
    const QRect place = button->geometry();
    QTest::mouseMove(dialog.window(), QPoint(1, 1));
    looks << dialog.grab(place).toImage();
    QTest::mouseMove(button);
    looks << dialog.grab(place).toImage();
    QTest::mousePress(button, Qt::LeftButton);
    looks << dialog.grab(place).toImage();
    // Released away from the button, so that it is not pressed.
    QTest::mouseMove(dialog.window(), QPoint(1, 1));
    QTest::mouseRelease(dialog.window(), Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    return looks;
}

} // namespace

class InformationWindowsTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

  private slots:
    // Enter and Space close each window as Escape does, with the focus where it opens.
    void keysClose_data() {
        QTest::addColumn<int>("window");
        QTest::addColumn<int>("key");
        for (const auto& [name, key] :
             {std::pair{", Return", Qt::Key_Return}, std::pair{", Enter", Qt::Key_Enter},
              std::pair{", Space", Qt::Key_Space}, std::pair{", Escape", Qt::Key_Escape}})
            AddWindowRows(name, [key = key](QTestData& row) { row << int(key); });
    }
    void keysClose() {
        QFETCH(int, window);
        QFETCH(int, key);
        TShown shown = Make(TWindow(window), dir_);
        for (int opening = 1; opening <= 2; ++opening) {
            const int result = ExecWith(*shown.Dialog, [&] { PressKey(Qt::Key(key)); });
            QVERIFY2(result != StillOpen, "the key left the window open");
            QVERIFY(!shown.Dialog->isVisible());
        }
    }

    // The OK is the window's default push button: Tab reaches it, and a screen reader finds
    // it as a button that says it is the default.
    void theOkIsTheDefaultButton_data() {
        QTest::addColumn<int>("window");
        AddWindowRows("");
    }
    void theOkIsTheDefaultButton() {
        QFETCH(int, window);
        TShown shown = Make(TWindow(window), dir_);
        QPushButton* ok = shown.Ok;
        QVERIFY(ok->isDefault());
        QVERIFY(ok->isFlat());
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(ok);
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::Button);
        QVERIFY(iface->state().defaultButton);
        QVERIFY(iface->state().focusable);
        QCOMPARE(iface->text(QAccessible::Name), ok->text());

        QList<QWidget*> stops;
        ExecWith(*shown.Dialog, [&] {
            for (int i = 0; i < 8 && QApplication::focusWidget() != ok; ++i) {
                stops << QApplication::focusWidget();
                PressKey(Qt::Key_Tab);
            }
            QCOMPARE(QApplication::focusWidget(), ok);
            QVERIFY(QAccessible::queryAccessibleInterface(ok)->state().focused);
            PressKey(Qt::Key_Space);
        });
        QVERIFY(!shown.Dialog->isVisible());
    }

    // The OK looks exactly as the flat tool button it was, at rest, under the pointer and held
    // down.
    void theOkLooksAsAFlatToolButton_data() {
        QTest::addColumn<int>("window");
        AddWindowRows("");
    }
    void theOkLooksAsAFlatToolButton() {
        QFETCH(int, window);
        TShown shown = Make(TWindow(window), dir_);
        QDialog& dialog = *shown.Dialog;
        QPushButton* ok = shown.Ok;
        auto* flat = new QToolButton(&dialog);
        flat->setText(ok->text());
        flat->setAutoRaise(true);
        flat->setFocusPolicy(Qt::NoFocus);
        flat->setFont(ok->font());
        flat->setPalette(ok->palette());
        flat->setGeometry(ok->geometry());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        ok->hide();
        const QList<QImage> wanted = Looks(dialog, flat);
        flat->hide();
        ok->show();
        const QList<QImage> seen = Looks(dialog, ok);
        dialog.hide();
        QCOMPARE(seen.size(), wanted.size());
        const char* const states[] = {"at rest", "under the pointer", "held down"};
        for (qsizetype i = 0; i < seen.size(); ++i) QVERIFY2(seen[i] == wanted[i], states[i]);
        QVERIFY2(wanted[0] != wanted[1] && wanted[1] != wanted[2], "the states look alike");
    }
};

QTEST_MAIN(InformationWindowsTest)
#include "InformationWindowsTest.moc"
