/*
 * Sets up a world, its assets and a folder of their own for each test, and collects the errors of
 * both in one list. The constructor registers components and loaders, mounts the folder and writes
 * the test controllers into it; later files go in through WriteAsset and are read back by the
 * ordinary loaders. A test then builds a model, adds its components while the model is inactive,
 * activates it and calls Step. Time moves only by the dt handed to the world, so results follow
 * from the number of steps.
 */
#pragma once
// A world with the character components over a fresh asset folder, and a small character model
// built node by node as the generated ones are laid out: a body root and a face root, each with
// its animator and "null" skeleton, a few mesh parts, eyes with their own animators, and the two
// texture-blend children. Its controller has the four layers, one placeholder clip per state.

#include "core/text_asset.h"
#include "engine/anim/animator.h"
#include "engine/assets/assets.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/scene3d/scene3d_components.h"
#include "engine/scene3d/skinned_mesh.h"
#include "flow/animation_loader.h"
#include "flow/main_system.h"
#include "presentation/character/animator_group.h"
#include "presentation/components.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace virir::test {

// Placeholders are 1 s long; "_s" states loop.
inline constexpr std::string_view kTestController = R"(
layers:
  - name: Body
    default: idle_s
    states:
      - {name: idle_s, motion: {length: 1, loop: true}}
      - {name: nod, motion: {length: 1}}
      - {name: shake, motion: {length: 1}}
  - name: Hair
    default: idle_s_h
    states:
      - {name: idle_s_h, motion: {length: 1, loop: true}}
      - {name: nod_h, motion: {length: 1}}
      - {name: shake_h, motion: {length: 1}}
  - name: Face
    default: f_neutral_s
    states:
      - {name: f_neutral_s, motion: {length: 1, loop: true}}
      - {name: f_smile, motion: {length: 1}}
  - name: Lip
    default: hm001_l001
    states:
      - {name: hm001_l001, motion: {length: 0.5}}
      - {name: hm001_l002, motion: {length: 0.5}}
      - {name: hm001_l003, motion: {length: 0.5}}
      - {name: hm001_l004, motion: {length: 0.5}}
      - {name: hm001_l005, motion: {length: 0.5}}
)";

// Each %s is replaced by the eye's node name when the fixture writes the files, which gives states
// such as meL_eye00 and meL_eye01.
inline constexpr std::string_view kEyeController = R"(
layers:
  - name: Base Layer
    states:
      - {name: %s_eye00, motion: {length: 1}}
      - {name: %s_eye01, motion: {length: 1}}
)";

// The error callbacks hold a pointer to this object, so it has to stay where it was constructed.
struct CharaFixture {
  ComponentRegistry registry;
  std::filesystem::path asset_dir;
  std::unique_ptr<Assets> assets;
  std::unique_ptr<World> world;
  std::vector<std::string> errors;
  MainSystem* main = nullptr;
  float dt = 0.1f;

