// SPDX-License-Identifier: GPL-3.0-or-later
// Saves a picture of the main window, menu bar included, as a game in progress shows it.
// Run on the offscreen platform: tovra_screenshot [output.png] (default docs/screenshot.png).

#include "ui/vcl/Timer.h"
#include "ui/windows/Unit1.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPixmap>
#include <QScreen>

#include <cstdio>

namespace {

// The same picture on every run: every tie goes to the first candidate.
class TFirstOfTies : public IRandomDraw {
  public:
    void Reseed() override {}
    int Draw() override { return 0; }
};

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString out =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshot.png");
    TTimer::ManualTicks = true;

    TForm1 form;
    TFirstOfTies draws;
    form.SetRandomDraw(draws);
    form.show();
    // One move of each side into a game, then a human piece picked: the computer's move and the
    // pick are marked.
    auto click = [&](int x, int y) { form.clickris(form.PieceImage(x, y)); };
    click(7, 7);
    click(7, 5);
    while (form.Game.GameState == gsHumanAnim) form.Timer2Timer();
    form.Timer1Timer();
    while (form.Game.GameState == gsComputerAnim) form.Timer2Timer();
    click(8, 6);

    QDir().mkpath(QFileInfo(out).absolutePath());
    if (!form.grab().save(out)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
    }
    std::printf("%s\n", qPrintable(out));
    return 0;
}
