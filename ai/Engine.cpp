// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/Engine.h"

#include "ai/BitEvaluation.h"
#include "ai/BitReach.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>

// The tree of the exhaustive search: the candidate (depth 0), every human reply (depth 1),
// every computer move after it (depth 2), leaves at depth 3. A node's result depends only on the
// results of its children, not on their order, so inside the tree moves may be tried in any
// order and skipped once they cannot change what the candidate loop will do with the result:
// - a human reply node only has to be exact when its score reaches the best candidate score
//   so far; below that it stops at the first reply that proves it;
// - a computer move node only has to be exact below the best reply score of its parent: a
//   move reaching that score means the parent will not take it, since the leaves all end at
//   depth 3, never sooner than the parent's best. For the same reason equal scores are equal
//   results, and a piece whose leaves cannot score higher than the best so far is skipped.
// Most pieces keep their destinations from one node to the next, so they are kept per square
// with the squares the fill looked at, and filled again only when one of those has changed.

namespace {

constexpr uint64_t Bit(int square) {
    return uint64_t{1} << square;
}

// The set turned about the main diagonal: bit (y - 1) * 8 + (x - 1) goes to (x - 1) * 8 + (y - 1),
// so counting up goes column by column.
constexpr uint64_t Transposed(uint64_t b) {
    uint64_t t = (b ^ (b >> 7)) & 0x00AA00AA00AA00AAull;
    b ^= t ^ (t << 7);
    t = (b ^ (b >> 14)) & 0x0000CCCC0000CCCCull;
    b ^= t ^ (t << 14);
    t = (b ^ (b >> 28)) & 0x00000000F0F0F0F0ull;
    return b ^ t ^ (t << 28);
}
static_assert(Transposed(Bit(RowBit(2, 1))) == Bit(8) && Transposed(Bit(RowBit(1, 2))) == Bit(1) &&
              Transposed(Bit(RowBit(8, 3))) == Bit(58) && Transposed(Bit(RowBit(5, 5))) == Bit(36));

// x + y of a row bit.
constexpr int32_t CoordinateSum(int square) {
    return square % 8 + square / 8 + 2;
}

// The evaluation piece by piece. On a goal map where every start square comes before every
// square that can earn a home or neighbour bonus in the scan order, as on both real
// arrangements, a computer piece on its start area stops all bonuses, and without one every
// piece scores on its own: 24 at home, otherwise its distance plus its neighbour bonus. Other
// goal maps take the general evaluation.
struct TLeafTables {
    const TEvalTables& T;
    bool Split = false;
    uint64_t BonusAway = 0; // bonus squares off the goal: only there a neighbour bonus counts
    // BonusAway by the bonus's kinds, for counting the bonuses of every piece at once.
    uint64_t GoalRight = 0, JumpRight = 0, GoalBelow = 0, JumpBelow = 0;
    int32_t Own[64] = {};  // a piece's score without its neighbour bonus
    int32_t Most[64] = {}; // Own plus the largest neighbour bonus of the square
    // The squares by Most, and by Distance, highest first: the best free square of a node is
    // mostly in the first level or two.
    static constexpr int MaxLevel = HomeBonus + 2 * EmptyGoalNeighbour;
    struct TLevels {
        struct {
            int32_t Value;
            uint64_t Squares;
        } Level[MaxLevel + 1];
        int Count = 0;

        // The highest value of a square outside occupied, which is never the whole board.
        int32_t Top(uint64_t occupied) const {
            int i = 0;
            while ((Level[i].Squares & ~occupied) == 0) ++i;
            return Level[i].Value;
        }
    };
    TLevels MostLevels, DistanceLevels;
    // The squares whose Distance, or Most, is at least the index; none past MaxLevel.
    uint64_t DistanceAtLeast[MaxLevel + 2] = {}, MostAtLeast[MaxLevel + 2] = {};

