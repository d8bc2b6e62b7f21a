// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An IGameView that remembers what the game asked of the window.

#include "game/GameView.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

class TRecordingView : public IGameView {
  public:
    // An empty slot means the square was never painted. Square (1, 1) sits at index 0, (2, 1) at 8
    // and (8, 8) at 63; x and y must lie in 1 to 8.
    std::array<std::optional<TTemplate>, 64> Pictures{}; // by (x - 1) * 8 + (y - 1)
    std::vector<std::string> Calls;                      // window operations, in order
    // Starts true, as UndoEnabled does, so that a hide or a switch-off shows as a change.
    bool ResultVisible = true;
    bool SaveEnabled = false;
    bool UndoEnabled = true;
    bool Timer1Enabled = false;

    void ShowPicture(int x, int y, TTemplate picture) override {
        Pictures[(x - 1) * 8 + (y - 1)] = picture;
        // A run of pictures is logged as one paint, whether it draws one square or all 64; another
        // call in between starts a new one.
        if (Calls.empty() || Calls.back() != "paint") Calls.push_back("paint");
    }
    void HideResult() override {
        ResultVisible = false;
        Calls.push_back("hide result");
    }
    void SetSaveEnabled(bool on) override {
        SaveEnabled = on;
        Calls.push_back(on ? "N5 on" : "N5 off");
    }
    void SetUndoEnabled(bool on) override {
        UndoEnabled = on;
        Calls.push_back(on ? "N12 on" : "N12 off");
    }
    void SetTimer1Enabled(bool on) override {
        Timer1Enabled = on;
        Calls.push_back(on ? "Timer1 on" : "Timer1 off");
    }
    std::optional<TTemplate> At(int x, int y) const { return Pictures[(x - 1) * 8 + (y - 1)]; }
};
