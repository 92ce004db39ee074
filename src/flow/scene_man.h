#pragma once
// The one way between screens. A change runs a staged transition: a black fade-out, the old
// scene's controllers and scene unloaded, save data made or loaded for a new or continued game,
// the preload caches filled, the new scene loaded in the background and a fade-in, with a loading
// bar through fixed bands. It keeps the registry of scene controllers and gives one of them the
// focus; the main menu and monitoring, two controllers of one scene, swap the focus without any
// loading. It lives on the common object, which outlives every scene.

#include "core/singleton.h"
#include "core/sys_def.h"
#include "core/time_zone.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"
#include "flow/i_scene_man.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace virir {

class Animator;
class ILoadingBar;
class SceneController;
class SceneLoad;
template <class T>
class StateMachine;
struct Texture;

class SceneMan : public Singleton<SceneMan>, public ISceneMan {
 public:
  /// The screens; MainMenu and Monitoring share one engine scene. 3 is reserved (no scene).
  enum class Scene : int {
    InVaild_ = 0,
    Logo = 1,
    Title = 2,
    Adventure = 4,
    MainMenu = 5,
    Monitoring = 6,
    Visitation = 7,
    Dream = 8,
  };
  /// The transition's stages. Only None to FadeIn are used; the start-up animation of the phone
  /// runs inside FadeOut, SceneUnload, SceneLoad and FadeIn.
  enum class State : int {
    None = 0,
    FadeOut = 1,
    SceneUnload = 2,
    DataLoad = 3,
    ResourceLoad = 4,
    SceneLoad = 5,
    FadeIn = 6,
    VirirFadeOut = 7,
    VirirSceneUnload = 8,
    VirirSceneLoad = 9,
    VirirFadeIn = 10,
  };

  /// Build index of the first character's model scene; the second's follows it.
  static constexpr int kModelSceneBase = 7;
  /// The sound effects of the phone's start-up animation.
  static constexpr int kStartUpSe = 219;
  static constexpr int kStartUpEndSe = 220;

  SceneMan();
  ~SceneMan() override;

  static void Describe(Fields<SceneMan>& f);

  /// Requests a change to `scene`. `isFirstVirir` plays the phone's start-up animation in place
  /// of the fades and the bar; NEW_GAME and CONTINUE make or load the save records on the way.
  /// A change to the main menu may be taken over by the story engine, and is then dropped. A
  /// request while a transition runs is merged into it between its data and its scene loading,
  /// and otherwise runs after it. A scene with no engine scene is refused.
  static void Change(Scene scene, bool isFirstVirir, SysDef::InGameStartState inGameStartState);
  /// Starts making, on the asset store's worker, what `scene` builds first and takes longer than a
  /// frame to make (the models its file names, the requested visit's character and room), so that
  /// a scene which knows what comes next can begin it before its own fade-out. Change does it too.
  /// What it made is kept until the end of the next change (asked for during a change to another
  /// scene, the change after it).
  static void Prepare(Scene scene);
  /// For a scene that is shown for a while anyway (the logo) and knows what comes next: prepares
  /// `next` and fills the preload caches that the next change fills, a frame's share at a time,
  /// so that the change finds both done. The pictures that `next` names are made once the caches
  /// are full: a cache loads some of them, and its load of a picture still on its way would wait
  /// for the models ahead of it. A change that begins meanwhile joins the fill.
  static void PrepareAhead(Scene next);
  /// Registers a controller (its enable hook calls it) and may give it the focus.
  static void AddController(SceneController* ctrl);
  static void RemController(SceneController* con);
  /// The next transition follows the ending: no bar, a white fade-in.
  static void SetEndingAfter();
  /// Tells every registered controller, in order, that the time of day changed.
  void TimeChange(TimeZone zone) override;
  /// The engine scene of a screen, or -1.
  static int GetSceneLevel(Scene scene);

