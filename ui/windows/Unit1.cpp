// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/Unit1.h"

#include "ui/board/BoardView.h"
#include "ui/menu/MenuInterfaces.h"
#include "ui/menu/MenuKeyboard.h"
#include "ui/pictures/Glyphs.h"
#include "ui/vcl/Application.h"
#include "ui/vcl/Forms.h"
#include "ui/vcl/Image.h"
#include "ui/vcl/Timer.h"

#include <QAccessible>
#include <QAction>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

#include <cassert>
#include <optional>
#include <utility>

namespace {

// Whoever starts Timer2 sets its interval first, so the designed one never takes effect.
constexpr int Timer2DesignedInterval = 300;

} // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(tr("Товра2000"));
    // Single border: a close and a minimise button, no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    Timer1 = new TTimer(this);
    Timer1->SetInterval(ComputerTurnInterval);
    connect(Timer1, &TTimer::OnTimer, this, [this] { RunHandler([this] { Timer1Timer(); }); });
    Timer2 = new TTimer(this);
    Timer2->SetInterval(Timer2DesignedInterval);
    connect(Timer2, &TTimer::OnTimer, this, [this] { RunHandler([this] { Timer2Timer(); }); });

    CreateMenu();
    GiveKeysBackAfterMenus(menuBar());
    FormCreate();

    // The window is exactly the menu bar over the board and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
}

// Placed before the window system has the window, so that the window manager puts the
// frame's corner where it is asked to, however tall it draws the title bar.
void TForm1::setVisible(bool visible) {
    if (visible && !placed_) {
        CentreOnScreen(this);
        placed_ = true;
    }
    QMainWindow::setVisible(visible);
}

void TForm1::CreateMenu() {
    const qreal dpr = qApp->devicePixelRatio();
    using Pictures::TGlyph;
    auto item = [&](QMenu* menu, const char* name, const QString& caption,
                    const QKeySequence& shortcut, std::optional<TGlyph> glyph,
                    void (TForm1::*handler)()) {
        auto* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcut(shortcut);
        if (glyph) action->setIcon(Pictures::GlyphIcon(*glyph, dpr));
        connect(action, &QAction::triggered, this,
                [this, handler] { RunHandler([this, handler] { (this->*handler)(); }); });
        return action;
    };
    auto separator = [](QMenu* menu, const char* name) {
        // Without a caption: Qt's style would draw one beside the line as a section title.
        QAction* action = menu->addSeparator();
        action->setObjectName(QString::fromLatin1(name));
        return action;
    };

    // The captions mark their mnemonics with '&', as Qt draws them: the letter underlined,
    // Alt and the letter open the menu, the letter alone chooses an item of the open menu.
    InstallMenuInterfaces();
    QMenuBar* bar = menuBar();
    KeepAltForMenuBar(bar);
    N1 = bar->addMenu(tr("&Игра"));
    N1->setObjectName(QStringLiteral("N1"));
    N4 = item(N1, "N4", tr("&Открыть..."), QKeySequence(Qt::CTRL | Qt::Key_O), TGlyph::OpenFolder,
              &TForm1::N4Click);
    N5 = item(N1, "N5", tr("&Сохранить..."), QKeySequence(Qt::CTRL | Qt::Key_S), TGlyph::Diskette,
              &TForm1::N5Click);
    N6 = separator(N1, "N6");
    N3 =
        item(N1, "N3", tr("&Новая"), QKeySequence(Qt::Key_F2), TGlyph::LightBulb, &TForm1::N3Click);
    N9 = item(N1, "N9", tr("&Параметры..."), QKeySequence(Qt::Key_F10), TGlyph::SheetHash,
              &TForm1::N9Click);
    N7 = separator(N1, "N7");
    N12 = item(N1, "N12", tr("Отмена &хода"), QKeySequence(Qt::Key_Delete), TGlyph::UndoArrow,
               &TForm1::N12Click);
    N17 = item(N1, "N17", tr("По&дсказка"), QKeySequence(Qt::Key_H), TGlyph::HintArrow,
               &TForm1::N17Click);
    N13 = separator(N1, "N13");
    N14 = item(N1, "N14", tr("&Лучшие игры..."), QKeySequence(Qt::Key_F9), std::nullopt,
               &TForm1::N14Click);
    N15 = separator(N1, "N15");
    N8 = item(N1, "N8", tr("&Выход"), QKeySequence(), TGlyph::CrossBox, &TForm1::N8Click);
    // Ctrl+Q quits, as in every desktop program; the menu shows the item's own shortcut, none.
    N8->setShortcuts({QKeySequence(), QKeySequence(Qt::CTRL | Qt::Key_Q)});

    N2 = bar->addMenu(tr("&?"));
    N2->setObjectName(QStringLiteral("N2"));
    // Speech engines say nothing for a bare "?".
    SetAccessibleMenuName(N2->menuAction(), tr("Справка"));
    N2->setAccessibleName(tr("Справка"));
    N10 = item(N2, "N10", tr("&Об игре"), QKeySequence(Qt::Key_F1), TGlyph::RulesBook,
               &TForm1::N10Click);
    N16 = separator(N2, "N16");
    N11 = item(N2, "N11", tr("&Автор"), QKeySequence(Qt::CTRL | Qt::Key_F1), TGlyph::WritingHand,
               &TForm1::N11Click);

    // A key of the window's own, in no menu: the menus stay as they were drawn.
    StandingKey = new QAction(this);
    StandingKey->setObjectName(QStringLiteral("StandingKey"));
    StandingKey->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));
    addAction(StandingKey);
    connect(StandingKey, &QAction::triggered, this,
            [this] { RunHandler([this] { StandingKeyClick(); }); });
}

