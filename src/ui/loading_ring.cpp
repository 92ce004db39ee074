/*
 * Builds a ring of dots from one template child and turns the whole node by a fixed step each
 * update, whatever the frame time. AnimPlay starts a node's clip at a phase taken from its number,
 * so numbered nodes can run staggered.
 */
#include "ui/loading_ring.h"

#include "engine/anim/animator.h"
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace virir {

void LoadingRing::Describe(Fields<LoadingRing>& f) {
  f.Field("DotNum", &LoadingRing::DotNum).Field("Radius", &LoadingRing::Radius);
}

void LoadingRing::OnCreate() {
  Node* dot = GetDeepChildObject("Dot");
  if (!dot) return;
  World& world = GetNode().GetWorld();
  // Dots sit further out on a wider screen: three times the radius at the 1920-unit design width.
  const float scale = world.GetInput().screen_size.x / 1920.f * 3.f;
  const Vec3 centre = GetNode().WorldPosition();
  const Quat rotation = GetNode().WorldRotation();
  for (int i = 0; i < DotNum; ++i) {
    // Dot 0 sits at +Radius on y; with four dots, dot 1 has the angle -pi/2 and sits at -Radius on
    // x.
    const float a = -2.f * std::numbers::pi_v<float> * float(i) / float(DotNum);
    Node* copy = world.Instantiate(*dot, &GetNode(), false);
    copy->SetWorldPosition(centre + Vec3(std::sin(a) * Radius, std::cos(a) * Radius, 0) * scale);
    copy->SetWorldRotation(rotation);
    copy->SetName("Dot" + std::to_string(i));
    copy->SetLocalScale(Vec3(1));
  }
  // The template goes last, since each copy is made from it.
  world.Destroy(dot);
}

void LoadingRing::OnUpdate() {
  Node& n = GetNode();
  n.SetLocalEuler(n.LocalEuler() + Vec3(0, 0, -1));
}

void LoadingRing::AnimPlay(int cnt, Node* node) const {
  Animator* a = node ? node->Get<Animator>() : nullptr;
  if (!a || DotNum <= 0) return;
  // Number 3 of 12 starts at 0.25; numbers above DotNum are held at 1.
  a->Play("Play", 0, std::min(1.f, float(cnt) / float(DotNum)));
}

}  // namespace virir
