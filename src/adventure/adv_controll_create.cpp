/*
 * Runs once as the scene starts: it silences the sound still playing, adds one of two controllers
 * to its own node, records the scene's name and suits the corner button to it, then destroys only
 * itself, so that the controller stays.
 */
#include "adventure/adv_controll_create.h"

#include "adventure/adv_event_controller.h"
#include "adventure/adv_shop_controller.h"
#include "adventure/adventure_event_man.h"
#include "adventure/adventure_system.h"
#include "flow/main_system.h"
#include "presentation/sound/sound_man.h"
#include "progress/adventure_man.h"
#include "ui/corner_button.h"

namespace virir {

void AdvControllCreate::OnStart() {
  // Whatever the previous scene played stops here.
  SoundMan::RequestBGM(SoundDefine::BGMList::BGM_ALLSTOP, nullptr);
  SoundMan::RequestSE(SoundDefine::SEList::SE_ALLSTOP);
  MainSystem* main = MainSystem::Ins();
  CornerButton* corner = CornerButton::Ins();
  const AdventureMan* adventure = AdventureMan::Ins();
  // The shop needs both a manager and an empty event id; without a manager the event branch is
  // taken.
  if (adventure && adventure->LoadAdvEventID().empty()) {
    AddComponent<AdvShopController>();
    if (main) main->AddSceneHistory("Shop");
    if (corner) corner->ClearAction();
  } else {
    AddComponent<AdvEventController>();
    if (main) main->AddSceneHistory("Event");
    if (corner)
      corner->SetAction(
          nullptr,
          [] {
            if (AdventureSystem* system = AdventureSystem::Ins()) system->OnTapMenu();
          },
          nullptr, nullptr);
  }
  GetNode().GetWorld().Destroy(this);
}

}  // namespace virir
