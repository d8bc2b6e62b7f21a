// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board/BoardView.h"

#include "ui/board/BoardAccessibility.h"
#include "ui/board/BoardInterfaces.h"
#include "ui/board/BoardKeyboard.h"
#include "ui/board/SquareMarks.h"
#include "ui/pictures/Pictures.h"
#include "ui/vcl/Image.h"

#include <QGuiApplication>
#include <QLabel>

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <tuple>

// Builds the board as a stack of child widgets and keeps it in step with the play flow. The
// constructor draws the whole given screen; after that, Show applies each report, changing the
// reported squares and placing the marks, the face and the hint's note anew. The keyboard and
// accessibility helpers share the piece images with this class, and clicks and keys are passed on
// through SquareClicked, UndoAsked and HintAsked. Show relies on both helpers, which the
// constructor makes last.
TBoardView::TBoardView(QWidget* parent, const TScreen& screen) : QWidget(parent), screen_(screen) {
    setObjectName(QStringLiteral("Board"));
    setFixedSize(8 * SquareSize, 8 * SquareSize);
    // Children made later lie above earlier ones: the face above every square.
    CreateTemplates();
    // Needs the templates already made, since each tile takes its picture from one of them.
    CreateSquares();
    CreateMarks();
    CreateResultImage();
    CreateHintNote();
    // Screen and images are both ordered by TSquare::Index, so one index serves the two.
    for (std::size_t i = 0; i < TSquare::Count; ++i)
        PieceImages[i]->SetPicture(Template(screen.Squares[i])->Picture());
    ShowMarks(screen);
    if (screen.Result != TGameResult::None) {
        // Template has no face for None and asserts on it, hence the check before the call.
        ResultImage->SetPicture(Template(screen.Result)->Picture());
        ResultImage->setVisible(true);
    }
    // Qt keeps the first interface it gets for the board: the factory is there before the
    // reader's side of the board names it.
    InstallBoardInterfaces();
    // The keyboard puts its event filter on the images it finds among the board's children at this
    // moment, so every square has to exist by now. Its frame, made later than they are, starts
    // above them.
    keyboard_ = new TBoardKeyboard(*this, PieceImages);
    // Takes the keyboard by reference and connects to its signals, so it has to come second.
    accessibility_ = new TBoardAccessibility(*this, PieceImages, *keyboard_, screen);
    connect(keyboard_, &TBoardKeyboard::UndoAsked, this, &TBoardView::UndoAsked);
    connect(keyboard_, &TBoardKeyboard::HintAsked, this, &TBoardView::HintAsked);
}

// Screen readers may ask about the squares while the board is torn down; the board's
// interfaces stop answering before that.
TBoardView::~TBoardView() {
    // Left to the widget's own destructor, this child would be deleted only after the members of
    // this class, the piece images' array among them, are gone. Its destructor takes the board out
    // of the lookup the interfaces use.
    delete accessibility_;
}

