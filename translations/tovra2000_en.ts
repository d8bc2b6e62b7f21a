<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru_RU">
<context>
    <name>CommandLine</name>
    <message>
        <source>Товра2000: гонка фишек в противоположный угол доски против компьютера.</source>
        <translation>Tovra2000: race your pieces into the opposite corner against the computer.</translation>
    </message>
    <message>
        <source>файл</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Сохранённая игра (*.tvr), с которой начать.</source>
        <translation>Saved game (*.tvr) to start with.</translation>
    </message>
    <message>
        <source>Открыть можно только один файл.</source>
        <translation>Only one file can be opened.</translation>
    </message>
</context>
<context>
    <name>FileAccess</name>
    <message>
        <source>файл короче 96 байт</source>
        <translation>the file is shorter than 96 bytes</translation>
    </message>
    <message>
        <source>Не удалось открыть файл</source>
        <translation>Could not open file</translation>
    </message>
    <message>
        <source>Не удалось прочитать файл</source>
        <translation>Could not read file</translation>
    </message>
    <message>
        <source>Не удалось записать файл</source>
        <translation>Could not write file</translation>
    </message>
    <message>
        <source>это не обычный файл</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>нет такого файла</source>
        <translation>no such file</translation>
    </message>
    <message>
        <source>файл занят другой копией игры</source>
        <translation>the file is in use by another copy of the game</translation>
    </message>
    <message>
        <source>это ссылка, а не сам файл</source>
        <translation>a link, not the file itself</translation>
    </message>
    <message>
        <source>это ссылка на файл, которого нет</source>
        <translation>a link to a file that does not exist</translation>
    </message>
</context>
<context>
    <name>LoadWarning</name>
    <message>
        <source>Неверные параметры игры.</source>
        <translation>Invalid game settings.</translation>
    </message>
    <message>
        <source>Неверный счётчик ходов.</source>
        <translation>Invalid move count.</translation>
    </message>
    <message>
        <source>Повреждена доска.</source>
        <translation>The board is damaged.</translation>
    </message>
    <message>
        <source>Повреждена карта целей.</source>
        <translation>The goal map is damaged.</translation>
    </message>
    <message>
        <source>Неверное число фишек.</source>
        <translation>Wrong number of pieces.</translation>
    </message>
    <message>
        <source>Повреждена запись последнего хода.</source>
        <translation>The record of the last move is damaged.</translation>
    </message>
    <message>
        <source>Последние ходы не совпадают с доской.</source>
        <translation>The last moves do not match the board.</translation>
    </message>
    <message>
        <source>Файл короче сохранённой игры (%1 байт).</source>
        <translation>The file is shorter than a saved game (%1 bytes).</translation>
    </message>
    <message>
        <source>Ошибка чтения: %1</source>
        <translation>Read error: %1</translation>
    </message>
</context>
<context>
    <name>TApplication</name>
    <message>
        <source>Неизвестная ошибка.</source>
        <translation>Unknown error.</translation>
    </message>
