// SPDX-License-Identifier: GPL-3.0-or-later
#include "ai/Engine.h"

#include "ai/BitEvaluation.h"
#include "ai/BitReach.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdint>
#include <limits>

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

constexpr int32_t NoBound = std::numeric_limits<int32_t>::max();

constexpr uint64_t Bit(int square) {
    return uint64_t{1} << square;
}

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
    int32_t Own[64] = {};   // a piece's score without its neighbour bonus
    int32_t Most[64] = {};  // Own plus the largest neighbour bonus of the square

    explicit TLeafTables(const TEvalTables& Tables) : T(Tables) {
        const uint64_t scored = T.ComputerGoal | T.BonusSquares;
        Split = T.StartArea == 0 || scored == 0 ||
                63 - std::countl_zero(T.StartArea) < std::countr_zero(scored);
        BonusAway = T.BonusSquares & ~T.ComputerGoal;
        for (int s = 0; s < 64; ++s) {
            Own[s] = (T.ComputerGoal & Bit(s)) ? HomeBonus : T.Distance[s];
            int32_t most = 0;
            if (BonusAway & Bit(s)) {
                // Each neighbour empty, own or human: the nine cases bound the bonus.
                for (int right = 0; right < 3; ++right)
                    for (int below = 0; below < 3; ++below) {
                        uint64_t computer = Bit(s), occupied = Bit(s);
                        const int r = s + 1, b = s + 8;
                        if (s % 8 < 7 && right > 0) occupied |= Bit(r);
                        if (s % 8 < 7 && right == 1) computer |= Bit(r);
                        if (b < 64 && below > 0) occupied |= Bit(b);
                        if (b < 64 && below == 1) computer |= Bit(b);
                        const int32_t bonus = BitEvaluationDetail::Bonus(T, s, computer, occupied);
                        if (bonus > most) most = bonus;
                    }
            }
            Most[s] = Own[s] + most;
        }
    }
};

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
    const TLeafTables& L;
    TReach Root[64]; // by square, for the pieces of both sides in the candidate loop
    // The computer's pieces after the candidate being searched, filled on first use.
    TReach Mid[64];
    uint32_t MidStamp = 0;
    BitReach::TJumps MidJumps{0}; // that position
    uint64_t MidChanged = 0;      // its change from Root
    uint64_t Nodes = 0;
    // The human reply that refuted or held the last candidate: tried first on the next.
    int KillerFrom = -1, KillerTo = -1;
    // The computer move that scored best in the last computer node: tried first in the next.
    int ReplyFrom = -1, ReplyTo = -1;
    bool BelowAlpha = false; // the last human reply node stopped early
};

TReach ReachOf(int from, const BitReach::TJumps& jumps) {
    TReach r;
    r.To = BitReach::Destinations(from, jumps, r.Looked);
    return r;
}

// The destinations of the piece on `from` in P, from a store where they still hold: P.Changed
// holds the squares that changed since the store was filled.
inline TReach ReachIn(const TReach* store, const TPosition& P, const BitReach::TJumps& jumps,
                      int from) {
    const TReach& kept = store[from];
    if (((kept.Looked | Bit(from)) & P.Changed) == 0) return kept;
    return ReachOf(from, jumps);
}

// A computer piece's destinations below the human reply node, P.Changed holding the human's
// move: from Mid, which is filled from Root when first asked for.
inline TReach ComputerReach(TTurn& S, const TPosition& P, const BitReach::TJumps& jumps, int from) {
    // Built in a local and stored once: reading back a just-stored copy stalls the pipeline.
    TReach mid;
    if (S.Mid[from].Stamp == S.MidStamp) {
        mid = S.Mid[from];
    } else {
        const TReach& kept = S.Root[from];
        mid = ((kept.Looked | Bit(from)) & S.MidChanged) == 0 ? kept : ReachOf(from, S.MidJumps);
        mid.Stamp = S.MidStamp;
        S.Mid[from] = mid;
    }
    if (((mid.Looked | Bit(from)) & P.Changed) == 0) return mid;
    return ReachOf(from, jumps);
}

// The score of the computer's position after moving from `from` to `to`, the human's
// pieces as in P.
[[gnu::always_inline]] inline int32_t LeafScore(const TLeafTables& L, const TPosition& P, int from,
                                                int to) {
    const TEvalTables& T = L.T;
    const uint64_t computer = (P.Computer & ~Bit(from)) | Bit(to);
    const int32_t distance = P.Distance - T.Distance[from] + T.Distance[to];
    if (!L.Split) return EvaluateBits(T, computer, P.Human, distance, P.HumanTerm).Score;
    int32_t score = P.HumanTerm;
    if (computer & T.StartArea) {
        score += distance;
    } else {
        score += P.Own - L.Own[from] + L.Own[to];
        const uint64_t occupied = computer | P.Human;
        for (uint64_t b = computer & L.BonusAway; b; b &= b - 1)
            score += BitEvaluationDetail::Bonus(T, std::countr_zero(b), computer, occupied);
        if ((computer & ~T.ComputerGoal) == 0) score += AllHomeBonus;
    }
    if ((P.Human & ~T.StartArea) == 0) score -= AllHomeBonus;
    if (computer & T.Corner) score -= CornerPenalty;
    return score;
}

