/*
 * Objects enter the current world's table on construction and leave on destruction; without a
 * world, the id keeps generation 0.
 */
#include "engine/scene/object.h"

#include "engine/scene/world.h"

namespace virir {

Object::Object() {
  if (World* w = World::Current()) id_ = w->Register(this);
}

Object::~Object() {
  if (World* w = World::Current(); w && id_.generation != 0) w->Unregister(this);
}

Object* Object::Resolve(ObjectId id) {
  World* w = World::Current();
  return w ? w->Lookup(id) : nullptr;
}

}  // namespace virir
