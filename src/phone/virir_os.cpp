/*
 * Runs the phone shell as a state machine in which an app's state shows its system on entry and
 * hides it on exit. OnCreate loads the templates and registers the states; OnStart creates and
 * hides the apps and hooks the scene's focus events. From then on focus drives the flow: gaining
 * it picks the state, asks for the room's music and restores the canvases, losing it records the
 * canvases and switches them off. Code outside the shell can steer it through a request kept per
 * world, which a later focus reads.
 */
#include "phone/virir_os.h"

#include "collections/telephone_table_man.h"
#include "core/asset_bundle_manager.h"
#include "core/world_local.h"
#include "engine/anim/animator.h"
#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/render/presenter.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "flow/main_system.h"
#include "flow/scene_controller.h"
#include "flow/scene_man.h"
#include "phone/main_menu_system.h"
#include "phone/phone_apps.h"
#include "phone/tutorial_man.h"
#include "presentation/sound/sound_man.h"
#include "progress/scenario_man.h"
#include "save/save_data_manager.h"
#include "ui/corner_button.h"
#include "ui/ui_man.h"
#include "ui/ui_root_canvas_initializer.h"
#include "ui/ui_virir_os_header.h"
#include "ui/ui_virir_status_bar.h"

#include <fmt/format.h>

