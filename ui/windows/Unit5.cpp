// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/Unit5.h"

#include "ui/board/Announcer.h"
#include "ui/vcl/Forms.h"
#include "ui/vcl/Image.h"
#include "ui/windows/DialogLook.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>

#include <cassert>

// Asks for a name in a small fixed-size dialog. The constructor lays out the controls once and
// leaves the icon and the label's fitting to the first show. Each show that is not spontaneous
// centres the dialog and calls FormActivate, which takes the face from faceSource_ and empties the
// field, so SetFaceSource must come first. OK ends with mrOk, and the text stays in Edit1 until
// the next showing clears it.
TForm5::TForm5(QWidget* parent) : QDialog(parent) {
    FixDialogFrame(this, tr("Рекорд"), 231, 150);

    Bevel1 = new QFrame(this);
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(8, 8, 217, 105);

    Image1 = new TImage(this);
    Image1->SetTransparent(true);
    Image1->setGeometry(100, 16, 33, 33);

    Label1 = new QLabel(tr("Введите, пожалуйста, ваше имя"), this);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setFont(DialogFont(13, false));
    Label1->move(16, 56);

    // Made before the button, so it comes first in the tab order.
    Edit1 = new QLineEdit(this);
    Edit1->setFont(DialogFont(13, true));
    Edit1->setMaxLength(10);
    Edit1->setGeometry(44, 80, 149, 24);
    Edit1->setAccessibleName(tr("Ваше имя"));
    Label1->setBuddy(Edit1);

    BitBtn1 = new QPushButton(tr("OK"), this);
    BitBtn1->setGeometry(80, 120, 75, 25);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { done(mrOk); });

    Announcer = new TAnnouncer(this);

    // The standard icon and the fitted line wait for the dialog to open, which few games see.
    OnFirstShow(this, [this] {
        BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
        // The line was measured for a narrower typeface: narrow the font until it ends inside
        // the panel.
        constexpr int roomRight = 221;
        // The label starts at x = 16, so its text has 205 pixels. Stretch goes 96, 92 and so on
        // down to 72, stopping once the line fits; a line too wide even then stays at 72.
        for (int stretch = 96; stretch >= 70 && 16 + Label1->sizeHint().width() > roomRight;
             stretch -= 4) {
            QFont font = Label1->font();
            font.setStretch(stretch);
            Label1->setFont(font);
        }
        Label1->adjustSize();
    });
}

void TForm5::FormActivate() {
    assert(faceSource_ && "SetFaceSource before showing the record dialog");
    Image1->SetPicture(faceSource_->Picture());
    Edit1->clear();
    Edit1->setFocus(Qt::ActiveWindowFocusReason);
}

void TForm5::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Restoring a minimised window also arrives here; going on would erase a half-typed name.
    if (event->spontaneous()) return;
    CentreOnScreen(this);
    FormActivate();
}

void TForm5::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Holding Esc repeats the key: only the first press speaks, but the repeats too are kept
        // from QDialog, which would reject.
        if (!event->isAutoRepeat()) Announcer->Announce(tr("Введите имя и нажмите Enter."));
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