</context>
<context>
    <name>TBoardAccessibility</name>
    <message>
        <source>Игра окончена. Вы выиграли!</source>
        <translation>Game over. You won!</translation>
    </message>
    <message>
        <source>Игра окончена. Выиграл компьютер.</source>
        <translation>Game over. The computer won.</translation>
    </message>
    <message>
        <source>Игра окончена. Ничья.</source>
        <translation>Game over. It&apos;s a draw.</translation>
    </message>
    <message>
        <source>Выбрана фишка %1</source>
        <translation>Picked piece %1</translation>
    </message>
    <message>
        <source>Вы: %1</source>
        <translation>You: %1</translation>
    </message>
    <message>
        <source>Компьютер: %1</source>
        <translation>Computer: %1</translation>
    </message>
    <message>
        <source>Компьютеру некуда ходить: ваш ход.</source>
        <translation>The computer cannot move: your turn.</translation>
    </message>
    <message>
        <source>Ходы взяты назад: ваш %1, компьютера %2.</source>
        <translation>Moves taken back: yours %1, the computer&apos;s %2.</translation>
    </message>
    <message>
        <source>Доска</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Стрелки выбирают поле, пробел или Enter действуют на нём, как щелчок.</source>
        <translation>The arrow keys choose a square; Space or Enter acts on it like a click.</translation>
    </message>
    <message>
        <source>%1, пусто</source>
        <translation>%1, empty</translation>
    </message>
    <message>
        <source>%1, ваша фишка</source>
        <translation>%1, your piece</translation>
    </message>
    <message>
        <source>%1, фишка компьютера</source>
        <translation>%1, computer&apos;s piece</translation>
    </message>
    <message>
        <source>%1, ваша выбранная фишка</source>
        <translation>%1, your picked piece</translation>
    </message>
    <message>
        <source>Новая игра: квадрат, первыми ходите вы.</source>
        <translation>New game: square, you move first.</translation>
    </message>
    <message>
        <source>Новая игра: квадрат, первым ходит компьютер.</source>
        <translation>New game: square, the computer moves first.</translation>
    </message>
    <message>
        <source>Новая игра: треугольник, первыми ходите вы.</source>
        <translation>New game: triangle, you move first.</translation>
    </message>
    <message>
        <source>Новая игра: треугольник, первым ходит компьютер.</source>
        <translation>New game: triangle, the computer moves first.</translation>
    </message>
    <message>
        <source>Фишка %1 не может пойти на %2.</source>
        <translation>Piece %1 cannot go to %2.</translation>
    </message>
    <message>
        <source>Нечего взять назад.</source>
        <translation>Nothing to take back.</translation>
    </message>
    <message>
        <source>квадрат</source>
        <translation>square</translation>
    </message>
    <message>
        <source>треугольник</source>
        <translation>triangle</translation>
    </message>
    <message>
        <source>лёгкий уровень</source>
        <translation>easy level</translation>
    </message>
    <message>
        <source>нормальный уровень</source>
        <translation>normal level</translation>
    </message>
    <message>
        <source>ваш ход</source>
        <translation>your move</translation>
    </message>
    <message>
        <source>ход компьютера</source>
        <translation>the computer&apos;s move</translation>
    </message>
    <message>
        <source>Загружена игра: %1, %2, сделано ходов: %3, %4.</source>
        <translation>Loaded game: %1, %2, moves made: %3, %4.</translation>
    </message>
    <message>
        <source>Дома: ваших фишек %1 из %2, фишек компьютера %3 из %4.</source>
        <translation>Home: %1 of your %2 pieces, %3 of the computer&apos;s %4.</translation>
    </message>
    <message>
        <source>Расстановка: %1, %2.</source>
        <translation>Arrangement: %1, %2.</translation>
    </message>
    <message>
        <source>Сделано ходов: %1, %2.</source>
        <translation>Moves made: %1, %2.</translation>
    </message>
    <message>
        <source>Сделано ходов: %1. %2</source>
        <translation>Moves made: %1. %2</translation>
    </message>
    <message>
        <source>Подсказка: %1.</source>
        <translation>Hint: %1.</translation>
    </message>
    <message>
        <source>Подсказки нет: вам некуда ходить.</source>
        <translation>No hint: you have no move.</translation>
    </message>
    <message>
        <source>первыми ходите вы</source>
        <translation>you move first</translation>
    </message>
    <message>
        <source>первым ходит компьютер</source>
        <translation>the computer moves first</translation>
    </message>
    <message>
        <source>Игра окончена: вы выиграли. Новая игра: F2.</source>
        <translation>Game over: you won. New game: F2.</translation>
    </message>
    <message>
        <source>Игра окончена: выиграл компьютер. Новая игра: F2.</source>
        <translation>Game over: the computer won. New game: F2.</translation>
    </message>
    <message>
        <source>Игра окончена: ничья. Новая игра: F2.</source>
        <translation>Game over: a draw. New game: F2.</translation>
    </message>
    <message>
        <source>Новая игра: F2.</source>
        <translation>New game: F2.</translation>
    </message>
    <message>
        <source>Сейчас: %1, %2, %3.</source>
        <translation>Now: %1, %2, %3.</translation>
    </message>
    <message>
        <source>Сначала выберите свою фишку.</source>
        <translation>First pick one of your pieces.</translation>
    </message>
    <message>
        <source>Край доски.</source>
        <translation>Edge of the board.</translation>
    </message>
    <message>
        <source>Выбрана фишка %1.</source>
        <translation>Picked piece %1.</translation>
    </message>
