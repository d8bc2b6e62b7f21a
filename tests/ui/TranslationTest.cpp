// SPDX-License-Identifier: GPL-3.0-or-later
// Every text the program shows, in the language the desktop chose at start. CTest runs this
// once with LANGUAGE=en, once with LANGUAGE=ru and once in the C locale, and TOVRA_EXPECT
// names the language each run must show. The Russian texts are the program's own, as they
// always were; the English ones come from its translation. Either way each text fits where it
// stands: nothing of a window moves for a language.

#include "FilesFixture.h"
#include "ui/board/BoardAccessibility.h"
#include "ui/board/BoardWords.h"
#include "ui/files/FileAccess.h"
#include "ui/files/LoadWarning.h"
#include "ui/program/Program.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/Unit5.h"

#include <QAccessible>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <memory>
#include <span>

namespace {

// A text as the program shows it in each language.
struct TText {
    const char* Where;
    const char* Russian;
    const char* English;
};

// Only the exact value "English" selects English. With any other value, or with TOVRA_EXPECT
// unset, the run expects Russian, so a new CTest entry for English has to set the variable letter
// for letter.
bool EnglishExpected() {
    return qgetenv("TOVRA_EXPECT") == "English";
}

// Builds the expected list that each test compares with what it gathered. The rows keep the
// table's order and count, and Where is left out, so matching goes by position alone. A text added
// to a window needs its row at the same place in the table, or every row after it is compared with
// the wrong text.
QStringList Column(std::span<const TText> texts) {
    QStringList column;
    // The literals are UTF-8 bytes, so they are decoded as such here, whatever the locale of the
    // run. That matters in the C locale, where a local 8-bit conversion could lose the Cyrillic.
    for (const TText& t : texts)
        column << QString::fromUtf8(EnglishExpected() ? t.English : t.Russian);
    return column;
}

// The rows follow the walk in mainWindow(): the title, then for each menu its caption, its spoken
// name if that differs from the caption, the menu's own accessible name if it has one, and its
// items without separators. The filter of the open dialog comes last. A menu item that is moved in
// the program has to move here too.
const TText MainWindowTexts[] = {
    {"the title", "Товра2000", "Tovra2000"},
    // '&' marks the mnemonic: the letter shown underlined, with Alt in the menu bar.
    {"N1", "&Игра", "&Game"},
    {"N4", "&Открыть...", "&Open..."},
    {"N5", "&Сохранить...", "&Save..."},
    {"N3", "&Новая", "&New"},
    {"N9", "&Параметры...", "Se&ttings..."},
    {"N12", "Отмена &хода", "&Undo Move"},
    {"N17", "По&дсказка", "&Hint"},
    {"N14", "&Лучшие игры...", "&Best Games..."},
    {"N8", "&Выход", "E&xit"},
    {"N2", "&?", "&?"},
    {"N2 in the menu bar, for a screen reader", "Справка", "Help"},
    {"N2's menu, for a screen reader", "Справка", "Help"},
    {"N10", "&Об игре", "&Rules"},
    {"N11", "&Автор", "&About"},
    {"the saved games' filter", "Сохранённая игра (*.tvr)|*.tvr", "Saved game (*.tvr)|*.tvr"},
};

// The rows of a window table stand in the order TextsOf() returns them. A group box is found
// before the widgets inside it, so its title comes first and its items follow. Widgets with
// nothing to read have no row.
const TText SettingsTexts[] = {
    {"the title", "Параметры игры", "Game Settings"},
    {"RadioGroup1", "Расположение фишек", "Arrangement"},
    {"its item 0", "Квадрат", "Square"},
    {"its item 1", "Треугольник", "Triangle"},
    {"RadioGroup3", "Уровень сложности", "Difficulty"},
    {"its item 0", "Лёгкий", "Easy"},
    {"its item 1", "Нормальный", "Normal"},
    {"RadioGroup2", "Первый ходит", "First to move"},
    {"its item 0", "Человек", "Human"},
    {"its item 1", "Компьютер", "Computer"},
    {"BitBtn1", "ОК", "OK"},
    {"BitBtn2", "Отмена", "Cancel"},
    {"Label1, on the easy level",
     "На лёгком уровне сложности вы не сможете попасть в таблицу рекордов.",
     "Wins on the easy level never enter the best games."},
};

// TOVRA_VERSION has to be a string literal macro, because it is joined to the literal before it at
// compile time. The version row therefore follows the build without being edited.
const TText AuthorTexts[] = {
    {"the title", "Автор", "About Tovra2000"},
    {"credits", "Товра2000", "Tovra2000"},
    {"credits", "Настольная игра на доске 8 × 8", "A board game on an 8 × 8 board"},
    {"credits", "Человек против компьютера", "Human against computer"},
    {"credits, the build's version", "Версия " TOVRA_VERSION, "Version " TOVRA_VERSION},
    {"credits", "© 2026 Разработчики Товра2000", "© 2026 Tovra2000 developers"},
    {"credits", "Написана на C++ с библиотекой Qt", "Written in C++ with the Qt library"},
    {"SpeedButton1", "ОК", "OK"},
};

// The names and "- - -" are the file's and stay as they are in every language.
const TText BestGamesTexts[] = {
    {"the title", "Лучшие игры", "Best Games"},
    {"Image3, for a screen reader", "Треугольник", "Triangle"},
    {"Image2, for a screen reader", "Квадрат", "Square"},
    {"Label3", "1 - No name", "1 - No name"},
    {"Label4", "2 - No name", "2 - No name"},
    {"Label5", "3 - No name", "3 - No name"},
    {"Label9", "- - -", "- - -"},
    {"its tooltip", "Кол-во ходов", "Number of moves"},
    {"Label10", "- - -", "- - -"},
    {"its tooltip", "Кол-во ходов", "Number of moves"},
    {"Label11", "- - -", "- - -"},
    {"its tooltip", "Кол-во ходов", "Number of moves"},
    {"Label6", "1 - No name", "1 - No name"},
    {"Label7", "2 - No name", "2 - No name"},
    {"Label8", "3 - No name", "3 - No name"},
    {"Label12", "- - -", "- - -"},
    {"its tooltip", "Кол-во ходов", "Number of moves"},
    {"Label13", "- - -", "- - -"},
    {"its tooltip", "Кол-во ходов", "Number of moves"},
    {"Label14", "- - -", "- - -"},
    {"its tooltip", "Кол-во ходов", "Number of moves"},
    {"SpeedButton1", "OK", "OK"},
    {"Entry1, for a screen reader: a place no win holds", "Треугольник, 1 - свободно",
     "Triangle, 1 - empty"},
    {"Entry2", "Треугольник, 2 - свободно", "Triangle, 2 - empty"},
    {"Entry3", "Треугольник, 3 - свободно", "Triangle, 3 - empty"},
    {"Entry4", "Квадрат, 1 - свободно", "Square, 1 - empty"},
    {"Entry5", "Квадрат, 2 - свободно", "Square, 2 - empty"},
    {"Entry6", "Квадрат, 3 - свободно", "Square, 3 - empty"},
};

// What a reader hears of a dialog beyond its controls.
const TText DialogReadingTexts[] = {
    {"the settings as they open, on the easy level",
     "Сейчас: квадрат, первым ходит компьютер, лёгкий уровень.\nНа лёгком уровне сложности вы не "
     "сможете попасть в таблицу рекордов.",
     "Now: square, the computer moves first, easy level.\nWins on the easy level never enter the "
     "best games."},
    {"the settings as they open", "Сейчас: треугольник, первыми ходите вы, нормальный уровень.",
     "Now: triangle, you move first, normal level."},
    {"Esc in the record dialog", "Введите имя и нажмите Enter.", "Type your name and press Enter."},
};

// Edit1 has a row only for its accessible name: TextsOf() takes no content from an edit field,
// just its name, description and tooltip.
const TText RecordTexts[] = {
    {"the title", "Рекорд", "New Record"},
    {"Label1", "Введите, пожалуйста, ваше имя", "Please enter your name"},
    {"Edit1, for a screen reader", "Ваше имя", "Your name"},
    {"BitBtn1", "OK", "OK"},
};

// The runs of spaces inside some Russian items belong to the texts. QCOMPARE is exact, so tidying
// them up here makes dialogs() fail.
const TText RulesTexts[] = {
    {"the title", "Об игре", "Rules"},
    {"Label2", "Правила игры «Товра»", "The rules of “Tovra”"},
    {"Label1",
     "Фишки игроков выстраиваются симметрично в противоположных углах доски. Традиционно фишки "
     "строятся или в форме квадрата или в форме треугольника.",
     "The players' pieces stand symmetrically in opposite corners of the board, traditionally "
     "as a square or as a triangle."},
    {"Label3",
     "Цель обоих игроков перевести свои фишки в противоположный угол и занять те поля, которые "
     "перед началом игры занимают фишки противника.",
     "Each player aims to bring their pieces into the opposite corner, onto the squares the "
     "opponent's pieces held at the start."},
    {"Label5", "Ход выполняется следующим образом:", "How a move is made:"},
    {"Label4",
     "1. Игрок может переместить свою фишку на соседнее пустое поле по вертикали      или "
     "горизонтали.",
     "1. A player may move a piece to a neighbouring empty square, vertically or horizontally."},
    {"Label6",
     "2. Игрок может своей фишкой перепрыгнуть как свою, так и фишку противника и       встать "
     "на пустое поле.",
     "2. A player may jump a piece over a neighbouring piece, their own or the opponent's, onto "
     "an empty square."},
    {"Label7",
     "3. Если после прыжка опять появляется возможность совершить прыжок, то           игрок "
     "может это сделать. Таким образом, за один ход можно одной фишкой          выполнить "
     "несколько прыжков.",
     "3. If, after a jump, another jump becomes possible, the player may make that jump as well. "
     "In this way a single piece can make several jumps, one after another, within one move."},
    {"Label8", "4. За один ход нельзя выполнять и прыжок, и перемещение.",
     "4. A step and a jump are never combined in one move."},
    {"SpeedButton1", "ОК", "OK"},
};

// The boxes, in the order the test raises them.
const TText BoxTexts[] = {
    {"a file on the command line that is not there",
     "Не удалось открыть файл missing.tvr\nнет такого файла",
     "Could not open file missing.tvr\nno such file"},
    {"a saved game cut short",
     "Не удалось открыть файл short.tvr\nФайл короче сохранённой игры (848 байт).",
     "Could not open file short.tvr\nThe file is shorter than a saved game (848 bytes)."},
    {"a saved game of level 2", "Не удалось открыть файл level 2.tvr\nНеверные параметры игры.",
     "Could not open file level 2.tvr\nInvalid game settings."},
    {"a folder opened as a saved game", "Не удалось открыть файл folder.tvr\nэто не обычный файл",
     "Could not open file folder.tvr\nnot a regular file"},
    {"a game saved over a folder", "Не удалось записать файл folder.tvr\nэто не обычный файл",
     "Could not write file folder.tvr\nnot a regular file"},
    {"best.ok shorter than its table, named by its path",
     "Не удалось прочитать файл …/best.ok\nфайл короче 96 байт",
     "Could not read file …/best.ok\nthe file is shorter than 96 bytes"},
    {"an error of no known kind", "Неизвестная ошибка.", "Unknown error."},
};

// The other reasons a box can give, each after the words of its box.
const TText ReasonTexts[] = {
    {"TDamage::MoveCount", "Не удалось открыть файл a.tvr\nНеверный счётчик ходов.",
     "Could not open file a.tvr\nInvalid move count."},
    {"TDamage::Board", "Не удалось открыть файл a.tvr\nПовреждена доска.",
     "Could not open file a.tvr\nThe board is damaged."},
    {"TDamage::GoalMap", "Не удалось открыть файл a.tvr\nПовреждена карта целей.",
     "Could not open file a.tvr\nThe goal map is damaged."},
    {"TDamage::PieceCount", "Не удалось открыть файл a.tvr\nНеверное число фишек.",
     "Could not open file a.tvr\nWrong number of pieces."},
    {"TDamage::MoveRecord", "Не удалось открыть файл a.tvr\nПовреждена запись последнего хода.",
     "Could not open file a.tvr\nThe record of the last move is damaged."},
    {"TDamage::MovesMismatch",
     "Не удалось открыть файл a.tvr\nПоследние ходы не совпадают с доской.",
     "Could not open file a.tvr\nThe last moves do not match the board."},
    {"a read that failed", "Не удалось открыть файл a.tvr\nОшибка чтения: Input/output error",
     "Could not open file a.tvr\nRead error: Input/output error"},
    {"a link", "это ссылка, а не сам файл", "a link, not the file itself"},
    {"a link to nothing", "это ссылка на файл, которого нет",
     "a link to a file that does not exist"},
    {"best.ok in use", "файл занят другой копией игры",
     "the file is in use by another copy of the game"},
};

// The board for a screen reader, at the start of a triangle game with h4 picked.
const TText BoardTexts[] = {
    {"the board", "Доска", "Board"},
    {"its description", "Стрелки выбирают поле, пробел или Enter действуют на нём, как щелчок.",
     "The arrow keys choose a square; Space or Enter acts on it like a click."},
    {"e4", "e4, пусто", "e4, empty"},
    {"h1", "h1, ваша фишка", "h1, your piece"},
    {"a8", "a8, фишка компьютера", "a8, computer's piece"},
    {"h4", "h4, ваша выбранная фишка", "h4, your picked piece"},
};

// The rows follow screenReader(): first 23 rows, one for each entry of its events array, then the
// save, the four standings and the edge of the board. An event added there needs its row at the
// same index. The name партия.tvr is the test's own file name, so it is the same in both columns.
const TText AnnouncementTexts[] = {
    {"a piece picked", "Выбрана фишка h4", "Picked piece h4"},
    {"the human's move shown", "Вы: f2–f3", "You: f2–f3"},
    {"the computer's move shown", "Компьютер: b7–b5", "Computer: b7–b5"},
    {"the computer has no move", "Компьютеру некуда ходить: ваш ход.",
     "The computer cannot move: your turn."},
    {"a pair taken back", "Ходы взяты назад: ваш f2–f3, компьютера a6–a4.",
     "Moves taken back: yours f2–f3, the computer's a6–a4."},
    {"the human won", "Игра окончена. Вы выиграли!", "Game over. You won!"},
    {"the computer won", "Игра окончена. Выиграл компьютер.", "Game over. The computer won."},
    {"a draw", "Игра окончена. Ничья.", "Game over. It's a draw."},
    {"a move the picked piece cannot make", "Фишка h1 не может пойти на h5.",
     "Piece h1 cannot go to h5."},
    {"nothing to take back", "Нечего взять назад.", "Nothing to take back."},
    {"a hint", "Подсказка: h4–h5.", "Hint: h4–h5."},
    {"a hint with no move", "Подсказки нет: вам некуда ходить.", "No hint: you have no move."},
    {"a new game", "Новая игра: квадрат, первыми ходите вы.", "New game: square, you move first."},
    {"a new game", "Новая игра: квадрат, первым ходит компьютер.",
     "New game: square, the computer moves first."},
    {"a new game", "Новая игра: треугольник, первыми ходите вы.",
     "New game: triangle, you move first."},
    {"a new game", "Новая игра: треугольник, первым ходит компьютер.",
     "New game: triangle, the computer moves first."},
    {"a loaded game",
     "Загружена игра: треугольник, нормальный уровень, сделано ходов: 37, ваш ход.",
     "Loaded game: triangle, normal level, moves made: 37, your move."},
    {"a loaded game", "Загружена игра: квадрат, лёгкий уровень, сделано ходов: 0, ваш ход.",
     "Loaded game: square, easy level, moves made: 0, your move."},
    {"a square with nothing picked", "Сначала выберите свою фишку.",
     "First pick one of your pieces."},
    {"a key once the human won", "Игра окончена: вы выиграли. Новая игра: F2.",
     "Game over: you won. New game: F2."},
    {"a key once the computer won", "Игра окончена: выиграл компьютер. Новая игра: F2.",
     "Game over: the computer won. New game: F2."},
    {"a key once the game ended in a draw", "Игра окончена: ничья. Новая игра: F2.",
     "Game over: a draw. New game: F2."},
    {"a key in a game of a damaged file's settings that cannot go on", "Новая игра: F2.",
     "New game: F2."},
    {"a saved game", "Игра сохранена: партия.tvr.", "Game saved: партия.tvr."},
    {"where the game stands (Ctrl+I)",
     "Сделано ходов: 12, ваш ход. Дома: ваших фишек 3 из 10, фишек компьютера 5 из 10. "
     "Расстановка: треугольник, нормальный уровень.",
     "Moves made: 12, your move. Home: 3 of your 10 pieces, 5 of the computer's 10. "
     "Arrangement: triangle, normal level."},
    {"where the game stands (Ctrl+I)",
     "Сделано ходов: 7, ход компьютера. Дома: ваших фишек 0 из 9, фишек компьютера 1 из 9. "
     "Расстановка: квадрат, лёгкий уровень.",
     "Moves made: 7, the computer's move. Home: 0 of your 9 pieces, 1 of the computer's 9. "
     "Arrangement: square, easy level."},
    {"where the game stands once it is over",
     "Сделано ходов: 30. Игра окончена: вы выиграли. Новая игра: F2. Дома: ваших фишек 10 из 10, "
     "фишек компьютера 9 из 10. Расстановка: треугольник, нормальный уровень.",
     "Moves made: 30. Game over: you won. New game: F2. Home: 10 of your 10 pieces, 9 of the "
     "computer's 10. Arrangement: triangle, normal level."},
    {"where the game stands with a piece picked",
     "Сделано ходов: 3, ваш ход. Выбрана фишка h4. Дома: ваших фишек 0 из 10, фишек компьютера 0 "
     "из 10. Расстановка: треугольник, лёгкий уровень.",
     "Moves made: 3, your move. Picked piece h4. Home: 0 of your 10 pieces, 0 of the computer's "
     "10. Arrangement: triangle, easy level."},
    {"an arrow at the board's edge", "Край доски.", "Edge of the board."},
};

// Shown over the board, and spoken, with the first hint of a game on the normal level.
const TText HintNoteTexts[] = {
    {"the board's note", "С подсказкой эта игра не попадёт в таблицу рекордов.",
     "With a hint, this game will not enter the best games."},
};

// Every text of a window a user can see or a screen reader can find, top-level widget first,
// then its children in the order they were made.
QStringList TextsOf(QWidget* window) {
    QStringList texts{window->windowTitle()};
    // findChildren() searches the whole tree, not just direct children, so widgets nested in group
    // boxes are found as well.
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        // These casts pick the one visible text a widget has. A widget of any other kind adds no
        // visible text and is represented only by its accessible strings below.
        if (const auto* label = qobject_cast<const QLabel*>(w))
            texts << label->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w))
            texts << button->text();
        else if (const auto* group = qobject_cast<const QGroupBox*>(w))
            texts << group->title();
        // The order is fixed as name, description, tooltip, right after the widget's own text.
        // That is why each "its tooltip" row of the best games stands directly below the row of
        // its label.
        texts << w->accessibleName() << w->accessibleDescription() << w->toolTip();
    }
    // Most widgets lack some of these strings, and the tables list only what is there. A text that
    // goes missing by mistake still shows up, since the list is then one entry shorter than the
    // table.
    texts.removeAll(QString());
    return texts;
}

