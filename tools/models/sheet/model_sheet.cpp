// virir-model-sheet --models DIR [--clips DIR] [--data DIR] --out SHEET.png [--man NAME]
//                   [--cell WxH]
// Draws the generated men with the game's own renderer, offscreen, into one contact sheet: each
// man in the visiting room from the front and three-quarter under the three lights, then close-ups
// of every face, mouth shape, the blink, the blush and the gaze. Poses come from the models' own
// clips, or with --clips from the game's clip files played on both model roots as its animators
// play them, sampled the way the animator writes them, so the sheet shows what the game will show.

#include "../../drive/offscreen_gl.h"
#include "engine/anim/clip.h"
#include "engine/engine.h"
#include "engine/render/gl_device.h"
#include "engine/render/image.h"
#include "engine/render/presenter.h"
#include "engine/scene/node.h"
#include "engine/scene/value.h"
#include "engine/scene3d/light.h"
#include "engine/scene3d/mesh_renderer.h"
#include "engine/scene3d/model.h"
#include "engine/scene3d/model_instance.h"
#include "engine/scene3d/scene_camera.h"
#include "engine/scene3d/skinned_mesh.h"

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <typeindex>
#include <vector>

namespace virir {
namespace {

// Gives the bytes unchanged, since binary mode turns off newline translation. A file that cannot
// be opened gives nullopt, while an empty one gives an empty string.
std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Ends the program with status 1. Because it never returns, callers use a value straight after
// checking it, with no error path of their own.
[[noreturn]] void Die(const std::string& message) {
  std::fprintf(stderr, "virir-model-sheet: %s\n", message.c_str());
  std::exit(1);
}

Value LoadYaml(const std::string& path) {
  auto text = ReadFile(path);
  if (!text) Die("cannot read " + path);
  ParseResult r = ParseYaml(*text, path);
  if (!r.error.empty()) Die(r.error);
  return r.value;
}

// The reference points into `v`, so the document it came from must outlive it. That is why Run
// keeps the lights and the shots in named values.
const Value& Member(const Value& v, std::string_view key) {
  const Value* m = v.Find(key);
  if (!m) Die(fmt::format("{}: no {}", v.Where(), key));
  return *m;
}

// A list of the wrong length is fatal, but an entry that does not read as a number counts as 0.
Vec3 Vec3Of(const Value& v) {
  if (!v.IsList() || v.list.size() != 3) Die(v.Where() + ": expected three numbers");
  return {v.list[0].AsFloat().value_or(0), v.list[1].AsFloat().value_or(0),
          v.list[2].AsFloat().value_or(0)};
}

// Each pair of hex digits is scaled from 0..255 to 0..1 and alpha is always 1: #ff8000 gives 1,
// 0.502, 0, 1.
Color ColourOf(const Value& v) {
  unsigned r = 0, g = 0, b = 0;
  if (std::sscanf(v.scalar.c_str(), "#%02x%02x%02x", &r, &g, &b) != 3)
    Die(v.Where() + ": expected a colour #RRGGBB");
  return {r / 255.f, g / 255.f, b / 255.f, 1};
}

std::shared_ptr<const Model> LoadModel(const std::string& dir, const std::string& file) {
  const std::string path = dir + "/" + file;
  auto bytes = ReadFile(path);
  if (!bytes) Die("cannot read " + path);
  std::string error;
  // Files that the model refers to are looked up in the model's own folder, through the same
  // reader.
  auto model = ParseModel(
      *bytes, file, [&](const std::string& p) { return ReadFile(dir + "/" + p); }, error);
  if (!model) Die(path + ": " + error);
  return model;
}

// Writes a clip's curves at one time onto the nodes below `root`, as the animator does.
void Pose(Node& root, const AnimationClip& clip, float t) {
  // The three angles of a node are separate curves, so they are gathered here and written together
  // at the end. An axis without a curve keeps the angle the node already had.
  std::map<Node*, Vec3> eulers;
  for (const ClipCurve& c : clip.curves) {
    Node* node = c.path.empty() ? &root : root.Find(c.path);
    // A path that this root does not have is skipped without an error, so one clip can be played
    // on several roots that hold different nodes.
    if (!node) continue;
    const float v = c.curve.Evaluate(t);
    if (c.target == "SkinnedMesh") {
      // The name of the morph target is what follows the six characters of "shape:", so
      // "shape:smile" sets "smile".
      if (auto* s = node->Get<SkinnedMesh>(); s && c.property.starts_with("shape:"))
        s->SetShape(c.property.substr(6), v);
      continue;
    }
    if (c.target != "Node" || c.property.size() < 3) continue;
    // The last letter picks the axis: "position.y" gives 'y' - 'x' = 1. A property ending in any
    // letter but x, y or z is skipped below.
    const int axis = c.property.back() - 'x';
    if (axis < 0 || axis > 2) continue;
    if (c.property.starts_with("euler.")) {
      // Only the first angle curve of a node stores its current angles. For later axes try_emplace
      // finds that entry and leaves it, so the axes already written are kept.
      auto it = eulers.try_emplace(node, node->LocalEuler()).first;
      it->second[axis] = v;
    } else if (c.property.starts_with("position.")) {
      Vec3 p = node->LocalPosition();
      p[axis] = v;
      node->SetLocalPosition(p);
    }
  }
  for (auto& [node, e] : eulers) node->SetLocalEuler(e);
}

// Sets every morph target of every mesh below `root` back to 0.
void ClearShapes(Node& root) {
  std::vector<SkinnedMesh*> meshes;
  root.GetAllInChildren<SkinnedMesh>(meshes, true);
  for (SkinnedMesh* m : meshes) std::fill(m->weights.begin(), m->weights.end(), 0.f);
}

// Sets the texture mix on the materials of the "face00" nodes alone. It is called for every cell,
// with 0 for most, so that a blush does not stay on in the cells after it.
void SetBlush(Node& root, float mix) {
  std::vector<MeshRenderer*> renderers;
  root.GetAllInChildren<MeshRenderer>(renderers, true);
  for (MeshRenderer* r : renderers)
    if (r->GetNode().Name() == "face00")
      for (Material& m : r->materials) m.texture_mix = mix;
}

// The first node of that name below `root`, depth first.
Node* FindNamed(const Node& root, std::string_view name) {
  for (const auto& child : root.Children()) {
    if (child->Name() == name) return child.get();
    if (Node* n = FindNamed(*child, name)) return n;
  }
  return nullptr;
}

// What ParseClip reports its problems to: the first error ends the program. References to nodes
// are dropped and assets come back null, as the sheet plays nothing but the curves.
class ClipErrors : public LoadContext {
 public:
  void Error(const Value& at, std::string_view message) override {
    Die(fmt::format("{}: {}", at.Where(), message));
  }
  void DeferNode(const Value&, std::function<void(Node*)>) override {}
  std::shared_ptr<void> LoadAsset(std::type_index, const Value&) override { return nullptr; }
};

// A clip file as the game's animators load it.
std::shared_ptr<const AnimationClip> LoadClipFile(const std::string& dir, const std::string& name) {
  const Value v = LoadYaml(dir + "/" + name + ".anim.yaml");
  auto clip = std::make_shared<AnimationClip>();
  clip->name = name;
  ClipErrors errors;
  if (!ParseClip(v, *clip, errors)) Die("cannot read the clip " + name);
  return clip;
}

struct Shot {
  Vec3 eye, target;
  float fov;
};

// One zone of lights.yaml. The rotations are Euler angles for the nodes that carry the two lights.
struct Lighting {
  std::string name;
  Vec3 key_rot, fill_rot;
  Color key, fill, background;
  float key_intensity, fill_intensity;
};

// One picture of the sheet: where the camera stands, which light is on and what the man does. The
// defaults give daytime, facing front, no blush, and the window in place.
struct Cell {
  std::string label;
  Shot shot;
  // An index into the lightings in the order Run loads them: 0 morning, 1 daytime, 2 night.
  int lighting = 1;
  float yaw = 0;  // turns the man, degrees (the three-quarter views)
  // Times are fractions of the clip's length, not seconds: 0.5 of a clip of 2 seconds is sampled
  // at 1 second. The clips are written in this order, so where two move the same thing the later
  // one wins.
  std::vector<std::pair<std::string, float>> clips;  // clip name and time
  float blush = 0;
  bool window = true;  // the wall with the window between him and the camera
};

// A grid of equal cells in one RGBA image. Begin must come before Put, which does not check that
// the column and row lie inside the grid.
class Sheet {
 public:
  Sheet(Engine& engine, int w, int h) : engine_(engine), w_(w), h_(h) {}

