#pragma once
// Which of the home screen's functions the tutorial has released. Nothing here is saved: the
// tutorial rebuilds the states from its progress whenever a game is started or continued.

#include "core/init_singleton.h"
#include "core/ordered_map.h"

#include <string_view>

namespace virir {

class MenuFuncMan : public InitSingleton<MenuFuncMan> {
 public:
  /// What a tutorial row releases; Num is the count and also a row that releases nothing.
  enum class MenuFunction : int {
    Monitor = 0,
    Message = 1,
    Adventure = 2,
    TimeNoGift = 3,
    TimeWithGift = 4,
    Visit = 5,
    Dream = 6,
    Num = 7
  };
  enum class FuncState : int { Locked, UnLock };

  /// Every function, Num included, by its integer value.
  const OrderedMap<int, FuncState>& MenuFuncFlags() const { return MenuFuncFlags_; }
  /// Locked for a value that has no entry.
  FuncState GetState(MenuFunction function) const;
  bool IsUnLock(MenuFunction function) const { return GetState(function) == FuncState::UnLock; }
  /// Changes nothing for a value without an entry.
  void ChangeMenuFuncState(int function, FuncState state);
  void ChangeMenuFuncState(MenuFunction function, FuncState state) {
    ChangeMenuFuncState(int(function), state);
  }
  /// Every function locked, as at creation.
  void InitMenuFuncState();

 protected:
  void OnCreate() override;

 private:
  OrderedMap<int, FuncState> MenuFuncFlags_;
};

template <>
struct EnumNames<MenuFuncMan::MenuFunction> {
  static constexpr std::string_view names[] = {"Monitor",      "Message", "Adventure", "TimeNoGift",
                                               "TimeWithGift", "Visit",   "Dream",     "Num"};
};

}  // namespace virir
