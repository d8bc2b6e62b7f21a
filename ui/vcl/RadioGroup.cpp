// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/vcl/RadioGroup.h"

#include <QAccessibleWidget>
#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cassert>

namespace {

// Qt names a widget right inside a captioned frame after the caption; the items' panel would
// then carry the frame's name, and Orca skips a frame whose one child has its name.
class TRadioItemsInterface : public QAccessibleWidget {
  public:
    explicit TRadioItemsInterface(QWidget* panel) : QAccessibleWidget(panel) {}
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? QString() : QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* RadioItemsFactory(const QString& className, QObject* object) {
    if (className == QLatin1String("TRadioItems"))
        return new TRadioItemsInterface(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

// The items stand on a plain panel inside the frame: an item right inside a captioned frame is
// labelled by the caption, and Orca speaks the caption once for the frame and once more for
// the label, on every arrow key.
TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent), buttons_(new QButtonGroup(this)) {
    static const bool installed = [] {
        QAccessible::installFactory(RadioItemsFactory);
        return true;
    }();
    (void)installed;
    auto* frameLayout = new QVBoxLayout(this);
    frameLayout->setContentsMargins(8, 2, 8, 2);
    auto* panel = new TRadioItems(this);
    frameLayout->addWidget(panel);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (int i = 0; i < items.size(); ++i) {
        auto* item = new QRadioButton(items[i], panel);
        buttons_->addButton(item, i);
        layout->addWidget(item);
    }
    connect(buttons_, &QButtonGroup::idClicked, this, &TRadioGroup::Click);
    connect(buttons_, &QButtonGroup::idToggled, this, &TRadioGroup::UpdateTabStop);
    UpdateTabStop();
}

// The group is one stop for Tab, on its chosen item (the first while none is chosen); the
// arrow keys move between the items.
void TRadioGroup::UpdateTabStop() {
    const int stop = std::max(ItemIndex(), 0);
    for (int i = 0; i < Count(); ++i)
        Item(i)->setFocusPolicy(i == stop ? Qt::StrongFocus : Qt::ClickFocus);
}

int TRadioGroup::ItemIndex() const {
    return buttons_->checkedId();
}

void TRadioGroup::SetItemIndex(int index) {
    assert(index >= -1 && index < Count());
    if (index >= 0) {
        Item(index)->setChecked(true);
        return;
    }
    // An exclusive group never unchecks its last checked button by itself.
    buttons_->setExclusive(false);
    for (QAbstractButton* item : buttons_->buttons()) item->setChecked(false);
    buttons_->setExclusive(true);
}

QRadioButton* TRadioGroup::Item(int index) const {
    return static_cast<QRadioButton*>(buttons_->button(index));
}

int TRadioGroup::Count() const {
    return static_cast<int>(buttons_->buttons().size());
}
