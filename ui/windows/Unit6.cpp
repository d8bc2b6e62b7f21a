// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/Unit6.h"

#include "ui/vcl/Forms.h"
#include "ui/windows/DialogLook.h"

#include <QLabel>
#include <QShowEvent>

namespace {

// A label that takes the size of its text, once its font is fitted.
QLabel* FittedLabel(QWidget* parent, const QString& text, int left, int top, bool bold = false) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    if (bold) label->setFont(DialogFont(11, true));
    label->move(left, top);
    return label;
}

// A label of fixed size whose text wraps at word ends. Some texts hold runs of spaces meant to
// indent their wrapped lines; plain text keeps them as typed.
QLabel* WrappedLabel(QWidget* parent, const QString& text, int left, int top, int width,
                     int height) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // QLabel centres its text vertically by default; top alignment keeps the first line at the
    // given top however many lines the wrapping makes.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The box doesn't grow with its text: lines that wrap past the height are clipped, so a longer
    // text needs a larger height here.
    label->setGeometry(left, top, width, height);
    return label;
}

} // namespace

TForm6::TForm6(QWidget* parent) : QDialog(parent) {
    FixDialogFrame(this, tr("Об игре"), 454, 278);

    Label2 = FittedLabel(this, tr("Правила игры «Товра»"), 152, 16, true);

    Label1 = WrappedLabel(this,
                          tr("Фишки игроков выстраиваются симметрично в противоположных "
                             "углах доски. Традиционно фишки строятся или в форме "
                             "квадрата или в форме треугольника."),
                          16, 32, 417, 33);
    Label3 = WrappedLabel(this,
                          tr("Цель обоих игроков перевести свои фишки в противоположный "
                             "угол и занять те поля, которые перед началом игры занимают "
                             "фишки противника."),
                          16, 64, 409, 33);
    Label5 = FittedLabel(this, tr("Ход выполняется следующим образом:"), 16, 96);
    Label4 = WrappedLabel(this,
                          tr("1. Игрок может переместить свою фишку на соседнее пустое "
                             "поле по вертикали      или горизонтали."),
                          16, 112, 417, 33);
    Label6 = WrappedLabel(this,
                          tr("2. Игрок может своей фишкой перепрыгнуть как свою, так и "
                             "фишку противника и       встать на пустое поле."),
                          16, 144, 425, 33);
    Label7 = WrappedLabel(this,
                          tr("3. Если после прыжка опять появляется возможность совершить "
                             "прыжок, то           игрок может это сделать. Таким образом, "
                             "за один ход можно одной фишкой          выполнить несколько "
                             "прыжков."),
                          16, 176, 417, 41);
    Label8 = WrappedLabel(this, tr("4. За один ход нельзя выполнять и прыжок, и перемещение."), 16,
                          224, 473, 17);

    // Laying out the texts again at each narrower font took longer than the rest of the
    // window: it waits for the window to open.
    OnFirstShow(this, [this] {
        NarrowToFit({Label2, Label1, Label3, Label5, Label4, Label6, Label7, Label8});
    });

    SpeedButton1 = new TFlatButton(this, tr("ОК"), QRect(208, 248, 41, 22));
    connect(SpeedButton1, &QPushButton::clicked, this, &TForm6::SpeedButton1Click);
}

void TForm6::SpeedButton1Click() {
    // The texts are set in the constructor, so a later show has nothing to refill.
    close();
}

void TForm6::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show, such as a restore from the task bar, leaves the window where the user
    // had moved it.
    if (!event->spontaneous()) CentreOnScreen(this);
}
