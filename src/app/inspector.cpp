/*
 * Takes a snapshot of the world for the driver in two passes, first over the texts and then over
 * the controls. Texts that can't be seen are dropped, while a control with a rectangle is kept
 * even when hidden or covered, and only its pressable flag tells. Engine rectangles count y from
 * the bottom, so they are tested in that form and flipped only when stored.
 */
#include "app/inspector.h"

#include "app/game.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/rich_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/graphic.h"
#include "engine/ui/group.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_raycast.h"
#include "engine/ui/ui_rect.h"

namespace virir {

namespace {

// How opaque the node's groups leave it.
float GroupAlpha(const Node& node) {
  float alpha = 1;
  // Alphas multiply up the tree: 0.5 inside 0.5 gives 0.25, or 0.5 if the inner group ignores its
  // parents. A disabled group is skipped together with its ignore flag.
  for (const Node* n = &node; n; n = n->Parent())
    if (const Group* g = n->Get<Group>(); g && g->IsActiveAndEnabled()) {
      alpha *= g->Alpha();
      if (g->IgnoreParentGroups()) break;
    }
  return alpha;
}

bool Shown(const Node& node) {
  const Canvas* canvas = node.GetInParent<Canvas>();
  return canvas && canvas->EnabledInTree() && GroupAlpha(node) > 0.01f;
}

// Screen rectangles are kept with the origin at the top left, as in a screenshot.
Rect TopLeft(const Rect& r, float screen_height) {
  // On a screen 1920 high, a rectangle with y 100 and height 50 gets y 1770.
  return {r.x, screen_height - (r.y + r.h), r.w, r.h};
}

bool OnScreen(const Rect& r, Vec2 screen) {
  // Strict comparisons: a rectangle that only touches the screen's edge is off it.
  return r.x < screen.x && r.x + r.w > 0 && r.y < screen.y && r.y + r.h > 0;
}

}  // namespace

std::string PathOf(const Node& node) {
  std::string path = node.Name();
  for (const Node* n = node.Parent(); n; n = n->Parent()) path = n->Name() + "/" + path;
  return path;
}

Seen Inspect(Game& game) {
  Seen seen;
  World& world = game.GetEngine().GetWorld();
  const Vec2 screen = world.GetInput().screen_size;
  seen.scene = world.Scenes().NameOf(world.Scenes().ActiveScene());

  std::vector<Text*> texts;
  world.FindAll<Text>(texts, false);
  for (Text* t : texts) {
    if (!t->IsActiveAndEnabled() || t->GetColor().a <= 0.01f || !Shown(t->GetNode())) continue;
    const std::string plain = StripRichText(t->GetText());
    const UiRect* rect = t->GetNode().Get<UiRect>();
    // A text made of nothing but tags is empty once stripped, and is left out.
    if (plain.empty() || !rect) continue;
    const Rect r = rect->ScreenBounds();
    if (!OnScreen(r, screen)) continue;
    seen.texts.push_back({plain, TopLeft(r, screen.y), PathOf(t->GetNode())});
  }

  // Nothing moves between the controls' tests: the canvases are ranked once.
  const UiRaycast ray(world);
  for (Control* c : Control::AllActive(world)) {
    const UiRect* rect = c->GetNode().Get<UiRect>();
    if (!rect) continue;
    SeenControl seen_control;
    seen_control.path = PathOf(c->GetNode());
    std::vector<Text*> labels;
    c->GetNode().GetAllInChildren<Text>(labels, false);
    for (Text* l : labels) {
      if (!l->IsActiveAndEnabled()) continue;  // a hidden placeholder is no label
      if (!seen_control.label.empty()) seen_control.label += " ";
      seen_control.label += StripRichText(l->GetText());
    }
    // Kept in the engine's coordinates for the ray and the screen test below; the stored centre is
    // the flipped one.
    const Rect r = rect->ScreenBounds();
    seen_control.rect = TopLeft(r, screen.y);
    seen_control.centre = seen_control.rect.Center();
    // Pressable: a finger at its centre reaches it, and it takes the press.
    const Graphic* g = ray.Hit(r.Center());
    const Node* hit = g ? &g->GetNode() : nullptr;
    // The top graphic may be a child of the control, such as its label, and still count. No hit at
    // all means not pressable.
    seen_control.pressable = c->IsInteractable() && Shown(c->GetNode()) && OnScreen(r, screen) &&
                             hit && hit->IsChildOf(&c->GetNode());
    seen.controls.push_back(std::move(seen_control));
  }
  return seen;
}

}  // namespace virir
