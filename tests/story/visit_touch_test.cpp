// The visit's touch interactions in the real game: each of the 24 types reaches each of its
// results through a finger that presses where the moving character's parts are on screen, and
// through the scripted gyroscope; the feedback, the colliders and the broken tables around them.

#include "../engine/render/gl_test_context.h"
#include "engine/anim/animator.h"
#include "engine/assets/assets.h"
#include "engine/render/image.h"
#include "engine/render/presenter.h"
#include "engine/scene3d/collider.h"
#include "engine/scene3d/scene_camera.h"
#include "flow/main_system.h"
#include "platform/scripted_gyroscope.h"
#include "presentation/character/animator_extension.h"
#include "presentation/character/player_controller.h"
#include "presentation/sound/se_controller.h"
#include "presentation/sound/sound_man.h"
#include "save/edit_record.h"
#include "story/touch_ui.h"
#include "story/visit_direct_approach.h"
#include "story/visit_direct_types.h"
#include "ui/corner_button.h"
#include "visit_game.h"

#include <cmath>

namespace virir::test {
namespace {

using DA = VisitDirectApproach;
constexpr size_t kVSuccess = 80;  // DASuccessUIType: "1" marks a success branch

/// Until the visit's own character and room are cooked, the plain stand-ins of the visit's tests
/// get touch colliders where a man's parts would be, swaying a little so that a finger must follow
/// them, and the room its named objects.
void WriteStandInsIfMissing(VisitGame& v) {
  const Assets& assets = v.G().GetGame().GetEngine().GetAssets();
  auto stand_in = [&](const std::string& file) {
    return !assets.Exists(file) || std::filesystem::exists(v.G().Folder() / file);
  };
  if (stand_in("Prefabs/Visit/V_hm001.yaml")) {
    struct Part {
      const char* name;
      float x, y, z, r;
    };
    const Part parts[] = {
        {"DACollider001", 0, 1.62f, 0, 0.11f},
        {"DACollider002", 0, 1.70f, 0.08f, 0.04f},
        {"DACollider003", -0.035f, 1.64f, 0.09f, 0.02f},
        {"DACollider004", 0.035f, 1.64f, 0.09f, 0.02f},
        {"DACollider005", -0.2f, 1.1f, 0.15f, 0.045f},
        {"DACollider006", -0.15f, 1.13f, 0.17f, 0.018f},
        {"DACollider007", 0, 1.77f, 0, 0.04f},
        {"DACollider008", -0.21f, 1.17f, 0.17f, 0.016f},
        {"DACollider009", -0.25f, 1.08f, 0.15f, 0.014f},
        {"DACollider010", 0, 1.22f, 0, 0.17f},
        {"DACollider011", -0.04f, 1.72f, 0.07f, 0.03f},
        {"DACollider012", 0.04f, 1.72f, 0.07f, 0.03f},
        {"DACollider013", -0.1f, 1.64f, 0, 0.03f},
        {"DACollider014", 0.1f, 1.64f, 0, 0.03f},
        {"DACollider015", -0.055f, 1.6f, 0.08f, 0.025f},
        {"DACollider016", 0.055f, 1.6f, 0.08f, 0.025f},
        {"DACollider017", 0, 1.47f, 0, 0.05f},
        {"DACollider018", 0, 1.56f, 0.09f, 0.02f},
        {"DACollider019", 0.2f, 1.1f, 0.15f, 0.045f},
    };
    std::vector<std::string> t = {
        "node: V_hm001",
        "components:",
        "  - {type: AnimatorGroup, AnimatorController: Animations/Animator/CharaZududi}",
        "  - type: PlayerController",
        "  - type: LipController",
        "children:",
        "  - {node: hm001, children: [{node: \"null\"}]}",
        "  - {node: hm101, children: [{node: \"null\"}]}",
        "  - node: Body",
        "    components: [{type: Animator, controller: Prefabs/Visit/StandInSway}]",
        "    children:"};
    for (const Part& p : parts)
      t.push_back("      - {node: " + std::string(p.name) + ", position: [" + std::to_string(p.x) +
                  ", " + std::to_string(p.y) + ", " + std::to_string(p.z) +
                  "], components: [{type: SphereCollider, radius: " + std::to_string(p.r) + "}]}");
    v.Write("Prefabs/Visit/V_hm001.yaml", t);
    v.Write("Prefabs/Visit/StandInSway.controller.yaml",
            {"layers:", "  - name: Base Layer", "    default: Sway",
             "    states: [{name: Sway, clip: Prefabs/Visit/StandInSway}]"});
    v.Write("Prefabs/Visit/StandInSway.anim.yaml",
            {"length: 2", "loop: true", "curves:",
             "  - {path: \"\", target: Node, property: position.x, keys: [[0, 0], [1, 0.03], [2, "
             "0]]}"});
  }
  if (stand_in("Prefabs/Visit/r000.yaml")) {
    v.Write("Prefabs/Visit/r000.yaml",
            {"node: r000", "children:", "  - node: DAColliders",
             "    components: [{type: DAColliderSet}]", "    children:",
             "      - {node: DACollider_Sirius, position: [-0.4, 1.9, -2.4], components: [{type: "
             "SphereCollider, radius: 0.12}]}",
             "      - {node: DACollider_Procyon, position: [0.4, 2.2, -2.4], components: [{type: "
             "SphereCollider, radius: 0.12}]}",
             "      - {node: DACollider_Orion, position: [0.3, 1.4, -2.4], components: [{type: "
             "SphereCollider, radius: 0.12}]}",
             "      - {node: DACollider_Finder, position: [0.22, 1.35, 0.3], components: [{type: "
             "SphereCollider, radius: 0.05}]}",
             "      - {node: DACollider_Letter, position: [-0.15, 1.35, 0.6], components: [{type: "
             "BoxCollider, size: [0.1, 0.08, 0.02]}]}"});
  }
  if (stand_in("Prefabs/Effects/Frosted00.yaml")) {
    v.Write("Prefabs/Effects/Frosted00.yaml",
            {"node: Frosted00", "components:", "  - type: UiRect",
             "  - {type: Animator, controller: Prefabs/Effects/StandInFrost}"});
    v.Write("Prefabs/Effects/StandInFrost.controller.yaml",
            {"parameters: {Frosted01: trigger, Frosted02: trigger, Frosted03: trigger}",
             "layers:", "  - name: Base Layer", "    default: Frost",
             "    states: [{name: Frost, clip: Prefabs/Effects/StandInFrost}]"});
    v.Write("Prefabs/Effects/StandInFrost.anim.yaml",
            {"length: 1", "loop: true",
             "curves:", "  - {path: \"\", target: Node, property: active, keys: [[0, 1]]}"});
  }
  if (stand_in("Prefabs/Visit/rv000_16_k.yaml"))
    v.Write("Prefabs/Visit/rv000_16_k.yaml", {"node: rv000_16_k"});
}

/// A visit whose second row is a touch row, followed by one branch row per result; the branch of
/// result n goes to group "rn", which shows a line.
struct TouchVisit : VisitGame {
  explicit TouchVisit(std::optional<float> gyro = std::nullopt) {
    if (gyro) G().Platform().scripted_gyroscope->Set(Vec3{*gyro, 0, 0});
    WriteStandInsIfMissing(*this);
  }
  /// Drawn with the real renderer on a screen of that size.
  TouchVisit(Vec2 screen, bool gl) : VisitGame(screen, gl) { WriteStandInsIfMissing(*this); }

