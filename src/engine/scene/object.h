#pragma once
// The base of everything a handle can point at: nodes and components. Each live object owns a slot
// in its world's object table; the slot's generation changes when the object dies, so a handle that
// outlives its target reads as none instead of dangling.

#include <cstdint>

namespace virir {

class World;

struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0 never names a live object
  bool operator==(const ObjectId&) const = default;
};

class Object {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  ObjectId Id() const { return id_; }
  /// True from the moment its destruction has begun. A node to be destroyed at the end of the
  /// frame, or after a delay, is not yet being destroyed: it lives, and is found, until then.
  bool IsDestroying() const { return destroying_; }

  /// The object behind an id, or null when it has died (in the current world).
  static Object* Resolve(ObjectId id);

 protected:
  Object();

 private:
  friend class World;
  friend class Node;
  friend class Component;
  ObjectId id_;
  bool destroying_ = false;
};

}  // namespace virir
