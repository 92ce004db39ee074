#include "flow/scene_man.h"

#include "core/enum_text.h"
#include "core/find_service.h"
#include "core/in_game_initializer.h"
#include "core/state_machine.h"
#include "engine/anim/animator.h"
#include "engine/assets/asset.h"
#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/render/presenter.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene3d/model.h"
#include "flow/animation_loader.h"
#include "flow/chara_resource_manager.h"
#include "flow/fade_manager.h"
#include "flow/i_current_character.h"
#include "flow/i_loading_bar.h"
#include "flow/i_sound_man.h"
#include "flow/i_story_engine.h"
#include "flow/i_tutorial.h"
#include "flow/i_visit_table_man.h"
#include "flow/preload_budget.h"
#include "flow/resource_manager.h"
#include "flow/scene_controller.h"
#include "flow/ui_npc_resource_manager.h"
#include "save/chara_records.h"
#include "save/save_data_manager.h"

#include <algorithm>
#include <cstdio>

namespace virir {

namespace {

constexpr std::string_view kLoadingPath = "CommonCanvas/RootPanel/Loading";
// Bytes of pictures a frame uploads while a change covers the screen: a few large ones.
constexpr size_t kUploadBytes = size_t(16) << 20;
// And in a stage of a change to the title, which does little else in its frame.
constexpr size_t kUploadAheadBytes = size_t(24) << 20;
// Made by the common UI once the content is mounted, so it is looked for when first needed.
constexpr std::string_view kStartUpPath = "CommonCanvas/RootPanel/UICommonCtrl/VIRIRStartUp";

int CharacterNoNow() {
  const ICurrentCharacter* chara = FindService<ICurrentCharacter>();
  return chara ? chara->CharacterNoNow() : 0;
}

UIDef::Chara CurrentChara() {
  return CharacterNoNow() == 1 ? UIDef::Chara::Duv : UIDef::Chara::Zududi;
}

std::string SceneName(SceneMan::Scene scene) {
  const std::string_view name = EnumName(scene);
  return name.empty() ? std::to_string(int(scene)) : std::string(name);
}

}  // namespace

SceneMan::SceneMan() : stateMachine_(std::make_unique<StateMachine<State>>()) {}
SceneMan::~SceneMan() = default;

void SceneMan::Describe(Fields<SceneMan>& f) {
  f.Field("FadeTime", &SceneMan::FadeTime_).Field("EDWhitePanel", &SceneMan::EDWhitePanel_);
}

SceneMan::State SceneMan::CurrentState() const { return stateMachine_->CurrentState(); }

int SceneMan::GetSceneLevel(Scene scene) {
  switch (scene) {
    case Scene::Logo:
      return 1;
    case Scene::Title:
      return 2;
    case Scene::MainMenu:
    case Scene::Monitoring:
      return 3;
    case Scene::Adventure:
      return 4;
    case Scene::Visitation:
      return 5;
    case Scene::Dream:
      return 6;
    default:
      return -1;
  }
}

// --- requests and registry -------------------------------------------------------------------

void SceneMan::Change(Scene scene, bool isFirstVirir, SysDef::InGameStartState inGameStartState) {
  if (SceneMan* self = Ins()) self->StartChange(scene, isFirstVirir, inGameStartState);
}

void SceneMan::Prepare(Scene scene) {
  if (SceneMan* self = Ins()) self->PrepareFor(scene);
}

void SceneMan::PrepareAhead(Scene next) {
  if (SceneMan* self = Ins()) self->StartRoutine(self->LoadData(next));
}

void SceneMan::AddController(SceneController* ctrl) {
  if (SceneMan* self = Ins()) self->AddCtrl(ctrl);
}

void SceneMan::RemController(SceneController* con) {
  SceneMan* self = Ins();
  if (!self || !con) return;
  auto& list = self->SceneCtrlList_;
  auto it = std::find(list.begin(), list.end(), Handle<SceneController>(con));
  if (it != list.end()) list.erase(it);
}

void SceneMan::SetEndingAfter() {
  if (SceneMan* self = Ins()) self->isEndingAfter_ = true;
}

void SceneMan::TimeChange(TimeZone zone) {
  const auto list = SceneCtrlList_;  // a handler may change the registry
  for (const Handle<SceneController>& h : list)
    if (SceneController* c = h.Get()) c->TimeChange(zone);
}

void SceneMan::AddCtrl(SceneController* ctrl) {
  if (!ctrl) return;
  std::erase_if(SceneCtrlList_, [](const Handle<SceneController>& h) { return !h; });
  if (std::find(SceneCtrlList_.begin(), SceneCtrlList_.end(), Handle<SceneController>(ctrl)) !=
      SceneCtrlList_.end())
    return;
  SceneCtrlList_.emplace_back(ctrl);
  const bool awaited = nextScene_ != Scene::InVaild_ && ctrl->Scene() == nextScene_;
  const bool first = !CurrentCtrl_ && ctrl->Scene() != Scene::Monitoring;
  if (!awaited && !first) return;
  CurrentCtrl_.Reset(ctrl);
  CurrentScene_ = ctrl->Scene();
  ctrl->SceneActive(true);
  nextScene_ = Scene::InVaild_;
}

void SceneMan::CheckControllers() {
  SceneCtrlList_.clear();
  std::vector<SceneController*> found;
  GetNode().GetWorld().FindAll(found, false);
  for (SceneController* c : found) {
    Handle<SceneController> h(c);
    if (c->Enabled() &&
        std::find(SceneCtrlList_.begin(), SceneCtrlList_.end(), h) == SceneCtrlList_.end())
      SceneCtrlList_.push_back(h);
  }
}

void SceneMan::StartChange(Scene scene, bool isFirstVirir,
                           SysDef::InGameStartState inGameStartState) {
  World& world = GetNode().GetWorld();
  if (GetSceneLevel(scene) < 0) {
    // No caller asks for these; a transition to nothing would leave the screen black.
    world.LogError("シーン遷移に失敗しました。" + SceneName(scene) + " has no scene");
    return;
  }
  FindParts();
  // One transition at a time: outside its merge window a new request waits for its end.
  if (stepping_ && !IsTitleLoad_) {
    waiting_ = Request{scene, isFirstVirir, inGameStartState};
    return;
  }
  int& fps = world.GetTime().target_fps;
  if (scene == Scene::Monitoring) {
    fps = 60;
    nextScene_ = scene;
    isNotFade_ = true;
  } else if (scene == Scene::Visitation || scene == Scene::Dream) {
    fps = 60;
    nextScene_ = scene;
    isNotFade_ = false;
  } else {
    fps = 30;
    // The story engine may take a change to the main menu over and issue its own.
    if (scene == Scene::MainMenu && inGameStartState == SysDef::InGameStartState::NONE &&
        CurrentScene_ != Scene::Monitoring && !isFirstVirir) {
      if (IStoryEngine* story = FindService<IStoryEngine>()) {
        if (story->CheckNextScenarioInWaitMode()) return;
        const ITutorial* tutorial = FindService<ITutorial>();
        if (!tutorial || !tutorial->IsTutorialActive()) {
          if (story->CheckCommandProc(false)) {
            Debug::Log("シナリオコマンド発生");
            return;
          }
          if (!story->IsNowRequestVisit() && story->CheckReserveAutoEvent()) {
            Debug::Log("シナリオ自動イベント発生");
            return;
          }
        }
      }
    }
    nextScene_ = scene;
    isNotFade_ = scene == Scene::MainMenu && CurrentScene_ == Scene::Monitoring;
  }
  // Those scenes fade by their own scripts.
  isNotFadeOut_ = CurrentScene_ == Scene::Adventure || CurrentScene_ == Scene::Visitation;
  isNotFadeIn_ = nextScene_ == Scene::Adventure || nextScene_ == Scene::Visitation;
  isFirstVirir_ = isFirstVirir;
  InGameStartState_ = inGameStartState;
  PrepareFor(nextScene_);
  if (IsTitleLoad_) {
    SetState(State::DataLoad);  // the running transition goes on from there with the new target
    return;
  }
  stepping_ = true;
  StartRoutine(SceneChange());
}

// --- lifecycle -----------------------------------------------------------------------------------

void SceneMan::OnCreate() {
  CheckInstance();
  GetNode().KeepAcrossLoads();
  SetupStateNone();
  SetupStateFadeOut();
  SetupStateSceneUnload();
  SetupStateDataLoad();
  SetupStateResourceLoad();
  SetupStateSceneLoad();
  SetupStateFadeIn();
  SetState(State::None);
}

void SceneMan::OnStart() {
  CheckControllers();
  FindParts();
}

void SceneMan::FindParts() {
  if (parts_found_) return;
  parts_found_ = true;
  World& world = GetNode().GetWorld();
  Node* bar = Walk(&GetNode(), kLoadingPath, false);
  if (!bar) world.LogError("SceneMan: the common object has no " + std::string(kLoadingPath));
  LoadingController_.Reset(bar);
}

void SceneMan::OnUpdate() {
  if (IsSceneChange_) LoadingTime_ += GetNode().GetWorld().GetTime().delta;
}

void SceneMan::SetState(State state) { stateMachine_->SetState(state, true, true); }

Routine SceneMan::SceneChange() {
  SetState(State::FadeOut);
  co_await NextFrame();
  while (stateMachine_->CurrentState() != State::None) {
    stateMachine_->UpdateState();
    co_await NextFrame();
  }
  stepping_ = false;
  // The next scene has taken what it needs, or it waits for it at its Load.
  ahead_ = std::exchange(later_, {});
  LetGoAhead();
  if (std::optional<Request> next = std::exchange(waiting_, std::nullopt))
    StartChange(next->scene, next->isFirstVirir, next->state);
}

// --- parts ---------------------------------------------------------------------------------------

// Models take longer than a frame to make: those that the scene's file names, through the
// templates it includes (the title's men), and a visit's character and room are made on the store's
// worker while the cover comes over the last scene and that scene unloads, and so are the title's
// pictures, decoded.
void SceneMan::PrepareFor(Scene scene, Ahead what) {
  World& world = GetNode().GetWorld();
  Assets* store = Assets::Of(world);
  if (!store) return;
  // Asked for during a change to another scene (the scene it opens prepares its successor), it
  // is kept through that change for the next.
  auto& holds = stepping_ && scene != nextScene_ ? later_ : ahead_;
  auto keep = [&holds](std::vector<Assets::Hold> made) {
    for (auto& hold : made) holds.push_back(std::move(hold));
  };
  const int level = GetSceneLevel(scene);
  const std::string path =
      level >= 0 && level < world.Scenes().Count() ? "Scenes/" + world.Scenes().NameOf(level) : "";
  if (!path.empty() && what != Ahead::Pictures) keep(PrefetchTemplateModels(*store, path));
  // The title's pictures nearly all show on its first screen; the other scenes name many that
  // show only later, whose pixels would wait in memory.
  if (!path.empty() && what != Ahead::Models && scene == Scene::Title)
    keep(PrefetchTemplatePictures(*store, path));
  if (what != Ahead::Models && scene == Scene::MainMenu &&
      (CurrentScene_ == Scene::Adventure || CurrentScene_ == Scene::Visitation))
    DecodeHomeAhead();
  if (scene != Scene::Visitation || what == Ahead::Pictures) return;
  if (const IVisitTableMan* visits = FindService<IVisitTableMan>())
    for (const std::string& visit : visits->RequestedVisitTemplates())
      keep(PrefetchTemplateModels(*store, visit));
}

// The home's pictures are full-screen and decode in longer than a frame: coming home from a walk
// or a visit, they are decoded on the store's worker from the fade-out on, so that the fade-in
// only puts them up. The pixels of those in its file that the home does not show (the other times
// of day) go as the fade-in begins. Headless nothing goes up, so nothing is decoded.
void SceneMan::DecodeHomeAhead() {
  World& world = GetNode().GetWorld();
  const int level = GetSceneLevel(Scene::MainMenu);
  if (level < 0 || level >= world.Scenes().Count()) return;
  for (std::shared_ptr<const Texture>& picture :
       Preload::DecodeTemplatePicturesAhead(world, "Scenes/" + world.Scenes().NameOf(level), true))
    if (std::find(aheadPictures_.begin(), aheadPictures_.end(), picture) == aheadPictures_.end())
      aheadPictures_.push_back(std::move(picture));
}

// The title shows nearly all its pictures and both men on its first screen, and they take that
// frame longest: its pictures are decoded on the store's worker from the fade-out on (or, for those
// that the store had already, as the loading begins), and its men made there with the pictures
// they wear (see PrepareFor). Those that have arrived go up in the frames of the loading stages,
// when the last scene's have gone and little else is done, so that the first frame behind the
// cover only draws them. What is not up as the fade-in begins lets its pixels go, as the home's.
void SceneMan::ReadUpAhead() {
  upAheadPictures_.clear();
  upAheadModels_.clear();
  if (nextScene_ != Scene::Title) return;
  World& world = GetNode().GetWorld();
  Assets* store = Assets::Of(world);
  const Presenter* presenter = Presenter::Of(world);
  const int level = GetSceneLevel(Scene::Title);
  if (!store || !presenter || !presenter->Wanted() || level < 0 || level >= world.Scenes().Count())
    return;
  const std::string path = "Scenes/" + world.Scenes().NameOf(level);
  upAheadPictures_ = TemplatePictureFiles(*store, path);
  upAheadModels_ = TemplateModelFiles(*store, path);
  for (const std::string& file : upAheadPictures_) {
    std::shared_ptr<const Texture> picture = store->Ready<Texture>(file);
    if (!picture || !picture->pixels.empty() || presenter->IsUp(*picture)) continue;
    store->DecodeAhead(*picture);
    aheadPictures_.push_back(std::move(picture));
  }
}

void SceneMan::PutUpAhead() {
  if (upAheadPictures_.empty() && upAheadModels_.empty()) return;
  World& world = GetNode().GetWorld();
  Assets* store = Assets::Of(world);
  Presenter* presenter = Presenter::Of(world);
  if (!store || !presenter || !presenter->Wanted()) return;
  std::vector<std::shared_ptr<const Texture>> pictures;
  for (const std::string& file : upAheadPictures_)
    if (std::shared_ptr<const Texture> picture = store->Ready<Texture>(file))
      pictures.push_back(std::move(picture));
  for (const std::string& file : upAheadModels_)
    if (std::shared_ptr<const Model> model = store->Ready<Model>(file))
      pictures.insert(pictures.end(), model->textures.begin(), model->textures.end());
  size_t bytes = 0;
  for (const std::shared_ptr<const Texture>& picture : pictures) {
    // Only what was decoded ahead: one that would decode here waits for its first frame.
    if (!picture || (picture->pixels.empty() && !picture->DecodedAhead()) ||
        presenter->IsUp(*picture))
      continue;
    const size_t size =
        size_t(picture->width) * size_t(picture->height) * (picture->coverage ? 1 : 4);
    if (bytes > 0 && bytes + size > kUploadAheadBytes) return;
    presenter->Upload(*picture);
    bytes += size;
  }
}

void SceneMan::LetGoAhead() {
  for (const std::shared_ptr<const Texture>& picture : aheadPictures_) picture->DropPixels();
  aheadPictures_.clear();
}

void SceneMan::SetBar(std::optional<bool> active, std::optional<float> progress) {
  Node* node = LoadingController_.Get();
  ILoadingBar* bar = node ? node->Get<ILoadingBar>() : nullptr;
  if (!bar) return;
  if (active) bar->SetIsActive(*active);
  if (progress) bar->SetProgress(*progress);
}

Animator* SceneMan::StartUp() {
  if (!animator_) {
    Node* startup = Walk(&GetNode(), kStartUpPath, false);
    animator_.Reset(startup ? startup->Get<Animator>() : nullptr);
  }
  return animator_.Get();
}

bool SceneMan::IsEndStartUp(std::string_view state) {
  const Animator* a = StartUp();
  if (!a) return true;  // without the animation there is nothing to wait for
  const AnimStateInfo info = a->CurrentState(0);
  return info.IsName(state) && info.normalized_time >= 1;
}

void SceneMan::PlayStartUp(std::string_view state) {
  Animator* a = StartUp();
  if (!a) {
    GetNode().GetWorld().LogError("SceneMan: the common object has no animator at " +
                                  std::string(kStartUpPath));
    return;
  }
  a->GetNode().SetActive(true);
  a->SetEnabled(true);
  a->Play(state, 0);
}

void SceneMan::SwapFocus() {
  auto first = [this](Scene scene) -> SceneController* {
    for (const Handle<SceneController>& h : SceneCtrlList_)
      if (SceneController* c = h.Get(); c && c->Scene() == scene) return c;
    return nullptr;
  };
  SceneController* menu = first(Scene::MainMenu);
  SceneController* monitoring = first(Scene::Monitoring);
  if (nextScene_ == Scene::MainMenu) {
    if (menu) menu->SceneActive(true);
    if (monitoring) monitoring->SceneActive(false);
  } else {
    if (menu) menu->SceneActive(false);
    if (monitoring) monitoring->SceneActive(true);
  }
}

// --- states --------------------------------------------------------------------------------------

void SceneMan::SetupStateNone() {
  stateMachine_->Add(State::None, {.enter = [this] { IsSceneChange_ = false; }});
}

void SceneMan::SetupStateFadeOut() {
  stateMachine_->Add(
      State::FadeOut,
      {.enter =
           [this] {
             if (isFirstVirir_) {
               PlayStartUp("VIRIRStartUp00");
               IsSceneChange_ = true;
               LoadingTime_ = 0;
               return;
             }
             if (isNotFade_) {
               SwapFocus();
               CurrentScene_ = nextScene_;
               SetState(State::None);
               return;
             }
             LoadingTime_ = 0;
             IsSceneChange_ = true;
             // The very first transition covers the screen at once. A scene that fades by its
             // own script may leave without having done so (a visit ends on its trailer): the
             // cover comes over it all the same, or its unloading would show a black screen.
             const FadeManager* fade = FadeManager::Ins();
             const bool covered = fade && (FadeManager::IsFade() || fade->FadeAlpha() >= 1);
             if (!isNotFadeOut_ || !covered)
               FadeManager::setBlackOut(CurrentScene_ == Scene::InVaild_ ? 0 : FadeTime_, true);
           },
       .update =
           [this] {
             if (isFirstVirir_ ? IsEndStartUp("VIRIRStartUp00") : !FadeManager::IsFade())
               SetState(State::SceneUnload);
           },
       .exit = [] { Debug::Log("[SceneMan] FadeOut end"); }});
}

void SceneMan::SetupStateSceneUnload() {
  stateMachine_->Add(State::SceneUnload,
                     {.enter =
                          [this] {
                            if (isFirstVirir_) {
                              if (ISoundMan* sound = FindService<ISoundMan>())
                                sound->RequestSE(kStartUpSe, {});
                              PlayStartUp("VIRIRStartUp01");
                              return;
                            }
                            SetBar(true, 0.f);
                            if (isEndingAfter_) SetBar(false, std::nullopt);
                          },
                      .update =
                          [this] {
                            SetBar(std::nullopt, 0.1f);
                            while (!SceneCtrlList_.empty()) {
                              Handle<SceneController> first = SceneCtrlList_.front();
                              SceneCtrlList_.erase(SceneCtrlList_.begin());
                              if (SceneController* c = first.Get()) c->SceneDelete();
                            }
                            World& world = GetNode().GetWorld();
                            if (CurrentScene_ != Scene::InVaild_)
                              world.Scenes().Unload(GetSceneLevel(CurrentScene_));
                            if (Assets* store = Assets::Of(world)) store->ReleaseUnused();
                            SetBar(std::nullopt, 0.2f);
                            SetState(State::DataLoad);
                          }});
}

void SceneMan::SetupStateDataLoad() {
  stateMachine_->Add(State::DataLoad,
                     {.enter =
                          [this] {
                            IsTitleLoad_ = true;
                            if (InGameStartState_ == SysDef::InGameStartState::NONE) {
                              SetState(State::ResourceLoad);
                              return;
                            }
                            if (SaveDataManager* save = SaveDataManager::I()) {
                              if (InGameStartState_ == SysDef::InGameStartState::NEW_GAME)
                                save->RefleshAllSaveData(false, true, false);
                              else
                                save->FinishInit();
                            }
                            if (InGameInitializer* init = InGameInitializer::Ins())
                              init->Initialize();
                          },
                      .update =
                          [this] {
                            // Without an initializer (or a save store) there is nothing to wait
                            // for, so that a missing manager can never hold the bar back.
                            InGameInitializer* init = InGameInitializer::Ins();
                            float r = init ? init->Rate() : 1.f;
                            if (InGameStartState_ == SysDef::InGameStartState::NEW_GAME) {
                              SaveDataManager* save = SaveDataManager::I();
                              r = (r + (save ? save->InitRate() : 1.f)) / 2;
                            }
                            SetBar(std::nullopt, 0.2f + 0.2f * r);
                            if (r >= 1) SetState(State::ResourceLoad);
                          }});
}

void SceneMan::SetupStateResourceLoad() {
  stateMachine_->Add(State::ResourceLoad, {.enter =
                                               [this] {
                                                 IsResourceLoadEnd_ = false;
                                                 StartRoutine(LoadData(std::nullopt));
                                                 ReadUpAhead();
                                               },
                                           .update =
                                               [this] {
                                                 PutUpAhead();
                                                 SetBar(std::nullopt,
                                                        0.4f + 0.2f * ResourceLoadRate_);
                                                 if (!IsResourceLoadEnd_) return;
                                                 switch (InGameStartState_) {
                                                   case SysDef::InGameStartState::NEW_GAME:
                                                     SceneChangeFromNewGame();
                                                     break;
                                                   case SysDef::InGameStartState::CONTINUE:
                                                     SceneChangeFromContinue();
                                                     break;
                                                   default:
                                                     SetState(State::SceneLoad);
                                                 }
                                               }});
}

void SceneMan::SetupStateSceneLoad() {
  stateMachine_->Add(State::SceneLoad,
                     {.enter =
                          [this] {
                            IsTitleLoad_ = false;
                            World& world = GetNode().GetWorld();
                            const int level = GetSceneLevel(nextScene_);
                            if (level < 0) {
                              // Refused in Change; kept for a target that went missing on the way.
                              world.LogError("シーン遷移に失敗しました。" + SceneName(nextScene_));
                              IsSceneChange_ = false;
                              SetState(State::None);
                              return;
                            }
                            SetBar(std::nullopt, 0.6f);
                            operation_ = world.Scenes().LoadAsync(level);
                            operation_->allow_activation = false;
                            // Asked for after the target, so that it activates after it and joins
                            // it rather than being replaced by it.
                            isEndLoad_ = true;
                            if (nextScene_ == Scene::MainMenu && CurrentScene_ != Scene::Monitoring)
                              StartLoadModel(kModelSceneBase);
                          },
                      .update =
                          [this] {
                            PutUpAhead();
                            const float progress = operation_ ? operation_->Progress() : 1.f;
                            bool go_on;
                            if (isFirstVirir_) {
                              go_on = IsEndStartUp("VIRIRStartUp01") && progress >= 0.9f;
                              if (go_on) {
                                SetState(State::FadeIn);
                                return;
                              }
                            } else if (nextScene_ != Scene::MainMenu) {
                              SetBar(std::nullopt, 0.6f + 0.3f * progress);
                              go_on = progress >= 0.9f;
                            } else {
                              SetBar(std::nullopt,
                                     0.6f + 0.15f * progress + 0.15f * loadModelProgress_);
                              go_on = progress >= 0.9f && isEndLoad_;
                            }
                            if (go_on) SetState(isNotFadeIn_ ? State::None : State::FadeIn);
                          },
                      .exit =
                          [this] {
                            if (operation_) operation_->allow_activation = true;
                            SetBar(std::nullopt, 0.9f);
                            SetBar(std::nullopt, 1.f);
                            SetBar(false, std::nullopt);
                          }});
}

void SceneMan::SetupStateFadeIn() {
  stateMachine_->Add(State::FadeIn,
                     {.enter =
                          [this] {
                            upAheadPictures_.clear();
                            upAheadModels_.clear();
                            if (isFirstVirir_) {
                              if (ISoundMan* sound = FindService<ISoundMan>())
                                sound->RequestSE(kStartUpEndSe, {});
                              PlayStartUp("VIRIRStartUp02");
                              return;
                            }
                            // The new scene shows from the next frame on, behind the cover;
                            // the fade waits until its pictures are up.
                            fadeInBegun_ = false;
                            if (Presenter* presenter = Presenter::Of(GetNode().GetWorld())) {
                              presenter->SetUploadBudget(kUploadBytes);
                              coveredFrom_ = presenter->Steps();
                            }
                            if (PicturesUp()) BeginFadeIn();  // headless: at once
                          },
                      .update =
                          [this] {
                            if (isFirstVirir_) {
                              if (!IsEndStartUp("VIRIRStartUp02")) return;
                              if (Animator* a = StartUp()) {
                                a->SetEnabled(false);
                                a->GetNode().SetActive(false);
                              }
                              SetState(State::None);
                            } else if (!fadeInBegun_) {
                              if (PicturesUp()) BeginFadeIn();
                            } else if (!FadeManager::IsFade()) {
                              SetState(State::None);
                            }
                          },
                      .exit =
                          [this] {
                            if (Presenter* presenter = Presenter::Of(GetNode().GetWorld()))
                              presenter->SetUploadBudget(std::nullopt);
                            char seconds[32];
                            std::snprintf(seconds, sizeof seconds, "%.3f", double(LoadingTime_));
                            Debug::Log(std::string("所要ロード時間 : ") + seconds + " sec");
                            isEndingAfter_ = false;
                          }});
}

bool SceneMan::PicturesUp() const {
  const Presenter* presenter = Presenter::Of(GetNode().GetWorld());
  // Headless nothing is drawn, so nothing goes up. Otherwise the scene activates in the frame
  // after the fade-in stage began, and the step that draws it is the second one since.
  if (!presenter || !presenter->Wanted()) return true;
  return presenter->Steps() >= coveredFrom_ + 2 && presenter->Waiting() == 0;
}

void SceneMan::BeginFadeIn() {
  fadeInBegun_ = true;
  LetGoAhead();  // what is not up by now is not shown
  World& world = GetNode().GetWorld();
  if (Presenter* presenter = Presenter::Of(world)) presenter->SetUploadBudget(std::nullopt);
  // Every picture that the new scene shows is on the device now: the models' pictures that are
  // still in memory are those of parts that it hides.
  if (const Assets* store = Assets::Of(world)) DropUndrawnModelPixels(*store);
  if (isEndingAfter_) {
    if (Node* panel = EDWhitePanel_.Get()) GetNode().GetWorld().Destroy(panel);
    FadeManager::setWhiteIn(FadeTime_, true);
  } else {
    FadeManager::setBlackIn(FadeTime_, true);
  }
}

// --- loading -------------------------------------------------------------------------------------

Routine SceneMan::LoadData(std::optional<Scene> next) {
  const bool ahead = next.has_value();
  float ahead_rate = 0;
  float& rate = ahead ? ahead_rate : ResourceLoadRate_;
  bool ahead_end = false;
  bool& end = ahead ? ahead_end : IsResourceLoadEnd_;
  end = false;
  rate = 0;
  if (next) {
    // Each in a frame of its own, after the first of the scene that asked, which has enough to
    // do: reading the models' files, then the caches. The models take the worker longest and no
    // cache loads them, so they go first.
    co_await NextFrame();
    PrepareFor(*next, Ahead::Models);
    co_await NextFrame();
  }
  World& world = GetNode().GetWorld();
  // A cache that the common object lacks is reported and skipped, never waited for. A cache
  // emptied while it loads is started again, so that the transition cannot stall on it.
  auto fill = [&world](auto* cache, const char* name) {
    if (!cache) world.LogError(std::string("SceneMan: the common object has no ") + name);
    return cache != nullptr;
  };
  if (fill(ResourceManager::Ins(), "ResourceManager")) {
    while (!ResourceManager::IsEndLoad()) {
      ResourceManager::StartLoad();
      rate = 0.25f * ResourceManager::LoadRate();
      co_await NextFrame();
    }
  }
  // The first change, from the boot scene, needs the UI cache alone.
  if (ahead || CurrentScene_ != Scene::InVaild_) {
    if (fill(CharaResourceManager::Ins(), "CharaResourceManager")) {
      while (!CharaResourceManager::IsEndLoad()) {
        CharaResourceManager::StartLoad(CurrentChara());
        rate = 0.25f + 0.25f * CharaResourceManager::ProgressRate();
        co_await NextFrame();
      }
    }
    if (fill(UINpcResourceManager::Ins(), "UINpcResourceManager")) {
      while (!UINpcResourceManager::IsEndLoad()) {
        UINpcResourceManager::StartLoad();
        rate = 0.5f + 0.25f * UINpcResourceManager::LoadRate();
        co_await NextFrame();
      }
    }
    if (fill(AnimationLoader::Ins(), "AnimationLoader")) {
      while (!AnimationLoader::IsEndLoad()) {
        AnimationLoader::StartLoad();
        rate = 0.75f + 0.25f * AnimationLoader::LoadRate();
        co_await NextFrame();
      }
    }
  }
  rate = 1;
  end = true;
  if (next) PrepareFor(*next, Ahead::Pictures);
}

void SceneMan::StartLoadModel(int loadScene) {
  loadModelScene_ = loadScene + CharacterNoNow();
  StartRoutine(LoadModelScene(loadModelScene_));
}

Routine SceneMan::LoadModelScene(int level) {
  isEndLoad_ = false;
  loadModelProgress_ = 0;
  SceneManager& scenes = GetNode().GetWorld().Scenes();
  if (level < 0 || level >= scenes.Count()) {
    GetNode().GetWorld().LogError("SceneMan: no model scene " + std::to_string(level));
  } else {
    // Added to the target scene: loaded the same way, it would replace what it joins.
    std::shared_ptr<SceneLoad> load = scenes.LoadAsync(level, LoadMode::Additive);
    load->allow_activation = false;
    while (load->Progress() < 0.9f && !load->IsDone()) {
      loadModelProgress_ = load->Progress();
      co_await NextFrame();
    }
    load->allow_activation = true;
  }
  isEndLoad_ = true;
  loadModelProgress_ = 1;
}

// --- the two continuations -----------------------------------------------------------------------

void SceneMan::SceneChangeFromNewGame() {
  if (IStoryEngine* story = FindService<IStoryEngine>(); story && story->CheckCommandProc(false))
    return;  // the story engine has issued its own change
  StartChange(Scene::MainMenu, false, SysDef::InGameStartState::NONE);
}

void SceneMan::SceneChangeFromContinue() {
  if (SaveDataManager* save = SaveDataManager::I()) {
    if (auto tutorial = save->GetSaveData<Save::Tutorial>(); tutorial && tutorial->IsTutorialEnd)
      if (ITutorial* t = FindService<ITutorial>()) t->FinishedTutorial();
  }
  IStoryEngine* story = FindService<IStoryEngine>();
  if (story) story->ProgressScenario(story->InProgressID());
  StartChange(story && story->IsReserveTrailer() ? Scene::Visitation : Scene::MainMenu, false,
              SysDef::InGameStartState::NONE);
}

}  // namespace virir