</context>
<context>
    <name>TBoardView</name>
    <message>
        <source>С подсказкой эта игра не попадёт в таблицу рекордов.</source>
        <translation>With a hint, this game will not enter the best games.</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Товра2000</source>
        <translation>Tovra2000</translation>
    </message>
    <message>
        <source>&amp;Игра</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>&amp;Открыть...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>&amp;Сохранить...</source>
        <translation>&amp;Save...</translation>
    </message>
    <message>
        <source>&amp;Новая</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Параметры...</source>
        <translation>Se&amp;ttings...</translation>
    </message>
    <message>
        <source>Отмена &amp;хода</source>
        <translation>&amp;Undo Move</translation>
    </message>
    <message>
        <source>&amp;Лучшие игры...</source>
        <translation>&amp;Best Games...</translation>
    </message>
    <message>
        <source>&amp;Выход</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>&amp;Об игре</source>
        <translation>&amp;Rules</translation>
    </message>
    <message>
        <source>&amp;Автор</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>Сохранённая игра (*.tvr)|*.tvr</source>
        <translation>Saved game (*.tvr)|*.tvr</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>По&amp;дсказка</source>
        <translation>&amp;Hint</translation>
    </message>
    <message>
        <source>Игра сохранена: %1.</source>
        <translation>Game saved: %1.</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Параметры игры</source>
        <translation>Game Settings</translation>
    </message>
    <message>
        <source>Расположение фишек</source>
        <translation>Arrangement</translation>
    </message>
    <message>
        <source>Квадрат</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>Треугольник</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Уровень сложности</source>
        <translation>Difficulty</translation>
    </message>
    <message>
        <source>Лёгкий</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>Нормальный</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Первый ходит</source>
        <translation>First to move</translation>
    </message>
    <message>
        <source>Человек</source>
        <translation>Human</translation>
    </message>
    <message>
        <source>Компьютер</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>На лёгком уровне сложности вы не сможете попасть в таблицу рекордов.</source>
        <translation>Wins on the easy level never enter the best games.</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Товра2000</source>
        <translation>Tovra2000</translation>
    </message>
    <message>
        <source>Настольная игра на доске 8 × 8</source>
        <translation>A board game on an 8 × 8 board</translation>
    </message>
    <message>
        <source>Человек против компьютера</source>
        <translation>Human against computer</translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>© 2026 Разработчики Товра2000</source>
        <translation>© 2026 Tovra2000 developers</translation>
    </message>
    <message>
        <source>Написана на C++ с библиотекой Qt</source>
        <translation>Written in C++ with the Qt library</translation>
    </message>
    <message>
        <source>Автор</source>
        <translation>About Tovra2000</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Кол-во ходов</source>
        <translation>Number of moves</translation>
    </message>
    <message>
        <source>Лучшие игры</source>
        <translation>Best Games</translation>
    </message>
    <message>
        <source>Треугольник</source>
        <translation>Triangle</translation>
    </message>
    <message>
        <source>Квадрат</source>
        <translation>Square</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>%1, %2 - свободно</source>
        <translation>%1, %2 - empty</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>Рекорд</source>
        <translation>New Record</translation>
    </message>
    <message>
        <source>Введите, пожалуйста, ваше имя</source>
        <translation>Please enter your name</translation>
    </message>
    <message>
        <source>Ваше имя</source>
        <translation>Your name</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Введите имя и нажмите Enter.</source>
        <translation>Type your name and press Enter.</translation>
    </message>
</context>
<context>
    <name>TForm6</name>
    <message>
        <source>Об игре</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>Правила игры «Товра»</source>
        <translation>The rules of “Tovra”</translation>
    </message>
    <message>
        <source>Фишки игроков выстраиваются симметрично в противоположных углах доски. Традиционно фишки строятся или в форме квадрата или в форме треугольника.</source>
        <translation>The players&apos; pieces stand symmetrically in opposite corners of the board, traditionally as a square or as a triangle.</translation>
    </message>
    <message>
        <source>Цель обоих игроков перевести свои фишки в противоположный угол и занять те поля, которые перед началом игры занимают фишки противника.</source>
        <translation>Each player aims to bring their pieces into the opposite corner, onto the squares the opponent&apos;s pieces held at the start.</translation>
    </message>
    <message>
        <source>Ход выполняется следующим образом:</source>
        <translation>How a move is made:</translation>
    </message>
    <message>
        <source>1. Игрок может переместить свою фишку на соседнее пустое поле по вертикали      или горизонтали.</source>
        <translation>1. A player may move a piece to a neighbouring empty square, vertically or horizontally.</translation>
    </message>
    <message>
        <source>2. Игрок может своей фишкой перепрыгнуть как свою, так и фишку противника и       встать на пустое поле.</source>
        <translation>2. A player may jump a piece over a neighbouring piece, their own or the opponent&apos;s, onto an empty square.</translation>
    </message>
    <message>
        <source>3. Если после прыжка опять появляется возможность совершить прыжок, то           игрок может это сделать. Таким образом, за один ход можно одной фишкой          выполнить несколько прыжков.</source>
        <translation>3. If, after a jump, another jump becomes possible, the player may make that jump as well. In this way a single piece can make several jumps, one after another, within one move.</translation>
    </message>
    <message>
        <source>4. За один ход нельзя выполнять и прыжок, и перемещение.</source>
        <translation>4. A step and a jump are never combined in one move.</translation>
    </message>
    <message>
        <source>ОК</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
