// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/Unit3.h"

#include "ui/pictures/Textures.h"
#include "ui/vcl/Forms.h"
#include "ui/vcl/Image.h"
#include "ui/windows/DialogLook.h"
#include "ui/windows/DialogReading.h"

#include <QLabel>
#include <QShowEvent>

namespace {

struct TCreditLine {
    const char* Text; // to be translated
    int Top;
    int Pixels;           // character height
    bool Version = false; // the text's %1 is the project's version
};

constexpr std::array<TCreditLine, 6> CreditLines{{
    {QT_TRANSLATE_NOOP("TForm3", "Товра2000"), 24, 16},
    {QT_TRANSLATE_NOOP("TForm3", "Настольная игра на доске 8 × 8"), 40, 16},
    {QT_TRANSLATE_NOOP("TForm3", "Человек против компьютера"), 72, 16},
    {QT_TRANSLATE_NOOP("TForm3", "Версия %1"), 96, 16, true},
    {QT_TRANSLATE_NOOP("TForm3", "© 2026 Разработчики Товра2000"), 128, 13},
    {QT_TRANSLATE_NOOP("TForm3", "Написана на C++ с библиотекой Qt"), 144, 13},
}};

} // namespace

TForm3::TForm3(QWidget* parent) : QDialog(parent) {
    FixDialogFrame(this, tr("Автор"), 377, 198);

    Image1 = new TImage(this);
    Image1->setGeometry(rect());
    Image1->SetStretch(true);

    // Made after the picture, so they lie on it; a label paints no background of its own.
    for (std::size_t i = 0; i < CreditLines.size(); ++i) {
        const TCreditLine& line = CreditLines[i];
        QString text = tr(line.Text);
        if (line.Version) text = text.arg(QStringLiteral(TOVRA_VERSION));
        auto* label = new TEyeOnlyLabel(text, this);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        Credits[i] = label;
    }
    // The marble and the serif typeface, which no other window uses, wait for the box to open.
    OnFirstShow(this, [this] {
        Image1->SetPicture(MarbleTexture(devicePixelRatioF()));
        for (std::size_t i = 0; i < CreditLines.size(); ++i) {
            QLabel* label = Credits[i];
            label->setFont(DialogFont(CreditLines[i].Pixels, true, QFont::Serif));
            label->setGeometry(0, CreditLines[i].Top, width(), label->sizeHint().height());
        }
    });

    SpeedButton1 = new TFlatButton(this, tr("ОК"), QRect(168, 168, 41, 22));
    connect(SpeedButton1, &QPushButton::clicked, this, &TForm3::SpeedButton1Click);
}

void TForm3::SpeedButton1Click() {
    close();
}

// A reader reads every line as the box opens, whatever each says by then; on its own it
// leaves out those of fewer than three words, the heading and the version among them.
void TForm3::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) return;
    CentreOnScreen(this);
    ReadAsItOpens(this, QList<TEyeOnlyLabel*>(Credits.begin(), Credits.end()));
}
