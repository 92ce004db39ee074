#include "story/touch_ui.h"

#include "engine/anim/animator.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/ui_rect.h"
#include "presentation/sound/sound_man.h"

namespace virir {

void TouchUI::Describe(Fields<TouchUI>& f) { f.Field("isSwipe", &TouchUI::isSwipe); }

void TouchUI::OnStart() { CacheParts(); }

// The interactions may call before the marker's first frame.
void TouchUI::CacheParts() {
  if (!RectTransform_) RectTransform_ = GetNode().Get<UiRect>();
  if (!Animator_) Animator_ = GetNode().Get<Animator>();
}

void TouchUI::OnUpdate() {
  if (isSwipe) MoveToPointer();
}

void TouchUI::Tap() {
  MoveToPointer();
  SoundMan::RequestSE(SoundDefine::SEList::SE_GLASS_CONCON);
  if (Animator* anim = Animator_.Get()) anim->SetTrigger("Tap");
}

void TouchUI::Success() {
  MoveToPointer();
  SoundMan::RequestSE(SoundDefine::SEList::SE_GLASS_CONCON);
  if (Animator* anim = Animator_.Get()) anim->SetTrigger("Success");
}

void TouchUI::Swipe(bool value) {
  if (value == isSwipe) return;
  isSwipe = value;
  CacheParts();
  if (Animator* anim = Animator_.Get()) anim->SetBool("Swipe", value);
}

// Through the parent's plane, so that the marker lands under the finger on a canvas drawn by a
// camera as well as on an overlay.
void TouchUI::MoveToPointer() {
  CacheParts();
  UiRect* rect = RectTransform_.Get();
  if (!rect) return;
  const Vec2 finger = GetNode().GetWorld().GetInput().Position(0);
  UiRect* parent = rect->ParentRect();
  Vec2 local;
  if (parent && parent->ScreenToLocal(finger, local)) {
    const Vec4 world = parent->LocalToWorld() * Vec4(local.x, local.y, 0, 1);
    rect->SetWorldPosition({world.x, world.y, world.z});
  } else {
    rect->SetWorldPosition({finger.x, finger.y, 0});
  }
}

}  // namespace virir
