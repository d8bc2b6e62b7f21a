// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the fuzz seed corpora with the program's own code: saved games from seeded games
// played through the play flow and saved as the save command saves them, and high-score
// files from a run of wins entered into the table.
//   make_fuzz_seeds <folder>   writes <folder>/saved-game/*.tvr and <folder>/high-scores/*.ok

#include "ai/ComputerPlayer.h"
#include "game/PlayFlow.h"
#include "storage/HighScoreFile.h"
#include "storage/SavedGame.h"
#include "storage/UpdateHighScores.h"
#include "support/SeededHuman.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

void Fail(const std::string& what) {
    std::fprintf(stderr, "make_fuzz_seeds: %s\n", what.c_str());
    std::exit(1);
}

// Plays the turns up to the human's next pick, or to the end of the game.
bool PlayToHumanTurn(TPlayFlow& flow, IComputerPlayer& computer) {
    for (int guard = 0; guard < 100; ++guard) {
        switch (flow.Game().GameState) {
        case gsHumanPick:
            return true;
        case gsGameOver:
            return false;
        case gsComputerTurn:
            flow.ComputerTurn(computer);
            break;
        default:
            flow.Tick();
        }
    }
    Fail("a turn did not end");
    return false;
}

// The record the save command writes, on the human's turn only.
void Save(const TPlayFlow& flow, const fs::path& file) {
    if (!flow.HumansTurn()) Fail("a save outside the human's turn: " + file.string());
    const TSavedGameBytes bytes = EncodeSavedGame(RecordOf(flow.Game()));
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    if (!out.flush()) Fail("cannot write " + file.string());
}

// One seeded game per setting, saved at a few of the human's turns: at the start, early,
// in the middle, after an undo and with a piece picked.
void WriteSavedGames(const fs::path& dir) {
    fs::create_directories(dir);
    const std::set<int> saveAt = {0, 1, 6, 20, 40};
    constexpr int undoAt = 12, pickAt = 30;
    for (int setting = 0; setting < 8; ++setting) {
        const int32_t arrangement = setting & 1, firstMover = (setting >> 1) & 1,
                      level = (setting >> 2) & 1;
        TSeededDraw draw(100 + static_cast<uint32_t>(setting));
        TSeededHuman human(THumanStyle::Mixed, 200 + static_cast<uint32_t>(setting));
        TComputerPlayer computer(draw);
        TPlayFlow flow;
        const TGameModel& game = flow.Game();
        flow.NewGame({arrangement, firstMover, level});
        const std::string stem = std::string(arrangement == arSquare ? "square" : "triangle") +
                                 (firstMover == fmHuman ? "-human" : "-computer") +
                                 (level == lvNormal ? "-normal-" : "-easy-");
        for (int turn = 0; PlayToHumanTurn(flow, computer) && turn <= 40; ++turn) {
            const std::string name = stem + (turn < 10 ? "0" : "") + std::to_string(turn);
            if (turn == undoAt && flow.Screen().UndoAvailable) {
                flow.Undo();
                Save(flow, dir / (name + "-undone.tvr"));
            }
            TMoveRec m;
            if (!human.Choose(game, m)) break;
            flow.Click(m.FromX, m.FromY);
            if (turn == pickAt) Save(flow, dir / (name + "-picked.tvr"));
            if (saveAt.count(turn)) Save(flow, dir / (name + ".tvr"));
            flow.Click(m.ToX, m.ToY);
        }
    }
}

// "best.ok" on the same bytes as the window keeps it: a missing file starts as the default
// table; an update puts the table over the first 96 bytes.
class TSeedBestFile : public IHighScoreFile {
  public:
    explicit TSeedBestFile(fs::path path) : path_(std::move(path)) {}
    THighScoreTable GetTable() override {
        std::ifstream in(path_, std::ios::binary);
        if (!in) {
            Write(DefaultHighScoreTable(), {});
            return DefaultHighScoreTable();
        }
        const std::vector<uint8_t> read{std::istreambuf_iterator<char>(in),
                                        std::istreambuf_iterator<char>()};
        const std::optional<THighScoreTable> table = HighScoreTableOf(read);
        if (!table) Fail("a best-games file too short: " + path_.string());
        return *table;
    }
    void UpdateTable(const std::function<bool(THighScoreTable&)>& enter) override {
        THighScoreTable table = GetTable();
        std::ifstream in(path_, std::ios::binary);
        const std::vector<uint8_t> old{std::istreambuf_iterator<char>(in),
                                       std::istreambuf_iterator<char>()};
        if (enter(table)) Write(table, old);
    }

  private:
    void Write(const THighScoreTable& table, const std::vector<uint8_t>& old) {
        const std::vector<uint8_t> bytes = RewrittenBestFile(table, old);
        std::ofstream out(path_, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out.flush()) Fail("cannot write " + path_.string());
    }
    fs::path path_;
};

// Names and counts for the record dialog, as a player would answer it.
class TAnswers : public IHighScoreDialogs {
  public:
    std::string Name;
    bool AskWinnerName(std::string& utf8Name) override {
        utf8Name = Name;
        return true;
    }
    void ShowBestGames(int32_t, int) override {}
};

// The table as first created, then after each of a run of wins.
void WriteHighScores(const fs::path& dir) {
    fs::create_directories(dir);
    const fs::path file = dir / "best.ok";
    fs::remove(file);
    TSeedBestFile(file).GetTable();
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
        TSeedBestFile best(file);
        UpdateHighScores(best, w.Moves, w.Arrangement, answers);
        ++n;
        fs::copy_file(file, dir / ((n < 10 ? "0" : "") + std::to_string(n) + ".ok"));
    }
    fs::remove(file);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) Fail("usage: make_fuzz_seeds <folder>");
    const fs::path out = argv[1];
    fs::remove_all(out / "saved-game");
    fs::remove_all(out / "high-scores");
    WriteSavedGames(out / "saved-game");
    WriteHighScores(out / "high-scores");
    return 0;
}