  /// The camera the visit opens with: "wide" frames him from head to hands and the room objects
  /// around him, so that every part lies on the screen; empty keeps the close-up.
  std::string camera = "wide";

  void OpenTouch(const std::string& id, int rows, const std::vector<int>& successes = {},
                 const std::string& visit = kVisitID, std::vector<std::string> before = {}) {
    std::vector<std::string> t = {
        VisitLine("a", "フェードイン(黒)", "フェードしたら次へ",
                  {{kVTime, "0.2"}, {kVBody, "idle_s"}, {kVCamera, camera}})};
    t.insert(t.end(), before.begin(), before.end());
    t.push_back(VisitLine("", "分岐", "", {{kVDirect, id}}));
    for (int n = 0; n < rows; ++n) {
      VisitCells cells{{kVTarget, "r" + std::to_string(n)}};
      if (std::find(successes.begin(), successes.end(), n) != successes.end())
        cells[kVSuccess] = "1";
      t.push_back(VisitLine("", "分岐先", "", cells));
    }
    for (int n = 0; n < rows; ++n) {
      t.push_back(TextLine("r" + std::to_string(n), "結果" + std::to_string(n)));
      t.push_back(VisitLine("", "フェードアウト(黒)", "フェードしたら次へ", {{kVTime, "0.2"}}));
    }
    Open(t, visit);
  }

  /// Frames until the icon shows: the approach is open. The classifier takes presses again from
  /// the frame after, once it has seen that no finger is down.
  bool WaitOpen() {
    const bool open = Until(
        [&] { return C() && C()->DirectApproachUI && C()->DirectApproachUI->ActiveSelf(); }, 90);
    Frames(1);
    return open;
  }
  /// The branch the visit went on with: n of group "rn", or -1 while it waits.
  int Result() {
    const std::string& g = C() ? C()->GroupID : std::string();
    return g.size() > 1 && g[0] == 'r' ? std::stoi(g.substr(1)) : -1;
  }
  /// The visit runs at its own frame rate: waits are told in game seconds.
  double Now() { return W().GetTime().game_seconds; }
  bool UntilTime(const std::function<bool()>& done, float seconds) {
    const double end = Now() + seconds;
    while (!done() && Now() < end) Frames(1);
    return done();
  }
  void Wait(float seconds) {
    UntilTime([] { return false; }, seconds);
  }
  int WaitResult(float seconds) {
    UntilTime([&] { return Result() >= 0; }, seconds);
    return Result();
  }