  CharaFixture() {
    // The process id separates test programs running at the same time and the serial number
    // separates fixtures within one program. Removing the folder first clears what an earlier
    // process with the same id may have left.
    static int serial = 0;
    asset_dir = std::filesystem::path(testing::TempDir()) /
                ("virir_chara_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
    std::filesystem::remove_all(asset_dir);
    std::filesystem::create_directories(asset_dir);
    // The world is built on this registry, so the component types are registered before the first
    // node is made.
    registry.Add<Animator>("Animator", ComponentKind::Animator);
    registry.Add<MainSystem>("MainSystem");
    registry.Add<AnimationLoader>("AnimationLoader");
    RegisterScene3dComponents(registry);
    RegisterPresentationFolder(registry);
    // Both clocks stand still at zero, which keeps the tests independent of the machine's time.
    world = std::make_unique<World>(
        registry,
        Clocks{[] { return 0.0; }, [] { return std::chrono::system_clock::time_point{}; }}, 1);
    world->on_error = [this](const std::string& m) { errors.push_back(m); };
    world->AddSystem<AnimatorSystem>(Phase::Animate);
    assets = std::make_unique<Assets>();
    // The folder is still empty when it is mounted. Files written later are found too, as long as
    // they exist before they are loaded.
    assets->MountFolder(asset_dir.string());
    assets->on_error = world->on_error;
    RegisterTextAssetLoader(*assets);
    RegisterClipLoader(*assets);
    RegisterControllerLoader(*assets);
    assets->AttachTo(*world);
    // These shared nodes are made before any test builds its model, so character components find
    // them in place.
    Node* common = world->CreateNode("Common");
    common->SetTag("Common");
    main = world->CreateNode("MainSystem", common)->Add<MainSystem>();
    world->CreateNode("AnimationLoader", common)->Add<AnimationLoader>();
    WriteAsset("Animations/Animator/TestChara.controller.yaml", kTestController);
    for (const char* eye : {"meL", "meR"}) {
      std::string text(kEyeController);
      // Replaces every occurrence; the loop ends because the eye names contain no %s themselves.
      for (size_t at; (at = text.find("%s")) != std::string::npos;) text.replace(at, 2, eye);
      WriteAsset(std::string("Animations/Animator/") + eye + ".controller.yaml", text);
    }
  }
  ~CharaFixture() {
    // The world goes before the assets it uses. Left to the members' own order, errors would be
    // destroyed before the world, and an error reported during teardown would have nowhere to go.
    // The folder is removed last, when nothing can read from it any more.
    world.reset();
    assets.reset();
    std::filesystem::remove_all(asset_dir);
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world->Step(dt);
  }
  // Makes the parent folders as needed and replaces a file that is already there. The temporary
  // stream closes at the end of its statement, so the file is complete on return. Binary mode
  // keeps the bytes as given.
  void WriteAsset(const std::string& path, std::string_view bytes) {
    const auto file = asset_dir / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
  }
  // A failed load fails the test with the last error but does not stop it, and the caller gets
  // null.
  std::shared_ptr<const AnimatorController> Controller(const std::string& name = "TestChara") {
    auto c = assets->Load<AnimatorController>("Animations/Animator/" + name);
    EXPECT_TRUE(c) << (errors.empty() ? "" : errors.back());
    return c;
  }

  /// The model under a parent node named `name`, inactive so that the caller adds its
  /// components before anything is created. Roots hm00<n> and hm10<n>.
  Node* BuildModel(const std::string& name = "chara", int n = 1) {
    Node* chara = world->CreateNode(name);
    chara->SetActive(false);
    const std::string id = std::to_string(n);
    // Makes one chain, each joint the child of the one before, which gives paths such as
    // null/_j000/_j001, and returns the deepest joint, _j004.
    auto skeleton = [this](Node* root) {
      Node* joint = world->CreateNode("null", root);
      for (const char* j : {"_j000", "_j001", "_j002", "_j003", "_j004"})
        joint = world->CreateNode(j, joint);
      return joint;
    };
    // With n = 1 the roots are hm001 and hm101; another n lets a second model stand in the same
    // world under different names.
    Node* body = world->CreateNode("hm00" + id, chara);
    body->Add<Animator>()->controller = Controller();
    skeleton(body);
    // Every mesh part gets one material slot, left empty.
    for (const char* part : {"bo0100", "do0000", "do0001", "rh0100", "lh0100"})
      world->CreateNode(part, body)->Add<SkinnedMesh>()->materials.resize(1);
    Node* face = world->CreateNode("hm10" + id, chara);
    face->Add<Animator>()->controller = Controller();
    Node* head = skeleton(face);
    world->CreateNode("eye_L", head);
    world->CreateNode("he0100", face)->Add<SkinnedMesh>()->materials.resize(1);
    Node* eyes = world->CreateNode("he0300", face);
    // Each eye loads the controller written under its own node name, so the names here must match
    // those in the constructor.
    for (const char* eye : {"meL", "meR"})
      world->CreateNode(eye, eyes)->Add<Animator>()->controller = Controller(eye);
    world->CreateNode("ha0100", face);
    world->CreateNode("ha0102", face);
    world->CreateNode("BodyTexBlend", chara);
    world->CreateNode("FacialTexBlend", chara);
    return chara;
  }
  /// A model with its animator group, active and past its first frame.
  AnimatorGroup* Group(Node* chara) {
    // On an inactive node the group does not start yet, so the controller can still be set after
    // Add. The caller then activates the node and steps the world, as GroupFixture does.
    auto* g = chara->Add<AnimatorGroup>();
    g->AnimatorController_ = Controller();
    return g;
  }
};

/// A file of the core's fixtures, written by other programs than ours.
inline std::string CoreFixture(const std::string& name) {
  std::ifstream in(std::string(VIRIR_CORE_FIXTURES) + "/" + name, std::ios::binary);
  // Reads to the end of the file; one that cannot be opened gives an empty string, with no error
  // of its own.
  return {std::istreambuf_iterator<char>(in), {}};
}

// The animator is not checked for null, so the group must have found its roots.
inline std::string BodyState(const AnimatorGroup& g, int layer) {
  return std::string(g.BodyAnimator()->CurrentState(layer).name);
}
inline std::string FaceState(const AnimatorGroup& g, int layer) {
  return std::string(g.FaceAnimator()->CurrentState(layer).name);
}

}  // namespace virir::test
