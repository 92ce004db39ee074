// The visit's 3D content as the build cooks it, placed in a world through the game's own component
// list: the two men and their ending looks, the rooms, the letter, the effects and the event
// pictures, and the motions a visit loads. With an OpenGL ES 3 context it also draws each man in
// each room through the visit's camera into shots/visit/ of the build folder.

#include "../engine/render/gl_test_context.h"
#include "app/components.h"
#include "core/text_asset.h"
#include "engine/anim/animator.h"
#include "engine/anim/clip.h"
#include "engine/assets/template.h"
#include "engine/engine.h"
#include "engine/render/gl_device.h"
#include "engine/render/image.h"
#include "engine/render/null_device.h"
#include "engine/render/presenter.h"
#include "engine/scene/node.h"
#include "engine/scene3d/collider.h"
#include "engine/scene3d/mesh_renderer.h"
#include "engine/scene3d/particle_emitter.h"
#include "engine/scene3d/scene_camera.h"
#include "engine/ui/ui_image.h"
#include "flow/animation_loader.h"
#include "presentation/character/animator_group.h"
#include "presentation/character/lip_controller.h"
#include "presentation/character/player_controller.h"
#include "presentation/character/texture_blend_controller.h"
#include "story/visit_room_object.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <set>

namespace virir::test {
namespace {

struct Cooked {
  NullDevice null_device;
  Engine engine;
  std::vector<std::string> errors;

  explicit Cooked(RenderDevice* device = nullptr, Vec2 screen = {1080, 1920}) {
    RegisterGameComponents(engine.Registry());
    EngineSettings s;
    s.clocks = {[] { return 0.0; }, [] { return std::chrono::system_clock::time_point{}; }};
    s.device = device ? device : &null_device;
    s.screen = screen;
    s.log = [this](const std::string& e) { errors.push_back(e); };
    engine.Boot(std::move(s));
    Assets& assets = engine.GetAssets();
    RegisterTextAssetLoader(assets);
    const std::string data = std::string(VIRIR_COOKED_DATA);
    EXPECT_TRUE(assets.MountFolder(data));
    if (std::filesystem::exists(data + "/virir-content.zip")) {
      EXPECT_TRUE(assets.MountArchive(data + "/virir-content.zip"));
    }
  }
  World& world() { return engine.GetWorld(); }
  std::string LastError() const { return errors.empty() ? "" : ": " + errors.back(); }