  void Begin(int columns, int rows) {
    columns_ = columns;
    image_.width = columns * w_;
    image_.height = rows * h_;
    // Every byte at 255 is opaque white, which is what stays wherever no cell is put.
    image_.rgba.assign(size_t(image_.width) * size_t(image_.height) * 4, 255);
  }

  // Copies line by line, cropping a picture larger than the cell and leaving white beside a
  // smaller one. With cells of 360x540 and ten columns, column 2 of row 1 starts at pixel 540 *
  // 3600 + 720, and four times that is the byte.
  void Put(int column, int row, const Image& cell) {
    for (int y = 0; y < h_ && y < cell.height; ++y)
      std::memcpy(
          &image_.rgba[(size_t(row * h_ + y) * size_t(image_.width) + size_t(column * w_)) * 4],
          &cell.rgba[size_t(y) * size_t(cell.width) * 4], size_t(std::min(w_, cell.width)) * 4);
  }

  const Image& Picture() const { return image_; }

 private:
  Engine& engine_;
  int w_, h_;
  int columns_ = 0;
  Image image_;
};

// The eye and the target must be apart, and not one straight above the other: with Y as the up
// direction, a vertical view has no sideways axis to build the rotation from.
Quat LookRotation(Vec3 eye, Vec3 target) {
  return glm::quatLookAt(glm::normalize(target - eye), Vec3(0, 1, 0));
}

// Sets up the engine, lights, camera and room once, lists the cells of all the men, and then loads
// one man at a time and poses, lights and draws each of his cells. The PNG is written last, so a
// failure on the way leaves no half-filled sheet.
int Run(int argc, char** argv) {
  std::string models, clip_dir, data = "data/models", out, only;
  int cw = 360, ch = 540;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Moves `i` onto the value, so the loop's own step then goes past it to the next option.
    auto next = [&]() -> std::string {
      if (i + 1 >= argc) Die("missing value after " + a);
      return argv[++i];
    };
    if (a == "--models") {
      models = next();
    } else if (a == "--clips") {
      clip_dir = next();
    } else if (a == "--data") {
      data = next();
    } else if (a == "--out") {
      out = next();
    } else if (a == "--man") {
      only = next();
    } else if (a == "--cell") {
      if (std::sscanf(next().c_str(), "%dx%d", &cw, &ch) != 2 || cw <= 0 || ch <= 0)
        Die("--cell takes WxH");
    } else {
      Die("usage: virir-model-sheet --models DIR [--clips DIR] [--data DIR] --out SHEET.png "
          "[--man NAME] [--cell WxH]");
    }
  }
  if (models.empty() || out.empty()) Die("--models and --out are needed");

