#pragma once
/// The base of the objects that receive the phone's notices: one of each kind lives for the whole
/// run, kept across scene loads, and a second copy removes itself.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

namespace virir {

class AndroidBridgeBase : public Component {
 public:
  static void Describe(Fields<AndroidBridgeBase>&) {}

 protected:
  void OnCreate() override;
  /// Whether this world already has a live bridge of the caller's kind, other than this one.
  virtual bool HasOther() const = 0;
  /// Records this component as its kind's live bridge.
  virtual void Register() = 0;
};

}  // namespace virir