    explicit TLeafTables(const TEvalTables& tables) : T(tables) {
        const uint64_t scored = T.ComputerGoal | T.BonusSquares;
        Split = T.StartArea == 0 || scored == 0 ||
                63 - std::countl_zero(T.StartArea) < std::countr_zero(scored);
        BonusAway = T.BonusSquares & ~T.ComputerGoal;
        for (int s = 0; s < 64; ++s) {
            Own[s] = (T.ComputerGoal & Bit(s)) ? HomeBonus : T.Distance[s];
            Most[s] = Own[s];
            if (!(BonusAway & Bit(s))) continue;
            // Either neighbour scores most when empty: a piece there earns less, jump or not.
            const uint8_t kind = T.BonusKind[s];
            if (kind & TEvalTables::GoalRight) {
                GoalRight |= Bit(s);
                Most[s] += EmptyGoalNeighbour;
            }
            if (kind & TEvalTables::JumpInRight) JumpRight |= Bit(s);
            if (kind & TEvalTables::GoalBelow) {
                GoalBelow |= Bit(s);
                Most[s] += EmptyGoalNeighbour;
            }
            if (kind & TEvalTables::JumpInBelow) JumpBelow |= Bit(s);
        }
        Levels(MostLevels, Most);
        int32_t distance[64];
        for (int s = 0; s < 64; ++s)
            distance[s] = static_cast<uint8_t>(T.Distance[s]); // never negative
        Levels(DistanceLevels, distance);
        for (int s = 0; s < 64; ++s)
            for (int v = 0; v <= MaxLevel; ++v) {
                if (distance[s] >= v) DistanceAtLeast[v] |= Bit(s);
                if (Most[s] >= v) MostAtLeast[v] |= Bit(s);
            }
    }

    // Whether one of the squares has a value of at least v by the table atLeast, as every
    // square has for v <= 0.
    static bool Reaches(const uint64_t (&atLeast)[MaxLevel + 2], uint64_t squares, int32_t v) {
        return v <= 0 || (v <= MaxLevel + 1 && (squares & atLeast[v]) != 0);
    }

    // The squares of each value, highest value first. Values lie in 0..MaxLevel.
    static void Levels(TLevels& levels, const int32_t (&value)[64]) {
        uint64_t of[MaxLevel + 1] = {};
        for (int s = 0; s < 64; ++s) {
            assert(value[s] >= 0 && value[s] <= MaxLevel);
            of[value[s]] |= Bit(s);
        }
        for (int v = MaxLevel; v >= 0; --v)
            if (of[v]) levels.Level[levels.Count++] = {v, of[v]};
    }

    // The neighbour bonuses of every computer piece beside the goal, counted by kind.
    [[gnu::always_inline]] int32_t Bonuses(uint64_t computer, uint64_t occupied) const {
        const uint64_t near = computer & BonusAway;
        const uint64_t right = near & GoalRight, below = near & GoalBelow;
        const uint64_t pieceRight = occupied >> 1, pieceBelow = occupied >> 8;
        const uint64_t bytes =
            EmptyGoalNeighbour *
                (ByteCounts(right & ~pieceRight) + ByteCounts(below & ~pieceBelow)) +
            OwnGoalNeighbour *
                (ByteCounts(right & (computer >> 1)) + ByteCounts(below & (computer >> 8))) +
            JumpInNeighbour *
                ByteCounts(near & ((JumpRight & pieceRight) | (JumpBelow & pieceBelow)));
        return SumOfBytes(bytes);
    }

