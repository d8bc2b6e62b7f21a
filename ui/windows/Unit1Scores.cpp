// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score table as seen from the main window.

#include "ui/windows/Unit1.h"

#include "storage/UpdateHighScores.h"
#include "ui/files/BestFile.h"
#include "ui/vcl/Forms.h"
#include "ui/windows/Unit4.h"
#include "ui/windows/Unit5.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QStandardPaths>

#include <cassert>

namespace {

// The record dialog asks for the name, the best-games window shows the result.
class TWindowDialogs : public IHighScoreDialogs {
  public:
    explicit TWindowDialogs(TForm1& form) : form_(form) {}

    bool AskWinnerName(std::string& utf8Name) override {
        assert(form_.Forms.Form5);
        TForm5& form5 = *form_.Forms.Form5;
        form5.SetFaceSource(form_.Image11);
        if (ShowModal(form5) == mrCancel) return false;
        utf8Name = form5.Edit1->text().left(10).toStdString();
        return true;
    }

    void ShowBestGames(int32_t arrangement, int place) override {
        assert(form_.Forms.Form4);
        form_.Forms.Form4->OpenOnEntry(arrangement, place);
        form_.ShowBestGames();
    }

  private:
    TForm1& form_;
};

} // namespace

const QString& TForm1::BestFilePath() {
    if (bestFilePath_.isEmpty())
        bestFilePath_ =
            ChooseBestFilePath(QCoreApplication::applicationDirPath(),
                               QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    return bestFilePath_;
}

void TForm1::ShowBestGames() {
    assert(Forms.Form4);
    Forms.Form4->SetBestFilePath(BestFilePath());
    ShowModal(*Forms.Form4);
}

// A file error travels up to the application's error box; the game stays over with its face.
void TForm1::UpdateHighScores() {
    TWindowDialogs dialogs(*this);
    TBestFile file(BestFilePath());
    ::UpdateHighScores(file, Game.MoveCount, Game.Arrangement, dialogs);
}