// The first game is set up before the board is made, so the board, its keyboard and its
// reader start on it; a reader is told of it once the window is there to hear it.
void TForm1::FormCreate() {
    Timer1->SetInterval(ComputerTurnInterval);
    const TPlayReport first = Flow.NewGame(TGameSettings{arTriangle, fmHuman, lvNormal});
    Board = new TBoardView(this, Flow.Screen());
    setCentralWidget(Board);
    BackImages = Board->BackImages;
    PieceImages = Board->PieceImages;
    ResultImage = Board->ResultImage;
    Image2 = Board->Image2;
    Image3 = Board->Image3;
    Image4 = Board->Image4;
    Image5 = Board->Image5;
    Image6 = Board->Image6;
    Image7 = Board->Image7;
    Image8 = Board->Image8;
    Image9 = Board->Image9;
    Image10 = Board->Image10;
    Image11 = Board->Image11;
    connect(Board, &TBoardView::SquareClicked, this,
            [this](TImage* sender) { RunHandler([this, sender] { clickris(sender); }); });
    connect(Board, &TBoardView::UndoAsked, this, [this] { RunHandler([this] { N12Click(); }); });
    connect(Board, &TBoardView::HintAsked, this, [this] { RunHandler([this] { N17Click(); }); });
    // The board is the window's only control that takes the focus, so the window gives it
    // back to the board whenever it becomes active again.
    setFocusProxy(Board);
    PaintControls(first);
    untold_ = first;
}

// A reader reads the window and the board as the window becomes active, and drops a text
// that comes before them: the game is told after them, once, when a reader is there. A game
// loaded before that is told by its own report.
bool TForm1::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) TellStartSoon();
    return QMainWindow::event(event);
}

void TForm1::EndStartHold() {
    startHeld_ = false;
    if (isActiveWindow()) TellStartSoon();
}

void TForm1::TellStartSoon() {
    if (!untold_ || startHeld_ || !QAccessible::isActive()) return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!untold_ || startHeld_) return;
            const TPlayReport first = *std::exchange(untold_, std::nullopt);
            Paint(first);
        },
        Qt::QueuedConnection);
}
