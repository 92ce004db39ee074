// A visit's picture against the floor (bench/floor), both at 540 x 960 on the same machine:
//   character_load_s        placing a man from his cooked model, with his animator group, costume
//                           and the clips of a visit's motions put in
//   character_frame_p99_ms  99th percentile of 300 frames of the visiting room, lit, with him
//                           breathing and talking (a new mouth shape every 0.15 s)
//   character_triangles     triangles drawn in one such frame
//
// SDL_VIDEODRIVER=offscreen runs it with no display; `--shot FILE.png` also keeps the last frame.

#include "../tools/drive/offscreen_gl.h"
#include "core/text_asset.h"
#include "engine/assets/template.h"
#include "engine/engine.h"
#include "engine/render/gl_device.h"
#include "engine/render/image.h"
#include "engine/render/presenter.h"
#include "engine/scene/node.h"
#include "engine/scene3d/model.h"
#include "engine/scene3d/model_instance.h"
#include "engine/scene3d/scene_camera.h"
#include "flow/animation_loader.h"
#include "platform/heap_tuning.h"
#include "presentation/character/animator_group.h"
#include "presentation/character/costume_change.h"
#include "presentation/character/lip_controller.h"
#include "presentation/character/model_joint_data.h"
#include "presentation/components.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point t) {
  return std::chrono::duration<double>(Clock::now() - t).count();
}

int Fail(const std::string& m) {
  std::fprintf(stderr, "character_bench: %s\n", m.c_str());
  return 1;
}

// The motions one visit names: its body and facial states and the five mouth shapes.
const std::vector<std::string> kVisitMotions = {
    "idle_s",    "nod",   "think",      "lean_in",    "laugh",      "f_neutral_s", "f_smile_s",
    "f_think_s", "blink", "hm001_l001", "hm001_l002", "hm001_l003", "hm001_l004",  "hm001_l005"};

// The man's parent node: the first node with a body root below it.
virir::Node* FindParent(virir::Node& n) {
  if (n.FindChild("hm001") || n.FindChild("hm002")) return &n;
  for (const auto& c : n.Children())
    if (virir::Node* found = FindParent(*c)) return found;
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace virir;
  TuneHeap();  // as the game's main does
  constexpr int kWidth = 540, kHeight = 960;
  std::string gl_error;
  // The surface is the screen's size: a smaller one would clip the picture and leave its pixels
  // unshaded, and the frames would measure little more than the vertices.
  auto gl = OffscreenGl::Create(gl_error, kWidth, kHeight);
  if (!gl) return Fail("OpenGL ES 3.0 is needed: " + gl_error);
  auto created = GlDevice::Create();
  if (!created.device) return Fail(created.error);

  Engine engine;
  RegisterPresentationFolder(engine.Registry());
  EngineSettings settings;
  settings.clocks = Clocks::System();
  settings.device = created.device.get();
  std::vector<std::string> errors;
  settings.log = [&](const std::string& e) { errors.push_back(e); };
  settings.screen = {float(kWidth), float(kHeight)};
  engine.Boot(std::move(settings));
  char* base = SDL_GetBasePath();
  const std::string data = std::string(base ? base : "./") + "data";
  SDL_free(base);
  Assets& assets = engine.GetAssets();
  RegisterTextAssetLoader(assets);
  assets.MountFolder(data);
  if (std::filesystem::exists(data + "/virir-content.zip"))
    assets.MountArchive(data + "/virir-content.zip");
  World& world = engine.GetWorld();
  world.CreateNode("AnimationLoader")->Add<AnimationLoader>();

  auto room = assets.Load<Model>("Models/visit_room");
  auto lights = assets.Load<Template>("Prefabs/Visit/VisitLights");
  auto controller = assets.Load<AnimatorController>("Animations/Animator/CharaZududi");
  if (!room || !lights || !controller)
    return Fail("the cooked room, lights or controller are missing in " + data +
                (errors.empty() ? "" : ": " + errors.back()));
  InstantiateModel(world, room);
  world.Instantiate(*lights->root);
  Node* camera = world.CreateNode("VisitCamera");
  auto* cam = camera->Add<SceneCamera>();
  cam->fov = 26;  // the bust shot
  camera->SetWorldPosition({0.05f, 1.66f, 1.7f});
  const Vec3 dir = glm::normalize(Vec3{0, 1.56f, 0} - Vec3{0.05f, 1.66f, 1.7f});
  camera->SetLocalEuler(
      {glm::degrees(std::asin(dir.y)), glm::degrees(std::atan2(-dir.x, -dir.z)), 0});

  // Loading: the model, his group over both animators, and a visit's clips.
  const auto load0 = Clock::now();
  auto model = assets.Load<Model>("Models/zududi");
  if (!model) return Fail("no Models/zududi" + (errors.empty() ? "" : ": " + errors.back()));
  Node* made = InstantiateModel(world, model);
  Node* man = made ? FindParent(*made) : nullptr;
  if (!man) return Fail("Models/zududi has no hm001");
  man->SetActive(false);
  auto* group = man->Add<AnimatorGroup>();
  group->AnimatorController_ = controller;
  auto* lip = man->Add<LipController>();
  man->Add<ModelJointData>();
  auto* costume = man->Add<CostumeChange>();
  man->SetActive(true);
  costume->ApplyModel(CostumeNo::h_01);
  group->SetAnimation(kVisitMotions);
  group->Play("idle_s", 0);
  group->Play("f_smile_s", 2);
  const double load = Since(load0);

  int64_t triangles = 0;
  auto frame = [&](float dt) {
    engine.Frame(dt);
    if (engine.Drew()) {
      glFinish();
      triangles = created.device->LastStats().triangles;
    }
  };
  for (int i = 0; i < 30; ++i) frame(1.0f / 30);  // shaders and caches warm

  lip->SetLipEnable(true);
  lip->LipSyncPattern = "aiueoaoi";
  const char* const kLine[] = {"今", "天", "的", "風", "有", "海", "的", "味", "道"};
  std::vector<double> times;
  float talk = 0;
  int said = 0;
  for (int i = 0; i < 300; ++i) {
    talk += 1.0f / 30;
    if (talk >= 0.15f) {
      talk = 0;
      lip->ReceiveVowelsForText(kLine[said++ % 9]);
    }
    const auto t = Clock::now();
    frame(1.0f / 30);
    times.push_back(Since(t) * 1000);
  }
  std::sort(times.begin(), times.end());
  for (const std::string& e : errors) std::fprintf(stderr, "character_bench: %s\n", e.c_str());
  const double p99 = times[size_t(double(times.size()) * 0.99)];
  std::printf("character_load_s=%.3f character_frame_p99_ms=%.2f character_triangles=%llu\n", load,
              p99, static_cast<unsigned long long>(triangles));
  if (argc == 3 && std::string(argv[1]) == "--shot") {
    std::string error;
    engine.GetPresenter().SetPresenting(false);
    engine.Frame(1.0f / 30);
    auto image = engine.GetPresenter().Shot();
    if (!image || !WritePng(*image, argv[2], &error)) return Fail("no picture: " + error);
  }
  return 0;
}
