// The high-score table as seen from the main window.

#include "ui/Unit1.h"

void TForm1::UpdateHighScores() {}
