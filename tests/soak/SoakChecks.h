// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window soak's own checks: failures that stop a game, and the high-score table as the
// soak expects it.

#include "WindowFixture.h"
#include "storage/HighScoreFile.h"
#include "support/RuleChecks.h"
#include "support/SeededHuman.h"
#include "ui/files/FileAccess.h"

#include <QFile>
#include <QStringList>

#include <utility>

// Fails the running test and gives up the game: a macro, so the failure names the line.
#define SOAK_VERIFY(cond)                                                                          \
    do {                                                                                           \
        if (!QTest::qVerify(static_cast<bool>(cond), #cond, "", __FILE__, __LINE__))               \
            return Failed;                                                                         \
    } while (false)
#define SOAK_COMPARE(actual, expected)                                                             \
    do {                                                                                           \
        if (!QTest::qCompare(actual, expected, #actual, #expected, __FILE__, __LINE__))            \
            return Failed;                                                                         \
    } while (false)

// The high-score table as the soak expects it: entries 0..2 square, 3..5 triangle.
struct TScore {
    QString Name;
    int Moves;
    bool operator==(const TScore&) const = default;
};
using TScores = std::array<TScore, 6>;

inline TScores DefaultScores() {
    TScores s;
    s.fill({QStringLiteral("No name"), 999});
    return s;
}

// The first place whose result has more moves; 0 for none.
inline int PlaceOf(const TScores& s, int moves, int32_t arrangement) {
    for (int p = 1; p <= 3; ++p)
        if (s[static_cast<std::size_t>(arrangement * 3 + p - 1)].Moves > moves) return p;
    return 0;
}

inline void Enter(TScores& s, int32_t arrangement, int place, const QString& name, int moves) {
    const auto at = static_cast<std::size_t>(arrangement * 3 + place - 1);
    for (auto i = static_cast<std::size_t>(arrangement * 3 + 2); i > at; --i) s[i] = s[i - 1];
    s[at] = {name.left(10), moves};
}

inline bool FileHolds(const QString& path, const TScores& s) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = file.readAll();
    const std::optional<THighScoreTable> read = HighScoreTableOf(BytesOf(bytes));
    if (!read) return false;
    const THighScoreTable& t = *read;
    for (std::size_t i = 0; i < 6; ++i)
        if (QString::fromStdString(t[i].Name()) != s[i].Name || t[i].Moves != s[i].Moves)
            return false;
    return true;
}
