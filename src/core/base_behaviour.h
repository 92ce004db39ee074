#pragma once
// A plain component with a pause switch set in content; nothing in the game reads it yet.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace virir {

class BaseBehaviour : public Component {
 public:
  static void Describe(Fields<BaseBehaviour>& f) {
    f.Field("_IsEnablePause", &BaseBehaviour::IsEnablePause_);
  }
  bool IsEnablePause() const { return IsEnablePause_; }
  void SetIsEnablePause(bool v) { IsEnablePause_ = v; }

 private:
  bool IsEnablePause_ = false;
};

}  // namespace virir
