// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/DialogReading.h"

#include "ui/windows/DialogLook.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QDialog>
#include <QPainter>
#include <QPen>
#include <QStringList>

namespace {

QWidget* ReaderOf(const TEyeOnlyLabel* label) {
    return label->ReadIn ? label->ReadIn.data() : label->window();
}

// An eye-only label is labelled by what reads it; a keyboard stop labels the eye-only labels
// it reads for. Orca reads neither with the window then, and reads a stop that takes the
// focus by its own name.
class TLabelInterface : public QAccessibleWidget {
  public:
    explicit TLabelInterface(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        const auto* label = static_cast<const QLabel*>(object());
        return label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> related;
        if (const auto* eye = qobject_cast<const TEyeOnlyLabel*>(object())) {
            if (match & QAccessible::Label)
                related << qMakePair(QAccessible::queryAccessibleInterface(ReaderOf(eye)),
                                     QAccessible::Label);
            return related;
        }
        if (match & QAccessible::Labelled)
            for (TEyeOnlyLabel* eye :
                 widget()->parentWidget()->findChildren<TEyeOnlyLabel*>(Qt::FindDirectChildrenOnly))
                if (ReaderOf(eye) == widget())
                    related << qMakePair(QAccessible::queryAccessibleInterface(eye),
                                         QAccessible::Labelled);
        return related;
    }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (className == QLatin1String("TEyeOnlyLabel") ||
        className == QLatin1String("TFocusStopLabel"))
        return new TLabelInterface(static_cast<QLabel*>(object));
    return nullptr;
}

// Known before a reader first asks for such a label, whose interface Qt then keeps.
void Install() {
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

} // namespace

TEyeOnlyLabel::TEyeOnlyLabel(const QString& text, QWidget* parent) : QLabel(parent) {
    Install();
    setText(text);
}

TFocusStopLabel::TFocusStopLabel(QWidget* parent) : QLabel(parent) {
    Install();
    setFocusPolicy(Qt::StrongFocus);
}

void TFocusStopLabel::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QPainter painter(this);
    const qreal line = 2;
    painter.setPen(QPen(Navy, line));
    painter.drawRect(QRectF(rect()).adjusted(line / 2, line / 2, -line / 2, -line / 2));
}

// Joined by line breaks, so that a reader pauses between them as the eye does.
void ReadAsItOpens(QDialog* dialog, const QList<TEyeOnlyLabel*>& lines) {
    QStringList texts;
    for (const TEyeOnlyLabel* line : lines) {
        texts << line->text();
        Q_ASSERT(ReaderOf(line) == dialog);
    }
    dialog->setAccessibleDescription(texts.join(u'\n'));
}
