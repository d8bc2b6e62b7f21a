// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/Unit1.h"

#include "ui/board/BoardAccessibility.h"
#include "ui/board/BoardKeyboard.h"
#include "ui/menu/MenuInterfaces.h"
#include "ui/menu/MenuKeyboard.h"
#include "ui/pictures/Glyphs.h"
#include "ui/pictures/Pictures.h"
#include "ui/vcl/Application.h"
#include "ui/vcl/Image.h"
#include "ui/vcl/Timer.h"

#include <QAction>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include <cassert>
#include <optional>

namespace {

constexpr int SquareSize = 54;
constexpr int ClientSize = 8 * SquareSize;

} // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(tr("Товра2000"));
    // Single border: a close and a minimise button, no maximise.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    ClientArea = new QWidget(this);
    ClientArea->setObjectName(QStringLiteral("ClientArea"));
    ClientArea->setFixedSize(ClientSize, ClientSize);
    setCentralWidget(ClientArea);

    Timer1 = new TTimer(this);
    Timer1->SetInterval(ComputerTurnInterval);
    connect(Timer1, &TTimer::OnTimer, this, [this] { RunHandler([this] { Timer1Timer(); }); });
    Timer2 = new TTimer(this);
    Timer2->SetInterval(300);
    connect(Timer2, &TTimer::OnTimer, this, [this] { RunHandler([this] { Timer2Timer(); }); });

    CreateTemplates();
    CreateMenu();
    FormCreate();
    Keyboard = new TBoardKeyboard(*this);
    Accessibility = new TBoardAccessibility(*this, *Keyboard);

    // The window is exactly the menu bar over the board and cannot be resized.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();
    if (const QScreen* s = screen())
        move(s->availableGeometry().center() - QPoint(width() / 2, height() / 2));
}

// Screen readers may ask about the squares while the board is torn down; the board's
// interfaces stop answering before that.
TForm1::~TForm1() {
    delete Accessibility;
}

void TForm1::CreateTemplates() {
    const qreal dpr = qApp->devicePixelRatio();
    auto make = [this](const char* name, const QImage& picture) {
        auto* image = new TImage(this);
        image->setObjectName(QString::fromLatin1(name));
        image->SetPicture(picture);
        image->setVisible(false);
        return image;
    };
    using namespace Pictures;
    Image2 = make("Image2", DarkTile(dpr));
    Image3 = make("Image3", LightTile(dpr));
    Image4 = make("Image4", LargeOliveBall(dpr));
    Image5 = make("Image5", OliveBall(dpr));
    Image6 = make("Image6", Empty(dpr));
    Image7 = make("Image7", Face(TFace::Neutral, dpr));
    Image8 = make("Image8", GreenBall(dpr));
    Image9 = make("Image9", LargeGreenBall(dpr));
    Image10 = make("Image10", Face(TFace::Sad, dpr));
    Image11 = make("Image11", Face(TFace::Smiling, dpr));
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

    InstallMenuInterfaces();
    QMenuBar* bar = menuBar();
    KeepAltForMenuBar(bar);
    N1 = bar->addMenu(tr("Игра"));
    N1->setObjectName(QStringLiteral("N1"));
    N4 = item(N1, "N4", tr("Открыть..."), QKeySequence(Qt::CTRL | Qt::Key_O), TGlyph::OpenFolder,
              &TForm1::N4Click);
    N5 = item(N1, "N5", tr("Сохранить..."), QKeySequence(Qt::CTRL | Qt::Key_S), TGlyph::Diskette,
              &TForm1::N5Click);
    N6 = separator(N1, "N6");
    N3 = item(N1, "N3", tr("Новая"), QKeySequence(Qt::Key_F2), TGlyph::LightBulb, &TForm1::N3Click);
    N9 = item(N1, "N9", tr("Параметры..."), QKeySequence(Qt::Key_F10), TGlyph::SheetHash,
              &TForm1::N9Click);
    N7 = separator(N1, "N7");
    N12 = item(N1, "N12", tr("Отмена хода"), QKeySequence(Qt::Key_Delete), TGlyph::UndoArrow,
               &TForm1::N12Click);
    N13 = separator(N1, "N13");
    N14 = item(N1, "N14", tr("Лучшие игры..."), QKeySequence(Qt::Key_F9), std::nullopt,
               &TForm1::N14Click);
    N15 = separator(N1, "N15");
    N8 = item(N1, "N8", tr("Выход"), QKeySequence(), TGlyph::CrossBox, &TForm1::N8Click);

    N2 = bar->addMenu(tr("?"));
    N2->setObjectName(QStringLiteral("N2"));
    // Speech engines say nothing for a bare "?".
    SetAccessibleMenuName(N2->menuAction(), tr("Справка"));
    N2->setAccessibleName(tr("Справка"));
    N10 = item(N2, "N10", tr("Об игре"), QKeySequence(Qt::Key_F1), TGlyph::RulesBook,
               &TForm1::N10Click);
    N16 = separator(N2, "N16");
    N11 = item(N2, "N11", tr("Автор"), QKeySequence(Qt::CTRL | Qt::Key_F1), TGlyph::WritingHand,
               &TForm1::N11Click);
}

void TForm1::FormCreate() {
    CreateBoardView();
    Timer1->SetInterval(ComputerTurnInterval);

    ResultImage = new TImage(ClientArea);
    ResultImage->setObjectName(QStringLiteral("ResultImage"));
    ResultImage->setVisible(false);
    ResultImage->move(200, 200);
    ResultImage->SetTransparent(true);
    ResultImage->SetStretch(false);
    ResultImage->SetAutoSize(true);

    Paint(Flow.NewGame(TGameSettings{arTriangle, fmHuman, lvNormal}));
}

// Children created later lie above earlier ones: each piece image over its tile.
void TForm1::CreateBoardView() {
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            const auto index = static_cast<std::size_t>((x - 1) * 8 + (y - 1));
            auto* tile = new TImage(ClientArea);
            auto* piece = new TImage(ClientArea);
            BackImages[index] = tile;
            PieceImages[index] = piece;
            tile->SetTransparent(false);
            piece->SetTransparent(true);
            tile->SetAutoSize(false);
            piece->SetAutoSize(false);
            piece->Tag = x * 10 + y;
            connect(piece, &TImage::Click, this,
                    [this](TImage* sender) { RunHandler([this, sender] { clickris(sender); }); });
            tile->SetPicture((x + y) % 2 == 0 ? Image2->Picture() : Image3->Picture());
            piece->SetCenter(true);
            for (TImage* image : {tile, piece})
                image->setGeometry((x - 1) * SquareSize, (y - 1) * SquareSize, SquareSize,
                                   SquareSize);
            tile->SetStretch(true);
            piece->SetStretch(false);
            tile->setVisible(true);
            piece->setVisible(true);
        }
}
