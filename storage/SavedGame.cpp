// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/SavedGame.h"

#include <cassert>

// Layout of the 848 bytes; every number a signed 32-bit little-endian integer:
//   offset   0  Board             100 cells, index x * 10 + y, border included
//   offset 400  GoalMap           100 cells, same order
//   offset 800  LastComputerMove  FromX, ToX, FromY, ToY
//   offset 816  LastHumanMove     FromX, ToX, FromY, ToY
//   offset 832  MoveCount
//   offset 836  FirstMover
//   offset 840  Level
//   offset 844  Arrangement

namespace {

class TWriter {
  public:
    explicit TWriter(TSavedGameBytes& out) : out_(out) {}
    void Int(int32_t v) {
        const auto u = static_cast<uint32_t>(v);
        for (int i = 0; i < 4; ++i) out_[pos_++] = static_cast<uint8_t>(u >> (8 * i));
    }
    void Board(const TBoard& b) {
        for (const int32_t c : b.Cells) Int(c);
    }
    void Move(const TMoveRec& m) {
        Int(m.FromX);
        Int(m.ToX);
        Int(m.FromY);
        Int(m.ToY);
    }
    std::size_t Pos() const { return pos_; }

  private:
    TSavedGameBytes& out_;
    std::size_t pos_ = 0;
};

class TReader {
  public:
    explicit TReader(const TSavedGameBytes& in) : in_(in) {}
    int32_t Int() {
        uint32_t u = 0;
        for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(in_[pos_++]) << (8 * i);
        return static_cast<int32_t>(u);
    }
    void Board(TBoard& b) {
        for (int32_t& c : b.Cells) c = Int();
    }
    void Move(TMoveRec& m) {
        m.FromX = Int();
        m.ToX = Int();
        m.FromY = Int();
        m.ToY = Int();
    }
    std::size_t Pos() const { return pos_; }

  private:
    const TSavedGameBytes& in_;
    std::size_t pos_ = 0;
};

} // namespace

TSavedGameBytes EncodeSavedGame(const TSavedGame& saved) {
    TSavedGameBytes bytes{};
    TWriter w(bytes);
    w.Board(saved.Board);
    w.Board(saved.GoalMap);
    w.Move(saved.LastComputerMove);
    w.Move(saved.LastHumanMove);
    w.Int(saved.MoveCount);
    w.Int(saved.FirstMover);
    w.Int(saved.Level);
    w.Int(saved.Arrangement);
    assert(w.Pos() == SavedGameSize);
    return bytes;
}

TSavedGame DecodeSavedGame(const TSavedGameBytes& bytes) {
    TSavedGame s;
    TReader r(bytes);
    r.Board(s.Board);
    r.Board(s.GoalMap);
    r.Move(s.LastComputerMove);
    r.Move(s.LastHumanMove);
    s.MoveCount = r.Int();
    s.FirstMover = r.Int();
    s.Level = r.Int();
    s.Arrangement = r.Int();
    assert(r.Pos() == SavedGameSize);
    return s;
}