  /// A live copy of the template under `parent`, as the visit makes it; null when it is missing.
  Node* Place(const std::string& path, Node* parent = nullptr) {
    auto t = engine.GetAssets().Load<Template>(path);
    EXPECT_TRUE(t) << path << LastError();
    if (!t) return nullptr;
    held.push_back(t);
    return Instantiate(*t, parent);
  }
  void Frames(int n, float dt = 1 / 30.f) {
    for (int i = 0; i < n; ++i) engine.Frame(dt);
  }
  std::vector<std::shared_ptr<const Template>> held;
};

/// Every node of the subtree that carries a collider, by name, with its colliders counted.
std::map<std::string, int> Colliders(Node& root) {
  std::map<std::string, int> out;
  std::function<void(Node&)> walk = [&](Node& n) {
    int count = 0;
    for (size_t i = 0; i < n.ComponentCount(); ++i)
      if (dynamic_cast<Collider*>(n.ComponentAt(i))) ++count;
    if (count) out[n.Name()] += count;
    for (const auto& c : n.Children()) walk(*c);
  };
  walk(root);
  return out;
}

/// The first node of that name anywhere below `root`, in tree order.
Node* Below(Node& root, std::string_view name) {
  for (const auto& c : root.Children()) {
    if (c->Name() == name) return c.get();
    if (Node* found = Below(*c, name)) return found;
  }
  return nullptr;
}

int NodeCount(const Node& n) {
  int count = 1;
  for (const auto& c : n.Children()) count += NodeCount(*c);
  return count;
}

const AnimLayer* BaseLayer(const Animator& a) {
  return a.controller && !a.controller->layers.empty() ? &a.controller->layers[0] : nullptr;
}

bool HasState(const Animator& a, const std::string& name) {
  const AnimLayer* l = BaseLayer(a);
  if (!l) return false;
  for (const AnimState& s : l->states)
    if (s.name == name) return true;
  return false;
}

// The touch colliders of a man and the joint each one follows ("" is the head joint, _j004 of
// the face model). Body, neck and hands ride on the body model's joints.
struct Touch {
  const char* name;
  const char* joint;
};
constexpr Touch kTouches[] = {
    {"DACollider001", "_j004"},       {"DACollider002", "_j004"},
    {"DACollider003", "_j004"},       {"DACollider004", "_j004"},
    {"DACollider005", "_j012"},       {"DACollider006", "thumb_R_2"},
    {"DACollider007", "hair_top"},    {"DACollider008", "index_R_2"},
    {"DACollider009", "pinky_R_2"},   {"DACollider010", "_j002"},
    {"DACollider011", "hair_front"},  {"DACollider012", "hair_front"},
    {"DACollider013", "hair_side_R"}, {"DACollider014", "hair_side_L"},
    {"DACollider015", "_j004"},       {"DACollider016", "_j004"},
    {"DACollider017", "_j003"},       {"DACollider018", "_j004"},
    {"DACollider019", "_j008"},
};

struct Man {
  const char* template_name;
  const char* body;
  const char* face;
};
constexpr Man kMen[] = {{"V_hm001", "hm001", "hm101"},
                        {"V_hm002", "hm002", "hm102"},
                        {"V_hm011", "hm001", "hm101"},
                        {"V_hm012", "hm002", "hm102"}};

TEST(VisitContent, EachManCarriesWhatTheVisitSetUpLooksFor) {
  Cooked c;
  Node* stage = c.world().CreateNode("Stage");
  for (const Man& m : kMen) {
    SCOPED_TRACE(m.template_name);
    Node* man = c.Place(std::string("Prefabs/Visit/") + m.template_name, stage);
    ASSERT_TRUE(man);
    EXPECT_GE(NodeCount(*man), 60);
    EXPECT_TRUE(man->Get<PlayerController>());
    EXPECT_TRUE(man->Get<LipController>());
    auto* group = man->Get<AnimatorGroup>();
    ASSERT_TRUE(group);
    EXPECT_EQ(group->BodyRoot(), man->FindChild(m.body));
    EXPECT_EQ(group->FaceRoot(), man->FindChild(m.face));
    ASSERT_TRUE(group->BodyAnimator() && group->FaceAnimator());
    EXPECT_TRUE(group->BodyAnimator()->controller);
    for (const char* blend : {"FacialTexBlend", "BodyTexBlend"}) {
      Node* n = man->FindChild(blend);
      ASSERT_TRUE(n) << blend;
      auto* b = n->Get<TextureBlendController>();
      ASSERT_TRUE(b) << blend;
      EXPECT_TRUE(b->BlendMesh) << blend;
      EXPECT_EQ(b->Parent.Get(), man) << blend;
    }
    for (const char* eye : {"meL", "meR"}) {
      Node* n = man->Find(std::string(m.face) + "/he0300/" + eye);
      ASSERT_TRUE(n && n->Get<Animator>()) << eye;
      EXPECT_TRUE(HasState(*n->Get<Animator>(), std::string(eye) + "_eye01")) << eye;
    }
    // Each touch name is one node with one collider, on its joint, and there are no others.
    const auto found = Colliders(*man);
    EXPECT_EQ(found.size(), std::size(kTouches));
    for (const Touch& t : kTouches) {
      EXPECT_EQ(found.count(t.name) ? found.at(t.name) : 0, 1) << t.name;
      Node* n = Below(*man, t.name);
      ASSERT_TRUE(n) << t.name;
      ASSERT_TRUE(n->Parent());
      EXPECT_EQ(n->Parent()->Name(), t.joint) << t.name;
    }
  }
  EXPECT_TRUE(c.errors.empty()) << c.errors.front();
}

// Where the colliders lie on a man at rest, in metres of the room: the parts a finger looks for
// are where a person would look for them, and each small one stands clear of its neighbours.
TEST(VisitContent, TheTouchCollidersLieOnTheirPartsOfTheMan) {
  Cooked c;
  for (const Man& m : {kMen[0], kMen[1]}) {
    SCOPED_TRACE(m.template_name);
    Node* man = c.Place(std::string("Prefabs/Visit/") + m.template_name);
    ASSERT_TRUE(man);
    c.Frames(1);
    auto at = [&](const char* name) {
      Node* n = Below(*man, name);
      EXPECT_TRUE(n) << name;
      return n ? Vec3(n->LocalToWorld() * Vec4(n->Get<Collider>()->center, 1)) : Vec3(0);
    };
    const Vec3 head = at("DACollider001"), forehead = at("DACollider002");
    const Vec3 eye_r = at("DACollider003"), eye_l = at("DACollider004");
    const Vec3 mouth = at("DACollider018"), neck = at("DACollider017"), body = at("DACollider010");
    EXPECT_GT(head.y, 1.55f);
    EXPECT_LT(head.y, 1.85f);
    EXPECT_LT(eye_r.x, -0.02f);  // his right is the room's -x, the left of the visitor's view
    EXPECT_GT(eye_l.x, 0.02f);
    EXPECT_NEAR(eye_r.y, eye_l.y, 1e-3f);
    EXPECT_GT(forehead.y, eye_r.y + 0.03f);
    EXPECT_LT(mouth.y, eye_r.y - 0.04f);
    EXPECT_GT(mouth.z, neck.z);  // the face is in front
    EXPECT_LT(neck.y, mouth.y);
    EXPECT_LT(body.y, neck.y - 0.15f);
    EXPECT_GT(glm::distance(eye_r, eye_l), 0.05f);
    EXPECT_LT(at("DACollider005").x, 0);  // the right palm hangs at his right side
    EXPECT_GT(at("DACollider019").x, 0);
    EXPECT_LT(at("DACollider005").y, 1.0f);
  }
}

TEST(VisitContent, EachRoomHoldsItsTouchObjectsAndAPropThatFollowsARoomMotion) {
  Cooked c;
  const std::set<std::string> named = {"DACollider_Sirius", "DACollider_Procyon",
                                       "DACollider_Orion", "DACollider_Finder",
                                       "DACollider_Letter"};
  const std::regex room_motion("(b|eb)\\d\\d\\d\\d");
  for (const char* name : {"r000", "r001"}) {
    SCOPED_TRACE(name);
    Node* room = c.Place(std::string("Prefabs/Visit/") + name);
    ASSERT_TRUE(room);
    Node* set = room->FindChild("DAColliders");
    ASSERT_TRUE(set);
    // Any collider in the room would stop a touch ray meant for him: only the five, all here.
    const auto all = Colliders(*room);
    EXPECT_EQ(Colliders(*set), all);
    std::set<std::string> names;
    for (const auto& [n, count] : all) {
      EXPECT_EQ(count, 1) << n;
      names.insert(n);
    }
    EXPECT_EQ(names, named);
    // A prop whose animator has a state named as a room motion id that some body motion of
    // each man carries, so that a row can make it move.
    std::set<std::string> room_motions;
    std::vector<VisitRoomObject*> props;
    std::function<void(Node&)> walk = [&](Node& n) {
      if (const Animator* a = n.Get<Animator>())
        if (const AnimLayer* l = BaseLayer(*a))
          for (const AnimState& s : l->states)
            if (std::regex_match(s.name, room_motion)) {
              room_motions.insert(s.name);
              EXPECT_TRUE(n.Get<VisitRoomObject>()) << n.Name() << " plays room motions";
              if (n.Get<VisitRoomObject>()) props.push_back(n.Get<VisitRoomObject>());
            }
      for (const auto& ch : n.Children()) walk(*ch);
    };
    walk(*room);
    EXPECT_FALSE(room_motions.empty());
    // The motion that carries the chair's id sets it moving on its own for its first second.
    c.Frames(1);
    for (VisitRoomObject* prop : props) {
      prop->TrySyncMotion("sit_chair_b0012");
      EXPECT_TRUE(prop->IsPlay);
      EXPECT_EQ(prop->MotionID, "b0012");
      const float rest = prop->GetNode().LocalPosition().z;
      c.Frames(15);
      EXPECT_TRUE(prop->GetNode().Get<Animator>()->CurrentState(0).IsName("Base Layer.b0012"));
      EXPECT_LT(prop->GetNode().LocalPosition().z, rest - 0.03f);
    }
    for (const char* ctrl : {"CharaZududi", "CharaDuv"}) {
      auto body =
          c.engine.GetAssets().Load<AnimatorController>(std::string("Animations/Animator/") + ctrl);
      ASSERT_TRUE(body);
      for (const std::string& m : room_motions) {
        bool carried = false;
        for (const AnimState& s : body->layers.at(0).states) {
          std::smatch first;
          if (std::regex_search(s.name, first, room_motion) && first.str() == m) carried = true;
        }
        EXPECT_TRUE(carried) << ctrl << " has no body motion that carries " << m;
      }
    }
    EXPECT_TRUE(room->Find("Telescope"));
  }
  Node* letter = c.Place("Prefabs/Visit/rv000_16_k");
  ASSERT_TRUE(letter);
  EXPECT_TRUE(Colliders(*letter).empty());
  ASSERT_TRUE(letter->Find("envelope"));
  EXPECT_TRUE(letter->Find("envelope")->Get<MeshRenderer>());
  EXPECT_TRUE(c.errors.empty()) << c.errors.front();
}

/// The current state of the animator's base layer, after the frames that apply a request.
bool InState(Cooked& c, Animator& a, const std::string& state) {
  c.Frames(1);
  return a.CurrentState(0).IsName("Base Layer." + state);
}

TEST(VisitContent, EffectsAnswerTheStatesAndTriggersThatRowsAskFor) {
  Cooked c;
  Node* layer = c.world().CreateNode("EFFECT_Camera");

  // The eyes close and hold, then open and hold.
  Node* eye = c.Place("Prefabs/Effects/EyeFade", layer);
  ASSERT_TRUE(eye);
  Animator* a = eye->Get<Animator>();
  ASSERT_TRUE(a);
  for (const char* s : {"Open", "Close", "Wait_Open", "Wait_Close"}) EXPECT_TRUE(HasState(*a, s));
  a->Play("Base Layer.Close", 0, 0);
  c.Frames(30);
  EXPECT_TRUE(InState(c, *a, "Wait_Close"));
  a->Play("Base Layer.Open", 0, 0);
  c.Frames(30);
  EXPECT_TRUE(InState(c, *a, "Wait_Open"));

  // Each step of the frost and the crack is a trigger of the effect's own animator.
  struct Steps {
    const char* effect;
    std::vector<std::pair<const char*, const char*>> triggers;  // trigger, the state it starts
  } const steps[] = {
      {"Frosted00", {{"Frosted01", "Breath"}, {"Frosted02", "Fogged"}, {"Frosted03", "Clearing"}}},
      {"Frosted30", {{"Frosted21", "Fogged"}, {"Frosted22", "Traced"}, {"Frosted23", "Clearing"}}},
      {"GlassBreak01",
       {{"GlassBreak01", "Chip"}, {"GlassBreak02", "Spread"}, {"GlassBreak03", "Shatter"}}},
  };
  for (const Steps& s : steps) {
    SCOPED_TRACE(s.effect);
    Node* fx = c.Place(std::string("Prefabs/Effects/") + s.effect, layer);
    ASSERT_TRUE(fx);
    Animator* fa = fx->Get<Animator>();
    ASSERT_TRUE(fa);
    for (const auto& [trigger, state] : s.triggers) {
      fa->SetTrigger(trigger);
      EXPECT_TRUE(InState(c, *fa, state)) << trigger;
      c.Frames(10);
    }
  }

  // The stars: three bright ones shine at once, the root's shower waits for its row.
  Node* stars = c.Place("Prefabs/Effects/Stars01");
  ASSERT_TRUE(stars);
  auto* shower = stars->Get<ParticleEmitter>();
  ASSERT_TRUE(shower);
  EXPECT_FALSE(shower->IsPlaying());
  for (const char* star : {"Sirius", "Procyon", "Orion"}) {
    ASSERT_TRUE(stars->Find(star)) << star;
    EXPECT_TRUE(stars->Find(star)->Get<ParticleEmitter>()->IsPlaying()) << star;
  }
  shower->Play();
  c.Frames(2);
  EXPECT_GT(shower->Count(), 0u);

  // The UI flash removes itself once it has played, which is what a DispEnd row waits for.
  Handle<Node> flash(c.Place("Prefabs/Effects/UI_Flash00", layer));
  ASSERT_TRUE(flash);
  c.Frames(12);
  EXPECT_TRUE(flash);
  c.Frames(30);
  EXPECT_FALSE(flash);
  EXPECT_TRUE(c.errors.empty()) << c.errors.front();
}

TEST(VisitContent, EveryPictureThatAnEffectOrEventPictureShowsIsCooked) {
  Cooked c;
  for (const char* name :
       {"Prefabs/Images/BG/ID_bg_ev_orbit_window", "Prefabs/Images/BG/ID_bg_ev_splashdown",
        "Prefabs/Effects/Frosted00", "Prefabs/Effects/Frosted30", "Prefabs/Effects/GlassBreak01"}) {
    SCOPED_TRACE(name);
    Node* n = c.Place(name);
    ASSERT_TRUE(n);
    int pictures = 0;
    std::function<void(Node&)> walk = [&](Node& node) {
      if (const UiImage* img = node.Get<UiImage>(); img && img->GetSprite()) ++pictures;
      for (const auto& ch : node.Children()) walk(*ch);
    };
    walk(*n);
    EXPECT_GE(pictures, 1);
  }
  EXPECT_TRUE(c.errors.empty()) << c.errors.front();
}

// A visit loads each row's body motion with its hair twin ("_h" for the first man, "_h1" for the
// second), its face, the five mouth shapes and the second man's settling hair, by clip name.
TEST(VisitContent, EveryMotionAVisitLoadsIsAClipWithItsHairTwin) {
  Cooked c;
  Assets& assets = c.engine.GetAssets();
  auto clip = [&](const std::string& name) {
    return assets.Load<AnimationClip>(std::string(AnimatorGroup::ResourcePath) + name);
  };
  for (const char* ctrl : {"CharaZududi", "CharaDuv"}) {
    auto controller = assets.Load<AnimatorController>(std::string("Animations/Animator/") + ctrl);
    ASSERT_TRUE(controller) << ctrl << c.LastError();
    int loops = 0;
    for (const AnimState& s : controller->layers.at(0).states) {
      SCOPED_TRACE(s.name);
      auto body = clip(s.name);
      ASSERT_TRUE(body);
      EXPECT_EQ(body->loop, s.name.ends_with("_s"));
      if (body->loop) ++loops;
      EXPECT_TRUE(clip(s.name + "_h"));
      EXPECT_TRUE(clip(s.name + "_h1"));
    }
    EXPECT_GE(loops, 2);
    for (const AnimState& s : controller->layers.at(2).states) EXPECT_TRUE(clip(s.name)) << s.name;
  }
  auto rhythm = clip("rhythm");
  ASSERT_TRUE(rhythm);
  EXPECT_NEAR(rhythm->length, 300 / 30.f, 1e-3f);  // the rhythm clock's 300 frames at 30 a second
  for (const char* lip :
       {"hm001_l001", "hm001_l002", "hm001_l003", "hm001_l004", "hm001_l005", "hm001_km0000_h"})
    EXPECT_TRUE(clip(lip)) << lip;
}

// --- pictures ------------------------------------------------------------------------------

struct Shot {
  const char* name;
  float fov;  // as data/models/shots.yaml gives it
};

TEST(VisitShots, EachManInEachRoomThroughTheVisitCamera) {
  VIRIR_REQUIRE_GL();
  auto device = GlDevice::Create().device;
  ASSERT_NE(device, nullptr);
  const std::string dir = VIRIR_SHOTS_DIR "/visit";
  std::filesystem::create_directories(dir);
  Cooked c(device.get(), {540, 960});
  c.engine.GetPresenter().SetPresenting(false);
  c.Place("Prefabs/Visit/VisitLights");
  c.world().CreateNode("AnimationLoader")->Add<AnimationLoader>();
  Node* cam_node = c.world().CreateNode("VisitationCamera");
  auto* cam = cam_node->Add<SceneCamera>();
  cam->near_plane = 0.05f;
  cam->background = Color{0.06f, 0.09f, 0.2f, 1};
  const std::pair<const char*, const char*> men[] = {{"V_hm001", "zududi"}, {"V_hm002", "duv"}};
  for (const char* room_name : {"r000", "r001"}) {
    Node* room = c.Place(std::string("Prefabs/Visit/") + room_name);
    ASSERT_TRUE(room);
    Node* letter = c.Place("Prefabs/Visit/rv000_16_k", room);
    letter->SetLocalPosition({0, 0, 0.2605477f});
    Node* stars =
        std::string(room_name) == "r001" ? c.Place("Prefabs/Effects/Stars01", room) : nullptr;
    for (const auto& [template_name, who] : men) {
      Node* man = c.Place(std::string("Prefabs/Visit/") + template_name);
      ASSERT_TRUE(man);
      // Standing at ease with a friendly face, as a visit's first row has him.
      auto* group = man->Get<AnimatorGroup>();
      group->SetAnimation({"idle_s", "f_smile_s"});
      group->Play("idle_s", 0);
      group->Play("f_smile_s", 2);
      for (const Shot& shot : {Shot{"bust", 26}, Shot{"waist", 36}, Shot{"wide", 52}}) {
        SCOPED_TRACE(std::string(room_name) + " " + who + " " + shot.name);
        Node* from = room->Find(std::string("cameras/visitcam_") + who + "_" + shot.name);
        ASSERT_TRUE(from);
        cam_node->SetWorldPosition(from->WorldPosition());
        cam_node->SetLocalRotation(from->WorldRotation());
        cam->fov = shot.fov;
        man->SetActive(true);
        c.Frames(20);
        auto with = c.engine.GetPresenter().Shot();
        ASSERT_TRUE(with);
        std::string error;
        EXPECT_TRUE(
            WritePng(*with, dir + "/" + room_name + "_" + who + "_" + shot.name + ".png", &error))
            << error;
        // He is drawn where his head's collider says he is.
        Node* forehead = Below(*man, "DACollider002");
        ASSERT_TRUE(forehead);
        const Vec3 head =
            Vec3(forehead->LocalToWorld() * Vec4(forehead->Get<Collider>()->center, 1));
        auto p = cam->WorldToScreen(head);
        ASSERT_TRUE(p);
        const int x = int(p->x), y = int(960 - p->y);
        ASSERT_TRUE(x > 0 && x < 540 && y > 0 && y < 960) << x << " " << y;
        man->SetActive(false);
        c.Frames(1);
        auto without = c.engine.GetPresenter().Shot();
        ASSERT_TRUE(without);
        const Color a = with->At(x, y), b = without->At(x, y);
        EXPECT_GT(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 0.1f);
      }
      c.world().DestroyNow(man);
    }
    if (stars) c.world().DestroyNow(stars);
    c.world().DestroyNow(room);
  }
}

}  // namespace
}  // namespace virir::test
