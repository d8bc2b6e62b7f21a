// SPDX-License-Identifier: GPL-3.0-or-later
// Where the windows open, on screens larger and smaller than they are, beside the primary one
// and below it. CTest runs this at the scale factors 1 and 2 (QT_SCALE_FACTOR); the screens
// are the offscreen platform's, from a configuration written before the application starts.

#include "WindowFixture.h"
#include "ui/windows/Unit6.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenuBar>
#include <QScreen>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

struct TScreenSpec {
    const char* Name;
    QRect Geometry; // in device pixels
};

// The first is the primary. The main window is 432 × 432 and its menu bar, in pixels of the
// scale factor: 864 × 902 or so at 2.
const TScreenSpec Screens[] = {
    {"large", QRect(0, 0, 1024, 768)},
    {"smaller than the window", QRect(1024, 0, 400, 300)},
    {"too short, below the primary", QRect(100, 768, 800, 440)},
};

QString Why(const QString& what, const QRect& frame, const QRect& area) {
    return QStringLiteral("%1: frame %2,%3 %4×%5 on %6,%7 %8×%9")
        .arg(what)
        .arg(frame.x())
        .arg(frame.y())
        .arg(frame.width())
        .arg(frame.height())
        .arg(area.x())
        .arg(area.y())
        .arg(area.width())
        .arg(area.height());
}

// In each direction: wholly inside and centred, within off pixels, where the frame fits, else
// from the area's left or top edge.
void CheckPlace(const QWidget& window, const QRect& area, int off, const char* what) {
    const QRect frame = window.frameGeometry();
    const QString why = Why(QString::fromLatin1(what), frame, area);
    QVERIFY2(frame.size() != window.size(), qPrintable(why + ": the platform gave no frame"));
    auto along = [&](int start, int length, int areaStart, int areaLength) {
        if (length <= areaLength)
            return start >= areaStart && start + length <= areaStart + areaLength &&
                   std::abs(2 * start + length - (2 * areaStart + areaLength)) <= 2 * off;
        return start == areaStart;
    };
    QVERIFY2(along(frame.x(), frame.width(), area.x(), area.width()), qPrintable(why));
    QVERIFY2(along(frame.y(), frame.height(), area.y(), area.height()), qPrintable(why));
}

} // namespace

class TestWindowPlace : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        TTimer::ManualTicks = true;
        QCOMPARE(QGuiApplication::screens().size(), qsizetype(std::size(Screens)));
    }

    // The main window, and a dialog over it, on each screen: the title bar and the menu are on
    // the screen whatever its size, and the window is in its middle wherever it fits.
    void eachWindowOpensOnItsScreen_data() {
        QTest::addColumn<int>("screen");
        for (int i = 0; i < int(std::size(Screens)); ++i) QTest::newRow(Screens[i].Name) << i;
    }

    void eachWindowOpensOnItsScreen() {
        QFETCH(int, screen);
        QScreen* on = QGuiApplication::screens().at(screen);
        const QRect area = on->availableGeometry();
        TTestForm1 form;
        if (screen > 0) form.setScreen(on); // else the primary, where the window stands at first
        QVERIFY(ShowActive(form));
        QCOMPARE(form.screen(), on);
        // Until the window is first shown, its frame is guessed.
        CheckPlace(form, area, 16, "main window");
        const QPoint menu = form.menuBar()->mapToGlobal(QPoint(0, 0));
        QVERIFY2(area.contains(menu) && area.contains(form.frameGeometry().topLeft()),
                 "the title bar and the menu are on the screen");

        TForm6 rules(&form);
        rules.show();
        QCOMPARE(rules.screen(), on);
        CheckPlace(rules, area, 1, "rules");
    }
};

// The screens are the platform's, so they are set before the application starts.
int main(int argc, char** argv) {
    QJsonArray screens;
    for (const TScreenSpec& s : Screens)
        screens.append(QJsonObject{{"name", QString::fromLatin1(s.Name)},
                                   {"x", s.Geometry.x()},
                                   {"y", s.Geometry.y()},
                                   {"width", s.Geometry.width()},
                                   {"height", s.Geometry.height()}});
    QTemporaryDir dir;
    QFile config(dir.filePath(QStringLiteral("screens.json")));
    if (!dir.isValid() || !config.open(QIODevice::WriteOnly) ||
        config.write(QJsonDocument(QJsonObject{{"screens", screens}}).toJson()) < 0)
        return 2;
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
    QApplication app(argc, argv);
    TestWindowPlace test;
    return QTest::qExec(&test, argc, argv);
}

#include "WindowPlaceTest.moc"
