#pragma once
// A growable array of small unsigned counters packed into 32-bit words: counter i takes bits p to
// p + COUNT_BIT - 1 of word p / 32, where p = i * COUNT_BIT. Stored as {"CountList":[...]}; the
// width is not stored, so a record must build each counter array with the width that wrote it
// (every counter of the game has width 4: eight to a word, 0 to 15 each).

#include "save/member_visitor.h"

#include <vector>

namespace virir {

class SaveBitCount final : public SavedStruct<SaveBitCount> {
 public:
  static constexpr int MAX_BIT = 32;

  SaveBitCount() : SaveBitCount(4) {}
  /// A width from 1 to 31; others are taken as 4.
  explicit SaveBitCount(int count_bit);

  int COUNT_BIT() const { return CountBit_; }
  int MAX_COUNT() const { return MaxCount_; }

  /// Clamps the value to 0..MAX_COUNT. A negative index is ignored.
  void SetCount(int index, int value);
  /// 0 for a negative index.
  int GetCount(int index);

  std::vector<int32_t> CountList;

  static void Members(auto& m) { m("CountList", &SaveBitCount::CountList); }

 private:
  void Grow(int word);
  int CountBit_;
  int MaxCount_;
};

}  // namespace virir
