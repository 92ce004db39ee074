#pragma once
// The base of the managers that the in-game initializer sets up from the save data: each registers
// when it starts and leaves when it is destroyed. A subclass that replaces OnStart calls this one
// first, unless it must never be registered.

#include "core/i_initializer.h"
#include "core/in_game_initializer.h"
#include "core/singleton.h"
#include "core/text_asset_utility.h"

namespace virir {

template <class T>
class InitSingleton : public Singleton<T>, public IInitializer {
 public:
  void OnTriggerInitialize() override {}

 protected:
  void OnStart() override { InGameInitializer::Entry(this); }
  void OnDestroy() override { InGameInitializer::Exit(this); }

  template <class F>
  static auto CreateDataListFromDat(std::string_view data_path, F&& read_func) {
    return virir::CreateDataListFromDat(data_path, std::forward<F>(read_func));
  }
};

}  // namespace virir
