#pragma once
// A spinner of dots for loading displays: copies of its child "Dot" on a circle whose radius
// follows the screen width, turning slowly.

#include "core/node_component.h"
#include "engine/scene/fields.h"

namespace virir {

class LoadingRing : public NodeComponent {
 public:
  static void Describe(Fields<LoadingRing>& f);

  int DotNum = 10;
  float Radius = 60;

  /// Plays the state "Play" of the node's animator on layer 0 from cnt / DotNum, at most 1.
  void AnimPlay(int cnt, Node* node) const;

 protected:
  void OnCreate() override;
  void OnUpdate() override;
};

}  // namespace virir
