// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: the board view, the menu, the two timers and the one game in progress.
// Components keep their designer names; the window tests reach them directly. The play flow
// decides; the handlers pass it the user's clicks and the timers' ticks and paint its reports.

#include "ai/ClockRandom.h"
#include "ai/ComputerPlayer.h"
#include "game/GameModel.h"
#include "game/PlayFlow.h"
#include "ui/vcl/Dialogs.h"

#include <QMainWindow>

#include <array>
#include <optional>
#include <string>

class QAction;
class QMenu;
class TBoardView;
class TImage;
class TTimer;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;

// The other five windows, created once after the main window and kept until the end.
struct TForms {
    TForm2* Form2 = nullptr; // settings
    TForm3* Form3 = nullptr; // author
    TForm4* Form4 = nullptr; // best games
    TForm5* Form5 = nullptr; // record name entry
    TForm6* Form6 = nullptr; // rules
};

class TForm1 : public QMainWindow {
    Q_OBJECT
  public:
    explicit TForm1(QWidget* parent = nullptr);

    // The first showing opens the window in the middle of its screen, its title bar and menu
    // on the screen also where the whole window does not fit; later ones leave it where the
    // player put it.
    void setVisible(bool visible) override;

    TPlayFlow Flow;
    // The game in progress, read only: every change of it goes through the flow.
    const TGameModel& Game = Flow.Game();

    // The board view: it paints and speaks the reports the window hands it.
    TBoardView* Board = nullptr;

    // The design's names for the board view's parts: the tiles and the pictures over them by
    // TSquare::Index, the face above them all, and the hidden stores of the pictures.
    std::array<TImage*, 64> BackImages{};
    std::array<TImage*, 64> PieceImages{};
    TImage* ResultImage = nullptr;
    TImage* Image2 = nullptr;  // dark tile
    TImage* Image3 = nullptr;  // light tile
    TImage* Image4 = nullptr;  // computer's piece, enlarged
    TImage* Image5 = nullptr;  // computer's piece
    TImage* Image6 = nullptr;  // empty square
    TImage* Image7 = nullptr;  // draw
    TImage* Image8 = nullptr;  // human's piece
    TImage* Image9 = nullptr;  // human's piece, enlarged
    TImage* Image10 = nullptr; // the computer won
    TImage* Image11 = nullptr; // the human won

    // MainMenu1: N1 "Игра" and N2 "?" with their items; N6, N7, N13, N15, N16 are separators.
    // N17, the hint, is our addition to the designed menu.
    QMenu* N1 = nullptr;
    QMenu* N2 = nullptr;
    QAction* N3 = nullptr;
    QAction* N4 = nullptr;
    QAction* N5 = nullptr;
    QAction* N6 = nullptr;
    QAction* N7 = nullptr;
    QAction* N8 = nullptr;
    QAction* N9 = nullptr;
    QAction* N10 = nullptr;
    QAction* N11 = nullptr;
    QAction* N12 = nullptr;
    QAction* N13 = nullptr;
    QAction* N14 = nullptr;
    QAction* N15 = nullptr;
    QAction* N16 = nullptr;
    QAction* N17 = nullptr;

    QAction* StandingKey = nullptr; // Ctrl+I: where the game stands, for a screen reader

    TTimer* Timer1 = nullptr; // starts the computer's turn
    TTimer* Timer2 = nullptr; // moves the shown piece one square per tick

    TForms Forms;

    // Saved games.
    TOpenDialog OpenDialog1{this, SavedGameFilter(), QStringLiteral("tvr")};
    TSaveDialog SaveDialog1{this, SavedGameFilter(), QStringLiteral("tvr")};

    // The high-score file: beside the program when it may write there, else in the user's
    // data folder; chosen at first use unless set before.
    const QString& BestFilePath();
    void SetBestFilePath(const QString& path) { bestFilePath_ = path; }
    // The best-games window, modal, read afresh from the high-score file.
    void ShowBestGames();

    // Loads the saved game at path as the Open command does once a file is chosen, between
    // moves only. False, with nothing done, when there is no file at path.
    bool OpenSavedGame(const QString& path);
    // A saved game named on the command line is opened once the window is up: until then a
    // reader is not told the new game, which the load would replace at once. A refused file
    // leaves the new game, which is told when the hold ends.
    void HoldStart() { startHeld_ = true; }
    void EndStartHold();

    // The file dialogs' filter of saved games.
    static QString SavedGameFilter();

    // The tie-break draws of the computer's choice; a clock-reseeded generator unless a
    // caller supplies its own, which must outlive the window.
    void SetRandomDraw(IRandomDraw& random) { computer_.SetRandomDraw(random); }

    // Handlers.
    void clickris(TImage* sender);
    void Timer1Timer();
    void Timer2Timer();
    void N3Click();          // new game
    void N4Click();          // open a saved game
    void N5Click();          // save the game
    void N8Click();          // exit
    void N9Click();          // settings
    void N10Click();         // rules
    void N11Click();         // author
    void N12Click();         // undo
    void N14Click();         // best games
    void N17Click();         // hint
    void StandingKeyClick(); // where the game stands

    // Shows what a step of play reports: the board first (the screen reader, the pictures,
    // the face), then the menu items and the timers, and last the record dialog.
    void Paint(const TPlayReport& report);

    TImage* PieceImage(int x, int y) const;

  protected:
    // After a human win on the normal level: ranks the result in the high-score table.
    virtual void UpdateHighScores();
    // The first activation tells a screen reader the game it starts on.
    bool event(QEvent* event) override;

  private:
    void FormCreate();
    void CreateMenu();

    void PaintControls(const TPlayReport& report);
    void TellStartSoon();
    void RunClock(TClockRun clock);

    TClockRandom clockRandom_;
    TComputerPlayer computer_{clockRandom_};
    QString bestFilePath_;
    bool placed_ = false;
    // The first game's report, until the reader is told of it or another report is painted.
    std::optional<TPlayReport> untold_;
    bool startHeld_ = false;
};
