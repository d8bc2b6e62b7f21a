// SPDX-License-Identifier: GPL-3.0-or-later
// Menu commands of the main window other than undo.

#include "ui/windows/Unit1.h"

#include "storage/SavedGameFile.h"
#include "ui/board/BoardView.h"
#include "ui/board/BoardWords.h"
#include "ui/files/FileAccess.h"
#include "ui/files/LoadWarning.h"
#include "ui/files/SavedGames.h"
#include "ui/vcl/Dialogs.h"
#include "ui/vcl/Forms.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/Unit3.h"
#include "ui/windows/Unit6.h"

#include <QFileInfo>

#include <cassert>

QString TForm1::SavedGameFilter() {
    return tr("Сохранённая игра (*.tvr)|*.tvr");
}

// Drops the game in progress without a question; not while the computer thinks or a move
// is being shown.
void TForm1::N3Click() {
    if (!Flow.BetweenMoves()) return;
    Paint(Flow.NewGame());
}

namespace {

// The folder a game was opened from or saved to: where both file dialogs start next, for the
// rest of this run.
void StartDialogsIn(TForm1& form, const QString& path) {
    const QString folder = QFileInfo(path).absolutePath();
    form.OpenDialog1.InitialDir = folder;
    form.SaveDialog1.InitialDir = folder;
}

} // namespace

void TForm1::N4Click() {
    if (!Flow.BetweenMoves()) return;
    if (!OpenDialog1.Execute()) return;
    // A file gone since the dialog says nothing.
    OpenSavedGame(OpenDialog1.FileName);
}

// A refused file gets the warning box, which says why on its second line, and the game is left
// as it was. Failing to open the file raises TIOError for the error box. The file is opened for
// reading only, so a read-only saved game loads. A file longer than a saved game loads from its
// first bytes.
bool TForm1::OpenSavedGame(const QString& path) {
    assert(Flow.BetweenMoves());
    const std::optional<TReadBytes> read = ReadExistingFile(path, SavedGameSize);
    if (!read) return false;
    StartDialogsIn(*this, path);
    if (!read->Failure.isEmpty()) {
        WarningBox(LoadWarningText(BareFileName(path), ReadFailureReason(read->Failure)));
        return true;
    }
    const TLoadResult loaded = LoadSavedGame(BytesOf(read->Bytes));
    switch (loaded.Outcome) {
    case TLoadOutcome::ReadFailed:
        WarningBox(LoadWarningText(BareFileName(path), TooShortReason()));
        break;
    case TLoadOutcome::Damaged:
        WarningBox(LoadWarningText(BareFileName(path), DamageReason(*loaded.Damage)));
        break;
    case TLoadOutcome::Loaded:
        Paint(Flow.Resume(loaded.Game));
        break;
    }
    return true;
}

// Only on the human's turn, so the file always holds a position between two moves. A failure
// raises TIOError and leaves a file already there as it was; the game goes on, a picked piece
// stays picked.
void TForm1::N5Click() {
    if (!Flow.HumansTurn()) return;
    if (!SaveDialog1.Execute()) return;
    SaveFile(SaveDialog1.FileName, EncodeSavedGame(RecordOf(Game)));
    StartDialogsIn(*this, SaveDialog1.FileName);
    Board->Announce(tr("Игра сохранена: %1.").arg(BareFileName(SaveDialog1.FileName)));
}

// OK starts a new game with the chosen settings, even unchanged ones; any other way out
// changes nothing.
void TForm1::N9Click() {
    if (!Flow.BetweenMoves()) return;
    assert(Forms.Form2);
    TForm2& form2 = *Forms.Form2;
    form2.SetSettings(Flow.Settings());
    if (ShowModal(form2) != mrOk) return;
    Paint(Flow.NewGame(form2.Chosen()));
}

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
    ShowBestGames();
}

// In every state, as the information windows: the flow tells where the game stands.
void TForm1::StandingKeyClick() {
    Board->Announce(StandingText(Flow.Standing()));
}
