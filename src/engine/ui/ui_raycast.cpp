/*
 * Ranks the canvases once in the constructor and stores with each the group effect and raycaster
 * state it inherits. Hit then walks them top first and stops at the first canvas that yields a
 * graphic. Inside a canvas the walk is depth first in child order, so a later match overwrites an
 * earlier one. The stored node pointers and inherited states are snapshots, so build a new object
 * after the tree changes.
 */
#include "engine/ui/ui_raycast.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/group.h"
#include "engine/ui/mask.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/ui_rect.h"

#include <algorithm>

namespace virir {

namespace {

struct Walk {
  Vec2 point;
  const Node* layer;
  Graphic* hit = nullptr;

  void Visit(const Node& node, Group::Effect effect, bool ray_on) {
    if (!node.ActiveInTree()) return;
    // The starting node is exempt, otherwise a layer canvas would end its own walk here.
    if (&node != layer)
      if (const Canvas* c = node.Get<Canvas>(); c && (!c->Enabled() || c->IsLayer())) return;
    effect = Group::Apply(node, effect);
    // The nearest raycaster decides alone: its state replaces the inherited one instead of
    // combining with it.
    if (const Raycaster* r = node.Get<Raycaster>()) ray_on = r->IsActiveAndEnabled();

    const UiRect* rect = node.Get<UiRect>();
    Graphic* g = node.Get<Graphic>();
    const bool graphic_on = g && g->IsActiveAndEnabled();
    if (graphic_on && g->RaycastTarget() && effect.blocks_input && ray_on && rect) {
      Vec2 local;
      if (rect->ScreenToLocal(point, local) && g->HitsLocalPoint(local)) hit = g;  // drawn later
    }
    const Mask* mask = node.Get<Mask>();
    const RectMask* rect_mask = node.Get<RectMask>();
    const bool masks = (mask && mask->IsActiveAndEnabled() && graphic_on) ||
                       (rect_mask && rect_mask->IsActiveAndEnabled());
    // Tested after the node's own graphic, so a mask limits its children but not itself. A masking
    // node without a rectangle shuts out all its children.
    if (masks && !(rect && rect->ContainsScreenPoint(point))) return;
    for (size_t i = 0; i < node.ChildCount(); ++i) Visit(*node.Child(i), effect, ray_on);
  }
};

}  // namespace

UiRaycast::UiRaycast(World& world) {
  std::vector<Canvas*> layers = Canvas::Layers(world);
  // A raycaster with a priority of its own ranks its canvas by it; the others keep their sort
  // order, and equal ranks keep the drawing order.
  const auto priority = [](const Canvas* c) {
    const Raycaster* r = c->GetNode().Get<Raycaster>();
    return r ? r->HitPriority() : std::nullopt;
  };
  if (std::any_of(layers.begin(), layers.end(), [&](Canvas* c) { return bool(priority(c)); }))
    std::stable_sort(layers.begin(), layers.end(), [&](const Canvas* a, const Canvas* b) {
      // A canvas with sort order 5 and priority 1 ranks below one with sort order 3 and no
      // priority.
      return priority(a).value_or(a->SortOrder()) < priority(b).value_or(b->SortOrder());
    });
  layers_.reserve(layers.size());
  for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
    const Node& node = (*it)->GetNode();
    const Node* parent = node.Parent();
    const Raycaster* r = node.GetInParent<Raycaster>();
    // The effect starts from the parent because Visit applies the canvas node's own group itself.
    // With no raycaster on the node or above it, rays start switched off.
    layers_.push_back(
        {&node, parent ? Group::Of(*parent) : Group::Effect{}, r && r->IsActiveAndEnabled()});
  }
}

Graphic* UiRaycast::Hit(Vec2 screen) const {
  for (const Layer& l : layers_) {
    Walk walk{screen, l.node};
    walk.Visit(*l.node, l.effect, l.ray_on);
    if (walk.hit) return walk.hit;
  }
  return nullptr;
}

Graphic* RaycastUi(World& world, Vec2 screen) { return UiRaycast(world).Hit(screen); }

}  // namespace virir
