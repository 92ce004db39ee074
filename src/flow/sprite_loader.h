#pragma once
// The sprites of one texture by name. Nothing in the game uses it.

#include "engine/assets/asset.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace virir {

class SpriteLoader {
 public:
  /// Stores every sprite at `path` by name and answers the count, or -1 when there is none.
  /// Throws ContentError when two sprites there share a name.
  int Load(std::string_view path);
  std::shared_ptr<const Sprite> GetSprite(std::string_view name) const;
  void Dispose() { m_dic.clear(); }

 private:
  std::map<std::string, std::shared_ptr<const Sprite>, std::less<>> m_dic;
};

}  // namespace virir