// A text of a window and where it stands: the part of its widget that the text takes.
struct TPlacedText {
    QString Text;
    bool Fits = true; // the widget holds the whole text
    QRect Area;       // in the window
};

// Measures the text of w in the font the widget really uses. A widget that is no label, button or
// group box comes back with an empty Text, which CheckFits() takes as nothing to check.
TPlacedText Placed(QWidget* window, QWidget* w) {
    TPlacedText t;
    // Starts as the full width of the widget and is narrowed only for labels. Buttons and group
    // boxes are thus judged by their whole box when their place in the window is checked.
    int width = w->width(); // of the text
    if (auto* label = qobject_cast<QLabel*>(w)) {
        t.Text = label->text();
        const QFontMetrics metrics = label->fontMetrics();
        if (label->wordWrap()) {
            // A wrapped text can always get narrower by taking more lines, so its height decides:
            // the height it needs at the label's present width must not exceed the label's height.
            t.Fits = label->heightForWidth(label->width()) <= label->height();
            // The width of the widest line after wrapping, which can be well below the width of
            // the label. Only this part has to lie inside the window.
            width = metrics.boundingRect(label->rect(), Qt::TextWordWrap, t.Text).width();
        } else {
            width = metrics.horizontalAdvance(t.Text);
            t.Fits = width <= label->width();
        }
    } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
        t.Text = radio->text();
        // Radio buttons are tested before QAbstractButton because they derive from it and would be
        // caught by that branch. Their size hint is used since it counts the round indicator as
        // well as the text.
        t.Fits = radio->sizeHint().width() <= radio->width();
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        t.Text = button->text();
        // An icon takes its own width and 4 pixels more, and a button without one adds nothing.
        // With a 16-pixel icon this is 20, so a text 60 pixels wide needs a button of at least 60
        // + 20 + 8 = 88 pixels.
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        t.Fits = button->fontMetrics().horizontalAdvance(t.Text) + icon + 8 <= button->width();
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        t.Text = group->title();
        // The title must leave 16 pixels of the box's width free: a title of 100 pixels needs a
        // box of at least 116.
        t.Fits = group->fontMetrics().horizontalAdvance(t.Text) + 16 <= group->width();
    }
    // Labels of the window's width centre their text.
    const int left = w->width() == window->width() ? (w->width() - width) / 2 : 0;
    // The width is capped at the widget's own, so a text too long for its widget is reported
    // through Fits and not a second time as lying outside the window. The height is that of the
    // whole widget. mapTo() needs window to be w itself or one of its ancestors.
    t.Area =
        QRect(w->mapTo(window, QPoint(left, 0)), QSize(std::min(width, w->width()), w->height()));
    return t;
}