  Node* Part(std::string_view name) {
    Node* n = AdventureGame::FindNamed(C()->PlayerModel.Get(), name);
    return n ? n : AdventureGame::FindNamed(C()->BackGroundModel.Get(), name);
  }
  SceneCamera* Camera() {
    Node* n = AdventureGame::FindNamed(C()->GetNode().Parent(), "VisitationCamera");
    return n ? n->Get<SceneCamera>() : nullptr;
  }
  /// Where a part's collider is on screen now: the character moves, so this is asked each frame.
  Vec2 At(std::string_view name) {
    Node* n = Part(name);
    SceneCamera* cam = Camera();
    EXPECT_TRUE(n && cam) << name;
    if (!n || !cam) return {};
    const Collider* c = n->Get<Collider>();
    const auto p = cam->WorldToScreen(n->TransformPoint(c ? c->center : Vec3{0}));
    EXPECT_TRUE(p) << name << " is behind the camera";
    if (!p) return {};
    // A finger can only press what the player sees.
    const Vec2 screen = W().GetInput().screen_size;
    EXPECT_TRUE(p->x >= 0 && p->y >= 0 && p->x <= screen.x && p->y <= screen.y)
        << name << " is off the screen at " << p->x << ", " << p->y;
    return Vec2{p->x, p->y};
  }
  /// A point of the upper screen far from every touchable part.
  Vec2 Beside() {
    std::vector<Vec2> parts;
    for (const char* name :
         {"DACollider001", "DACollider005", "DACollider010", "DACollider019", "DACollider_Sirius",
          "DACollider_Procyon", "DACollider_Orion", "DACollider_Finder"})
      if (Part(name)) parts.push_back(At(name));
    for (const Vec2 c : {Vec2{90, 1500}, Vec2{990, 1500}, Vec2{90, 1100}, Vec2{990, 1100},
                         Vec2{540, 1750}, Vec2{90, 800}, Vec2{990, 800}}) {
      bool clear = true;
      for (const Vec2 p : parts) clear = clear && glm::length(p - c) > 220;
      if (clear) return c;
    }
    ADD_FAILURE() << "no point beside the character";
    return {0, 0};
  }

  void Down(Vec2 at) { G().Send(InputEvent::Kind::Down, at); }
  void Move(Vec2 at) { G().Send(InputEvent::Kind::Move, at); }
  void Up(Vec2 at) { G().Send(InputEvent::Kind::Up, at); }
  void TapAt(Vec2 at) {
    Down(at);
    Up(at);
  }
  void TapOn(std::string_view name) {
    Down(At(name));
    Up(At(name));
  }
  /// The finger on a part for `seconds`, following it as it moves; then lifted unless `keep`.
  void HoldOn(std::string_view name, float seconds, bool keep = false) {
    const double end = Now() + seconds;
    Down(At(name));
    while (Now() < end - 1e-4) Move(At(name));
    if (!keep) Up(At(name));
  }
  void Tilt(float degrees) { G().Platform().scripted_gyroscope->Set(Vec3{degrees, 0, 0}); }

