// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/Unit4.h"

#include "game/Board.h"
#include "ui/files/BestFile.h"
#include "ui/pictures/Textures.h"
#include "ui/vcl/Dialogs.h"
#include "ui/vcl/Forms.h"
#include "ui/vcl/Image.h"
#include "ui/windows/DialogLook.h"
#include "ui/windows/DialogReading.h"

#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QShowEvent>
#include <QTimer>

#include <cassert>
#include <exception>
#include <utility>

namespace {

QFrame* Bevel(QWidget* parent, QFrame::Shape shape, const QRect& geometry) {
    auto* bevel = new QFrame(parent);
    bevel->setFrameStyle(shape | QFrame::Sunken);
    bevel->setGeometry(geometry);
    return bevel;
}

// Qt draws a line in the middle of its frame: these boxes put each line where it separates
// the rows and columns of the labels.
constexpr int RowLineHeight = 16;
constexpr int ColumnLineWidth = 16;

QLabel* NameLabel(QWidget* parent, int left, int top) {
    auto* label = new TEyeOnlyLabel(QString(), parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(DialogFont(13, true));
    label->move(left, top);
    return label;
}

QLabel* MovesLabel(QWidget* parent, int left, int top) {
    QLabel* label = NameLabel(parent, left, top);
    label->setFixedSize(25, 16);
    label->setToolTip(QCoreApplication::translate("TForm4", "Кол-во ходов"));
    return label;
}

TImage* Icon(QWidget* parent, int left, int top) {
    auto* icon = new TImage(parent);
    icon->SetTransparent(true);
    icon->setGeometry(left, top, IconSize, IconSize);
    return icon;
}

} // namespace

TForm4::TForm4(QWidget* parent) : QDialog(parent) {
    FixDialogFrame(this, tr("Лучшие игры"), 496, 242);

    // Created bottom to top: background, panels, then what stands on them.
    Image1 = new TImage(this);
    Image1->setGeometry(rect());
    Image1->SetStretch(true);

    Bevel1 = Bevel(this, QFrame::Box, QRect(16, 48, 225, 145));
    Bevel7 = Bevel(this, QFrame::Box, QRect(256, 48, 225, 145));
    Bevel3 = Bevel(this, QFrame::HLine, QRect(17, 88, 222, RowLineHeight));
    Bevel4 = Bevel(this, QFrame::HLine, QRect(17, 136, 222, RowLineHeight));
    Bevel6 = Bevel(this, QFrame::HLine, QRect(257, 88, 222, RowLineHeight));
    Bevel8 = Bevel(this, QFrame::HLine, QRect(257, 136, 222, RowLineHeight));
    Bevel5 = Bevel(this, QFrame::VLine, QRect(192, 49, ColumnLineWidth, 142));
    Bevel2 = Bevel(this, QFrame::VLine, QRect(440, 49, 2, 142));

    Image3 = Icon(this, 104, 8);
    Image2 = Icon(this, 344, 8);
    // Drawn when the window first opens, as they are seen only there.
    OnFirstShow(this, [this] {
        const qreal dpr = devicePixelRatioF();
        Image1->SetPicture(BlueTexture(dpr));
        Image3->SetPicture(TriangleBoardIcon(dpr));
        Image2->SetPicture(SquareBoardIcon(dpr));
    });
    // The icons are all that tells the two tables apart.
    Image3->setAccessibleName(tr("Треугольник"));
    Image2->setAccessibleName(tr("Квадрат"));

    Label3 = NameLabel(this, 32, 64);
    Label4 = NameLabel(this, 32, 112);
    Label5 = NameLabel(this, 32, 160);
    Label9 = MovesLabel(this, 208, 64);
    Label10 = MovesLabel(this, 208, 112);
    Label11 = MovesLabel(this, 208, 160);
    Label6 = NameLabel(this, 272, 64);
    Label7 = NameLabel(this, 272, 112);
    Label8 = NameLabel(this, 272, 160);
    Label12 = MovesLabel(this, 448, 64);
    Label13 = MovesLabel(this, 448, 112);
    Label14 = MovesLabel(this, 448, 160);

    SpeedButton1 = new TFlatButton(this, tr("OK"), QRect(224, 208, 49, 25));
    connect(SpeedButton1, &QPushButton::clicked, this, &TForm4::SpeedButton1Click);

    FormCreate();
}

// The keyboard reaches the entries in the order they are read, the left table first. A label
// that takes the focus draws its text differently, so each entry's stop is an empty label of
// its own over the name and the moves: it draws only its frame while it has the focus, and
// lets the mouse through. A reader reads the entry that has the focus as the window opens,
// and each as the keyboard reaches it; the labels under them are for the eye.
void TForm4::FormCreate() {
    TriangleNameLabels = {Label3, Label4, Label5};
    SquareNameLabels = {Label6, Label7, Label8};
    TriangleMovesLabels = {Label9, Label10, Label11};
    SquareMovesLabels = {Label12, Label13, Label14};
    for (std::size_t i = 0; i < Entries.size(); ++i) {
        auto* entry = new TFocusStopLabel(this);
        entry->setObjectName(QStringLiteral("Entry%1").arg(i + 1));
        entry->setAttribute(Qt::WA_TransparentForMouseEvents);
        Entries[i] = entry;
        if (i > 0) setTabOrder(Entries[i - 1], entry);
    }
    const std::array<QLabel*, 6> names = {Label3, Label4, Label5, Label6, Label7, Label8};
    const std::array<QLabel*, 6> moves = {Label9, Label10, Label11, Label12, Label13, Label14};
    for (std::size_t i = 0; i < Entries.size(); ++i)
        for (QLabel* label : {names[i], moves[i]})
            static_cast<TEyeOnlyLabel*>(label)->ReadIn = Entries[i];
}

void TForm4::OpenOnEntry(int32_t arrangement, int place) {
    assert((arrangement == arTriangle || arrangement == arSquare) && place >= 0 && place <= 3);
    firstEntry_ = (arrangement == arTriangle ? 0 : 3) + std::size_t(place > 0 ? place - 1 : 0);
}

void TForm4::FormActivate() {
    assert(!bestFilePath_.isEmpty() && "SetBestFilePath before showing the best games");
    const std::size_t focused = std::exchange(firstEntry_, 0);
    const TBestGamesTexts texts = BestGamesTexts(TBestFile(bestFilePath_).GetTable());
    // Name labels take the width of their text; the moves labels keep their fixed box.
    auto fill = [](const std::array<QLabel*, 3>& labels, const std::array<std::string, 3>& t,
                   bool fitText) {
        for (std::size_t i = 0; i < labels.size(); ++i) {
            labels[i]->setText(QString::fromStdString(t[i]));
            if (fitText) labels[i]->adjustSize();
        }
    };
    fill(TriangleNameLabels, texts.TriangleNames, true);
    fill(TriangleMovesLabels, texts.TriangleMoves, false);
    fill(SquareNameLabels, texts.SquareNames, true);
    fill(SquareMovesLabels, texts.SquareMoves, false);
    // Each stop covers its name and moves with a margin for its frame, and reads the whole
    // entry; a place no win holds reads as free, not as the file's name and dashes.
    auto entries = [this](std::size_t first, const QString& arrangement,
                          const std::array<QLabel*, 3>& names, const std::array<QLabel*, 3>& moves,
                          const std::array<bool, 3>& free) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            QLabel* entry = Entries[first + i];
            entry->setGeometry(
                names[i]->geometry().united(moves[i]->geometry()).adjusted(-4, -5, 4, 5));
            entry->setAccessibleName(
                free[i] ? tr("%1, %2 - свободно").arg(arrangement).arg(i + 1)
                        : QStringLiteral("%1, %2 - %3")
                              .arg(arrangement, names[i]->text(), moves[i]->text()));
        }
    };
    entries(0, tr("Треугольник"), TriangleNameLabels, TriangleMovesLabels, texts.TriangleFree);
    entries(3, tr("Квадрат"), SquareNameLabels, SquareMovesLabels, texts.SquareFree);
    Entries[focused]->setFocus(Qt::ActiveWindowFocusReason);
}

void TForm4::SpeedButton1Click() {
    close();
}

// Space presses OK as Enter does: the entries that hold the focus take no key of their own.
void TForm4::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier &&
        focusWidget() != SpeedButton1) {
        SpeedButton1->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TForm4::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show is the window coming back from the task bar.
    if (event->spontaneous()) return;
    CentreOnScreen(this);
    try {
        FormActivate();
    } catch (const std::exception& e) {
        // An exception must not unwind through Qt's show; the box comes up over the window
        // once it is on screen.
        const QString message = QString::fromUtf8(e.what());
        QTimer::singleShot(0, this, [message] { ErrorBox(message); });
    }
}
