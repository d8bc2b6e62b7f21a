// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/board/BoardInterfaces.h"

#include "ui/board/BoardAccessibility.h"
#include "ui/vcl/Image.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

// Rows of the table run top to bottom as the board is seen, columns left to right: the cell
// at (row, column) is the square (column + 1, row + 1).
QAccessibleInterface* SquareInterface(const TBoardAccessibility& access, int x, int y) {
    // Qt keeps the interface it first made for an image, so asking again for the same square gives
    // the same object. Qt owns it, and callers here must not delete it.
    return QAccessible::queryAccessibleInterface(access.Square(x, y));
}

// A board is no list of records, so it does not take the table role, under which Orca reads a
// whole row whenever the frame changes rows; it still answers as a table of 8 × 8 squares.
class TBoardInterface : public QAccessibleWidget, public QAccessibleTableInterface {
  public:
    explicit TBoardInterface(QWidget* board) : QAccessibleWidget(board, QAccessible::Grouping) {}

    // Null once the board's TBoardAccessibility is gone, so whoever uses the result has to check
    // it first. It is not const, which lets the const text() call ReaderRead.
    TBoardAccessibility* Access() const { return TBoardAccessibility::OfBoard(object()); }
    bool isValid() const override { return QAccessibleWidget::isValid() && Access(); }

    // The caller casts the returned void pointer back to the interface it asked for. The table is
    // the second base and has its own address within the object, so the static_cast matters: a
    // plain this would point at the wrong base.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        // The request itself is the signal here, whatever text comes back. ReaderRead only queues
        // the speaking, so no announcement starts while this text is being fetched.
        if (TBoardAccessibility* access = Access(); access && t == QAccessible::Description)
            access->ReaderRead();
        return QAccessibleWidget::text(t);
    }

    // Tiles, marks, the face and the note are child widgets too, but the reader is offered the
    // squares alone.
    int childCount() const override { return Access() ? 64 : 0; }
    QAccessibleInterface* child(int index) const override {
        const TBoardAccessibility* access = Access();
        if (!access || index < 0 || index >= 64) return nullptr;
        // The index runs along the rows: 10 gives column 2 and row 1 counted from 0, the square
        // (3, 2). indexOfChild must stay the inverse: (2 - 1) * 8 + (3 - 1) = 10.
        return SquareInterface(*access, index % 8 + 1, index / 8 + 1);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const TBoardAccessibility* access = Access();
        // IsSquare admits just the piece images of this board, which makes the cast to TImage
        // below valid. A tile, the face or a widget from elsewhere gives -1.
        if (!access || !child || !access->IsSquare(child->object())) return -1;
        const TSquare square = TSquare::OfTag(static_cast<const TImage*>(child->object())->Tag);
        return (square.Y - 1) * 8 + (square.X - 1);
    }
    // The framed square, while the frame is shown.
    QAccessibleInterface* focusChild() const override {
        const TBoardAccessibility* access = Access();
        if (!access) return nullptr;
        // Framed compares with the one square the keyboard holds, so at most one square matches.
        for (int x = 1; x <= 8; ++x)
            for (int y = 1; y <= 8; ++y)
                if (access->Framed(x, y)) return SquareInterface(*access, x, y);
        return nullptr;
    }

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override {
        // Each bound is checked here because child sees only the joined index: row 0 with column 8
        // would become 8, the first square of the next row.
        if (row < 0 || row >= 8 || column < 0 || column >= 8) return nullptr;
        return child(row * 8 + column);
    }
    int selectedCellCount() const override { return int(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override {
        QList<QAccessibleInterface*> cells;
        // The same test as isSelected of a square, so the table and its cells agree on what is
        // picked.
        if (const TBoardAccessibility* access = Access())
            for (int x = 1; x <= 8; ++x)
                for (int y = 1; y <= 8; ++y)
                    if (access->Content(x, y) == TSquareContent::Picked)
                        cells << SquareInterface(*access, x, y);
        return cells;
    }
    QString columnDescription(int column) const override {
        // Files as in chess notation: column 0 is "a", column 2 is "c".
        return column >= 0 && column < 8 ? QString(QChar(u'a' + column)) : QString();
    }
    QString rowDescription(int row) const override {
        // Ranks count up from the bottom while rows count down from the top: row 0 is "8", row 7
        // is "1".
        return row >= 0 && row < 8 ? QString::number(8 - row) : QString();
    }
    int columnCount() const override { return 8; }
    int rowCount() const override { return 8; }
    // Selection belongs to single squares. Whole rows and columns are never selected, and the
    // calls that would select them refuse; a piece is picked through the square's press action
    // instead.
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}
};

