#include "engine/ui/layout_system.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/fit_to_content.h"
#include "engine/ui/layout_source.h"
#include "engine/ui/ui_rect.h"

#include <vector>

namespace virir {

namespace {

// `fn(component, I&)` for each active and enabled component that implements I. The list is taken
// first, since a layout call may add or remove components.
template <class I>
void ForEachOn(const Node& node, auto&& fn) {
  std::vector<Component*> found;
  for (size_t i = 0; i < node.ComponentCount(); ++i)
    if (Component* c = node.ComponentAt(i); !c->IsDestroying() && ComponentCast<I>(c))
      found.push_back(c);
  for (Component* c : found)
    if (c->IsActiveAndEnabled()) fn(*c, *ComponentCast<I>(c));
}

void Calculate(const Node& node, int axis) {
  if (!node.ActiveInTree()) return;
  for (size_t i = 0; i < node.ChildCount(); ++i) Calculate(*node.Child(i), axis);
  ForEachOn<LayoutSource>(node, [axis](Component&, LayoutSource& s) { s.CalculateLayout(axis); });
}

void Set(const Node& node, int axis) {
  if (!node.ActiveInTree()) return;
  // An element sizes itself before it places its children.
  ForEachOn<LayoutController>(node, [axis](Component& c, LayoutController& l) {
    if (ComponentCast<FitToContent>(&c)) l.SetLayout(axis);
  });
  ForEachOn<LayoutController>(node, [axis](Component& c, LayoutController& l) {
    if (!ComponentCast<FitToContent>(&c)) l.SetLayout(axis);
  });
  for (size_t i = 0; i < node.ChildCount(); ++i) Set(*node.Child(i), axis);
}

}  // namespace

void LayoutSystem::RebuildNow(Node& root) {
  for (int axis = 0; axis < 2; ++axis) {
    Calculate(root, axis);
    Set(root, axis);
  }
}

void LayoutSystem::RebuildNow(UiRect& root) { RebuildNow(root.GetNode()); }

void LayoutSystem::Step(World& world) {
  for (Canvas* c : canvases_.Of(world))
    if (c->IsRoot()) RebuildNow(c->GetNode());
}

}  // namespace virir
