// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the fuzz seed corpora with the program's own code: saved games from seeded games
// played through the main window and saved with its save command, and high-score files from
// a run of wins entered into the table.
//   make_fuzz_seeds <folder>   writes <folder>/saved-game/*.tvr and <folder>/high-scores/*.ok

#include "storage/UpdateHighScores.h"
#include "support/SeededHuman.h"
#include "ui/BestFile.h"
#include "ui/Unit1.h"
#include "ui/vcl/Image.h"
#include "ui/vcl/Timer.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

void Fail(const std::string& what) {
    std::fprintf(stderr, "make_fuzz_seeds: %s\n", what.c_str());
    std::exit(1);
}

// Plays the turns up to the human's next pick, or to the end of the game.
bool PlayToHumanTurn(TForm1& form) {
    for (int guard = 0; guard < 100; ++guard) {
        switch (form.Game.GameState) {
        case gsHumanPick:
            return true;
        case gsGameOver:
            return false;
        case gsComputerTurn:
            form.Timer1Timer();
            break;
        default:
            form.Timer2Timer();
        }
    }
    Fail("a turn did not end");
    return false;
}

void Save(TForm1& form, const fs::path& file) {
    form.SaveDialog1.Answer = [file](TFileDialog& d) {
        d.FileName = QFile::decodeName(file.string().c_str());
        return true;
    };
    form.N5Click();
    if (!fs::exists(file)) Fail("no file written: " + file.string());
}

// One seeded game per setting, saved at a few of the human's turns: at the start, early,
// in the middle, after an undo and with a piece picked.
void WriteSavedGames(const fs::path& dir) {
    fs::create_directories(dir);
    const std::set<int> saveAt = {0, 1, 6, 20, 40};
    constexpr int UndoAt = 12, PickAt = 30;
    for (int setting = 0; setting < 8; ++setting) {
        const int32_t arrangement = setting & 1, firstMover = (setting >> 1) & 1,
                      level = (setting >> 2) & 1;
        TSeededDraw draw(100 + setting);
        TSeededHuman human(THumanStyle::Mixed, 200 + setting);
        TForm1 form;
        form.SetRandomDraw(draw);
        form.Game.Arrangement = arrangement, form.Game.FirstMover = firstMover;
        form.Game.Level = level;
        form.N3Click();
        const std::string stem = std::string(arrangement == arSquare ? "square" : "triangle") +
                                 (firstMover == fmHuman ? "-human" : "-computer") +
                                 (level == lvNormal ? "-normal-" : "-easy-");
        for (int turn = 0; PlayToHumanTurn(form) && turn <= 40; ++turn) {
            const std::string name = stem + (turn < 10 ? "0" : "") + std::to_string(turn);
            if (turn == UndoAt && form.N12->isEnabled()) {
                form.N12Click();
                Save(form, dir / (name + "-undone.tvr"));
            }
            TMoveRec m;
            if (!human.Choose(form.Game, m)) break;
            form.clickris(form.PieceImage(m.FromX, m.FromY));
            if (turn == PickAt) Save(form, dir / (name + "-picked.tvr"));
            if (saveAt.count(turn)) Save(form, dir / (name + ".tvr"));
            form.clickris(form.PieceImage(m.ToX, m.ToY));
        }
    }
}

// Names and counts for the record dialog, as a player would answer it.
class TAnswers : public IHighScoreDialogs {
  public:
    std::string Name;
    bool AskWinnerName(std::string& utf8Name) override {
        utf8Name = Name;
        return true;
    }
    void ShowBestGames() override {}
};

// The table as first created, then after each of a run of wins.
void WriteHighScores(const fs::path& dir) {
    fs::create_directories(dir);
    const fs::path file = dir / "best.ok";
    fs::remove(file);
    const QString path = QFile::decodeName(file.string().c_str());
    TBestFile(path).GetTable();
    fs::copy_file(file, dir / "00-default.ok");
    const struct {
        int32_t Arrangement, Moves;
        const char* Name;
    } wins[] = {
        {arTriangle, 40, "Аня"},       {arSquare, 55, "Ivan Petrov"},
        {arTriangle, 38, ""},          {arSquare, 30, "Константинопольский"},
        {arTriangle, 52, "ёжик №1"},   {arSquare, 55, "Zoë"},
        {arTriangle, 1, "ABCDEFGHIJ"}, {arSquare, 998, "Последний"},
    };
    TAnswers answers;
    int n = 0;
    for (const auto& w : wins) {
        answers.Name = w.Name;
        TBestFile best(path);
        UpdateHighScores(best, w.Moves, w.Arrangement, answers);
        ++n;
        fs::copy_file(file, dir / ((n < 10 ? "0" : "") + std::to_string(n) + ".ok"));
    }
    fs::remove(file);
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 2) Fail("usage: make_fuzz_seeds <folder>");
    TTimer::ManualTicks = true;
    const fs::path out = argv[1];
    fs::remove_all(out / "saved-game");
    fs::remove_all(out / "high-scores");
    WriteSavedGames(out / "saved-game");
    WriteHighScores(out / "high-scores");
    return 0;
}
