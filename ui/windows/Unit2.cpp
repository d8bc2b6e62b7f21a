// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/Unit2.h"

#include "ui/board/Announcer.h"
#include "ui/board/BoardWords.h"
#include "ui/vcl/Forms.h"
#include "ui/windows/DialogLook.h"
#include "ui/windows/DialogReading.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QStyle>

#include <algorithm>
#include <array>
#include <cassert>

namespace {

// Each group's items, top to bottom, by the setting each stands for.
using TItems = std::array<int32_t, 2>;
constexpr TItems ArrangementItems{arSquare, arTriangle};
constexpr TItems FirstMoverItems{fmHuman, fmComputer};
constexpr TItems LevelItems{lvEasy, lvNormal};

// The item of a setting; the settings window and the load check let no other value in.
int ItemOf(int32_t setting, const TItems& items) {
    const auto* item = std::find(items.begin(), items.end(), setting);
    assert(item != items.end() && "every setting has its item");
    return static_cast<int>(item - items.begin());
}

int32_t SettingOf(const TRadioGroup& group, const TItems& items) {
    const int index = group.ItemIndex();
    assert(index >= 0 && index < int(items.size()) && "a group always has an item chosen");
    return items[static_cast<std::size_t>(index)];
}

} // namespace

TForm2::TForm2(QWidget* parent) : QDialog(parent) {
    FixDialogFrame(this, tr("Параметры игры"), 312, 287);

    // Created in their stacking order: the bevel lies under the groups it frames.
    Bevel1 = new QFrame(this);
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Raised);
    Bevel1->setGeometry(8, 8, 217, 273);

    const QFont groupFont = DialogFont(13, true);
    RadioGroup1 =
        new TRadioGroup(tr("Расположение фишек"), {tr("Квадрат"), tr("Треугольник")}, this);
    RadioGroup1->setGeometry(24, 16, 185, 81);
    RadioGroup3 = new TRadioGroup(tr("Уровень сложности"), {tr("Лёгкий"), tr("Нормальный")}, this);
    RadioGroup3->setGeometry(24, 112, 185, 73);
    RadioGroup2 = new TRadioGroup(tr("Первый ходит"), {tr("Человек"), tr("Компьютер")}, this);
    RadioGroup2->setGeometry(24, 200, 185, 73);
    for (TRadioGroup* group : {RadioGroup1, RadioGroup3, RadioGroup2}) group->setFont(groupFont);
    // The defaults of the program; FormActivate replaces them before anyone sees them.
    RadioGroup1->SetItemIndex(ItemOf(arTriangle, ArrangementItems));
    RadioGroup2->SetItemIndex(ItemOf(fmHuman, FirstMoverItems));
    RadioGroup3->SetItemIndex(ItemOf(lvNormal, LevelItems));
    connect(RadioGroup3, &TRadioGroup::Click, this, &TForm2::RadioGroup3Click);

    BitBtn1 = new QPushButton(tr("ОК"), this);
    BitBtn1->setGeometry(232, 8, 75, 25);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, [this] { done(mrOk); });
    BitBtn2 = new QPushButton(tr("Отмена"), this);
    BitBtn2->setGeometry(232, 40, 75, 25);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm2::reject);

    // Read with the dialog's description, after the choices.
    Label1 = new TEyeOnlyLabel(
        tr("На лёгком уровне сложности вы не сможете попасть в таблицу рекордов."), this);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setGeometry(232, 104, 81, 97);
    // The style's standard icons, looked up in the desktop's icon theme, were most of the
    // dialog's making.
    OnFirstShow(this, [this] {
        BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogOkButton));
        BitBtn2->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
        NarrowToFit({Label1});
    });

    Announcer = new TAnnouncer(this);

    // Tab follows the window, top to bottom, left to right: the groups as they stand, then
    // the buttons. The chain links the items themselves: a group takes no focus.
    QList<QWidget*> chain;
    for (const TRadioGroup* group : {RadioGroup1, RadioGroup3, RadioGroup2})
        for (int i = 0; i < group->Count(); ++i) chain << group->Item(i);
    chain << BitBtn1 << BitBtn2;
    for (qsizetype i = 1; i < chain.size(); ++i) setTabOrder(chain[i - 1], chain[i]);
}

void TForm2::FormActivate() {
    RadioGroup1->SetItemIndex(ItemOf(settings_.Arrangement, ArrangementItems));
    RadioGroup2->SetItemIndex(ItemOf(settings_.FirstMover, FirstMoverItems));
    // Any level but the easy one is the normal one.
    const bool easy = settings_.Level == lvEasy;
    RadioGroup3->SetItemIndex(ItemOf(easy ? lvEasy : lvNormal, LevelItems));
    Label1->setVisible(easy);
    // A reader opens the dialog on OK: its first reading names the choices as they stand.
    QString description = SettingsText(Chosen());
    if (easy) description += u'\n' + Label1->text();
    setAccessibleDescription(description);
    BitBtn1->setFocus(Qt::ActiveWindowFocusReason);
}

TGameSettings TForm2::Chosen() const {
    return {SettingOf(*RadioGroup1, ArrangementItems), SettingOf(*RadioGroup2, FirstMoverItems),
            SettingOf(*RadioGroup3, LevelItems)};
}

// A reader does not notice a label that appears: the note is spoken as it does.
void TForm2::RadioGroup3Click() {
    const bool easy = SettingOf(*RadioGroup3, LevelItems) == lvEasy;
    if (easy && Label1->isHidden()) Announcer->Announce(Label1->text());
    Label1->setVisible(easy);
}

void TForm2::reject() {
    done(mrCancel);
}

void TForm2::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous show is the window coming back from the task bar: keep the user's
    // choices then.
    if (event->spontaneous()) return;
    CentreOnScreen(this);
    FormActivate();
}
