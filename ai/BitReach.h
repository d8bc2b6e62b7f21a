// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A piece's destinations on bit sets, for the engine: the squares a step or a chain of jumps
// reaches, found by a flood fill over whole sets of squares at once. Squares are row bits as in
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

// Where jumps can go in one position, worked out once for all the pieces that move in it.
struct TJumps {
    uint64_t Occupied;
    // Per direction right, left, down, up: the squares whose neighbour that way holds a piece,
    // and those of them whose square beyond is empty, on the board.
    uint64_t OverRight, OverLeft, OverDown, OverUp;
    uint64_t Right, Left, Down, Up;

    explicit TJumps(uint64_t occupied)
        : Occupied(occupied), OverRight((occupied >> 1) & NotColumn8),
          OverLeft((occupied << 1) & NotColumn1), OverDown(occupied >> 8), OverUp(occupied << 8),
          Right(OverRight & (~occupied >> 2) & NotColumns78),
          Left(OverLeft & (~occupied << 2) & NotColumns12), Down(OverDown & (~occupied >> 16)),
          Up(OverUp & (~occupied << 16)) {}

    // The landings of one jump from every square in from.
    uint64_t From(uint64_t from) const {
        return ((from & Right) << 2) | ((from & Left) >> 2) | ((from & Down) << 16) |
               ((from & Up) >> 16);
    }
    // The squares beyond a piece next to a square in from: read whether empty or not.
    uint64_t Beyond(uint64_t from) const {
        return (((from & OverRight) << 2) & NotColumns12) |
               (((from & OverLeft) >> 2) & NotColumns78) | ((from & OverDown) << 16) |
               ((from & OverUp) >> 16);
    }
};

// Every square a chain of jumps reaches from some square in from. A jump keeps the parity of
// both coordinates, and a fill from a set is the union of the fills from its squares.
inline uint64_t Landings(uint64_t from, const TJumps& jumps) {
    uint64_t landed = 0;
    for (uint64_t frontier = from; frontier;) {
        frontier = jumps.From(frontier) & ~landed;
        landed |= frontier;
    }
    return landed;
}

// The squares of the same column parity and row parity as bit square: the only ones its chains
// can land on.
constexpr uint64_t JumpClass(int square) {
    return (0x5555555555555555ull << (square % 2)) &
           (square / 8 % 2 ? 0xFF00FF00FF00FF00ull : 0x00FF00FF00FF00FFull);
}

// Destinations of the piece on bit square; Jumps.Occupied holds every piece, the mover
// included. Jump rounds repeat until no new square is reached; the mover's own square stays
// occupied, which parity makes harmless: a chain never stands next to it. Looked receives
// every square whose content the fill read: the result stays right while none of them
// changes.
inline uint64_t Destinations(int square, const TJumps& jumps, uint64_t& looked) {
    const uint64_t start = uint64_t{1} << square;
    const uint64_t landed = Landings(start, jumps);
    const uint64_t stood = start | landed;
    looked = Neighbours(stood) | jumps.Beyond(stood);
    return (Neighbours(start) & ~jumps.Occupied) | landed;
}

} // namespace BitReach
