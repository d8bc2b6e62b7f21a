// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/menu/MenuInterfaces.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

namespace {

// Describes the actions of menus and menu bars to assistive technology. Once the factory is
// installed, Qt calls it for an object that needs an interface, and it answers for actions that a
// menu or bar shows. The interface keeps no copy of the item: each question is answered from the
// action and the widget that shows it at that moment. A name set through SetAccessibleMenuName
// travels as a dynamic property of the action, under this key, and goes before the caption.
constexpr const char* NameProperty = "tovraAccessibleName";

// The menu or menu bar that shows the item.
QWidget* Owner(const QAction* action) {
    // The first match wins, so an action added to several menus is described where it was added
    // first. An action that is in none gives null, which the callers have to expect.
    for (QObject* object : action->associatedObjects())
        if (qobject_cast<QMenu*>(object) || qobject_cast<QMenuBar*>(object))
            return static_cast<QWidget*>(object);
    return nullptr;
}

// Relative to the owner's own corner, not to the screen. A null owner fails both casts and gives
// an empty rectangle.
QRect ActionGeometry(QWidget* owner, QAction* action) {
    if (auto* menu = qobject_cast<QMenu*>(owner)) return menu->actionGeometry(action);
    if (auto* bar = qobject_cast<QMenuBar*>(owner)) return bar->actionGeometry(action);
    return {};
}

QAction* ActiveAction(QWidget* owner) {
    if (auto* menu = qobject_cast<QMenu*>(owner)) return menu->activeAction();
    if (auto* bar = qobject_cast<QMenuBar*>(owner)) return bar->activeAction();
    return nullptr;
}

// The caption as it is shown: '&' marks the mnemonic's letter, "&&" stands for '&'.
QString ShownCaption(const QString& caption) {
    QString shown;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Skips the marker and takes the next character as it is: "&Save && Exit" becomes "Save &
        // Exit". A lone '&' at the very end has nothing to mark and is kept.
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        shown += caption[i];
    }
    return shown;
}

// The first key of the item: the one the menu shows, else a second one.
QKeySequence FirstShortcut(const QAction* action) {
    for (const QKeySequence& key : action->shortcuts())
        if (!key.isEmpty()) return key;
    return {};
}

// A menu item as Qt shows it, with its mnemonic and its shortcut in its key binding: Orca
// reads "mnemonic;full path;accelerator" and speaks the accelerator, the mnemonic only where
// it is asked to.
class TMenuItemInterface : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    explicit TMenuItemInterface(QAction* action) : action_(action) {}

    // False once the action is destroyed or taken out of its menu. Most other methods use action_
    // unchecked, so this has to hold before they are called.
    bool isValid() const override { return action_ && Owner(action_); }
    QObject* object() const override { return action_; }
    QWindow* window() const override {
        QWidget* owner = Owner(action_);
        return owner ? owner->window()->windowHandle() : nullptr;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(Owner(action_));
    }
    // A submenu is the item's one child, at index 0; a plain item has none.
    QAccessibleInterface* child(int index) const override {
        return index == 0 && action_->menu()
                   ? QAccessible::queryAccessibleInterface(action_->menu())
                   : nullptr;
    }
    int childCount() const override { return action_->menu() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        // Compares the objects behind the interfaces, since the same menu may be handed in through
        // another interface pointer.
        return child && action_->menu() && child->object() == action_->menu() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        QAccessibleInterface* menu = child(0);
        return menu && menu->rect().contains(x, y) ? menu : nullptr;
    }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name: {
            // An unset property reads as an empty string, so the caption serves then.
            const QString name = action_->property(NameProperty).toString();
            if (!name.isEmpty()) return name;
            return ShownCaption(action_->text());
        }
        case QAccessible::Accelerator:
            return FirstShortcut(action_).toString(QKeySequence::NativeText);
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        QWidget* owner = Owner(action_);
        if (!owner) return {};
        const QRect r = ActionGeometry(owner, action_);
        // Accessibility works in screen coordinates, so the corner is mapped while the size stays.
        return QRect(owner->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override {
        if (action_->isSeparator()) return QAccessible::Separator;
        return QAccessible::MenuItem;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        QWidget* owner = Owner(action_);
        if (!owner || !owner->isVisible() || !action_->isVisible()) s.invisible = true;
        // A separator can be invisible but takes no focus and has no further state.
        if (action_->isSeparator()) return s;
        s.focusable = true;
        if (owner && ActiveAction(owner) == action_) {
            s.focused = true;
            s.hotTracked = true;
        }
        if (!action_->isEnabled()) s.disabled = true;
        if (action_->menu()) s.hasPopup = true;
        return s;
    }

    // QAccessibleActionInterface
    QStringList actionNames() const override {
        // With no action names, doAction and keyBindingsForAction also turn separators away.
        if (action_->isSeparator()) return {};
        return {action_->menu() ? showMenuAction() : pressAction()};
    }
    // A disabled item keeps its action, so that the reader still finds its shortcut.
    void doAction(const QString& name) override {
        if (!actionNames().contains(name) || !action_->isEnabled()) return;
        QWidget* owner = Owner(action_);
        // An entry of the bar, or one with a submenu, is made active instead of triggered; what
        // remains is a plain command and is triggered.
        if (auto* bar = qobject_cast<QMenuBar*>(owner)) {
            bar->setActiveAction(action_);
        } else if (auto* menu = qobject_cast<QMenu*>(owner); menu && action_->menu()) {
            menu->setActiveAction(action_);
        } else {
            action_->trigger();
        }
    }
    QStringList keyBindingsForAction(const QString& name) const override {
        const QKeySequence mnemonic = QKeySequence::mnemonic(action_->text());
        const QKeySequence shortcut = FirstShortcut(action_);
        if (!actionNames().contains(name) || (mnemonic.isEmpty() && shortcut.isEmpty())) return {};
        // The position gives each string its meaning, so the unused path stays as an empty one.
        // "&Save" with Ctrl+S gives "Alt+S", "" and "Ctrl+S".
        return {mnemonic.toString(QKeySequence::NativeText), QString(),
                shortcut.toString(QKeySequence::NativeText)};
    }

  private:
    // Becomes null by itself when the action is deleted while a reader still holds this interface.
    QPointer<QAction> action_;
};

// The static_cast rests on the class name just compared. Null tells Qt that this factory has no
// interface for the object.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (className != QLatin1String("QAction")) return nullptr;
    auto* action = static_cast<QAction*>(object);
    return Owner(action) ? new TMenuItemInterface(action) : nullptr;
}

} // namespace

void InstallMenuInterfaces() {
    // The initialiser of a local static runs at the first call alone, which keeps the factory from
    // being installed again.
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

void SetAccessibleMenuName(QAction* item, const QString& name) {
    // A later call replaces the name, and an empty one brings the caption back.
    item->setProperty(NameProperty, name);
}