// Whether each text of a window has the room it needs where it stands: a word-wrapped label
// its height, any other text its width, and every one of them lies inside the window. Some
// boxes of the design reach past the window's edge; the text in them must not.
void CheckFits(QWidget* window) {
    // A layout may still have a pending request when the window has just been shown. Activating
    // each one settles the geometry, so the sizes measured below are the final ones.
    for (QLayout* layout : window->findChildren<QLayout*>()) layout->activate();
    // A title bar holds the window's icon and three buttons besides the title.
    const int titleRoom = window->width() - 4 * 32;
    // A failed QVERIFY2 returns from this function only. The caller carries on, so dialogs() still
    // hides the window and goes on to the next one, with the failure recorded.
    QVERIFY2(window->fontMetrics().horizontalAdvance(window->windowTitle()) <= titleRoom,
             qPrintable(window->windowTitle()));
    for (QWidget* w : window->findChildren<QWidget*>()) {
        const TPlacedText t = Placed(window, w);
        // Skips plain containers, edit fields and labels that show only a picture, which have no
        // text to measure.
        if (t.Text.isEmpty()) continue;
        QVERIFY2(t.Fits, qPrintable(t.Text));
        QVERIFY2(window->rect().contains(t.Area), qPrintable(t.Text));
    }
}