  /// The effects that sound now, or are about to, by id.
  std::vector<int> Sounds() {
    std::vector<int> out;
    if (SoundMan* s = SoundMan::Ins())
      for (const Handle<SEController>& h : s->SEs())
        if (const SEController* se = h.Get(); se && !se->IsIdle() && !se->IsEndState())
          out.push_back(se->CurrentData().id);
    return out;
  }
};

using Act = std::function<void(TouchVisit&)>;

Act Touch(const char* part) {
  return [part](TouchVisit& v) { v.TapOn(part); };
}
Act TouchBeside() {
  return [](TouchVisit& v) { v.TapAt(v.Beside()); };
}
Act LeaveAlone() {
  return [](TouchVisit&) {};
}
Act Hold(const char* part, float seconds) {
  return [part, seconds](TouchVisit& v) { v.HoldOn(part, seconds); };
}
Act Tilted(float degrees, Act then) {
  return [degrees, then](TouchVisit& v) {
    v.Tilt(degrees);
    v.Frames(2);
    then(v);
  };
}

struct Case {
  const char* id;
  int rows;
  Act act;
  int want;
  const char* how;
};

void Play(const Case& c, std::optional<float> gyro, float wait = 6) {
  SCOPED_TRACE(std::string(c.id) + ": " + c.how);
  TouchVisit v(gyro);
  v.OpenTouch(c.id, c.rows, {},
              c.id == std::string("1091") ? "menkai1_ID_2015" : VisitGame::kVisitID);
  ASSERT_TRUE(v.WaitOpen());
  c.act(v);
  EXPECT_EQ(v.WaitResult(wait), c.want);
  EXPECT_EQ(v.Errors(), std::vector<std::string>{});
}

TEST(VisitTouch, EachRayTypeTellsThePartsApartAndWaitsFiveSecondsWhenLeftAlone) {
  const Case cases[] = {
      {"1101", 3, Touch("DACollider007"), 0, "the flipped lock"},
      {"1101", 3, TouchBeside(), 1, "beside him"},
      {"3200", 3, Touch("DACollider002"), 0, "the forehead"},
      {"3200", 3, TouchBeside(), 1, "beside him"},
      {"3300", 3, Touch("DACollider003"), 0, "the right eye"},
      {"3300", 3, Touch("DACollider004"), 0, "the left eye"},
      {"3300", 3, TouchBeside(), 1, "beside him"},
      {"5100", 3, Touch("DACollider009"), 0, "the little finger"},
      {"5100", 3, TouchBeside(), 1, "beside him"},
      {"5200", 4, Touch("DACollider011"), 0, "the fringe"},
      {"5200", 4, Touch("DACollider013"), 1, "the side hair"},
      {"5200", 4, TouchBeside(), 2, "beside him"},
      {"7010", 3, Touch("DACollider001"), 0, "the head"},
      {"7010", 3, Touch("DACollider010"), 0, "the body"},
      {"7010", 3, Touch("DACollider017"), 0, "the neck"},
      {"7010", 3, TouchBeside(), 1, "beside him"},
      {"7020", 3, Touch("DACollider016"), 0, "the left cheek"},
      {"7020", 3, TouchBeside(), 1, "beside him"},
      {"8501", 3, Touch("DACollider010"), 0, "the body"},
      {"8501", 3, TouchBeside(), 1, "beside him"},
      {"0391", 3, Touch("DACollider018"), 0, "the mouth"},
      {"0391", 3, TouchBeside(), 1, "beside him"},
      {"0392", 3, Touch("DACollider_Finder"), 0, "the finder"},
      {"0392", 3, TouchBeside(), 1, "beside it"},
      {"0491", 5, Touch("DACollider_Sirius"), 0, "Sirius"},
      {"0491", 5, Touch("DACollider_Procyon"), 1, "Procyon"},
      {"0491", 5, Touch("DACollider_Orion"), 2, "Orion"},
      {"0491", 5, TouchBeside(), 3, "the dark sky"},
      {"0492", 5, Touch("DACollider018"), 1, "the mouth"},
      {"0492", 5, Touch("DACollider011"), 2, "the fringe"},
      {"0492", 5, Touch("DACollider001"), 0, "the head"},
      {"0492", 5, TouchBeside(), 3, "beside him"},
      {"0791", 3, Touch("DACollider005"), 0, "the right palm"},
      {"0791", 3, Touch("DACollider019"), 0, "the left palm"},
      {"0791", 3, TouchBeside(), 1, "beside him"},
      {"1091", 4, Touch("DACollider001"), 0, "the head"},
      {"1091", 4, Touch("DACollider_Letter"), 1, "the letter"},
      {"1091", 4, TouchBeside(), 2, "beside him"},
  };
  for (const Case& c : cases) Play(c, std::nullopt);
  // Left alone: 5 s after the icon, and for 1101, whose count starts when it is armed, 4.2 s.
  struct Alone {
    const char* id;
    int rows;
  };
  const Alone alone[] = {{"1101", 3}, {"3200", 3}, {"3300", 3}, {"5100", 3}, {"5200", 4},
                         {"7010", 3}, {"7020", 3}, {"8501", 3}, {"0391", 3}, {"0392", 3},
                         {"0491", 5}, {"0492", 5}, {"0791", 3}, {"1091", 4}};
  for (const auto& [id, rows] : alone) {
    SCOPED_TRACE(id);
    TouchVisit v;
    v.OpenTouch(id, rows, {}, id == std::string("1091") ? "menkai1_ID_2015" : VisitGame::kVisitID);
    ASSERT_TRUE(v.WaitOpen());
    const float alone = id == std::string("1101") ? 4.2f : 5.f;
    EXPECT_EQ(v.WaitResult(alone - 0.2f), -1);
    EXPECT_EQ(v.WaitResult(0.4f), rows - 1);
  }
}

TEST(VisitTouch, ASwipeCountsWhereItEndsAndAHoldWhereTheFingerIsAtItsHoldPoint) {
  for (const bool swipe : {true, false}) {
    SCOPED_TRACE(swipe ? "swipe" : "hold");
    TouchVisit v;
    v.OpenTouch("3200", 3);
    ASSERT_TRUE(v.WaitOpen());
    if (swipe) {
      // The classifier reports a swipe where the finger is when it has gone 30 units: here, far
      // beside the forehead in one move.
      const Vec2 beside = v.Beside();
      v.Down(v.At("DACollider002"));
      v.Move(beside);
      v.Up(beside);
      EXPECT_EQ(v.WaitResult(1), 1);
      continue;
    }
    // A hold is reported 0.65 s after the press, before the finger is lifted.
    const double pressed = v.Now();
    v.Down(v.At("DACollider002"));
    auto follow = [&](double until) {
      while (v.Now() < pressed + until && v.Result() < 0) v.Move(v.At("DACollider002"));
    };
    follow(0.5);
    EXPECT_EQ(v.Result(), -1);
    follow(0.9);
    EXPECT_EQ(v.Result(), 0);
    v.Up(v.At("DACollider002"));
  }
}

// The first reading may come after the visit was set up: a touch held still is then no tilt.
TEST(VisitTouch, AGyroscopeWhoseFirstReadingComesAfterTheSetUpCountsFromTheStart) {
  TouchVisit v;
  v.OpenTouch("4200", 5);
  v.Tilt(350);
  ASSERT_TRUE(v.WaitOpen());
  Touch("DACollider002")(v);
  EXPECT_EQ(v.WaitResult(6), 1);
  EXPECT_EQ(v.Errors(), std::vector<std::string>{});
}

// The sensor is on only while a visit needs it: switched on at its set-up, off at its end.
TEST(VisitTouch, TheGyroscopeIsSwitchedOnForTheVisitAndOffAtItsEnd) {
  TouchVisit v(350.0f);
  const ScriptedGyroscope& gyro = *v.G().Platform().scripted_gyroscope;
  EXPECT_FALSE(gyro.IsEnabled());
  v.OpenTouch("4100", 2);
  ASSERT_TRUE(v.WaitOpen());
  EXPECT_TRUE(gyro.IsEnabled());
  Tilted(10, TouchBeside())(v);
  EXPECT_EQ(v.WaitResult(6), 0);
  EXPECT_TRUE(gyro.IsEnabled());
  // The result's line, then the fade out, and the visit ends.
  for (int taps = 0; taps < 10 && gyro.IsEnabled(); ++taps) {
    v.TapWindow();
    v.Seconds(1);
  }
  EXPECT_FALSE(gyro.IsEnabled());
  EXPECT_EQ(v.Errors(), std::vector<std::string>{});
}

TEST(VisitTouch, TheTiltTypesReadTheGyroscopeAgainstTheAttitudeWhenArmed) {
  constexpr float kStill = 350;  // held at 350 degrees when armed: 5 is 15 away, 0 only 10
  const Case with_gyro[] = {
      {"4100", 2, Tilted(10, TouchBeside()), 0, "tilted by 20"},
      {"4200", 5, Tilted(10, Touch("DACollider002")), 0, "the forehead, tilted"},
      {"4200", 5, Touch("DACollider002"), 1, "the forehead, held still"},
      {"4200", 5, Tilted(5, TouchBeside()), 2, "beside, tilted by 15"},
      {"4200", 5, Tilted(0, TouchBeside()), 3, "beside, tilted by only 10"},
      {"4300", 5, Touch("DACollider001"), 0, "the head, held still"},
      {"4300", 5, Touch("DACollider005"), 1, "the hand"},
      {"4300", 5, TouchBeside(), 2, "beside, held still"},
      {"4300", 5, Tilted(10, Touch("DACollider005")), 3, "tilted, wherever the touch is"},
      {"6300", 3, TouchBeside(), 0, "held still"},
      {"6300", 3, Tilted(10, TouchBeside()), 1, "tilted"},
  };
  for (const Case& c : with_gyro) Play(c, kStill);
  const Case without_gyro[] = {
      {"4100", 2, TouchBeside(), 0, "no gyroscope: any touch"},
      {"4200", 5, Touch("DACollider002"), 0, "no gyroscope: the forehead"},
      {"4200", 5, TouchBeside(), 2, "no gyroscope: beside"},
      {"4300", 5, Touch("DACollider001"), 3, "no gyroscope: the head stands in for the tilt"},
      {"4300", 5, Touch("DACollider005"), 1, "no gyroscope: the hand"},
      {"6300", 3, TouchBeside(), 1, "no gyroscope"},
  };
  for (const Case& c : without_gyro) Play(c, std::nullopt);
  const Case alone[] = {
      {"4200", 5, LeaveAlone(), 4, "left alone"},
      {"4300", 5, LeaveAlone(), 4, "left alone"},
      {"6300", 3, LeaveAlone(), 2, "left alone"},
  };
  for (const Case& c : alone) Play(c, kStill, 15.5f);

  // Held still, 4100 uses touches up with no result, and gives up after 15 s.
  TouchVisit v(kStill);
  v.OpenTouch("4100", 2);
  ASSERT_TRUE(v.WaitOpen());
  v.TapAt(v.Beside());
  EXPECT_EQ(v.WaitResult(14), -1);
  EXPECT_EQ(v.WaitResult(1.5f), 1);
}

TEST(VisitTouch, ThePressTypesDecideAtTheFirstTouchAndAnswerAtTheRelease) {
  const Case cases[] = {
      {"1400", 3, Hold("DACollider005", 0.5f), 0, "the hand, released after 0.5 s"},
      {"1400", 3, TouchBeside(), 1, "beside the hand"},
      {"1400", 3, LeaveAlone(), 2, "left alone"},
      {"2100", 4, Touch("DACollider001"), 0, "the head"},
      {"2100", 4, Touch("DACollider006"), 1, "the thumb"},
      {"2100", 4, TouchBeside(), 2, "beside him"},
      {"2100", 4, LeaveAlone(), 3, "left alone"},
      {"9101", 2, TouchBeside(), 0, "anywhere"},
      {"9101", 2, LeaveAlone(), 1, "left alone"},
  };
  for (const Case& c : cases) Play(c, std::nullopt);

  // A short press is answered 0.3 s after the release; a long one at 2 s, the finger still down.
  TouchVisit v;
  v.OpenTouch("1400", 3);
  ASSERT_TRUE(v.WaitOpen());
  v.HoldOn("DACollider005", 1.9f, true);
  EXPECT_EQ(v.Result(), -1);
  v.HoldOn("DACollider005", 0.2f, true);
  EXPECT_EQ(v.WaitResult(0.2f), 0);
  // Moving onto the hand after a first touch beside it changes nothing.
  TouchVisit w;
  w.OpenTouch("1400", 3);
  ASSERT_TRUE(w.WaitOpen());
  w.Down(w.Beside());
  w.Move(w.At("DACollider005"));
  w.Up(w.At("DACollider005"));
  EXPECT_EQ(w.WaitResult(0.3f), -1);
  EXPECT_EQ(w.WaitResult(0.2f), 1);
}

TEST(VisitTouch, RubbingTheFingerCountsItsContactTimeWithinSevenSeconds) {
  struct Rub {
    float start, seconds;
    int want;
  };
  for (const Rub r : {Rub{1, 5, 0}, Rub{1, 3, 1}, Rub{7.2f, 0.6f, 1}}) {
    SCOPED_TRACE(r.seconds);
    TouchVisit v;
    v.OpenTouch("2200", 2);
    ASSERT_TRUE(v.WaitOpen());
    v.Wait(r.start);
    v.HoldOn("DACollider008", r.seconds);
    EXPECT_EQ(v.WaitResult(8.5f - r.start - r.seconds), r.want);
  }
}

TEST(VisitTouch, TheLongPressHoldsItsSuccessBackForTheFrost) {
  const std::vector<std::string> frost = {
      VisitLine("", "エフェクト", "", {{kVEffect, "INIT_Frosted00"}})};
  struct Press {
    Act act;
    int want;
    float from, to;  // when the answer comes, in seconds after the opening
  };
  for (const Press& p : {Press{Hold("DACollider008", 1.2f), 0, 3.45f, 3.6f},
                         Press{Hold("DACollider008", 0.5f), 1, 0.45f, 0.7f},
                         Press{TouchBeside(), 1, 0, 0.2f}, Press{LeaveAlone(), 2, 4.95f, 5.1f}}) {
    SCOPED_TRACE(p.want);
    TouchVisit v;
    v.OpenTouch("8300", 3, {}, VisitGame::kVisitID, frost);
    ASSERT_TRUE(v.WaitOpen());
    const double opened = v.W().GetTime().game_seconds;
    p.act(v);
    EXPECT_EQ(v.WaitResult(6), p.want);
    const double took = v.W().GetTime().game_seconds - opened;
    EXPECT_GE(took, p.from);
    EXPECT_LE(took, p.to);
    EXPECT_EQ(v.Errors(), std::vector<std::string>{});
  }
}

TEST(VisitTouch, TheRhythmTypeCountsOneTapPerBeatWindow) {
  // The beat clock starts on the next whole second of the body motion; windows open half a
  // second after each beat second for 2/3 s. Six presses, of which one shares a window and one
  // falls in a gap, are four taps on the beat.
  struct Beat {
    std::vector<float> taps;  // seconds of the beat clock
    int want;
  };
  // A first press in a gap late in the 5 s still gives 7 s more, for five taps after it.
  for (const Beat& b :
       {Beat{{0.6f, 1.6f, 2.6f, 3.6f, 4.6f}, 0}, Beat{{0.6f, 0.9f, 2.3f, 2.6f, 3.6f, 4.6f}, 1},
        Beat{{4.3f, 5.6f, 6.6f, 7.6f, 8.6f, 9.6f}, 0}, Beat{{}, 2}}) {
    SCOPED_TRACE(b.taps.size());
    TouchVisit v;
    v.OpenTouch("3400", 3);
    ASSERT_TRUE(v.WaitOpen());
    auto clock = [&] {
      const Animator* body =
          v.C()->PlayerModel->Get<PlayerController>()->AnimGroup()->BodyAnimator();
      return AnimatorExtension::NormalizeTime(*body, 0) * 10;
    };
    // The first end check after the opening sets the beat second to reach.
    const float match = std::ceil(clock());
    ASSERT_TRUE(v.UntilTime([&] { return clock() >= match; }, 1.1f));
    // The beat clock adds each frame's time before it looks at the pointer, so a press counts
    // at the time its own frame brings the clock to.
    const float frame = v.W().GetTime().delta;
    float beat = frame;
    for (const float t : b.taps) {
      for (; beat < t - 1e-4f; beat += frame) v.Frames(1);
      v.Down({540, 1500});
      v.Up({540, 1500});
      beat += 2 * frame;
    }
    EXPECT_EQ(v.WaitResult(13), b.want);
  }
}

TEST(VisitTouch, FeedbackComesForSuccessAndTapButNotForTheLastBranch) {
  struct Feedback {
    Act act;
    std::vector<int> successes;
    int want;
    bool success_sound;
    bool tap_sound;
  };
  for (const Feedback& f : {Feedback{Touch("DACollider002"), {0}, 0, true, true},
                            Feedback{TouchBeside(), {0}, 1, false, true},
                            Feedback{LeaveAlone(), {0, 2}, 2, false, false}}) {
    SCOPED_TRACE(f.want);
    TouchVisit v;
    v.OpenTouch("3200", 3, f.successes);
    ASSERT_TRUE(v.WaitOpen());
    f.act(v);
    ASSERT_EQ(v.WaitResult(6), f.want);
    const std::vector<int> s = v.Sounds();
    auto has = [&](int id) { return std::find(s.begin(), s.end(), id) != s.end(); };
    EXPECT_EQ(has(212), f.success_sound);
    EXPECT_EQ(has(99), f.tap_sound);
  }
}

TEST(VisitTouch, CollidersAreOnOnlyWhileTheirTypeWaits) {
  TouchVisit v;
  v.OpenTouch("3300", 3);
  ASSERT_TRUE(v.WaitOpen()) << v.ErrorText();
  ASSERT_NE(v.Part("DACollider003"), nullptr);
  EXPECT_TRUE(v.Part("DACollider003")->ActiveSelf());
  EXPECT_TRUE(v.Part("DACollider004")->ActiveSelf());
  EXPECT_FALSE(v.Part("DACollider002")->ActiveSelf());
  v.TapOn("DACollider004");
  ASSERT_EQ(v.WaitResult(1), 0);
  EXPECT_FALSE(v.Part("DACollider003")->ActiveSelf());
  EXPECT_FALSE(v.Part("DACollider004")->ActiveSelf());
}

TEST(VisitTouch, BrokenTouchRowsAreReportedAndNeverHang) {
  // An id that names no type is not armed: the row ends by its own term and the corner buttons
  // stay.
  {
    TouchVisit v;
    v.OpenTouch("1234", 2);
    v.Wait(1.5f);
    EXPECT_FALSE(v.C()->DirectApproachUI && v.C()->DirectApproachUI->ActiveSelf());
    ASSERT_FALSE(v.Errors().empty());
    EXPECT_NE(v.Errors().front().find("1234"), std::string::npos);
  }
  // Too few branch rows: the result past them takes the last one.
  {
    TouchVisit v;
    v.OpenTouch("5200", 2);
    ASSERT_TRUE(v.WaitOpen());
    v.TapAt(v.Beside());  // result 2, for which there is no row
    EXPECT_EQ(v.WaitResult(1), 1);
    EXPECT_FALSE(v.Errors().empty());
  }
  // A room object named like one of his parts is reported and takes no part: here a pane in
  // front of him that would hide his body and answer to the name of his head.
  {
    TouchVisit v;
    v.Write("Prefabs/Visit/r000.yaml",
            {"node: r000", "children:", "  - node: DAColliders",
             "    components: [{type: DAColliderSet}]", "    children:",
             "      - {node: DACollider001, position: [0, 1.2, 0.8], components: [{type: "
             "BoxCollider, size: [1.6, 1.6, 0.02]}]}"});
    v.OpenTouch("8501", 3);
    ASSERT_TRUE(v.WaitOpen());
    v.TapOn("DACollider010");
    EXPECT_EQ(v.WaitResult(1), 0);
    EXPECT_NE(v.ErrorText().find("two touch colliders are named \"DACollider001\""),
              std::string::npos)
        << v.ErrorText();
  }
  // 8300 with no frost effect, or with one that has no "Frosted02" step: reported, and still
  // played.
  for (const char* effect : {"", "INIT_Frosted30"}) {
    SCOPED_TRACE(effect);
    TouchVisit v;
    std::vector<std::string> before;
    if (*effect) before.push_back(VisitLine("", "エフェクト", "", {{kVEffect, effect}}));
    v.OpenTouch("8300", 3, {}, VisitGame::kVisitID, before);
    ASSERT_TRUE(v.WaitOpen());
    v.TapAt(v.Beside());
    EXPECT_EQ(v.WaitResult(1), 1);
    EXPECT_NE(v.ErrorText().find("8300 needs a frost effect"), std::string::npos) << v.ErrorText();
  }
}

TEST(VisitTouch, DrawsThePromptAndTheSuccessMarker) {
  VIRIR_REQUIRE_GL();
  TouchVisit v({540, 960}, true);
  v.camera = "";  // the close-up on his face
  v.OpenTouch("3200", 3, {0});
  ASSERT_TRUE(v.WaitOpen()) << v.ErrorText();
  v.Wait(0.3f);
  auto shot = [&](const std::string& name) {
    const auto image = v.G().GetGame().GetEngine().GetPresenter().Shot();
    ASSERT_TRUE(image);
    const auto dir = std::filesystem::path(VIRIR_SHOTS_DIR) / "visit";
    std::filesystem::create_directories(dir);
    std::string error;
    EXPECT_TRUE(WritePng(*image, (dir / (name + ".png")).string(), &error)) << error;
  };
  shot("touch_prompt");
  v.Down(v.At("DACollider002"));
  v.Up(v.At("DACollider002"));
  v.Wait(0.25f);
  EXPECT_EQ(v.Result(), 0);
  shot("touch_success");
}

TEST(VisitTouch, NoTouchCountsBeforeTheIconAndTheCornerButtonsComeBackAtTheAnswer) {
  auto corner_shown = [] { return CornerButton::Ins()->IsShown(CornerButton::ButtonType::Log); };
  // A tap during the wait, and a finger that is still down when the icon shows, reach nothing.
  for (const bool keep_down : {false, true}) {
    SCOPED_TRACE(keep_down ? "held through the opening" : "tapped while armed");
    TouchVisit v;
    v.OpenTouch("3200", 3);
    ASSERT_TRUE(v.Until([&] { return v.Row() == 1; }, 90));
    ASSERT_TRUE(corner_shown());
    if (keep_down) {
      v.Down(v.At("DACollider002"));
    } else {
      v.TapOn("DACollider002");
    }
    ASSERT_TRUE(v.WaitOpen());
    EXPECT_FALSE(corner_shown());
    if (keep_down) v.Up(v.At("DACollider002"));
    EXPECT_EQ(v.WaitResult(1), -1);
    v.TapAt(v.Beside());
    EXPECT_EQ(v.WaitResult(1), 1);
    v.Frames(2);
    EXPECT_TRUE(corner_shown());
  }
}

TEST(VisitTouch, ThePressTypesAnswerOnlyASuccessAndAFourthRowMakesTheThirdResultATap) {
  auto marker = [](TouchVisit& v) {
    const TouchUI* ui = v.W().FindFirst<TouchUI>();
    return ui ? ui->GetNode().Get<Animator>() : nullptr;
  };
  auto sounding = [](TouchVisit& v, int id) {
    const std::vector<int> s = v.Sounds();
    return int(std::count(s.begin(), s.end(), id));
  };
  // Held for 2 s the press is answered at once, long after the touch's own marker and sound.
  for (const bool success : {false, true}) {
    SCOPED_TRACE(success ? "a success branch" : "a plain branch");
    TouchVisit v;
    v.OpenTouch("1400", 3, success ? std::vector<int>{0} : std::vector<int>{});
    ASSERT_TRUE(v.WaitOpen());
    v.HoldOn("DACollider005", 2.05f, true);
    ASSERT_EQ(v.WaitResult(0.2f), 0);
    const Animator* look = marker(v);
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->CurrentState(0).IsName("Success"), success);
    EXPECT_FALSE(look->CurrentState(0).IsName("Tap"));
    EXPECT_EQ(sounding(v, 212), success ? 1 : 0);
    EXPECT_EQ(sounding(v, 99), success ? 1 : 0);
  }
  // Three results over four rows: left alone gives 2, which is then not the last row.
  TouchVisit v;
  v.OpenTouch("3200", 4);
  ASSERT_TRUE(v.WaitOpen());
  ASSERT_EQ(v.WaitResult(5.5f), 2);
  EXPECT_TRUE(marker(v)->CurrentState(0).IsName("Tap"));
  EXPECT_EQ(sounding(v, 99), 2);
  EXPECT_NE(v.ErrorText().find("needs 3 branch rows but has 4"), std::string::npos);
}

TEST(VisitTouch, TheSecondMansPartsAnswerTheFingerAsWell) {
  const std::vector<std::string> frost = {
      VisitLine("", "エフェクト", "", {{kVEffect, "INIT_Frosted00"}})};
  // One type for each of his numbered parts, each touched where it is on screen.
  const Case parts[] = {
      {"7010", 3, Touch("DACollider001"), 0, "head"},
      {"3200", 3, Touch("DACollider002"), 0, "forehead"},
      {"3300", 3, Touch("DACollider003"), 0, "right eye"},
      {"3300", 3, Touch("DACollider004"), 0, "left eye"},
      {"0791", 3, Touch("DACollider005"), 0, "right palm"},
      {"2100", 4, Touch("DACollider006"), 1, "thumb"},
      {"1101", 3, Touch("DACollider007"), 0, "flipped lock"},
      {"8300", 3, Hold("DACollider008", 1.2f), 0, "index finger"},
      {"5100", 3, Touch("DACollider009"), 0, "little finger"},
      {"8501", 3, Touch("DACollider010"), 0, "body"},
      {"5200", 4, Touch("DACollider012"), 0, "fringe"},
      {"5200", 4, Touch("DACollider014"), 1, "side hair"},
      {"7020", 3, Touch("DACollider015"), 0, "right cheek"},
      {"7010", 3, Touch("DACollider017"), 0, "neck"},
      {"0391", 3, Touch("DACollider018"), 0, "mouth"},
      {"0791", 3, Touch("DACollider019"), 0, "left palm"},
  };
  for (const Case& p : parts) {
    SCOPED_TRACE(std::string(p.id) + ": " + p.how);
    TouchVisit v;
    story::EditRecord<Save::SystemData>([](Save::SystemData& s) { s.CharacterNoNow = 1; });
    MainSystem::Ins()->SetCharacterNoNow(1);
    v.OpenTouch(p.id, p.rows, {}, "menkai2_ID_0101",
                p.id == std::string("8300") ? frost : std::vector<std::string>{});
    ASSERT_EQ(v.C()->PlayerModel->Name(), "V_hm002");
    ASSERT_TRUE(v.WaitOpen());
    p.act(v);
    EXPECT_EQ(v.WaitResult(4), p.want);
    EXPECT_EQ(v.Errors(), std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace virir::test