    // The set bits of each byte, 0 to 8 in each: the sum above stays below 3 * 16 + 3 * 8 in
    // every byte. The portable machine has no popcount instruction, and the library's is a call.
    static constexpr uint64_t ByteCounts(uint64_t x) {
        x -= (x >> 1) & 0x5555555555555555ull;
        x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
        return (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Full;
    }
    static constexpr int32_t SumOfBytes(uint64_t x) {
        x = (x & 0x00FF00FF00FF00FFull) + ((x >> 8) & 0x00FF00FF00FF00FFull);
        return static_cast<int32_t>((x * 0x0001000100010001ull) >> 48);
    }

    int32_t TopMost(uint64_t occupied) const { return MostLevels.Top(occupied); }
    int32_t TopDistance(uint64_t occupied) const { return DistanceLevels.Top(occupied); }
};

// The tables of a goal map and level, which stay the same through a game: kept from the last
// turn. Both sides' turns of the usual arrangements share them, as their goal maps turned half
// round are their own. Nothing in them needs destroying, so keeping them allocates nothing.
struct TTables {
    TBoard GoalMap;
    int32_t Level;
    TEvalTables Eval;
    TLeafTables Leaves;
    TTables(const TBoard& goalMap, int32_t level)
        : GoalMap(goalMap), Level(level), Eval(goalMap, level), Leaves(Eval) {}
};
static_assert(std::is_trivially_destructible_v<TTables>);

const TTables& TablesFor(const TBoard& goalMap, int32_t level) {
    thread_local std::optional<TTables> last;
    if (!last || last->Level != level || !(last->GoalMap == goalMap)) last.emplace(goalMap, level);
    return *last;
}

// A position inside the tree with the sums its leaves start from.
struct TPosition {
    uint64_t Computer = 0;
    uint64_t Human = 0;
    int32_t Distance = 0; // sum of Distance over the computer's pieces
    int32_t Own = 0;      // sum of TLeafTables::Own over them
    int32_t Most = 0;     // sum of TLeafTables::Most over them
    int32_t HumanTerm = 0;
    // The squares changed since the position whose destinations the node reuses: the candidate
    // loop's for a human reply node, its parent's for a computer node.
    uint64_t Changed = 0;
};

// One piece's destinations with the squares its fill looked at: they still hold in a later
// position while none of those squares has changed.
struct TReach {
    uint64_t To = 0;
    uint64_t Looked = 0;
    uint32_t Stamp = 0; // in Mid: the human reply node it belongs to
};

struct TTurn {
    explicit TTurn(const TLeafTables& leaves) : L(leaves) {}