// No leaf of moving the piece on `from` to any of its destinations scores above this.
int32_t LeafBound(const TLeafTables& L, const TPosition& P, int from, uint64_t to) {
    if (!L.Split) return NoBound;
    const TEvalTables& T = L.T;
    const uint64_t others = P.Computer & ~Bit(from);
    int32_t bound = P.HumanTerm;
    int32_t best = 0;
    if (others & T.StartArea) {
        for (uint64_t b = to; b; b &= b - 1)
            best = std::max<int32_t>(best, T.Distance[std::countr_zero(b)]);
        bound += P.Distance - T.Distance[from] + best;
    } else {
        // A destination on the start area scores its distance, never more than Most.
        for (uint64_t b = to; b; b &= b - 1) best = std::max(best, L.Most[std::countr_zero(b)]);
        bound += P.Most - L.Most[from] + best;
        if ((others & ~T.ComputerGoal) == 0 && (to & T.ComputerGoal)) bound += AllHomeBonus;
    }
    if ((P.Human & ~T.StartArea) == 0) bound -= AllHomeBonus;
    if (others & T.Corner) bound -= CornerPenalty;
    return bound;
}

TPosition AfterComputerMove(const TLeafTables& L, const TPosition& P, int from, int to) {
    TPosition Q = P;
    Q.Computer = (P.Computer & ~Bit(from)) | Bit(to);
    Q.Distance += L.T.Distance[to] - L.T.Distance[from];
    Q.Own += L.Own[to] - L.Own[from];
    Q.Most += L.Most[to] - L.Most[from];
    Q.Changed |= Bit(from) | Bit(to);
    return Q;
}

TPosition AfterHumanMove(const TLeafTables& L, const TPosition& P, int from, int to) {
    TPosition Q = P;
    Q.Human = (P.Human & ~Bit(from)) | Bit(to);
    if (L.T.Level == lvNormal) Q.HumanTerm += CoordinateSum(to) - CoordinateSum(from);
    Q.Changed = Bit(from) | Bit(to); // below the human reply node, Mid is the store
    return Q;
}

// A side with all its pieces home ends the line.
inline bool Final(const TLeafTables& L, const TPosition& P) {
    return (P.Computer & ~L.T.ComputerGoal) == 0 || (P.Human & ~L.T.StartArea) == 0;
}

// The evaluation that ends a line, as the search's stage 1 reads it.
TEvaluation Judge(const TLeafTables& L, const TPosition& P) {
    return EvaluateBits(L.T, P.Computer, P.Human, P.Distance, P.HumanTerm);
}

// Depth 2, the computer to move. Exact while the result scores below beta; a result of beta
// or more only says the true one is at least that. Pieces whose every leaf stays below alpha
// are skipped, so a result below alpha only says the true one is below alpha too.
TSearchResult ComputerNode(TTurn& S, const TPosition& P, int32_t alpha, int32_t beta) {
    ++S.Nodes;
    if (Final(S.L, P)) return {Judge(S.L, P).Score, 2};
    const BitReach::TJumps jumps(P.Computer | P.Human);

    TSearchResult best{-NoMoveScore, 2};
    const auto leaf = [&](int from, int to) {
        ++S.Nodes;
        const int32_t score = LeafScore(S.L, P, from, to);
        if (score <= best.Score) return false;
        best = {score, 3};
        S.ReplyFrom = from;
        S.ReplyTo = to;
        // Every leaf ends at depth 3, never sooner than the parent's best so far: a tie with
        // beta is no better for the parent than a score above it.
        return score >= beta;
    };
    // The sibling's best move mostly reaches beta here too, before any other piece is filled.
    if (S.ReplyFrom >= 0 && (P.Computer & Bit(S.ReplyFrom)) &&
        (ComputerReach(S, P, jumps, S.ReplyFrom).To & Bit(S.ReplyTo)) &&
        leaf(S.ReplyFrom, S.ReplyTo))
        return best;

    int32_t from[64], bound[64];
    uint64_t to[64];
    int n = 0;
    for (uint64_t b = P.Computer; b; b &= b - 1) {
        const int square = std::countr_zero(b);
        const uint64_t reach = ComputerReach(S, P, jumps, square).To;
        if (!reach) continue;
        from[n] = square;
        to[n] = reach;
        bound[n++] = LeafBound(S.L, P, square, reach);
    }
    // Highest bound first, the likeliest to reach beta at once; picked one by one, as mostly
    // only a few are tried.
    for (;;) {
        int top = 0;
        for (int i = 1; i < n; ++i)
            if (bound[i] > bound[top]) top = i;
        // No other piece can matter either.
        if (n == 0 || bound[top] <= best.Score || bound[top] < alpha) break;
        for (uint64_t t = to[top]; t; t &= t - 1)
            if (leaf(from[top], std::countr_zero(t))) return best;
        bound[top] = std::numeric_limits<int32_t>::min();
    }
    return best;
}