  /// From the fade-out of a loading transition until it ends.
  bool IsSceneChange() const { return IsSceneChange_; }
  /// The running transition plays the phone's start-up animation in place of its fades and bar.
  bool IsStartUpChange() const { return IsSceneChange_ && isFirstVirir_; }
  Scene CurrentScene() const { return CurrentScene_; }
  State CurrentState() const;
  /// The merge window of a running transition: from its data loading to its scene loading.
  bool IsTitleLoad() const { return IsTitleLoad_; }
  const std::vector<Handle<SceneController>>& Controllers() const { return SceneCtrlList_; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

 private:
  struct Request {
    Scene scene;
    bool isFirstVirir;
    SysDef::InGameStartState state;
  };

  void StartChange(Scene scene, bool isFirstVirir, SysDef::InGameStartState inGameStartState);
  void AddCtrl(SceneController* ctrl);
  void CheckControllers();
  void FindParts();
  /// The start-up animation's animator, found on first use; null while there is none.
  Animator* StartUp();
  void SetState(State state);
  void SwapFocus();
  void StartLoadModel(int loadScene);
  void SceneChangeFromNewGame();
  void SceneChangeFromContinue();
  void SetBar(std::optional<bool> active, std::optional<float> progress);
  enum class Ahead { Models, Pictures, All };
  void PrepareFor(Scene scene, Ahead what = Ahead::All);
  void DecodeHomeAhead();
  void LetGoAhead();
  /// Reads which files PutUpAhead looks for, as a change to the title reaches its loading stage.
  void ReadUpAhead();
  /// In a stage frame of a change to the title, once the last scene has gone: puts what the title
  /// shows on its first screen and has arrived on the device, under a budget.
  void PutUpAhead();
  /// Whether the new scene has been drawn with every picture up, so that the fade-in can begin.
  bool PicturesUp() const;
  void BeginFadeIn();
  bool IsEndStartUp(std::string_view state);
  void PlayStartUp(std::string_view state);
  Routine SceneChange();
  /// Fills the preload caches. Ahead of a change to `next` (see PrepareAhead), it leaves the
  /// change's progress alone and prepares `next` at its end.
  Routine LoadData(std::optional<Scene> next);
  Routine LoadModelScene(int level);

  void SetupStateNone();
  void SetupStateFadeOut();
  void SetupStateSceneUnload();
  void SetupStateDataLoad();
  void SetupStateResourceLoad();
  void SetupStateSceneLoad();
  void SetupStateFadeIn();

  bool IsSceneChange_ = false;
  float LoadingTime_ = 0;
  Handle<SceneController> CurrentCtrl_;
  Scene CurrentScene_ = Scene::InVaild_;
  std::vector<Handle<SceneController>> SceneCtrlList_;
  float FadeTime_ = 0.5f;
  Handle<Node> LoadingController_;  // the loading bar's node
  Handle<Animator> animator_;
  Handle<Node> EDWhitePanel_;
  std::unique_ptr<StateMachine<State>> stateMachine_;
  Scene nextScene_ = Scene::InVaild_;
  std::shared_ptr<SceneLoad> operation_;
  bool isNotFade_ = false;
  bool isNotFadeOut_ = false;
  bool isNotFadeIn_ = false;
  bool isFirstVirir_ = false;
  bool isEndingAfter_ = false;
  SysDef::InGameStartState InGameStartState_ = SysDef::InGameStartState::NONE;
  bool IsResourceLoadEnd_ = false;
  float ResourceLoadRate_ = 0;
  float loadModelProgress_ = 0;
  bool isEndLoad_ = false;
  int loadModelScene_ = -1;
  // Kept here rather than on the UI state: only this manager reads and writes it.
  bool IsTitleLoad_ = false;
  bool stepping_ = false;  // the stepping routine runs
  bool fadeInBegun_ = false;
  uint64_t coveredFrom_ = 0;  // the presenter's steps as the fade-in stage began
  bool parts_found_ = false;
  std::optional<Request> waiting_;  // the latest request made while a transition ran
  // Holds of the next scene's assets, made ahead during the change (see Assets::Prefetch).
  std::vector<std::shared_ptr<const void>> ahead_;
  // Holds made during a change for the change after it.
  std::vector<std::shared_ptr<const void>> later_;
  // The home's pictures (and the title's that the store had), decoded ahead on the store's worker
  // while the cover is up, until the fade-in begins.
  std::vector<std::shared_ptr<const Texture>> aheadPictures_;
  // The files of the title's pictures and men, read as a change to it reaches its loading stage.
  std::vector<std::string> upAheadPictures_, upAheadModels_;
};

template <>
struct EnumNames<SceneMan::Scene> {
  static constexpr std::string_view names[] = {"_InVaild", "Logo",       "Title",      "Adventure",
                                               "MainMenu", "Monitoring", "Visitation", "Dream"};
  static constexpr SceneMan::Scene values[] = {
      SceneMan::Scene::InVaild_,   SceneMan::Scene::Logo,     SceneMan::Scene::Title,
      SceneMan::Scene::Adventure,  SceneMan::Scene::MainMenu, SceneMan::Scene::Monitoring,
      SceneMan::Scene::Visitation, SceneMan::Scene::Dream};
};

}  // namespace virir
