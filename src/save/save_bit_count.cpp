#include "save/save_bit_count.h"

#include <algorithm>

namespace virir {

SaveBitCount::SaveBitCount(int count_bit) {
  CountBit_ = count_bit >= 1 && count_bit < MAX_BIT ? count_bit : 4;
  MaxCount_ = (1 << CountBit_) - 1;
}

void SaveBitCount::Grow(int word) {
  while (CountList.size() <= static_cast<size_t>(word)) CountList.push_back(0);
}

void SaveBitCount::SetCount(int index, int value) {
  if (index < 0) return;
  int64_t p = int64_t(index) * CountBit_;
  int word = static_cast<int>(p / MAX_BIT);
  int shift = static_cast<int>(p % MAX_BIT);
  Grow(word);
  // A width that does not divide 32 would let a counter straddle two words; only the part inside
  // the first word is kept, as the stored lists have always had it.
  uint32_t mask = uint32_t(MaxCount_) << shift;
  uint32_t v = uint32_t(std::clamp(value, 0, MaxCount_)) << shift;
  CountList[word] = static_cast<int32_t>((static_cast<uint32_t>(CountList[word]) & ~mask) | v);
}

int SaveBitCount::GetCount(int index) {
  if (index < 0) return 0;
  int64_t p = int64_t(index) * CountBit_;
  int word = static_cast<int>(p / MAX_BIT);
  int shift = static_cast<int>(p % MAX_BIT);
  Grow(word);
  return static_cast<int>(static_cast<uint32_t>(CountList[word]) >> shift) & MaxCount_;
}

}  // namespace virir
