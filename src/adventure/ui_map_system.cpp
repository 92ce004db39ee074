/*
 * Runs the map app: OnCreate gets the child parts and registers the states, and Activate refreshes
 * the day's content and picks the first state. With new places to show, the path is NewOpenDialog,
 * then Move and Open for each place, with newAreaCnt_ as the index into the adventure manager's
 * list; otherwise it goes straight to Adventure, where places can be tapped. A tap sets
 * AdventureDialog and opens a panel, whose answer leaves the map or sets Adventure again. GetReady
 * and OnDestroy look after page pictures decoded before the map is shown.
 */
#include "adventure/ui_map_system.h"

#include "adventure/ui_map_content.h"
#include "adventure/ui_map_direction_key.h"
#include "adventure/ui_map_dyning_panel.h"
#include "adventure/ui_map_panel.h"
#include "adventure/ui_map_scroll.h"
#include "adventure/ui_map_shop_panel.h"
#include "engine/assets/assets.h"
#include "engine/render/presenter.h"
#include "engine/ui/raycaster.h"
#include "engine/ui/ui_image.h"
#include "flow/fade_manager.h"
#include "flow/main_system.h"
#include "flow/scene_man.h"
#include "phone/phone_apps.h"
#include "phone/tutorial_controller.h"
#include "phone/tutorial_man.h"
#include "phone/virir_os.h"
#include "presentation/sound/sound_man.h"
#include "progress/adventure_man.h"
#include "progress/scenario_man.h"
#include "save/save_data_manager.h"
#include "ui/back_log_manager.h"
#include "ui/corner_button.h"
#include "ui/dialog_system.h"
#include "ui/ui_header_time.h"
#include "ui/ui_man.h"
#include "ui/ui_virir_os_header.h"
#include "ui/ui_virir_status_bar.h"

#include <algorithm>

