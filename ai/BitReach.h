// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// MarkReachable's destinations on bit sets, for the pruned search: the same set of squares,
// found by a flood fill over whole sets of squares at once. Squares are row bits as in
// BitEvaluation.h, bit (y - 1) * 8 + (x - 1).

#include <cstdint>

namespace BitReach {

inline constexpr uint64_t NotColumn1 = ~0x0101010101010101ull;
inline constexpr uint64_t NotColumn8 = ~0x8080808080808080ull;
inline constexpr uint64_t NotColumns12 = ~0x0303030303030303ull;
inline constexpr uint64_t NotColumns78 = ~0xC0C0C0C0C0C0C0C0ull;

// The four neighbours of every square in from, inside the board.
inline uint64_t Neighbours(uint64_t from) {
    return ((from << 1) & NotColumn1) | ((from >> 1) & NotColumn8) | (from << 8) | (from >> 8);
}

// Every square beyond a piece next to a square in from, empty or not.
inline uint64_t BeyondPieces(uint64_t from, uint64_t occupied) {
    const uint64_t right = ((((from << 1) & NotColumn1 & occupied) << 1) & NotColumn1);
    const uint64_t left = ((((from >> 1) & NotColumn8 & occupied) >> 1) & NotColumn8);
    const uint64_t down = ((from << 8) & occupied) << 8;
    const uint64_t up = ((from >> 8) & occupied) >> 8;
    return right | left | down | up;
}

// Destinations of the piece on bit square; occupied holds every piece, the mover included.
// Jump rounds repeat until no new square is reached; the mover's own square stays occupied,
// which parity makes harmless: a chain never stands next to it. Looked receives every square
// whose content the fill read: the result stays right while none of them changes.
inline uint64_t Destinations(int square, uint64_t occupied, uint64_t& looked) {
    const uint64_t start = uint64_t{1} << square;
    uint64_t landed = 0;
    for (uint64_t frontier = start; frontier;) {
        frontier = BeyondPieces(frontier, occupied) & ~occupied & ~landed;
        landed |= frontier;
    }
    const uint64_t stood = start | landed;
    looked = Neighbours(stood) | BeyondPieces(stood, occupied);
    return (Neighbours(start) & ~occupied) | landed;
}

} // namespace BitReach
