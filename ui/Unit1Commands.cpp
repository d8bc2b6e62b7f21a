// Menu commands of the main window other than undo.

#include "ui/Unit1.h"

#include "game/NewGame.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/Unit6.h"
#include "ui/vcl/Forms.h"

#include <cassert>

// Drops the game in progress without a question; not while the computer thinks or a move
// is being shown.
void TForm1::N3Click() {
    if (Game.GameState >= gsComputerTurn) return;
    NewGame(Game, *this);
}

void TForm1::N4Click() {}

void TForm1::N5Click() {}

void TForm1::N9Click() {}

void TForm1::N8Click() {
    close();
}

// The information windows open in every state; the timers go on meanwhile.
void TForm1::N10Click() {
    assert(Forms.Form6);
    ShowModal(*Forms.Form6);
}

void TForm1::N11Click() {
    assert(Forms.Form3);
    ShowModal(*Forms.Form3);
}

void TForm1::N14Click() {
    assert(Forms.Form4);
    ShowModal(*Forms.Form4);
}