namespace virir {

namespace {
bool IsFadeActive() {
  const FadeManager* fade = FadeManager::Ins();
  return fade && fade->IsFadeActive();
}

// The running row's step; 0 with none, also once the last row has cleared its id.
int TutorialStep() {
  const TutorialController* tutorial = TutorialController::Ins();
  // One arm is a temporary, so the conditional yields a string of its own, and binding it to the
  // reference keeps it alive until the function returns.
  const std::string& id = tutorial ? tutorial->TutorialData().ID : std::string();
  // An id such as tuto2_0140 gives 140.
  return id.size() >= 3 ? StringExtensions::ToInt(StringExtensions::SubStringLast(id, 3)) : 0;
}

bool IsSecondCharacter() {
  const MainSystem* main = MainSystem::Ins();
  return main && main->CharacterNoNow() == 1;
}
}  // namespace

UIMapScroll* UIMapSystem::Scroll() const {
  const UIMapDirectionKey* key = DirectionKey_.Get();
  return key ? key->MapScroll() : nullptr;
}

// Clearing the last location is enough, because SetPosFromLastLocation opens on the centre when
// there is none.
void UIMapSystem::SetMapPosCenter() { UIMan::ResetLastLocation(); }

void UIMapSystem::OnCreate() {
  SetupComponentAndAction();
  SetupStateDialog();
  SetupStateMove();
  SetupStateOpen();
  SetupStateAdventure();
  SetupStateAdventureDialog();
}

void UIMapSystem::SetupComponentAndAction() {
  DirectionKey_.Reset(GetDeepChildComponent<UIMapDirectionKey>("DirectionKey"));
  SetupContentAction();
  SetupPanelAction();
  SetupShopPanelAction();
  SetupDyningPanelAction();
}

void UIMapSystem::SetupContentAction() {
  Content_.Reset(AddDeepChildComponentIfNothing<UIMapContent>("Content"));
  if (UIMapContent* content = Content_.Get())
    content->Setup([this](UIDef::Location location) { OnTapPlace(location); });
}

void UIMapSystem::SetupPanelAction() {
  Panel_.Reset(AddDeepChildComponentIfNothing<UIMapPanel>("MapDialog"));
  UIMapPanel* panel = Panel_.Get();
  if (!panel) return;
  // The first action accepts the place, the second stays on the map. Both read Panel_ again and
  // test it instead of holding the raw pointer.
  panel->SetAction(
      [this](UIDef::Location location) {
        if (!TakeAnswer()) return;
        if (UIMapPanel* p = Panel_.Get()) p->Close();
        // MyRoom____ leads back to the main menu, so it gets no log line and is not recorded as
        // the last location.
        if (location == UIDef::Location::MyRoom____) {
          ReturnMainMenu();
          return;
        }
        if (BackLogManager* log = BackLogManager::Ins())
          log->AddLog(" ", "- " + UIDef::ToName(location) + " -", "", false);
        JumpAdventure(location);
      },
      [this] {
        if (!TakeAnswer()) return;
        // This enters Adventure again, so its enter runs once more, the save included.
        stateMachine_.SetState(State::Adventure);
        if (UIMapPanel* p = Panel_.Get()) p->Close();
      });
}

void UIMapSystem::SetupShopPanelAction() {
  ShopPanel_.Reset(AddDeepChildComponentIfNothing<UIMapShopPanel>("MapShopDialog"));
  if (UIMapShopPanel* panel = ShopPanel_.Get())
    panel->SetupAction(
        [this] {
          if (!TakeAnswer()) return;
          // Closed as the walk begins: the panel lies over the fade, which would not cover it.
          if (UIMapShopPanel* p = ShopPanel_.Get()) p->Close();
          JumpAdventure(UIDef::Location::Shop______);
        },
        [this] {
          if (!TakeAnswer()) return;
          stateMachine_.SetState(State::Adventure);
          if (UIMapShopPanel* p = ShopPanel_.Get()) p->Close();
        });
}

void UIMapSystem::SetupDyningPanelAction() {
  DyningPanel_.Reset(AddDeepChildComponentIfNothing<UIMapDyningPanel>("MapDyningDialog"));
  if (UIMapDyningPanel* panel = DyningPanel_.Get())
    panel->SetupAction(
        [this] {
          if (!TakeAnswer()) return;
          if (UIMapDyningPanel* p = DyningPanel_.Get()) p->Close();
          JumpAdventure(UIDef::Location::Cafeteria_);
        },
        [this] {
          if (!TakeAnswer()) return;
          stateMachine_.SetState(State::Adventure);
          if (UIMapDyningPanel* p = DyningPanel_.Get()) p->Close();
        });
}

// The fade is tested before the sound. A press refused here makes the caller return at once, with
// its panel still open and the state unchanged.
bool UIMapSystem::TakeAnswer() {
  if (IsFadeActive()) return false;
  SoundMan::RequestSE(SoundDefine::SEList::UI_OK);
  return true;
}

void UIMapSystem::Activate(bool active) {
  if (!active) {
    SetActiveHitTest(false);
    SetActiveChildren(false);
    return;
  }
  if (MainSystem* main = MainSystem::Ins()) main->AddSceneHistory("AdvMap");
  // Whether the messenger is available is judged here, at activation, not at the press; without it
  // an empty action is passed in that position.
  if (CornerButton* corner = CornerButton::Ins())
    corner->SetAction([this] { ReturnMainMenu(); }, nullptr,
                      PhoneApps::IsAvailable(VIRIR_OS_State::Messenger)
                          ? CornerButton::Action([this] { ToMessage(); })
                          : CornerButton::Action(),
                      [this] { ReturnMainMenu(); });
  SetActiveChildren(true);
  ShowPartOfDay();

  TutorialMan* tutorialMan = TutorialMan::Ins();
  const bool tutorialStarts = tutorialMan && tutorialMan->CheckInprogStartProc();
  UIMapContent* content = Content_.Get();
  // CheckAdvEvent comes before the icons on both paths, so they are masked or judged only after
  // the day's events, goods and dishes are refreshed.
  if (tutorialStarts) {
    if (TutorialController* tutorial = TutorialController::Ins()) tutorial->TutorialStart();
    CheckAdvEvent();
    if (content) content->AllIconMask();
  } else {
    CheckAdvEvent();
    if (content) content->CheckNoticeAndExist();
  }

  // While Duda leads the player over the map, the notice of new places stays away: it would lie
  // over his talk, and over the one place a tutorial row lets the player press.
  if (NewAreaCount() == 0 || tutorialStarts || TutorialController::isActive()) {
    if (UIMapScroll* scroll = Scroll()) {
      const ScenarioMan* scenario = ScenarioMan::Ins();
      // The tutorial that sends the player to the shop starts on the shop's page.
      if (scenario && scenario->InProgressID() == "ev2_0023" && tutorialMan &&
          tutorialMan->InprogressID() == "tuto2_0140")
        scroll->SetLeft();
      else
        scroll->SetPosFromLastLocation();
    }
    stateMachine_.SetState(State::Adventure);
  } else {
    // The index starts again at the first new place. The hit test and the corner button go off
    // while the places open by themselves; the enter of Adventure turns both on again.
    newAreaCnt_ = 0;
    SetActiveHitTest(false);
    if (CornerButton* corner = CornerButton::Ins()) corner->setVisible(false);
    stateMachine_.SetState(State::NewOpenDialog);
  }
}

namespace {
constexpr std::string_view kPages[] = {"Content/Page00", "Content/Page01", "Content/Page02"};
}  // namespace

void UIMapSystem::ShowPartOfDay() {
  const MainSystem* main = MainSystem::Ins();
  const bool night = main && main->TimeZoneNow() == TimeZone::Night;
  for (std::string_view path : {"SeaTop/Night", "SeaBottom/Night"}) GetDeepChildObject(path, night);
  for (std::string_view page : kPages) {
    GetDeepChildObject(std::string(page) + "/Night", night);
    // The night picture is a child of the page node, so only the day's image component is switched
    // off: deactivating the page node would hide the night picture with it. Without a main system
    // it counts as day.
    if (auto* day = GetSafeDeepChildComponent<UiImage>(page)) day->SetEnabled(!night);
  }
}

// Tries two paths for each of the three pages and keeps the pictures switched on: by day those of
// the page nodes, by night those of their Night children. That makes three when each of these
// nodes has its picture.
std::vector<std::shared_ptr<const Texture>> UIMapSystem::ShownPages() const {
  std::vector<std::shared_ptr<const Texture>> pictures;
  for (std::string_view page : kPages) {
    for (const std::string& path : {std::string(page), std::string(page) + "/Night"}) {
      const Node* node = Walk(&GetNode(), path, false);
      const auto* image = node ? node->Get<UiImage>() : nullptr;
      // ActiveSelf asks for the node's own switch, so a page still counts while the map is hidden
      // and the nodes above it are inactive.
      if (!image || !node->ActiveSelf() || !image->Enabled()) continue;
      if (const auto& sprite = image->GetSprite(); sprite && sprite->texture)
        pictures.push_back(sprite->texture);
    }
  }
  return pictures;
}

void UIMapSystem::GetReady() {
  // Comes first, since ShownPages reads the switches set here. When day has turned to night, the
  // day pictures noted by the last call are no longer among those shown and lose their pixels, and
  // the night ones not yet up are decoded.
  ShowPartOfDay();
  World& world = GetNode().GetWorld();
  Assets* store = Assets::Of(world);
  const Presenter* presenter = Presenter::Of(world);
  const std::vector<std::shared_ptr<const Texture>> shown = ShownPages();
  // Pages decoded for a part of the day that has passed: nothing else wants their pixels.
  for (const auto& page : aheadPages_)
    if (const auto picture = page.lock();
        picture && std::find(shown.begin(), shown.end(), picture) == shown.end())
      picture->DropPixels();
  // Old pages are dropped and forgotten before the exit below, so this happens even when nothing
  // new can be decoded.
  aheadPages_.clear();
  if (!store || !presenter || !presenter->Wanted()) return;  // headless nothing goes up
  for (const auto& picture : shown) {
    if (presenter->IsUp(*picture)) continue;
    store->DecodeAhead(*picture);
    // The reference is weak, so the list keeps no texture alive; lock() gives null for one freed
    // in the meantime.
    aheadPages_.push_back(picture);
  }
}

void UIMapSystem::OnDestroy() {
  // Pages decoded for a map that never opened: nothing else wants their pixels.
  for (const auto& page : aheadPages_)
    if (const auto picture = page.lock()) picture->DropPixels();
}

void UIMapSystem::CheckAdvEvent() {
  AdventureMan* adventure = AdventureMan::Ins();
  if (!adventure) return;
  adventure->CheckSubEvent();
  // The goods are chosen at each activation, before a tap can open the shop panel that lists them.
  adventure->SelectShopItem();
  adventure->CheckCafeSoldOut();
}

void UIMapSystem::SetActiveHitTest(bool on) {
  if (Raycaster* raycaster = GetNode().Get<Raycaster>()) raycaster->SetEnabled(on);
}

size_t UIMapSystem::NewAreaCount() const {
  const AdventureMan* adventure = AdventureMan::Ins();
  return adventure ? adventure->NewAreaList().size() : 0;
}

UIDef::Location UIMapSystem::NewAreaLocation() const {
  const AdventureMan* adventure = AdventureMan::Ins();
  // With two entries, index 0 or 1 names a place, while 2 or an emptied list gives None______. The
  // index is set to 0 and only counted up, so the cast to size_t does not wrap.
  if (!adventure || size_t(newAreaCnt_) >= adventure->NewAreaList().size())
    return UIDef::Location::None______;
  return UIDef::ToLocation(adventure->NewAreaList()[size_t(newAreaCnt_)]);
}

void UIMapSystem::SetupStateDialog() {
  // There is no update, so the map waits here until the dialog's first action is taken.
  stateMachine_.Add(State::NewOpenDialog, {.enter = [this] {
                      DialogSystem::CreateDialog("dia_1302",
                                                 {[this] {
                                                    SoundMan::RequestSE(SoundDefine::SEList::UI_OK);
                                                    stateMachine_.SetState(State::Move);
                                                  },
                                                  nullptr, nullptr, nullptr});
                      SoundMan::RequestSE(SoundDefine::SEList::UI_CLEARJINGLE);
                    }});
}

void UIMapSystem::SetupStateMove() {
  stateMachine_.Add(State::Move, {.enter =
                                      [this] {
                                        if (UIMapScroll* scroll = Scroll())
                                          scroll->SetPosMoveLocation(NewAreaLocation());
                                      },
                                  .update =
                                      [this] {
                                        const UIMapScroll* scroll = Scroll();
                                        // When the map already rests on the centre page and the
                                        // place lies there too, no slide starts; IsMove is then
                                        // false at the first update and Open follows without a
                                        // wait.
                                        if (!scroll || !scroll->IsMove())
                                          stateMachine_.SetState(State::Open);
                                      }});
}

void UIMapSystem::SetupStateOpen() {
  stateMachine_.Add(State::Open, {.enter =
                                      [this] {
                                        if (UIMapContent* content = Content_.Get())
                                          content->OpenAreaIcon(NewAreaLocation());
                                        OpenTimer_.ResetTime();
                                      },
                                  .update =
                                      [this] {
                                        const UIMapContent* content = Content_.Get();
                                        // The hold timer is updated only once the icon's animation
                                        // has ended, so the animation does not use up the hold.
                                        if (content && !content->IsEndOpenAnim(NewAreaLocation()))
                                          return;
                                        // With two new places, index 0 passes the test (1 < 2),
                                        // and the map holds for the timer before it moves on.
                                        // Index 1 fails it (2 < 2), and Adventure follows without
                                        // a hold.
                                        if (size_t(newAreaCnt_) + 1 < NewAreaCount()) {
                                          if (OpenTimer_.Update()) {
                                            ++newAreaCnt_;
                                            stateMachine_.SetState(State::Move);
                                          }
                                        } else {
                                          stateMachine_.SetState(State::Adventure);
                                        }
                                      }});
}

void UIMapSystem::SetupStateAdventure() {
  stateMachine_.Add(State::Adventure,
                    {.enter =
                         [this](State previous) {
                           // Open has read its last place by now, so the list can go. It must go
                           // before CheckNoticeAndExist below, or the places would still be judged
                           // as new.
                           if (AdventureMan* adventure = AdventureMan::Ins())
                             adventure->ResetNewAreaList();
                           // The opened places were judged while they were still new; judged again
                           // now, a place without an event there (the cape) hides instead of
                           // staying tappable.
                           if (previous == State::Open)
                             if (UIMapContent* content = Content_.Get())
                               content->CheckNoticeAndExist();
                           SetActiveHitTest(true);
                           if (CornerButton* corner = CornerButton::Ins()) corner->setVisible(true);
                           if (SaveDataManager* save = SaveDataManager::Ins()) save->SaveMainMenu();
                         },
                     .update =
                         [this] {
                           UIMapContent* content = Content_.Get();
                           const bool description = TutorialController::isDescription();
                           // True only in the first update after a description ends, because
                           // IsDescription_ still holds the value from the update before and is
                           // stored last. At step 200, and at 210 for the second character or 220
                           // otherwise, the icons return to their normal check; at other steps the
                           // tutorial's own check decides. The second character at step 220
                           // therefore gets CheckIconTutorial.
                           if (IsDescription_ && !description && content) {
                             const int step = TutorialStep();
                             if (step == 200 || step == (IsSecondCharacter() ? 210 : 220))
                               content->CheckNoticeAndExist();
                             else
                               content->CheckIconTutorial();
                           }
                           if (description && content) content->AllIconMask();
                           IsDescription_ = description;
                         }});
}

void UIMapSystem::SetupStateAdventureDialog() {
  // The state has no actions of its own. It exists so that OnTapPlace, which accepts only
  // Adventure, refuses further taps while a panel is open.
  stateMachine_.Add(State::AdventureDialog, StateMachine<State>::Actions{});
}

void UIMapSystem::OnTapPlace(UIDef::Location location) {
  if (IsFadeActive()) return;
  const UIMapScroll* scroll = Scroll();
  // The place must lie on the page the map rests on. During a slide, a drag or the settling,
  // LocationPos is None, which matches no page.
  if (!scroll || UIDef::ToPos(location) != scroll->LocationPos()) return;
  if (stateMachine_.CurrentState() != State::Adventure) return;
  SoundMan::RequestSE(SoundDefine::SEList::UI_MENUBEEP);
  // Set before a panel opens, so a second tap already fails the test above.
  stateMachine_.SetState(State::AdventureDialog);
  if (location == UIDef::Location::Cafeteria_)
    OpenDyningPanel();
  else if (location == UIDef::Location::Shop______)
    OpenShopPanel();
  else if (UIMapPanel* panel = Panel_.Get())
    panel->Open(location);
}

void UIMapSystem::OpenShopPanel() {
  // When the shop has an event, the general panel asks instead of the goods list. Its answer
  // passes on the same place and also ends in JumpAdventure.
  if (UIMan::IsEvent(UIDef::Location::Shop______)) {
    if (UIMapPanel* panel = Panel_.Get()) panel->Open(UIDef::Location::Shop______);
  } else if (UIMapShopPanel* panel = ShopPanel_.Get()) {
    panel->Open();
  }
}

void UIMapSystem::OpenDyningPanel() {
  if (UIMan::IsEvent(UIDef::Location::Cafeteria_)) {
    if (UIMapPanel* panel = Panel_.Get()) panel->Open(UIDef::Location::Cafeteria_);
  } else if (UIMapDyningPanel* panel = DyningPanel_.Get()) {
    panel->Open();
  }
}

void UIMapSystem::JumpAdventure(UIDef::Location location) {
  // Recorded before leaving, so that SetPosFromLastLocation can find this place's page when the
  // map opens again.
  UIMan::SetLastLocation(location);
  if (UIVirirOsHeader* header = UIVirirStatusBar::Header())
    if (UIHeaderTime* clock = header->TimeZone()) clock->ChangeAnim();
  const AdventureArea area = UIDef::ToArea(location);
  if (AdventureMan* adventure = AdventureMan::Ins()) {
    // The event is selected before the visit is added, so the current visit is not yet counted at
    // that point. Both come before the scene change, which hands over no area itself.
    adventure->SelectEvent(area);
    adventure->AddAreaVisitNum(area);
  }
  SceneMan::Change(SceneMan::Scene::Adventure, false, SysDef::InGameStartState::NONE);
}

void UIMapSystem::ToMessage() {
  // The last location holds a place, not a page, so one place stands in for each page and lets the
  // map reopen where it was. If the map is moving, or has no scroll, None______ is stored and it
  // reopens on the centre.
  UIDef::Location shown = UIDef::Location::None______;
  if (const UIMapScroll* scroll = Scroll()) {
    switch (scroll->LocationPos()) {
      case UIDef::LocationPos::Left:
        shown = UIDef::Location::Library___;
        break;
      case UIDef::LocationPos::Middle:
        shown = UIDef::Location::Cafe______;
        break;
      case UIDef::LocationPos::Right:
        shown = UIDef::Location::Landfills_;
        break;
      case UIDef::LocationPos::None:
        break;
    }
  }
  UIMan::SetLastLocation(shown);
  if (VIRIR_OS* os = VIRIR_OS::Ins()) os->changeAdvMapToMessage();
}

void UIMapSystem::ReturnMainMenu() {
  // The last location is left as it is here, unlike in ToMessage.
  if (VIRIR_OS* os = VIRIR_OS::Ins()) os->ReturnMainMenu();
}

}  // namespace virir