// One square as a cell of the board's table. It keeps no content of its own: name and state are
// read from TBoardAccessibility when asked, so they follow the screen last told.
class TSquareInterface : public QAccessibleWidget, public QAccessibleTableCellInterface {
  public:
    // The position is read from the tag once, so the tag has to be set before the interface is
    // made and must not change afterwards.
    explicit TSquareInterface(TImage* square)
        : QAccessibleWidget(square, QAccessible::Cell), square_(TSquare::OfTag(square->Tag)),
          board_(square->parentWidget()) {}

    // Here board_ is just a key for the lookup and is not dereferenced, so a board already gone
    // gives null.
    TBoardAccessibility* Access() const { return TBoardAccessibility::OfBoard(board_); }
    bool isValid() const override { return QAccessibleWidget::isValid() && Access(); }

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        TBoardAccessibility* access = Access();
        if (!access) return QString();
        // A square has no description and answers with an empty string, yet the question still has
        // to reach ReaderRead to release the waiting texts.
        if (t == QAccessible::Description) access->ReaderRead();
        if (t != QAccessible::Name) return QString();
        return access->SquareText(square_.X, square_.Y);
    }

    // Framed reads as focused, the picked piece as selected.
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const TBoardAccessibility* access = Access();
        if (!access) return s;
        s.focusable = true;
        // The keyboard focus stays on the board widget and the frame stands in for it. Both are
        // needed: with the frame shown but the focus in a dialog, no square reads as focused.
        s.focused = access->Framed(square_.X, square_.Y) && access->Board().hasFocus();
        s.selectable = true;
        s.selected = isSelected();
        return s;
    }

    // Pressing a square is a click on it.
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& action) override {
        if (action != pressAction() || !Access()) return;
        auto* square = static_cast<TImage*>(object());
        // The same signal the keyboard emits for the framed square, so a press from the reader
        // takes the path of a click.
        emit square->Click(square);
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // QAccessibleTableCellInterface
    bool isSelected() const override {
        const TBoardAccessibility* access = Access();
        return access && access->Content(square_.X, square_.Y) == TSquareContent::Picked;
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    // Indexes count from 0, squares from 1: the square (3, 2) is in column 2, row 1.
    int columnIndex() const override { return square_.X - 1; }
    int rowIndex() const override { return square_.Y - 1; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override {
        return QAccessible::queryAccessibleInterface(board_);
    }

  private:
    TSquare square_;
    QWidget* board_;
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    // Qt asks with the object's own class name first and then with those of its bases, so a board
    // of a class derived from QWidget is recognised when its base comes up. Other widgets fail the
    // lookup.
    if (className == QLatin1String("QWidget") && TBoardAccessibility::OfBoard(object))
        return new TBoardInterface(static_cast<QWidget*>(object));
    if (className == QLatin1String("TImage")) {
        const TBoardAccessibility* access = TBoardAccessibility::OfBoard(object->parent());
        if (access && access->IsSquare(object))
            return new TSquareInterface(static_cast<TImage*>(object));
    }
    // Null lets Qt try its other factories, which is how tiles and ordinary widgets keep their
    // usual interfaces.
    return nullptr;
}

} // namespace

void InstallBoardInterfaces() {
    // The initialiser of a local static runs on the first call alone, so a second board does not
    // add the factory again.
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}
