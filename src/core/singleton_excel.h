#pragma once
// A singleton that reads tables through the shared table reader but is not set up by the in-game
// initializer.

#include "core/singleton.h"
#include "core/text_asset_utility.h"

namespace virir {

template <class T>
class SingletonExcel : public Singleton<T> {
 protected:
  template <class F>
  static auto CreateDataListFromDat(std::string_view data_path, F&& read_func) {
    return virir::CreateDataListFromDat(data_path, std::forward<F>(read_func));
  }
};

}  // namespace virir