  std::string gl_error;
  // The device needs a current context, so this comes first. Locals are destroyed in reverse
  // order, so the context also outlives the device and the engine that draw with it.
  auto gl = OffscreenGl::Create(gl_error);
  if (!gl) Die("no OpenGL ES 3.0 context: " + gl_error);
  auto created = GlDevice::Create();
  if (!created.device) Die(created.error);

  Engine engine;
  EngineSettings settings;
  settings.device = created.device.get();
  // The screen is exactly one cell, so each picture fills its place in the sheet without scaling.
  settings.screen = {float(cw), float(ch)};
  settings.log = [](const std::string& m) { std::fprintf(stderr, "%s\n", m.c_str()); };
  engine.Boot(std::move(settings));
  engine.GetPresenter().SetPresenting(false);
  World& world = engine.GetWorld();

  std::vector<Lighting> lightings;
  const Value lights = LoadYaml(data + "/lights.yaml");
  // The order matters: cells refer to these zones by index.
  for (const char* zone : {"morning", "daytime", "night"}) {
    const Value& z = Member(lights, zone);
    const Value& k = Member(z, "key");
    const Value& f = Member(z, "fill");
    // A missing key ends the program, but an intensity that is not a number falls back to 1 for
    // the key light and to 0 for the fill.
    lightings.push_back({zone, Vec3Of(Member(k, "rot")), Vec3Of(Member(f, "rot")),
                         ColourOf(Member(k, "colour")), ColourOf(Member(f, "colour")),
                         ColourOf(Member(z, "background")),
                         Member(k, "intensity").AsFloat().value_or(1),
                         Member(f, "intensity").AsFloat().value_or(0)});
  }
  const Value shots = LoadYaml(data + "/shots.yaml");