namespace virir {

namespace {

// The request outlives the scene that makes it, as the class-level fields of the shell would; it
// belongs to the world, so a game booted again starts without one.
struct PendingRequest {
  bool IsNeedStateChange = false;
  VIRIR_OS_State NextState = VIRIR_OS_State::Init;
};
PendingRequest& Request() {
  static WorldLocal<PendingRequest> request;
  return request.Get();
}

constexpr std::string_view kWallPaper = "RootPanel/WallPaper";

struct AppInfo {
  std::string_view path;
  std::string_view name;
};
// An empty path and name mark a state without an app prefab, such as MainMenu or Dream. A new app
// needs an entry here and in TemplateOf, a place in the loops of OnCreate and OnStart, and a state
// in SetupStates.
AppInfo InfoOf(VIRIR_OS_State state) {
  switch (state) {
    case VIRIR_OS_State::AdvMap:
      return {"Prefabs/UI/UIMap", "UIMap"};
    case VIRIR_OS_State::Messenger:
      return {"Prefabs/Message", "Message"};
    case VIRIR_OS_State::GiftChoose:
      return {"Prefabs/GiftSystem", "Gift"};
    case VIRIR_OS_State::Gallery:
      return {"Prefabs/Gallery", "Gallery"};
    case VIRIR_OS_State::Setting:
      return {"Prefabs/Setting", "SettingMenu"};
    default:
      return {};
  }
}

Handle<VIRIR_OS>& Registered() {
  static WorldLocal<Handle<VIRIR_OS>> shell;
  return shell.Get();
}

}  // namespace

VIRIR_OS* VIRIR_OS::Ins() { return Registered().Get(); }

// Only notes the wish: the state changes when VIRIR_OS_EvSceneEnter reads it. A second request
// made before then replaces the first.
void VIRIR_OS::RequestStateChange(State state) {
  Request().IsNeedStateChange = true;
  Request().NextState = state;
}

bool VIRIR_OS::IsNeedStateChange() { return Request().IsNeedStateChange; }

VIRIR_OS::State VIRIR_OS::NextState() { return Request().NextState; }

void VIRIR_OS::OnCreate() {
  Registered().Reset(this);
  for (State state :
       {State::AdvMap, State::Messenger, State::GiftChoose, State::Gallery, State::Setting}) {
    // A missing app is not loaded at all: it has no template to look for.
    std::shared_ptr<const Template>* tmpl = TemplateOf(state);
    // A template that is already set is kept; the path from InfoOf is used only to fill an empty
    // one.
    if (!*tmpl && PhoneApps::IsAvailable(state))
      *tmpl = AB::AssetBundleManager::LoadAsset<Template>(InfoOf(state).path);
  }
  // Ends in Init, whose actions are empty, so no app is shown before OnStart.
  SetupStates();
  wallPaper_.Reset(GetSafeDeepChildComponent<Animator>(kWallPaper));
}

void VIRIR_OS::OnDestroy() {
  // A wallpaper decoded for a change that never came: nothing else wants its pixels.
  if (const auto picture = wallPaperAhead_.lock()) picture->DropPixels();
}

void VIRIR_OS::OnStart() {
  // Creates every app that is missing and leaves all of them hidden.
  if (MainMenuSystem* menu = MenuSys()) menu->Activate(false);
  // Hiding comes before the focus handling below, which may enter a state and show its app. The
  // other way round, that app would be hidden again at once.
  for (State state :
       {State::AdvMap, State::Messenger, State::GiftChoose, State::Gallery, State::Setting})
    Activate(state, false);
  if (SceneController* ctrl = GetNode().Get<SceneController>()) {
    ctrl->EvSceneEnter.Add([this] { VIRIR_OS_EvSceneEnter(); }, this);
    ctrl->EvSceneExit.Add([this] { VIRIR_OS_EvSceneExit(); }, this);
    // The scene may have gained focus before the handlers were added, so the present focus is
    // applied once by hand.
    if (ctrl->IsFocus())
      VIRIR_OS_EvSceneEnter();
    else
      VIRIR_OS_EvSceneExit();
  }
  if (const MainSystem* main = MainSystem::Ins()) SetWallPaper(main->TimeZoneNow());
}

// Asking for the current state does nothing, so its enter action does not run again; a caller that
// needs it to must use StateMachine_.SetState, as the gallery visit does.
void VIRIR_OS::ChangeState(State state) {
  if (state == CurrentState()) return;
  if (!PhoneApps::IsAvailable(state)) return;
  StateMachine_.SetState(state);
}

void VIRIR_OS::changeAdvMapToMessage() {
  // The messenger takes its back target from the state it is entered from: the map.
  ChangeState(State::Messenger);
}

// Plays the clip of the zone itself, while ChangeWallPaper plays the "To" clip that leads into it.
// Afternoon goes by the name "Noon" in both.
void VIRIR_OS::SetWallPaper(TimeZone type) {
  Animator* anim = wallPaper_.Get();
  if (!anim) return;
  switch (type) {
    case TimeZone::Morning:
      anim->Play("Morning", 0, 0.f);
      break;
    case TimeZone::Afternoon:
      anim->Play("Noon", 0, 0.f);
      break;
    case TimeZone::Night:
      anim->Play("Night", 0, 0.f);
      break;
    default:
      break;
  }
}

void VIRIR_OS::ChangeWallPaper(TimeZone type) {
  Animator* anim = wallPaper_.Get();
  if (!anim) return;
  switch (type) {
    case TimeZone::Morning:
      anim->Play("ToMorning", 0, 0.f);
      break;
    case TimeZone::Afternoon:
      anim->Play("ToNoon", 0, 0.f);
      break;
    case TimeZone::Night:
      anim->Play("ToNight", 0, 0.f);
      break;
    default:
      break;
  }
}

// Asks for a zone's picture to be decoded before it has to be shown. A missing link on the way
// from the animator to the texture ends the call quietly, since this is only a head start.
void VIRIR_OS::DecodeWallPaperAhead(TimeZone type) {
  // The wallpaper's children, one for each time of day, in the order of the zones.
  static constexpr std::string_view kZones[] = {"Morning", "Noon", "Night"};
  const Animator* anim = wallPaper_.Get();
  World& world = GetNode().GetWorld();
  Assets* store = Assets::Of(world);
  const Presenter* presenter = Presenter::Of(world);
  if (!anim || !store || !presenter || !presenter->Wanted()) return;  // headless nothing goes up
  // The zone's value is the index into kZones, so it is checked first: with three names, 0 to 2
  // pass and a negative value or 3 is refused.
  if (int(type) < 0 || size_t(type) >= std::size(kZones)) return;
  const Node* zone = anim->GetNode().FindChild(kZones[size_t(type)]);
  const UiImage* image = zone ? zone->Get<UiImage>() : nullptr;
  const Sprite* sprite = image ? image->GetSprite().get() : nullptr;
  if (!sprite || !sprite->texture || presenter->IsUp(*sprite->texture)) return;
  store->DecodeAhead(*sprite->texture);
  // Held weakly, so remembering the texture does not keep it alive; OnDestroy has to lock it
  // first. A later call replaces it.
  wallPaperAhead_ = sprite->texture;
}

// --- apps --------------------------------------------------------------------------------------

std::shared_ptr<const Template>* VIRIR_OS::TemplateOf(State state) {
  switch (state) {
    case State::AdvMap:
      return &UIMapTemplate_;
    case State::Messenger:
      return &MessageTemplate_;
    case State::GiftChoose:
      return &GiftTemplate_;
    case State::Gallery:
      return &GalleryTemplate_;
    case State::Setting:
      return &SettingTemplate_;
    default:
      return nullptr;
  }
}

// The apps live in folders further down; each is known here by its component's name.
BaseSystem* VIRIR_OS::FindSystem(State state) {
  // An empty name stands for a state without a system, and the search through the world is
  // skipped.
  const std::string_view type = PhoneApps::SystemTypeName(state);
  if (type.empty()) return nullptr;
  std::vector<BaseSystem*> all;
  GetNode().GetWorld().FindAll<BaseSystem>(all, true);
  for (BaseSystem* system : all)
    if (system->Type().name == type) return system;
  return nullptr;
}

// Searches again on each call until the menu is found, then keeps the handle. The menu is not made
// from a template here: it must already be in the world, so callers check for null.
MainMenuSystem* VIRIR_OS::MenuSys() {
  if (!MainMenuSystem_)
    MainMenuSystem_.Reset(dynamic_cast<MainMenuSystem*>(FindSystem(State::MainMenu)));
  return MainMenuSystem_.Get();
}

// Tries the stored handle, then a system already in the world, then a new copy of the template, so
// an app that is already present is not made twice. A failure is not remembered: the next call
// tries again. Callers must expect null.
BaseSystem* VIRIR_OS::GetOrFindOrCreateSystem(State state) {
  Handle<BaseSystem>& stored = Systems_[state];
  if (stored) return stored.Get();
  if (!PhoneApps::IsAvailable(state)) return nullptr;
  if (BaseSystem* found = FindSystem(state)) {
    stored.Reset(found);
    return found;
  }
  std::shared_ptr<const Template>* tmpl = TemplateOf(state);
  if (!tmpl || !*tmpl || !(*tmpl)->root) {
    ErrorUI("VIRIR_OS: no template for ", InfoOf(state).name);
    return nullptr;
  }
  const Node* original = (*tmpl)->root.Get();
  Node* parent = &GetNode();
  if (GUIUtil::UIRootCanvasInitializer* root = RootCanvasInitializer())
    if (UiRect* panel = root->RootPanel()) parent = &panel->GetNode();
  Node* made = CreateFromTemplate(original, parent, false);
  if (!made) return nullptr;
  made->SetName(std::string(InfoOf(state).name));
  const UiRect* from = original->Get<UiRect>();
  // The copy now hangs under another parent, so it is given the template root's anchors and
  // offsets explicitly. This needs a UiRect on both nodes.
  if (UiRect* to = made->Get<UiRect>(); from && to) {
    to->SetAnchors(from->AnchorMin(), from->AnchorMax());
    to->SetOffsetMin(from->OffsetMin());
    to->SetOffsetMax(from->OffsetMax());
  }
  if (Canvas* canvas = made->Get<Canvas>()) canvas->SetOverrideSorting(true);
  // What was made is a node, so its system is looked up by type name like one already present. The
  // result stays null when the prefab holds no component of that name.
  stored.Reset(FindSystem(state));
  return stored.Get();
}

void VIRIR_OS::Activate(State state, bool active) {
  if (BaseSystem* system = GetOrFindOrCreateSystem(state)) system->Activate(active);
}

GUIUtil::UIRootCanvasInitializer* VIRIR_OS::RootCanvasInitializer() {
  // The flag also remembers a search that found nothing, so it is done once; new apps are then
  // placed under the shell's own node.
  if (!IsRootCanvasLooked_) {
    IsRootCanvasLooked_ = true;
    RootCanvasInitializer_.Reset(GetNode().Get<GUIUtil::UIRootCanvasInitializer>());
  }
  return RootCanvasInitializer_.Get();
}

// --- states ------------------------------------------------------------------------------------

void VIRIR_OS::AddAppState(State state) {
  // Activate goes through GetOrFindOrCreateSystem, so entering the state makes the app again if
  // its system is gone.
  StateMachine_.Add(state, {.enter = [this, state](State) { Activate(state, true); },
                            .exit = [this, state](State) { Activate(state, false); }});
}

void VIRIR_OS::SetupStates() {
  StateMachine_.Add(State::Init, Actions{});
  StateMachine_.Add(State::MainMenu, {.enter = [this](State previous) { EnterMainMenu(previous); },
                                      .exit =
                                          [this](State next) {
                                            // Visitation has no actions of its own, so the home
                                            // menu simply stays active during it.
                                            if (next == State::Visitation) return;
                                            if (MainMenuSystem* menu = MenuSys())
                                              menu->Activate(false);
                                          }});
  AddAppState(State::AdvMap);
  AddAppState(State::Messenger);
  AddAppState(State::GiftChoose);
  AddAppState(State::Gallery);
  AddAppState(State::Setting);
  StateMachine_.Add(State::Monitoring, {.enter =
                                            [](State) {
                                              SceneMan::Change(SceneMan::Scene::Monitoring, false,
                                                               SysDef::InGameStartState::NONE);
                                            },
                                        .exit =
                                            [this](State) {
                                              // The time of day may have moved on while the room
                                              // was watched.
                                              if (const MainSystem* main = MainSystem::Ins())
                                                SetWallPaper(main->TimeZoneNow());
                                            }});
  StateMachine_.Add(State::Visitation, Actions{});
  StateMachine_.Add(State::Dream, {.enter = [](State) {
                      if (MainSystem* main = MainSystem::Ins()) main->ResetDreamPoint();
                      SceneMan::Change(SceneMan::Scene::Dream, false,
                                       SysDef::InGameStartState::NONE);
                      if (CornerButton* corners = CornerButton::Ins()) corners->ClearAction();
                    }});
  StateMachine_.SetState(State::Init);
}

void VIRIR_OS::EnterMainMenu(State previous) {
  // Stands before the shortcut to the map, so it runs on that path too.
  if (TelephoneTableMan* calls = TelephoneTableMan::Ins()) calls->CheckAndSetHave();
  const MainSystem* main = MainSystem::Ins();
  // Character 0 gives n = 1, so the ids compared below are "ev1_0023" and "tuto1_0140". Without a
  // MainSystem the same n is used.
  const int n = (main ? main->CharacterNoNow() : 0) + 1;
  const ScenarioMan* scenario = ScenarioMan::Ins();
  const TutorialMan* tutorial = TutorialMan::Ins();
  // The tutorial's step that sends the player on to the map: every entry goes straight there.
  if (scenario && tutorial && scenario->InProgressID() == fmt::format("ev{}_0023", n) &&
      tutorial->InprogressID() == fmt::format("tuto{}_0140", n) &&
      PhoneApps::IsAvailable(State::AdvMap)) {
    // Changes the state from inside MainMenu's own enter action. The return matters: it skips the
    // save, the scenario check and the showing of the menu.
    StateMachine_.SetState(State::AdvMap);
    return;
  }
  // The home saves on entry, except on the way back from the gift screen or while
  // IsCheckTutorialSave holds the save back.
  if (previous != State::GiftChoose)
    if (SaveDataManager* store = SaveDataManager::I(); store && !store->IsCheckTutorialSave())
      store->SaveAll();
  if (ScenarioMan* s = ScenarioMan::Ins()) s->CheckNextScenarioInWaitMode();
  if (MainMenuSystem* menu = MenuSys()) menu->Activate(true);
  // The map is the app that the home opens most.
  if (BaseSystem* map = GetOrFindOrCreateSystem(State::AdvMap)) map->GetReady();
}

// --- focus -------------------------------------------------------------------------------------

void VIRIR_OS::VIRIR_OS_EvSceneEnter() {
  UIVirirStatusBar::Open();
  if (UIVirirOsHeader* header = UIVirirStatusBar::Header()) header->OpenTimeZone();
  // The sources rank in this order: a telephone or gallery visit, then the pending request, then
  // the home menu.
  if (UIMan::Static().IsRequestTelephoneFromVisit || UIMan::IsGalleryVisit()) {
    // Entered afresh also when it is current; a pending request waits for a later focus.
    if (PhoneApps::IsAvailable(State::Gallery))
      StateMachine_.SetState(State::Gallery);
    else
      ChangeState(State::MainMenu);
  } else if (Request().IsNeedStateChange) {
    // Cleared before it is acted on, so a request is used up even when its app is not available. A
    // request for the current state also counts as served: the shell stays there and does not fall
    // back to the home menu.
    Request().IsNeedStateChange = false;
    const State next = Request().NextState;
    if (next != CurrentState()) {
      if (PhoneApps::IsAvailable(next))
        ChangeState(next);
      else
        ChangeState(State::MainMenu);
    }
  } else {
    // Also the way back from Monitoring, whose exit action then refreshes the wallpaper. If
    // MainMenu is already current, nothing is entered again.
    ChangeState(State::MainMenu);
  }
  PlayMainMenuBGM();
  // Comes after the state change, so that canvases of an app made by that change are covered as
  // well.
  SetAciveCanvas();
}

void VIRIR_OS::VIRIR_OS_EvSceneExit() {
  UIVirirStatusBar::Close();
  // On the way into a dream the music is left alone; otherwise the room's track is requested with
  // the other argument than PlayMainMenuBGM uses.
  if (CurrentState() != State::Dream)
    if (const MainSystem* main = MainSystem::Ins())
      SoundMan::RequestBGM(main->GetMyRoomBGM(true), nullptr);
  SetNonActiveAndUpdateFlagCanvas();
}

void VIRIR_OS::PlayMainMenuBGM() {
  if (UIMan::Static().IsRequestTelephoneFromVisit) return;
  const MainSystem* main = MainSystem::Ins();
  const SoundMan* sound = SoundMan::Ins();
  if (!main || !sound) return;
  const BGMList id = main->GetMyRoomBGM(false);
  // The playing tracks are listed by name, so the id is turned into its name before the
  // comparison.
  const std::string& name = sound->GetBGMCommand(int(id)).name;
  for (const std::string& playing : sound->PlayingBGMs())
    if (playing == name) return;  // already playing: not started again
  SoundMan::RequestBGM(id, nullptr);
}

void VIRIR_OS::SetAciveCanvas() {
  std::vector<Canvas*> canvases;
  GetNode().GetAllInChildren<Canvas>(canvases, true);
  for (Canvas* canvas : canvases) {
    bool enabled = true;  // a canvas made while the shell had no focus has no flag
    // A canvas destroyed in the meantime matches nothing here, and its entry goes with the clear
    // below.
    for (const auto& [handle, flag] : CanvasFlags)
      if (handle.Get() == canvas) enabled = flag;
    canvas->SetEnabled(enabled);
  }
  CanvasFlags.clear();
}

// Must alternate with SetAciveCanvas: a second run in a row would record the canvases as disabled,
// and they would then stay off when focus returns.
void VIRIR_OS::SetNonActiveAndUpdateFlagCanvas() {
  CanvasFlags.clear();
  std::vector<Canvas*> canvases;
  GetNode().GetAllInChildren<Canvas>(canvases, true);
  for (Canvas* canvas : canvases) {
    // The flag is taken before the canvas is switched off, so one that was already disabled stays
    // so after the next focus.
    CanvasFlags.emplace_back(Handle<Canvas>(canvas), canvas->Enabled());
    canvas->SetEnabled(false);
  }
}

}  // namespace virir
