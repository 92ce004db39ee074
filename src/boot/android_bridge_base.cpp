/*
 * Keeps the first bridge of a kind and destroys a later copy before it registers.
 */
#include "boot/android_bridge_base.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace virir {

void AndroidBridgeBase::OnCreate() {
  if (HasOther()) {
    GetNode().GetWorld().Destroy(this);
    return;
  }
  if (!GetNode().Parent()) GetNode().KeepAcrossLoads();
  Register();
}

}  // namespace virir
