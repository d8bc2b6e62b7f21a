// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/SavedGameFile.h"

#include "storage/SavedGameCheck.h"

#include "SampleGameBytes.h"
#include "StorageSupport.h"

#include <gtest/gtest.h>

namespace {

// Feeds LoadSavedGame variants of one encoded game: too few bytes are a failed read, enough bytes
// that break a rule are damage, and surplus bytes change nothing.
TEST(LoadSavedGame, OutcomeFollowsTheFileContent) {
    const TBytes good = SampleGameBytes();
    TBytes longer = good;
    longer.insert(longer.end(), 100, 0xEE);
    TBytes damaged = good;
    // Cells are little-endian integers, so clearing the lowest byte turns the border's 9 into 0
    // while the length stays right.
    damaged[0] = 0; // Board(0, 0) is border

    struct Case {
        const char* name;
        TBytes content;
        TLoadOutcome outcome;
        std::optional<TDamage> damage;
    };
    const Case cases[] = {
        {"empty", {}, TLoadOutcome::ReadFailed, {}},
        {"one byte", {9}, TLoadOutcome::ReadFailed, {}},
        {"one byte short", TBytes(good.begin(), good.end() - 1), TLoadOutcome::ReadFailed, {}},
        {"exact", good, TLoadOutcome::Loaded, {}},
        {"longer: the rest is ignored", longer, TLoadOutcome::Loaded, {}},
        {"damaged", damaged, TLoadOutcome::Damaged, TDamage::Board},
    };
    for (const Case& c : cases) {
        const TLoadResult r = LoadSavedGame(c.content);
        EXPECT_EQ(r.Outcome, c.outcome) << c.name;
        EXPECT_EQ(r.Damage, c.damage) << c.name;
        // The game is compared only after a successful load; for the other outcomes the test
        // expects nothing of it.
        if (r.Outcome == TLoadOutcome::Loaded) {
            EXPECT_EQ(r.Game, SampleGame()) << c.name;
        }
    }
}

} // namespace