  Node* key = world.CreateNode("key");
  Light* key_light = key->Add<Light>();
  Node* fill = world.CreateNode("fill");
  Light* fill_light = fill->Add<Light>();
  Node* cam_node = world.CreateNode("camera");
  SceneCamera* cam = cam_node->Add<SceneCamera>();
  cam->near_plane = 0.05f;
  Node* room = InstantiateModel(world, LoadModel(models, "visit_room.glb"));

  const std::vector<std::string> men =
      only.empty() ? std::vector<std::string>{"zududi", "duv"} : std::vector<std::string>{only};
  const std::vector<std::string> faces = {"f_neutral_s",  "f_smile_s", "f_laugh_s", "f_sad_s",
                                          "f_surprise_s", "f_angry_s", "f_pout_s",  "f_shy_s",
                                          "f_think_s",    "f_sleep_s"};
  // No row may be longer than this. Each of the four rows built below has ten cells: 6 + 4
  // figures, 10 faces, 5 + 5 mouths and looks, 8 + 2 gestures.
  const int columns = 10;
  std::vector<std::vector<Cell>> rows;
  std::vector<std::shared_ptr<const Model>> loaded;
  // All rows are listed before anything is drawn, because the sheet's height depends on their
  // number: two men give 8 rows, 4320 pixels at the default cell height.
  for (const std::string& man : men) {
    const Value& s = Member(shots, man);
    auto shot = [&](const char* name) {
      const Value& v = Member(s, name);
      return Shot{Vec3Of(Member(v, "eye")), Vec3Of(Member(v, "target")),
                  Member(v, "fov").AsFloat().value_or(30)};
    };
    // The full figure: the wide shot pulled back until his feet show.
    const Shot full{{0.0f, 1.0f, 2.9f}, {0.0f, 0.93f, 0.0f}, 41};
    std::vector<Cell> figures, close, mouths;
    for (int l = 0; l < 3; ++l) {
      for (float yaw : {0.f, 35.f}) {
        Cell c{lightings[size_t(l)].name, full, l, yaw, {{"idle_s", 0.5f}}};
        // The full figure is seen from farther back than the wall, which would otherwise stand in
        // front of him.
        c.window = false;
        figures.push_back(c);
      }
    }
    // The face clip comes after the body clip, so the smile overrides whatever the idle does to
    // the face.
    for (const char* n : {"closeup", "bust", "waist", "wide"})
      figures.push_back({n, shot(n), 1, 0, {{"idle_s", 0.5f}, {"f_smile_s", 0.3f}}});
    const Shot face = shot("closeup");
    for (const std::string& f : faces) close.push_back({f, face, 1, 0, {{f, 0.4f}}});
    // The neutral face goes on first and the mouth shape over it, so the rest of the face is the
    // same in all five.
    for (int k = 1; k <= 5; ++k)
      mouths.push_back({fmt::format("hm001_l00{}", k),
                        face,
                        1,
                        0,
                        {{"f_neutral_s", 0.4f}, {fmt::format("hm001_l00{}", k), 0.5f}}});
    mouths.push_back({"blink", face, 1, 0, {{"f_neutral_s", 0.4f}, {"blink", 0.34f}}});
    Cell blush{"blush", face, 1, 0, {{"f_shy_s", 0.4f}}, 1};
    mouths.push_back(blush);
    mouths.push_back({"3/4 smile", face, 1, 35, {{"f_smile_s", 0.4f}}});
    // Each eye has a clip of its own, so a look to one side takes both.
    mouths.push_back({"look left",
                      face,
                      1,
                      0,
                      {{"f_neutral_s", 0.4f}, {"meL_eye01", 0.5f}, {"meR_eye01", 0.5f}}});
    mouths.push_back({"night 3/4", face, 2, 35, {{"f_think_s", 0.4f}}});
    // The gestures at their fullest, turned a little, to catch a hand or a sleeve through the body.
    std::vector<Cell> gestures;
    const Shot waist = shot("waist");
    for (const auto& [clip, t] : std::vector<std::pair<const char*, float>>{{"nod", 0.2f},
                                                                            {"shake", 0.3f},
                                                                            {"laugh", 0.4f},
                                                                            {"think", 0.5f},
                                                                            {"look_away", 0.5f},
                                                                            {"lean_in", 0.6f},
                                                                            {"hand_glass", 0.6f},
                                                                            {"rhythm", 0.25f}})
      gestures.push_back({clip, waist, 1, 20, {{clip, t}, {"f_smile_s", 0.4f}}});
    for (const char* clip : {"sit_idle_s", "phone_s"}) {
      Cell c{clip, full, 1, 30, {{clip, 0.5f}, {"f_neutral_s", 0.4f}}};
      c.window = false;
      gestures.push_back(c);
    }
    rows.push_back(figures);
    rows.push_back(close);
    rows.push_back(mouths);
    rows.push_back(gestures);
  }

