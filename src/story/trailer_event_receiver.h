#pragma once
// The sound hook of the next-episode trailers: their animation events call these by name, with the
// sound id or the voice's name as the argument.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

#include <string>

namespace virir {

class TrailerEventReceiver : public Component {
 public:
  static void Describe(Fields<TrailerEventReceiver>& f);

  void SetSE(int id);
  void SetBGM(int id);
  void SetVoice(const std::string& voicename);
};

}  // namespace virir