// Depth 1, the human to reply. Exact unless it stops early, once a reply proves the true
// result below alpha; it then sets BelowAlpha.
TSearchResult HumanNode(TTurn& S, const TPosition& P, int32_t alpha) {
    ++S.Nodes;
    S.BelowAlpha = false;
    if (Final(S.L, P)) return {Judge(S.L, P).Score, 1};

    ++S.MidStamp;
    S.MidJumps = BitReach::TJumps(P.Computer | P.Human);
    S.MidChanged = P.Changed;

    TSearchResult best{NoMoveScore, 1};
    // Returns true once the node is below alpha.
    auto reply = [&](int from, int to) {
        const TSearchResult child =
            ComputerNode(S, AfterHumanMove(S.L, P, from, to), alpha, best.Score);
        // Replies that score the same end at the same depth, so the tie rule on the end depth
        // never decides here. A line ends at depth 2 only with the human home (10000 off a
        // score of a few thousand at most) or the computer walled in (-30000); a leaf at depth
        // 3 has neither, and the computer is not home below a node that is not final.
        assert(child.Score != best.Score || child.EndDepth == best.EndDepth);
        if (child.Score < best.Score ||
            (child.Score == best.Score && child.EndDepth < best.EndDepth)) {
            best = child;
            S.KillerFrom = from;
            S.KillerTo = to;
        }
        S.BelowAlpha = best.Score < alpha;
        return S.BelowAlpha;
    };

    const int killerFrom = S.KillerFrom, killerTo = S.KillerTo;
    const bool killer = killerFrom >= 0 && (P.Human & Bit(killerFrom)) &&
                        (ReachIn(S.Root, P, S.MidJumps, killerFrom).To & Bit(killerTo));
    if (killer && reply(killerFrom, killerTo)) return best;
    for (uint64_t b = P.Human; b; b &= b - 1) {
        const int from = std::countr_zero(b);
        for (uint64_t to = ReachIn(S.Root, P, S.MidJumps, from).To; to; to &= to - 1) {
            const int dest = std::countr_zero(to);
            if (killer && from == killerFrom && dest == killerTo) continue;
            if (reply(from, dest)) return best;
        }
    }
    return best;
}

} // namespace

bool ChooseEngineMove(const TGameModel& Game, IRandomDraw& Random, TMoveRec& Best,
                      ICandidateObserver* Observer, uint64_t* Nodes) {
    assert(Game.SearchDepth == 3);
    assert(IsSoundBoard(Game.Board));
    Random.Reseed();

    const TEvalTables tables(Game.GoalMap, Game.Level);
    const TLeafTables leaves(tables);
    const TPieceBits bits(Game.Board, tables);
    TPosition root{bits.Computer, bits.Human, bits.ComputerDistance, 0, 0, bits.HumanTerm};
    for (uint64_t b = root.Computer; b; b &= b - 1) {
        root.Own += leaves.Own[std::countr_zero(b)];
        root.Most += leaves.Most[std::countr_zero(b)];
    }
    TTurn turn{leaves, {}, {}};
    const BitReach::TJumps jumps(root.Computer | root.Human);
    for (uint64_t b = jumps.Occupied; b; b &= b - 1)
        turn.Root[std::countr_zero(b)] = ReachOf(std::countr_zero(b), jumps);

    TCandidateChoice choice;
    // Candidates in the reference's order: columns outer, rows inner, for pieces and
    // destinations alike.
    for (int x = 1; x <= 8; ++x) {
        for (int y = 1; y <= 8; ++y) {
            const int from = RowBit(x, y);
            if (!(root.Computer & Bit(from))) continue;
            const uint64_t destinations = turn.Root[from].To;
            for (int tx = 1; tx <= 8; ++tx) {
                for (int ty = 1; ty <= 8; ++ty) {
                    const int to = RowBit(tx, ty);
                    if (!(destinations & Bit(to))) continue;
                    const TSearchResult R = HumanNode(
                        turn, AfterComputerMove(leaves, root, from, to), choice.BestScore);
                    // Then R only says that the candidate loses.
                    const bool exact = !turn.BelowAlpha;
                    const TMoveRec move{x, tx, y, ty};
                    const bool replace = choice.Offer(move, R, Random, Best);
                    if (Observer) Observer->Candidate(move, R, replace, exact);
                }
            }
        }
    }
    if (Nodes) *Nodes = turn.Nodes;
    return choice.Taken;
}