  Sheet sheet(engine, cw, ch);
  sheet.Begin(columns, int(rows.size()));
  size_t row = 0;
  // Must visit the men in the same order as the loop that built `rows`, since `row` runs on from
  // one man to the next.
  for (const std::string& man : men) {
    auto model = LoadModel(models, man + ".glb");
    Node* root = InstantiateModel(world, model);
    // One outfit at a time: the day clothes.
    for (const char* hm : {"hm001", "hm002"})
      if (Node* body = FindNamed(*root, hm))
        for (const auto& part : body->Children())
          if (part->Name().starts_with("do")) part->SetActive(part->Name() == "do0000");
    // Four is the number of rows pushed for each man above. The two must change together.
    for (int r = 0; r < 4; ++r, ++row) {
      for (size_t c = 0; c < rows[row].size(); ++c) {
        const Cell& cell = rows[row][c];
        const Lighting& L = lightings[size_t(cell.lighting)];
        // Lights, camera and turn are set anew for every cell, as the same nodes serve the whole
        // sheet.
        key->SetLocalEuler(L.key_rot);
        key_light->color = L.key;
        key_light->intensity = L.key_intensity;
        fill->SetLocalEuler(L.fill_rot);
        fill_light->color = L.fill;
        fill_light->intensity = L.fill_intensity;
        cam->background = L.background;
        cam->fov = cell.shot.fov;
        cam_node->SetLocalPosition(cell.shot.eye);
        cam_node->SetLocalRotation(LookRotation(cell.shot.eye, cell.shot.target));
        root->SetLocalEuler({0, cell.yaw, 0});
        // A clip writes only the shapes it has curves for, so without this the mouth or smile of
        // the cell before would remain.
        ClearShapes(*root);
        for (const auto& [name, t] : cell.clips) {
          if (clip_dir.empty()) {
            // The model's own clips have paths that start at the root of the whole man, so one
            // call poses all of him.
            auto clip = model->FindClip(name);
            if (!clip) Die(fmt::format("{}: no clip {}", man, name));
            Pose(*root, *clip, t * clip->length);
            continue;
          }
          // The game's clip: eye states play on the eye nodes, the rest on both model roots.
          auto clip = LoadClipFile(clip_dir, name);
          std::vector<Node*> targets;
          if (name.starts_with("meL_") || name.starts_with("meR_")) {
            // The first three letters name the eye's node: "meL_eye01" plays on "meL", and its
            // paths start there.
            targets.push_back(FindNamed(*root, name.substr(0, 3)));
          } else {
            // Names that this man's model lacks come back null and are passed over below.
            for (const char* r : {"hm001", "hm101", "hm002", "hm102"})
              targets.push_back(FindNamed(*root, r));
          }
          for (Node* n : targets)
            if (n) Pose(*n, *clip, t * clip->length);
        }
        SetBlush(*root, cell.blush);
        for (const char* part : {"window_wall", "window_frame", "sill", "glass"})
          if (Node* n = FindNamed(*room, part)) n->SetActive(cell.window);
        // The frame runs after everything is set and before the picture is taken, so the picture
        // shows this cell and not the one before.
        engine.Frame(1 / 60.f);
        auto picture = engine.GetPresenter().Shot();
        if (!picture) Die("no picture drawn");
        sheet.Put(int(c), int(row), *picture);
      }
    }
    // The next man stands in the same place, so this one is removed, and a frame is run, before
    // the next is loaded.
    world.Destroy(root);
    engine.Frame(1 / 60.f);
  }
  std::string error;
  if (!WritePng(sheet.Picture(), out, &error)) Die(error);
  std::printf("%s: %d x %d\n", out.c_str(), sheet.Picture().width, sheet.Picture().height);
  return 0;
}

}  // namespace
}  // namespace virir

int main(int argc, char** argv) { return virir::Run(argc, argv); }
