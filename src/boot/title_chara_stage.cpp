/*
 * Ties the 3D camera to the character select's layout. OnCreate keeps the camera's starting x,
 * OnStart prepares the models and collects their animators, and OnLate then updates holding,
 * viewport and position from the current UI.
 */
#include "boot/title_chara_stage.h"

#include "boot/ui_title_scroll.h"
#include "engine/input/input.h"
#include "engine/scene3d/scene_camera.h"
#include "engine/ui/ui_rect.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace virir {

void TitleCharaStage::OnCreate() { BaseX_ = GetNode().LocalPosition().x; }

namespace {

// The parts of a man's model that are sleepwear.
void HideSleepwear(Node& node) {
  static constexpr std::string_view kSleepwear[] = {"do0001", "do0002", "do0003", "do0004"};
  // A match is hidden with all that hangs below it, so the search goes down only into the other
  // nodes.
  for (const auto& child : node.Children()) {
    if (std::find(std::begin(kSleepwear), std::end(kSleepwear), child->Name()) !=
        std::end(kSleepwear))
      child->SetActive(false);
    else
      HideSleepwear(*child);
  }
}

}  // namespace

void TitleCharaStage::OnStart() {
  for (const Handle<Node>& man : Men_) {
    Node* m = man.Get();
    if (!m) continue;
    HideSleepwear(*m);
    std::vector<Animator*> motions;
    m->GetAllInChildren<Animator>(motions, true);
    Motions_.insert(Motions_.end(), motions.begin(), motions.end());
  }
}

void TitleCharaStage::OnLate() {
  const UiRect* window = Window_.Get();
  SceneCamera* camera = GetNode().Get<SceneCamera>();
  if (camera)
    for (const Handle<Animator>& motion : Motions_)
      if (Animator* a = motion.Get()) a->SetHeld(!camera->Shown());
  if (window && camera) {
    const Vec2 screen = GetNode().GetWorld().GetInput().screen_size;
    const Rect r = window->ScreenBounds();
    // The viewport is a fraction of the screen: a window 540 wide on a screen 1080 wide gives a
    // width of 0.5.
    camera->viewport = {r.x / screen.x, r.y / screen.y, r.w / screen.x, r.h / screen.y};
  }
  const UiRect* strip = Strip_.Get();
  if (!strip) return;
  Vec3 p = GetNode().LocalPosition();
  // Counted from the fixed start, so no error adds up over frames. With a spacing of 3, a strip
  // halfway to LeftMax puts the camera 1.5 from BaseX_.
  p.x = BaseX_ + strip->AnchoredPosition().x / UITitleScroll::LeftMax * Spacing_;
  GetNode().SetLocalPosition(p);
}

}  // namespace virir
