#pragma once
// A marker that templates carry; it has no behaviour of its own.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace virir {

class UIExtensions : public Component {
 public:
  static void Describe(Fields<UIExtensions>&) {}
};

}  // namespace virir