void TBoardView::CreateTemplates() {
    // The highest ratio among the screens. The pictures are drawn for it once, here, and not again
    // if the ratio changes later.
    const qreal dpr = qApp->devicePixelRatio();
    auto make = [this](const char* name, const QImage& picture) {
        auto* image = new TImage(this);
        image->setObjectName(QString::fromLatin1(name));
        image->SetPicture(picture);
        // Templates are never shown; they hold pictures for the squares and the face to take.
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

// Each piece image lies over its tile and is tagged with its square.
void TBoardView::CreateSquares() {
    for (int x = 1; x <= 8; ++x)
        for (int y = 1; y <= 8; ++y) {
            const TSquare square{x, y};
            auto* tile = new TImage(this);
            auto* piece = new TImage(this);
            // Tile and piece of a square share one index, the one ImageAt and the screen's squares
            // go by.
            BackImages[square.Index()] = tile;
            PieceImages[square.Index()] = piece;
            tile->SetTransparent(false);
            piece->SetTransparent(true);
            tile->SetAutoSize(false);
            piece->SetAutoSize(false);
            // The way back from an image to its square: IsSquare and the square's accessible
            // interface both read it.
            piece->Tag = square.Tag();
            // The tile needs no connection, as the piece image covers it completely and gets the
            // clicks.
            connect(piece, &TImage::Click, this, &TBoardView::SquareClicked);
            // The colours alternate: (1, 1) sums to 2 and takes Image2, its neighbours (1, 2) and
            // (2, 1) sum to 3 and take Image3.
            tile->SetPicture((x + y) % 2 == 0 ? Image2->Picture() : Image3->Picture());
            piece->SetCenter(true);
            // Squares count from 1 and pixels from 0: the square (3, 2) starts two squares from
            // the left and one from the top.
            for (TImage* image : {tile, piece})
                image->setGeometry((x - 1) * SquareSize, (y - 1) * SquareSize, SquareSize,
                                   SquareSize);
            tile->SetStretch(true);
            piece->SetStretch(false);
            tile->setVisible(true);
            piece->setVisible(true);
        }
}

// The last move's marks lie above the pick's, where both stand on one square.
void TBoardView::CreateMarks() {
    auto make = [this](const char* name, SquareMarks::TMark mark) {
        auto* widget = new TSquareMark(this, mark);
        widget->setObjectName(QString::fromLatin1(name));
        widget->setVisible(false);
        return widget;
    };
    PickMark = make("PickMark", SquareMarks::TMark::Picked);
    LastMoveFromMark = make("LastMoveFromMark", SquareMarks::TMark::LastMove);
    LastMoveToMark = make("LastMoveToMark", SquareMarks::TMark::LastMove);
}

// Works from the whole screen and not from a report's changes, so a mark that no longer applies is
// hidden without anyone having to say so.
void TBoardView::ShowMarks(const TScreen& screen) {
    auto place = [this](TSquareMark* mark, bool shown, int x, int y) {
        // The square is looked up only for a mark that is shown: the coordinates of NoMove and
        // NoSquare need not name one.
        if (shown) mark->setGeometry(PieceImage(x, y)->geometry());
        mark->setVisible(shown);
    };
    const TMoveRec& last = screen.LastMove;
    place(LastMoveFromMark, last != NoMove, last.FromX, last.FromY);
    place(LastMoveToMark, last != NoMove, last.ToX, last.ToY);
    place(PickMark, screen.Picked != NoSquare, screen.Picked.X, screen.Picked.Y);
}

void TBoardView::CreateResultImage() {
    ResultImage = new TImage(this);
    ResultImage->setObjectName(QStringLiteral("ResultImage"));
    ResultImage->setVisible(false);
    ResultImage->move(200, 200);
    ResultImage->SetTransparent(true);
    ResultImage->SetStretch(false);
    ResultImage->SetAutoSize(true);
}

void TBoardView::CreateHintNote() {
    HintNote = new QLabel(tr("С подсказкой эта игра не попадёт в таблицу рекордов."), this);
    HintNote->setObjectName(QStringLiteral("HintNote"));
    HintNote->setWordWrap(true);
    HintNote->setAlignment(Qt::AlignCenter);
    // Leaves 8 pixels on either side, matching the left edge set in ShowHintNote. With the width
    // fixed, adjustSize there finds the height the wrapped text needs.
    HintNote->setFixedWidth(8 * SquareSize - 16);
    HintNote->setStyleSheet(QStringLiteral("QLabel { color: black; background: rgba(255, 250, "
                                           "215, 235); border: 1px solid rgb(150, 120, 40); "
                                           "padding: 4px; }"));
    // Like the frame, it lets every click through to the square beneath.
    HintNote->setAttribute(Qt::WA_TransparentForMouseEvents);
    HintNote->setVisible(false);
}

void TBoardView::Show(const TPlayReport& report, const TScreen& screen) {
    // Stored first because the placing of the hint's note below reads it.
    screen_ = screen;
    // Told from the screen, not from the images, so it need not wait for them. The texts of the
    // events are thereby announced before that of the hint's note.
    accessibility_->Tell(report, screen);
    for (int i = 0; i < report.SquareCount; ++i) {
        const TSquareChange& c = report.Squares[static_cast<std::size_t>(i)];
        PieceImage(c.X, c.Y)->SetPicture(Template(c.Picture)->Picture());
    }
    ShowMarks(screen);
    // A report without a result leaves the face as it is; one that carries None hides it.
    if (report.Result) {
        if (*report.Result != TGameResult::None)
            ResultImage->SetPicture(Template(*report.Result)->Picture());
        ResultImage->setVisible(*report.Result != TGameResult::None);
    }
    // Points into the report and is used only within this call. Should a report hold several
    // hints, the last one counts.
    const TPlayEvent* hint = nullptr;
    for (int i = 0; i < report.EventCount; ++i)
        if (report.Events[static_cast<std::size_t>(i)].Kind == TPlayEventKind::HintGiven)
            hint = &report.Events[static_cast<std::size_t>(i)];
    // Runs for every report, so the note of an earlier hint goes away with the next report that
    // has no such hint.
    ShowHintNote(hint && hint->OffTheRecord, hint ? hint->Move.ToY : 0);
    // Comes after the note, which raises itself, so that the frame ends up on top. The frame lands
    // on the square the hinted move leads to, ready for the next key.
    if (hint) keyboard_->FrameAt(hint->Move.ToX, hint->Move.ToY);
}

namespace {

// The first of the rows the hint's note lies over, as many as it needs, never the target's:
// rows without a piece, those farthest from the target; where there are none, the rows of the
// half without the target that hold the fewest pieces. The note spans the board's width.
int HintNoteRow(const TScreen& screen, int targetY, int rows) {
    // With at most four rows the note always fits into the half without the target, so the search
    // below cannot end empty-handed.
    assert(rows >= 1 && rows <= 4);
    int best = 0;
    std::tuple<bool, int, int> bestKey;
    for (int first = 1, last = rows; last <= 8; ++first, ++last) {
        if (targetY >= first && targetY <= last) continue;
        int pieces = 0;
        for (int y = first; y <= last; ++y)
            for (int x = 1; x <= 8; ++x) pieces += screen.At(x, y) != TSquarePicture::Empty;
        // For a target in row 6 the other half is rows 1 to 4, and the whole note must lie within
        // it.
        const bool otherHalf = targetY > 4 ? last <= 4 : first > 4;
        if (pieces > 0 && !otherHalf) continue;
        // Tuples compare from left to right, smallest first: empty rows before occupied ones, then
        // fewer pieces, then the greater distance, negated for that. The distance is doubled to
        // stay whole. For a target in row 6 and a note of one row, an empty row 3 gives -6 and an
        // empty row 8 gives -4, so row 3 wins.
        const std::tuple key{pieces > 0, pieces, -std::abs(first + last - 2 * targetY)};
        // Strictly less, so of equal places the upper one stays. The 0 in best marks that nothing
        // is chosen yet, as rows start at 1.
        if (best == 0 || key < bestKey) best = first, bestKey = key;
    }
    assert(best != 0);
    return best;
}

} // namespace

// A reader does not notice a label that appears: the note is spoken as it shows.
void TBoardView::ShowHintNote(bool shown, int targetY) {
    if (shown) {
        accessibility_->Announce(HintNote->text());
        HintNote->adjustSize();
        // Rounded up to whole rows: a note one pixel taller than a square takes two. The clamp
        // keeps to the range HintNoteRow asserts.
        const int rows = std::clamp((HintNote->height() + SquareSize - 1) / SquareSize, 1, 4);
        const int first = HintNoteRow(screen_, targetY, rows);
        // Centred vertically within the rows it was given.
        HintNote->move(8, (first - 1) * SquareSize + (rows * SquareSize - HintNote->height()) / 2);
        HintNote->raise();
    }
    HintNote->setVisible(shown);
}

void TBoardView::Announce(const QString& text) {
    accessibility_->Announce(text);
}

TImage* TBoardView::PieceImage(int x, int y) const {
    return ImageAt(PieceImages, x, y);
}

TImage* TBoardView::Template(TSquarePicture picture) const {
    switch (picture) {
    case TSquarePicture::Empty:
        return Image6;
    case TSquarePicture::ComputerPiece:
        return Image5;
    case TSquarePicture::ComputerMoving:
        return Image4;
    case TSquarePicture::HumanPiece:
        return Image8;
    case TSquarePicture::HumanPicked:
        return Image9;
    }
    // Where asserts are compiled out, an unknown picture is drawn as an empty square.
    assert(false && "unknown picture");
    return Image6;
}

TImage* TBoardView::Template(TGameResult result) const {
    switch (result) {
    case TGameResult::HumanWon:
        return Image11;
    case TGameResult::ComputerWon:
        return Image10;
    case TGameResult::Draw:
    case TGameResult::None:
        break;
    }
    // None ends up here only by a caller's mistake, since both callers check for it first. Without
    // asserts it would show the neutral face of a draw.
    assert(result == TGameResult::Draw && "no face for no result");
    return Image7;
}