    const TLeafTables& L;
    TReach Root[64]; // by square, for the pieces of both sides in the candidate loop
    // The computer's pieces after the candidate being searched, filled on first use.
    TReach Mid[64];
    uint32_t MidStamp = 0;
    BitReach::TJumps MidJumps{0}; // that position
    uint64_t MidChanged = 0;      // its change from Root
    uint64_t Nodes = 0;
    // The human replies that refuted or held the last candidates: tried first on the next.
    struct TMove {
        int From = -1, To = -1;
    };
    TMove Killer[2];
    // The computer move that scored best in the last computer node: tried first in the next.
    int ReplyFrom = -1, ReplyTo = -1;
    bool BelowAlpha = false; // the last human reply node stopped early
};

TReach ReachOf(int from, const BitReach::TJumps& jumps) {
    TReach r;
    r.To = BitReach::Destinations(from, jumps, r.Looked);
    return r;
}

// The destinations of the piece on `from` in pos, from a store where they still hold: pos.Changed
// holds the squares that changed since the store was filled.
inline TReach ReachIn(const TReach* store, const TPosition& pos, const BitReach::TJumps& jumps,
                      int from) {
    const TReach& kept = store[from];
    if (((kept.Looked | Bit(from)) & pos.Changed) == 0) return kept;
    return ReachOf(from, jumps);
}

// A computer piece's destinations below the human reply node, pos.Changed holding the human's
// move: from Mid, which is filled from Root when first asked for. jumpsOf gives pos's jumps,
// worked out only when a fill needs them.
template <class TJumpsOf>
[[gnu::always_inline]] inline TReach ComputerReach(TTurn& turn, const TPosition& pos,
                                                   TJumpsOf jumpsOf, int from) {
    // Built in a local and stored once: reading back a just-stored copy stalls the pipeline.
    TReach mid;
    if (turn.Mid[from].Stamp == turn.MidStamp) {
        mid = turn.Mid[from];
    } else {
        const TReach& kept = turn.Root[from];
        mid = ((kept.Looked | Bit(from)) & turn.MidChanged) == 0 ? kept
                                                                 : ReachOf(from, turn.MidJumps);
        mid.Stamp = turn.MidStamp;
        turn.Mid[from] = mid;
    }
    if (((mid.Looked | Bit(from)) & pos.Changed) == 0) return mid;
    return ReachOf(from, jumpsOf());
}

// Whether ComputerReach has the destinations without a fill.
inline bool ReachKept(const TTurn& turn, const TPosition& pos, int from) {
    if (turn.Mid[from].Stamp == turn.MidStamp)
        return ((turn.Mid[from].Looked | Bit(from)) & pos.Changed) == 0;
    return ((turn.Root[from].Looked | Bit(from)) & (turn.MidChanged | pos.Changed)) == 0;
}

// The score of the computer's position after moving from `from` to `to`, the human's
// pieces as in pos.
[[gnu::always_inline]] inline int32_t LeafScore(const TLeafTables& leaves, const TPosition& pos,
                                                int from, int to) {
    const TEvalTables& tables = leaves.T;
    const uint64_t computer = (pos.Computer & ~Bit(from)) | Bit(to);
    const int32_t distance = pos.Distance - tables.Distance[from] + tables.Distance[to];
    if (!leaves.Split)
        return EvaluateBits(tables, computer, pos.Human, distance, pos.HumanTerm).Score;
    int32_t score = pos.HumanTerm;
    if (computer & tables.StartArea) {
        score += distance;
    } else {
        score += pos.Own - leaves.Own[from] + leaves.Own[to];
        score += leaves.Bonuses(computer, computer | pos.Human);
        if ((computer & ~tables.ComputerGoal) == 0) score += AllHomeBonus;
    }
    if ((pos.Human & ~tables.StartArea) == 0) score -= AllHomeBonus;
    if (computer & tables.Corner) score -= CornerPenalty;
    return score;
}

TPosition AfterComputerMove(const TLeafTables& leaves, const TPosition& pos, int from, int to) {
    TPosition next = pos;
    next.Computer = (pos.Computer & ~Bit(from)) | Bit(to);
    next.Distance += leaves.T.Distance[to] - leaves.T.Distance[from];
    next.Own += leaves.Own[to] - leaves.Own[from];
    next.Most += leaves.Most[to] - leaves.Most[from];
    next.Changed |= Bit(from) | Bit(to);
    return next;
}

TPosition AfterHumanMove(const TLeafTables& leaves, const TPosition& pos, int from, int to) {
    TPosition next = pos;
    next.Human = (pos.Human & ~Bit(from)) | Bit(to);
    if (leaves.T.Level == lvNormal) next.HumanTerm += CoordinateSum(to) - CoordinateSum(from);
    next.Changed = Bit(from) | Bit(to); // below the human reply node, Mid is the store
    return next;
}

// A side with all its pieces home ends the line.
inline bool Final(const TLeafTables& leaves, const TPosition& pos) {
    return (pos.Computer & ~leaves.T.ComputerGoal) == 0 || (pos.Human & ~leaves.T.StartArea) == 0;
}

// The evaluation that ends a line, as the search's stage 1 reads it.
TEvaluation Judge(const TLeafTables& leaves, const TPosition& pos) {
    return EvaluateBits(leaves.T, pos.Computer, pos.Human, pos.Distance, pos.HumanTerm);
}

// Depth 2, the computer to move. Exact while the result scores below beta; a result of beta
// or more only says the true one is at least that. Pieces whose every leaf stays below alpha
// are skipped, so a result below alpha only says the true one is below alpha too.
TSearchResult ComputerNode(TTurn& turn, const TPosition& pos, int32_t alpha, int32_t beta) {
    ++turn.Nodes;
    if (Final(turn.L, pos)) return {Judge(turn.L, pos).Score, 2};
    const uint64_t occupied = pos.Computer | pos.Human;
    // The sibling's best move mostly reaches beta here too: its score first, and only then
    // whether it can still be made, a step by its squares alone.
    if (turn.ReplyFrom >= 0 && (pos.Computer & Bit(turn.ReplyFrom)) &&
        !(occupied & Bit(turn.ReplyTo))) {
        const int from = turn.ReplyFrom, to = turn.ReplyTo;
        const int32_t score = LeafScore(turn.L, pos, from, to);
        // Every leaf ends at depth 3, never sooner than the parent's best so far: a tie with
        // beta is no better for the parent than a score above it.
        if (score >= beta &&
            ((BitReach::Neighbours(Bit(from)) & Bit(to)) ||
             (ComputerReach(
                  turn, pos, [occupied] { return BitReach::TJumps(occupied); }, from)
                  .To &
              Bit(to)))) {
            ++turn.Nodes;
            return {score, 3};
        }
    }
    const BitReach::TJumps jumps(occupied);
    const auto jumpsOf = [&jumps]() -> const BitReach::TJumps& { return jumps; };

    // The score alone, the end depth following from it: a result built in memory field by
    // field and read back whole stalls the return. Without a move the line ends here.
    int32_t bestScore = -NoMoveScore;
    const auto best = [&] { return TSearchResult{bestScore, bestScore == -NoMoveScore ? 2 : 3}; };
    const auto leaf = [&](int from, int to) __attribute__((always_inline)) {
        ++turn.Nodes;
        const int32_t score = LeafScore(turn.L, pos, from, to);
        if (score <= bestScore) return false;
        bestScore = score;
        turn.ReplyFrom = from;
        turn.ReplyTo = to;
        return score >= beta; // as above
    };

    if (!turn.L.Split) {
        for (uint64_t b = pos.Computer; b; b &= b - 1) {
            const int square = std::countr_zero(b);
            for (uint64_t t = ComputerReach(turn, pos, jumpsOf, square).To; t; t &= t - 1)
                if (leaf(square, std::countr_zero(t))) return best();
        }
        return best();
    }

    // No leaf of moving a piece scores above its bound: the others' sums plus the best value
    // of a square it may reach, that square's distance while another piece stands on the
    // start area, else its Most (a destination on the start area scores its distance, never
    // more than Most), with the all-home bonus only if the others are home and a goal square
    // is in reach. Over every free square it needs no destinations, so a piece is filled only
    // when that bound can still beat the best so far, and tried only when the bound over its
    // own destinations can too. Where its destinations are not kept, the bound over its steps
    // and the landings of its parity comes between: a chain keeps the parity of both
    // coordinates, and the landings of all the pieces' chains are one fill for the node, where
    // in a crowded opening most pieces' own fills would show only that they fall short.
    if (~occupied == 0) return best(); // a full board: no piece can move
    const TEvalTables& tables = turn.L.T;
    int32_t sum = pos.HumanTerm;
    if ((pos.Human & ~tables.StartArea) == 0) sum -= AllHomeBonus;
    const int32_t topDistance = turn.L.TopDistance(occupied), topMost = turn.L.TopMost(occupied);
    const int32_t onStart = sum + pos.Distance + topDistance, away = sum + pos.Most + topMost;
    const bool goalFree = (~occupied & tables.ComputerGoal) != 0;
    // The landings of every chain in the node, filled on first use.
    bool landingsKnown = false;
    uint64_t landings = 0;
    for (uint64_t b = pos.Computer; b; b &= b - 1) {
        const int from = std::countr_zero(b);
        const uint64_t others = pos.Computer & ~Bit(from);
        int32_t rough = onStart - tables.Distance[from];
        if (!(others & tables.StartArea)) {
            rough = away - turn.L.Most[from];
            if ((others & ~tables.ComputerGoal) == 0 && goalFree) rough += AllHomeBonus;
        }
        if (others & tables.Corner) rough -= CornerPenalty;
        if (rough <= bestScore || rough < alpha) continue;
        // Either bound below lets the piece through when one of its squares has at least this
        // value, the best free square's taken out of rough.
        const bool onStartArea = (others & tables.StartArea) != 0;
        const uint64_t(&atLeast)[TLeafTables::MaxLevel + 2] =
            onStartArea ? turn.L.DistanceAtLeast : turn.L.MostAtLeast;
        const int32_t need =
            std::max(bestScore + 1, alpha) - rough + (onStartArea ? topDistance : topMost);
        // The same bound over its steps and the landings of its parity.
        if (!ReachKept(turn, pos, from)) {
            if (!landingsKnown) {
                landings = BitReach::Landings(pos.Computer, jumps);
                landingsKnown = true;
            }
            const uint64_t may = (BitReach::Neighbours(Bit(from)) & ~occupied) |
                                 (landings & BitReach::JumpClass(from));
            if (!TLeafTables::Reaches(atLeast, may, need)) continue;
        }
        const uint64_t reach = ComputerReach(turn, pos, jumpsOf, from).To;
        if (!reach) continue;
        // The same bound over the piece's own destinations, without the all-home bonus if
        // they miss the goal.
        const bool homeMissed = !onStartArea && (others & ~tables.ComputerGoal) == 0 && goalFree &&
                                !(reach & tables.ComputerGoal);
        if (!TLeafTables::Reaches(atLeast, reach, need + (homeMissed ? AllHomeBonus : 0))) continue;
        // The leaves, as LeafScore scores them, with the sums of the piece's others taken out.
        const int32_t onStartBase = sum + pos.Distance - tables.Distance[from];
        const int32_t ownBase = sum + pos.Own - turn.L.Own[from];
        const bool othersHome = (others & ~tables.ComputerGoal) == 0;
        const uint64_t start = (others & tables.StartArea) ? ~uint64_t{0} : tables.StartArea;
        const uint64_t corner = (others & tables.Corner) ? ~uint64_t{0} : tables.Corner;
        for (uint64_t t = reach; t; t &= t - 1) {
            const int to = std::countr_zero(t);
            int32_t score;
            if (start & Bit(to)) {
                score = onStartBase + tables.Distance[to];
            } else {
                const uint64_t computer = others | Bit(to);
                score = ownBase + turn.L.Own[to] + turn.L.Bonuses(computer, computer | pos.Human);
                if (othersHome && (tables.ComputerGoal & Bit(to))) score += AllHomeBonus;
            }
            if (corner & Bit(to)) score -= CornerPenalty;
            ++turn.Nodes;
            if (score <= bestScore) continue;
            bestScore = score;
            turn.ReplyFrom = from;
            turn.ReplyTo = to;
            if (score >= beta) return best();
        }
    }
    return best();
}

// Depth 1, the human to reply. Exact unless it stops early, once a reply proves the true
// result below alpha; it then sets BelowAlpha.
TSearchResult HumanNode(TTurn& turn, const TPosition& pos, int32_t alpha) {
    ++turn.Nodes;
    turn.BelowAlpha = false;
    if (Final(turn.L, pos)) return {Judge(turn.L, pos).Score, 1};

    ++turn.MidStamp;
    turn.MidJumps = BitReach::TJumps(pos.Computer | pos.Human);
    turn.MidChanged = pos.Changed;

    TSearchResult best{NoMoveScore, 1};
    int bestFrom = -1, bestTo = -1;
    // Returns true once the node is below alpha.
    auto reply = [&](int from, int to) {
        const TSearchResult child =
            ComputerNode(turn, AfterHumanMove(turn.L, pos, from, to), alpha, best.Score);
        // Replies that score the same end at the same depth, so the tie rule on the end depth
        // never decides here. A line ends at depth 2 only with the human home (10000 off a
        // score of a few thousand at most) or the computer walled in (-30000); a leaf at depth
        // 3 has neither, and the computer is not home below a node that is not final.
        assert(child.Score != best.Score || child.EndDepth == best.EndDepth);
        if (child.Score < best.Score ||
            (child.Score == best.Score && child.EndDepth < best.EndDepth)) {
            best = child;
            bestFrom = from;
            bestTo = to;
        }
        turn.BelowAlpha = best.Score < alpha;
        return turn.BelowAlpha;
    };
    // The reply that held or refuted it becomes the first to try on the next candidate.
    const auto done = [&] {
        if (bestFrom >= 0 && (bestFrom != turn.Killer[0].From || bestTo != turn.Killer[0].To)) {
            turn.Killer[1] = turn.Killer[0];
            turn.Killer[0] = {bestFrom, bestTo};
        }
        return best;
    };

    bool tried[2] = {};
    for (int k = 0; k < 2; ++k) {
        const TTurn::TMove m = turn.Killer[k];
        tried[k] = m.From >= 0 && (pos.Human & Bit(m.From)) &&
                   (ReachIn(turn.Root, pos, turn.MidJumps, m.From).To & Bit(m.To));
        if (tried[k] && reply(m.From, m.To)) return done();
    }
    // Then the pieces furthest from home first, each with its squares nearest home first: a
    // low best reply early lets the computer's nodes after it stop sooner.
    for (uint64_t b = pos.Human; b; b &= ~Bit(63 - std::countl_zero(b))) {
        const int from = 63 - std::countl_zero(b);
        for (uint64_t to = ReachIn(turn.Root, pos, turn.MidJumps, from).To; to; to &= to - 1) {
            const int dest = std::countr_zero(to);
            if ((tried[0] && from == turn.Killer[0].From && dest == turn.Killer[0].To) ||
                (tried[1] && from == turn.Killer[1].From && dest == turn.Killer[1].To))
                continue;
            if (reply(from, dest)) return done();
        }
    }
    return done();
}

} // namespace

bool ChooseEngineMove(const TGameModel& game, IRandomDraw& random, TMoveRec& chosen,
                      ICandidateObserver* observer, uint64_t* nodes) {
    assert(game.SearchDepth == 3);
    assert(IsSoundBoard(game.Board));
    random.Reseed();

    const TTables& kept = TablesFor(game.GoalMap, game.Level);
    const TLeafTables& leaves = kept.Leaves;
    const TPieceBits bits(game.Board, kept.Eval);
    TPosition root{bits.Computer, bits.Human, bits.ComputerDistance, 0, 0, bits.HumanTerm};
    for (uint64_t b = root.Computer; b; b &= b - 1) {
        root.Own += leaves.Own[std::countr_zero(b)];
        root.Most += leaves.Most[std::countr_zero(b)];
    }
    TTurn turn(leaves);
    const BitReach::TJumps jumps(root.Computer | root.Human);
    for (uint64_t b = jumps.Occupied; b; b &= b - 1)
        turn.Root[std::countr_zero(b)] = ReachOf(std::countr_zero(b), jumps);

    // Every candidate in the reference's order, columns outer and rows inner for pieces and
    // destinations alike: bit by bit of the sets turned about the diagonal. A piece has at
    // most 64 - p destinations with p pieces on the board, so p * (64 - p) <= 1024 in all.
    struct TCandidate {
        int From, To;
        int32_t Guess; // the position's own score after the move
        int32_t Score, EndDepth;
        bool Exact;
    };
    // Left unset, filled as found: clearing it all would cost a small turn a fifth of its time.
    TCandidate candidates[1024];
    int order[1024];
    int n = 0;
    for (uint64_t pieces = Transposed(root.Computer); pieces; pieces &= pieces - 1) {
        const int from = RowBit(std::countr_zero(pieces) / 8 + 1, std::countr_zero(pieces) % 8 + 1);
        for (uint64_t t = Transposed(turn.Root[from].To); t; t &= t - 1) {
            const int to = RowBit(std::countr_zero(t) / 8 + 1, std::countr_zero(t) % 8 + 1);
            assert(n < 1024);
            candidates[n] = {from, to, LeafScore(leaves, root, from, to), 0, 0, false};
            order[n] = n;
            ++n;
        }
    }
    // Searched best guess first, which mostly finds the best score early and lets the rest
    // stop at their first refutation. A candidate scoring below the best so far is only shown
    // to lose, so every one that ties or beats the final best is exact whatever the order.
    std::sort(order, order + n, [&](int a, int b) {
        return candidates[a].Guess != candidates[b].Guess
                   ? candidates[a].Guess > candidates[b].Guess
                   : a < b;
    });
    int32_t bestScore = -NoMoveScore;
    TSearchResult best{-NoMoveScore, std::numeric_limits<int32_t>::max()};
    for (int k = 0; k < n; ++k) {
        TCandidate& c = candidates[order[k]];
        const TSearchResult result =
            HumanNode(turn, AfterComputerMove(leaves, root, c.From, c.To), bestScore);
        c.Score = result.Score;
        c.EndDepth = result.EndDepth;
        c.Exact = !turn.BelowAlpha; // otherwise it only says that the candidate loses
        if (!c.Exact) continue;
        bestScore = std::max(bestScore, result.Score);
        if (result.Score > best.Score ||
            (result.Score == best.Score && result.EndDepth < best.EndDepth))
            best = result;
    }

    // The draws, over the best set in the reference's order: the first is taken, each later
    // one on a draw of 1. The search of every line draws on every exact tie with the best so
    // far, but a tie later beaten decides nothing, whatever its draws: the move it holds is
    // replaced by a better one, and the draws are independent and fair, so leaving them out
    // changes no chance. What remains is its own loop over the best set, the last of the set
    // taken with chance 1/2, the one before it 1/4, and so on, the first two 1/2^(k-1) each.
    TCandidateChoice choice;
    for (int i = 0; i < n; ++i) {
        const TCandidate& c = candidates[i];
        const TSearchResult result{c.Score, c.EndDepth};
        const bool member = c.Exact && result == best;
        if (!member && !observer) continue;
        const TMoveRec move{c.From % 8 + 1, c.To % 8 + 1, c.From / 8 + 1, c.To / 8 + 1};
        const bool replace = member && choice.Offer(move, result, random, chosen);
        if (observer) observer->Candidate(move, result, replace, c.Exact);
    }
    if (nodes) *nodes = turn.Nodes;
    return choice.Taken;
}
