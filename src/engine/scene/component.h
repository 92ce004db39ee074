#pragma once
// The base of every behaviour. The world calls the hooks in the order of a frame (see world.h);
// a component on an inactive node gets no hooks but can still be found and called.

#include "engine/scene/handle.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

#include <functional>
#include <string>

namespace virir {

class CastTable;
class Node;
struct ComponentType;

class Component : public Object {
 public:
  ~Component() override;

  Node& GetNode() const { return *node_; }
  const ComponentType& Type() const { return *type_; }

  /// The component's own switch; the node's activity is a separate one.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on a node that is active in the tree, and created.
  bool IsActiveAndEnabled() const;

  /// Update order inside a frame: lower first, then by creation. Content may set it.
  int UpdateOrder() const { return update_order_; }
  void SetUpdateOrder(int order);

  /// Starts a routine; it runs up to its first wait before this returns.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();
  /// Calls `fn` after `seconds` of game time (0: next frame), unless this component dies first.
  void CallLater(float seconds, std::function<void()> fn);

  template <class T>
  T* Get() const;  // defined in node.h

  /// Called after an animation wrote some of this component's listed fields this frame.
  virtual void OnAnimated() {}

  /// Where ComponentCast keeps its answers for this component's class; null until the component
  /// is on a node.
  const CastTable* Casts() const { return casts_; }

 protected:
  Component();

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnLate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnBackground() {}
  virtual void OnForeground() {}

 private:
  friend class Node;
  friend class World;
  Node* node_ = nullptr;
  // Sets the type, and the cast table with it.
  void SetType(const ComponentType& type);

  const ComponentType* type_ = nullptr;
  const CastTable* casts_ = nullptr;
  uint64_t serial_ = 0;  // creation order
  int update_order_ = 0;
  bool enabled_ = true;
  bool created_ = false;  // the create hook has run
  bool started_ = false;
  bool start_queued_ = false;
  bool live_enabled_ = false;  // enable hook has run without a matching disable
  bool listed_ = false;        // in the world's update lists
};

}  // namespace virir
