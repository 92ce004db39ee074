/*
 * Fills the children "Text" and "Image" on creation, then adds up world time until the lifetime
 * has passed and fires the animator trigger once. The trigger does not remove the node; OnTap
 * does.
 */
#include "ui/check_dialog.h"

#include "engine/anim/animator.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_image.h"
#include "flow/resource_manager.h"

namespace virir {

void CheckDialog::Describe(Fields<CheckDialog>& f) {
  f.Field("Text", &CheckDialog::Text)
      .Field("Icon", &CheckDialog::Icon)
      .Field("Lifetime", &CheckDialog::Lifetime)
      .Field("TriggerString", &CheckDialog::TriggerString);
  f.Handler("OnTap", &CheckDialog::OnTap);
}

void CheckDialog::OnCreate() {
  // The member Text hides the class of that name here, hence the qualified virir::Text.
  if (auto* text = GetSafeDeepChildComponent<virir::Text>("Text")) text->SetText(Text);
  if (auto* image = GetSafeDeepChildComponent<UiImage>("Image")) {
    image->GetNode().SetActive(!Icon.empty());
    if (!Icon.empty()) image->SetSprite(ResourceManager::GetSprite(Icon));
  }
}

void CheckDialog::OnUpdate() {
  time_ += GetNode().GetWorld().GetTime().delta;
  // The comparison is strict: with Lifetime 2, a sum of exactly 2 still waits for a later frame.
  if (triggered_ || time_ <= Lifetime) return;
  triggered_ = true;
  if (Animator* a = GetNode().Get<Animator>()) a->SetTrigger(TriggerString);
}

void CheckDialog::OnTap() { GetNode().GetWorld().Destroy(&GetNode()); }

}  // namespace virir
