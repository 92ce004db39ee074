#pragma once
// A growable set of flags, packed 32 to a word: flag i is bit i % 32 of word i / 32, bit 0 the
// least significant, so a word with flag 31 set is stored as a negative number. Stored as
// {"FlagList":[...]}. Reading a flag past the end grows the list too, and the next write keeps the
// longer list: saves rely on neither, but it is how the stored lists have always grown.

#include "save/member_visitor.h"

#include <vector>

namespace virir {

class SaveBitFlag final : public SavedStruct<SaveBitFlag> {
 public:
  static constexpr int MAX_BIT = 32;

  SaveBitFlag() = default;
  /// Words added by growth are all set (-1) when `activate_all` is true.
  explicit SaveBitFlag(bool activate_all) : ActivateAllFlag_(activate_all) {}

  /// A negative index is ignored.
  void SetFlag(int index, bool value);
  /// False for a negative index.
  bool GetFlag(int index);

  std::vector<int32_t> FlagList;

  static void Members(auto& m) { m("FlagList", &SaveBitFlag::FlagList); }

 private:
  void Grow(int word);
  bool ActivateAllFlag_ = false;
};

}  // namespace virir
