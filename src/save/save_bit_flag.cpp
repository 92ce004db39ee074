/*
 * Sets and reads single flags in the packed word list, growing it first so that the word asked for
 * exists.
 */
#include "save/save_bit_flag.h"

namespace virir {

void SaveBitFlag::Grow(int word) {
  while (FlagList.size() <= static_cast<size_t>(word))
    FlagList.push_back(ActivateAllFlag_ ? -1 : 0);
}

void SaveBitFlag::SetFlag(int index, bool value) {
  if (index < 0) return;
  int word = index / MAX_BIT;
  Grow(word);
  uint32_t bits = static_cast<uint32_t>(FlagList[word]);
  // For flag 37, word is 1 and the mask is 1 << 5, or 32.
  uint32_t mask = uint32_t(1) << (index % MAX_BIT);
  bits = value ? bits | mask : bits & ~mask;
  FlagList[word] = static_cast<int32_t>(bits);
}

bool SaveBitFlag::GetFlag(int index) {
  if (index < 0) return false;
  int word = index / MAX_BIT;
  Grow(word);
  return (static_cast<uint32_t>(FlagList[word]) >> (index % MAX_BIT) & 1) != 0;
}

}  // namespace virir
