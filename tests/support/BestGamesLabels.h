// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The best-games window's twelve labels as the user reads them: triangle names (Label3..5),
// square names (Label6..8), triangle moves (Label9..11), square moves (Label12..14).

#include "ui/windows/Unit4.h"

#include <QLabel>
#include <QString>
#include <QTest>
#include <QToolButton>

#include <array>
#include <functional>

inline std::array<QString, 12> LabelTexts(const TForm4& f) {
    const QLabel* labels[12] = {f.Label3, f.Label4,  f.Label5,  f.Label6,  f.Label7,  f.Label8,
                                f.Label9, f.Label10, f.Label11, f.Label12, f.Label13, f.Label14};
    std::array<QString, 12> texts;
    for (std::size_t i = 0; i < 12; ++i) texts[i] = labels[i]->text();
    return texts;
}

// Reads the window as it opens into texts, then closes it with its OK button.
inline std::function<void(QWidget*)> ReadAndClose(std::array<QString, 12>& texts) {
    return [&texts](QWidget* w) {
        auto* f = static_cast<TForm4*>(w);
        texts = LabelTexts(*f);
        QTest::mouseClick(f->SpeedButton1, Qt::LeftButton);
    };
}