TApplication& App() {
    // Holds because main() creates the application object as a TApplication before any test runs.
    return static_cast<TApplication&>(*qApp);
}

void Answer(TFileDialog& dialog, const QString& path) {
    // The path is captured by value because the callback runs later, when a menu item opens the
    // dialog, and the caller's QString may be gone by then. The answer stays in place for further
    // openings until another one replaces it.
    dialog.Answer = [path](TFileDialog& d) {
        d.FileName = path;
        return true;
    };
}

} // namespace

// Qt Test runs the slots in the order they are declared, and they share one running program, so
// the order matters. dialogs() reads the best games before boxes() writes a damaged best.ok, and
// screenReader() needs the board's announcers still silent. hintNote() starts a new game, so it
// comes last.
class TestTranslation : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    // Exists from initTestCase() to cleanupTestCase(); Path() aside, the helpers below may be used
    // only between the two. It is declared after dir_, so the folder outlives the program that
    // works in it.
    std::unique_ptr<TProgramSetup> program_;
    // The boxes raised while the program started. They are kept until boxes() puts them in front
    // of its own, as the first row of BoxTexts expects.
    std::vector<TBox> startBoxes_;

    QString Path(const char* name) const { return dir_.filePath(QString::fromUtf8(name)); }
    TForm1& Form() const { return program_->Form1(); }
    // The boxes before have left no window active. The board speaks once its window is
    // active again and a reader has presented it, as this one does.
    bool Activate() const {
        Form().activateWindow();
        // Waits for the window system, and gives false if the window does not become active in
        // time. Callers check the result, because an inactive window would leave the board silent
        // and every later text would be missing.
        if (!QTest::qWaitForWindowActive(&Form())) return false;
        QCoreApplication::processEvents();
        // The query is made for its effect and the returned text is dropped. Events are handled
        // before it, so that the activation has arrived, and after it, so that whatever it set off
        // is done before the test looks at the announcers.
        QAccessible::queryAccessibleInterface(Form().Board)->text(QAccessible::Description);
        QCoreApplication::processEvents();
        return true;
    }

  private slots:
    // The program as main() sets it up, with a saved game on the line that is not there.
    void initTestCase() {
        // Leaves the expected language in the log, which tells the three CTest runs apart when one
        // fails.
        qInfo("expecting %s", EnglishExpected() ? "English" : "Russian");
        TModalScript script;
        // The box is announced to the script before the program is built, because the missing file
        // can raise it at any moment of the start.
        script.ThenBox();
        const QString dir = dir_.path();
        // The list stands for the command line: the program's name first, then the file to open.
        // It is separate from the arguments of this test binary, which go to Qt Test.
        program_ = std::make_unique<TProgramSetup>(
            App(), QStringList{QStringLiteral("tovra2000"), Path("missing.tvr")}, [dir] {
                auto form = std::make_unique<TTestForm1>();
                // Points the best games at the temporary folder, so the test neither reads nor
                // changes the table of whoever runs it.
                form->SetBestFilePath(dir + QStringLiteral("/best.ok"));
                return form;
            });
        // Runs the event loop until the expected box has come and gone, as it may appear only
        // after the constructor has returned.
        QTRY_VERIFY(script.Done());
        QVERIFY(script.Unexpected.isEmpty());
        startBoxes_ = script.Boxes;
    }
    // The program is destroyed while the application and the temporary folder still exist. The
    // folder itself goes with the test object.
    void cleanupTestCase() { program_.reset(); }

    void mainWindow() {
        TForm1& form = Form();
        QStringList texts{form.windowTitle()};
        // Each menu of the bar, and each item of a menu, has a mnemonic of its own.
        auto mnemonicsOf = [](const QList<QAction*>& items) {
            // The list is new for each call, so a letter must be unique within one menu but may
            // return in another. In the English game menu "&Save..." holds Alt+S, so
            // "Se&ttings..." has to take Alt+T.
            QList<QKeySequence> mnemonics;
            for (const QAction* item : items) {
                if (item->isSeparator()) continue;
                const QKeySequence mnemonic = QKeySequence::mnemonic(item->text());
                QVERIFY2(!mnemonic.isEmpty() && !mnemonics.contains(mnemonic),
                         qPrintable(item->text()));
                mnemonics << mnemonic;
            }
        };
        mnemonicsOf(form.menuBar()->actions());
        for (QAction* menu : form.menuBar()->actions()) {
            texts << menu->text();
            // A reader's name only where it differs from the caption as shown.
            const QString spoken =
                QAccessible::queryAccessibleInterface(menu)->text(QAccessible::Name);
            // With its '&' removed, "&Игра" reads the same as the spoken name and adds no row.
            // "&?" becomes "?", which differs from "Справка", so that menu gets a row of its own.
            if (spoken != QString(menu->text()).remove(u'&')) texts << spoken;
            if (!menu->menu()->accessibleName().isEmpty()) texts << menu->menu()->accessibleName();
            for (const QAction* item : menu->menu()->actions())
                if (!item->isSeparator()) texts << item->text();
            mnemonicsOf(menu->menu()->actions());
        }
        texts << form.OpenDialog1.Filter;
        QCOMPARE(texts, Column(MainWindowTexts));
        // Both dialogs share one filter, so the table needs a single row for it.
        QCOMPARE(form.SaveDialog1.Filter, form.OpenDialog1.Filter);
        // The menu bar is one row over the board, which keeps its size.
        const QList<QAction*> menus = form.menuBar()->actions();
        // If the last menu ended past the window's edge, the bar would have to wrap or hide it.
        // Checking the last one covers those before it.
        QVERIFY(form.menuBar()->actionGeometry(menus.last()).right() < form.width());
        QCOMPARE(form.centralWidget()->size(), QSize(432, 432));
    }

    void dialogs() {
        const TForms& forms = Form().Forms;
        // The dialogs are shown directly here, not through the main window's menu, so the test
        // itself gives them the file and the picture they work with.
        forms.Form4->SetBestFilePath(Form().BestFilePath());
        forms.Form5->SetFaceSource(Form().Image11);
        const struct {
            QWidget* window;
            std::span<const TText> texts;
        } windows[] = {
            {forms.Form2, SettingsTexts}, {forms.Form3, AuthorTexts}, {forms.Form4, BestGamesTexts},
            {forms.Form5, RecordTexts},   {forms.Form6, RulesTexts},
        };
        // As the player sees them: the windows fit their texts as they first open.
        for (const auto& w : windows) {
            w.window->show();
            // The texts are compared before they are measured, so a wrong text is reported as such
            // and not as one that does not fit.
            QCOMPARE(TextsOf(w.window), Column(w.texts));
            CheckFits(w.window);
            w.window->hide();
        }

        QStringList heard;
        // The two settings differ in arrangement, first player and level, so each part of the
        // sentence is seen in both forms. Only the easy one carries the second line about the best
        // games.
        for (const TGameSettings settings : {TGameSettings{arSquare, fmComputer, lvEasy},
                                             TGameSettings{arTriangle, fmHuman, lvNormal}}) {
            forms.Form2->SetSettings(settings);
            // Called directly, so the description is read without waiting for the window system.
            // It comes after SetSettings(), because the text has to tell of the settings just
            // given.
            forms.Form2->FormActivate();
            heard << forms.Form2->accessibleDescription();
        }
        // Esc is expected to answer with a spoken prompt for the name, which the next line reads
        // from the dialog's announcer.
        QTest::keyClick(forms.Form5, Qt::Key_Escape);
        heard << forms.Form5->Announcer->Text();
        QCOMPARE(heard, Column(DialogReadingTexts));
    }

    // Each wrapped text of the rules takes every line of its box, as the Russian ones do, so
    // the items stand as evenly in each language.
    void rulesFillTheirLines() {
        TForm6& f = *Form().Forms.Form6;
        // Showing the window once lets its fonts and geometry settle before they are measured; it
        // need not stay visible for that.
        f.show();
        f.hide();
        for (const QLabel* label : {f.Label1, f.Label3, f.Label4, f.Label6, f.Label7, f.Label8}) {
            const int line = label->fontMetrics().lineSpacing();
            // Integer division turns heights into whole lines. With a line spacing of 16, a box 50
            // high has 3 lines; a text needing 48 fills them, while one needing 32 makes 2 and
            // fails here, though CheckFits() would accept it.
            QVERIFY2(label->heightForWidth(label->width()) / line == label->height() / line,
                     qPrintable(label->text()));
        }
    }

    // Each box raised as the user meets it, and the texts of the rest.
    void boxes() {
        TForm1& form = Form();
        const TSavedGame sound = RecordOf(form.Game);
        const TSavedGameBytes bytes = EncodeSavedGame(sound);
        // Leaves out just the last byte, the smallest cut there can be, so the length check is
        // tested right at its limit.
        WriteBytes(Path("short.tvr"), {bytes.begin(), bytes.end() - 1});
        TSavedGame level2 = sound;
        // Only the level is altered. The file keeps its full length and a sound board, so the
        // refusal can come from the settings alone.
        level2.Level = 2;
        WriteSavedGame(Path("level 2.tvr"), level2);
        // One folder with a saved game's name serves twice: for the refusal to open it and for the
        // refusal to write over it.
        QVERIFY(QDir(dir_.path()).mkdir(QStringLiteral("folder.tvr")));

        TModalScript script;
        for (const char* name : {"short.tvr", "level 2.tvr", "folder.tvr"}) {
            Answer(form.OpenDialog1, Path(name));
            // Each box is entered in the script before the menu item that raises it is triggered,
            // so the script is ready when the box opens.
            script.ThenBox();
            form.N4->trigger();
        }
        Answer(form.SaveDialog1, Path("folder.tvr"));
        script.ThenBox();
        form.N5->trigger();
        // One byte short of the 96 that the message names, so this too tests the limit itself.
        WriteBytes(form.BestFilePath(), std::vector<uint8_t>(95, 0x2D));
        // N14 leads to two windows in turn: the box about the unreadable file, then the best
        // games, which the script closes so that the call can return.
        script.ThenBox().Then(Is<TForm4>(), [](QWidget* w) { static_cast<TForm4*>(w)->close(); });
        form.N14->trigger();
        script.ThenBox();
        bool thrown = false;
        QTimer::singleShot(0, [&] {
            thrown = true;
            // An int carries no message, so the program can say only that the error is unknown.
            // Throwing it from a timer makes it arise within the event loop and not in the calls
            // of this test function.
            throw 42;
        });
        // Both conditions are needed: the callback has run, and its box has been answered. The
        // wait also keeps the local variable alive for the callback, which holds it by reference.
        QTRY_VERIFY(thrown && script.Done());
        QVERIFY(script.Unexpected.isEmpty());

        QStringList texts;
        for (const TBox& box : startBoxes_) texts << box.Text;
        // best.ok is named by its path, which is the test's own folder.
        for (const TBox& box : script.Boxes)
            texts << QString(box.Text).replace(QDir::toNativeSeparators(dir_.path()),
                                               QStringLiteral("…"));
        QCOMPARE(texts, Column(BoxTexts));

        texts.clear();
        for (const TDamage damage :
             {TDamage::MoveCount, TDamage::Board, TDamage::GoalMap, TDamage::PieceCount,
              TDamage::MoveRecord, TDamage::MovesMismatch})
            texts << LoadWarningText(QStringLiteral("a.tvr"), DamageReason(damage));
        // The system's own wording is passed through untranslated, so it reads "Input/output
        // error" in both columns.
        texts << LoadWarningText(QStringLiteral("a.tvr"),
                                 ReadFailureReason(QStringLiteral("Input/output error")));
        texts << ALink() << ALinkToNothing() << FileInUse();
        QCOMPARE(texts, Column(ReasonTexts));
    }

    // What a screen reader finds on the board and hears as the game goes.
    void screenReader() {
        TForm1& form = Form();
        QVERIFY(Activate());
        const std::vector<TAnnouncer*> announcers = [&form] {
            std::vector<TAnnouncer*> found;
            // The form's windows may hold other announcers too, so only those the board's
            // accessibility object claims as its own are kept, in the order they are found.
            for (TAnnouncer* a : form.findChildren<TAnnouncer*>())
                if (form.Board->Accessibility()->IsAnnouncer(a)) found.push_back(a);
            return found;
        }();
        QCOMPARE(announcers.size(), TBoardAccessibility::AnnouncerCount);
        // The loop below assumes that the first message goes to the first announcer. A message
        // spoken earlier would shift the turn, and each text would be looked for in the wrong
        // place.
        for (const TAnnouncer* a : announcers) QVERIFY(a->Text().isEmpty());

        // X counts the files from a, and Y counts the ranks from the top, so the rank is 9 - Y.
        // Here X 6 is f, Y 7 is rank 2 and Y 6 is rank 3, which gives f2–f3.
        const TMoveRec f2f3{.FromX = 6, .ToX = 6, .FromY = 7, .ToY = 6};
        const TMoveRec b7b5{.FromX = 2, .ToX = 2, .FromY = 2, .ToY = 4};
        const TMoveRec a6a4{.FromX = 1, .ToX = 1, .FromY = 3, .ToY = 5};
        const TPlayEvent events[] = {
            TPlayEvent::Picked(8, 5),
            TPlayEvent::Shown(cHuman, f2f3),
            TPlayEvent::Shown(cComputer, b7b5),
            TPlayEvent::Passed(),
            TPlayEvent::TakenBack(f2f3, a6a4),
            TPlayEvent::Ended(TGameResult::HumanWon),
            TPlayEvent::Ended(TGameResult::ComputerWon),
            TPlayEvent::Ended(TGameResult::Draw),
            TPlayEvent::Refused({.FromX = 8, .ToX = 8, .FromY = 8, .ToY = 4}),
            TPlayEvent::NothingToTakeBack(),
            TPlayEvent::Hinted({.FromX = 8, .ToX = 8, .FromY = 5, .ToY = 4}, false),
            TPlayEvent::NoMoveToHint(),
            TPlayEvent::Started({arSquare, fmHuman, lvNormal}),
            TPlayEvent::Started({arSquare, fmComputer, lvNormal}),
            TPlayEvent::Started({arTriangle, fmHuman, lvEasy}),
            TPlayEvent::Started({arTriangle, fmComputer, lvEasy}),
            TPlayEvent::Resumed({arTriangle, fmHuman, lvNormal}, 37),
            TPlayEvent::Resumed({arSquare, fmComputer, lvEasy}, 0),
            TPlayEvent::NothingPicked(8, 4),
            TPlayEvent::Over(TGameResult::HumanWon),
            TPlayEvent::Over(TGameResult::ComputerWon),
            TPlayEvent::Over(TGameResult::Draw),
            TPlayEvent::Over(TGameResult::None),
        };
        QStringList heard;
        for (std::size_t i = 0; i < std::size(events); ++i) {
            // Each report carries a single event, so each call of Show() yields one message and
            // one row of the table.
            TPlayReport report;
            report.Events[0] = events[i];
            report.EventCount = 1;
            form.Board->Show(report, form.Flow.Screen());
            // The announcers speak in turn, so message i is found in number i modulo their count.
            // With two of them, messages 0 and 2 would be in the first and message 1 in the
            // second.
            heard << announcers[i % announcers.size()]->Text();
        }
        // A fresh folder of its own, so the save succeeds and is announced instead of raising a
        // box.
        QTemporaryDir dir;
        form.SaveDialog1.Answer = [&dir](TFileDialog& d) {
            d.FileName = dir.filePath(QStringLiteral("партия.tvr"));
            return true;
        };
        form.N5Click();
        // The save is the next message after all the events, so its index is their count, 23, and
        // the turn simply goes on.
        heard << announcers[std::size(events) % announcers.size()]->Text();
        // The numbers are the moves made, then the pieces at home and in all, first the human's
        // and then the computer's: 3, 10, 5, 10 reads as 3 of 10 and 5 of 10. The last entry alone
        // names a picked square, {8, 5}, which is h4, and so it alone gets that sentence.
        for (const TStanding& standing :
             {TStanding{
                  12, cHuman, TGameResult::None, 3, 10, 5, 10, {arTriangle, fmHuman, lvNormal}},
              TStanding{
                  7, cComputer, TGameResult::None, 0, 9, 1, 9, {arSquare, fmComputer, lvEasy}},
              TStanding{30,
                        cEmpty,
                        TGameResult::HumanWon,
                        10,
                        10,
                        9,
                        10,
                        {arTriangle, fmHuman, lvNormal}},
              TStanding{3,
                        cHuman,
                        TGameResult::None,
                        0,
                        10,
                        0,
                        10,
                        {arTriangle, fmHuman, lvEasy},
                        {8, 5}}})
            heard << StandingText(standing);
        heard << EdgeText();
        QCOMPARE(heard, Column(AnnouncementTexts));

        // Picks h4, which the last row of BoardTexts needs. It is done after the announcements are
        // compared, since a pick is announced as well. The table also needs the pieces of a
        // triangle game at its start, so no earlier test may make a move.
        ClickSquare(form, 8, 5);
        QWidget* board = form.Board;
        QStringList found{board->accessibleName(), board->accessibleDescription()};
        // In the order of the rows: (5, 5) is e4, (8, 8) is h1, (1, 1) is a8 and (8, 5) is h4.
        for (const QPoint square : {QPoint(5, 5), QPoint(8, 8), QPoint(1, 1), QPoint(8, 5)})
            found << QAccessible::queryAccessibleInterface(form.PieceImage(square.x(), square.y()))
                         ->text(QAccessible::Name);
        QCOMPARE(found, Column(BoardTexts));
    }

    // The note of the first hint, on the board and to the reader, fits over the board.
    void hintNote() {
        TForm1& form = Form();
        QVERIFY(Activate());
        // The note belongs to the first hint of a game on the normal level, so a new game of that
        // level is started, whatever the tests before have left on the board.
        form.Paint(form.Flow.NewGame({arTriangle, fmHuman, lvNormal}));
        form.N17->trigger();
        QLabel* note = form.Board->HintNote;
        QVERIFY(note->isVisible());
        QCOMPARE(QStringList{note->text()}, Column(HintNoteTexts));
        bool spoken = false;
        // All announcers of the form are searched, because which one has its turn depends on how
        // much was spoken before.
        for (TAnnouncer* a : form.findChildren<TAnnouncer*>()) spoken |= a->Text() == note->text();
        QVERIFY(spoken);
        // Measured against the board and not the form, so the area comes out in the board's
        // coordinates and can be compared with its rectangle below.
        const TPlacedText placed = Placed(form.Board, note);
        QVERIFY2(placed.Fits, qPrintable(placed.Text));
        QVERIFY2(form.Board->rect().contains(placed.Area), qPrintable(placed.Text));
    }
};

int main(int argc, char** argv) {
    // The application has to exist before any widget is made, and it has to be a TApplication for
    // App() to hold.
    TApplication app(argc, argv);
    // Set before the tests start, and so before initTestCase() builds the program and its windows.
    TTimer::ManualTicks = true;
    TestTranslation test;
    // The result is the number of failed tests, so CTest sees zero only when every one has passed.
    return QTest::qExec(&test, argc, argv);
}

#include "TranslationTest.moc"
