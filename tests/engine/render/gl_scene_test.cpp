#include "engine/render/gl_device.h"
#include "engine/render/ui_shapes.h"
#include "gl_render_test.h"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <span>

namespace virir {
namespace {

const Color kBlue{0, 0, 1, 1}, kWhite = Color::White();

class GlSceneTest : public GlRenderTest {
 protected:
  GlSceneTest() {
    scene_.camera.view = glm::lookAt(Vec3(0, 0, 4), Vec3(0), Vec3(0, 1, 0));
    scene_.ambient = Color::Clear();
  }
  /// The pixel that shows a world point.
  Color AtWorld(const Image& image, Vec3 world) const {
    const auto screen = scene_.camera.WorldToScreen(world, layout_.LogicalSize());
    EXPECT_TRUE(screen);
    return screen ? At(image, Vec2(*screen)) : Color::Clear();
  }
  /// An unlit material: ambient white shows the base colour as it is.
  static ToonMaterial Flat(Color c) {
    ToonMaterial m;
    m.tint = c;
    return m;
  }

  SceneDrawList scene_;
};

TEST_F(GlSceneTest, ToonShadingStepsIntoBands) {
  const MeshHandle sphere = device_->CreateMesh(MakeSphere(1, 48, 64));
  scene_.AddLight({{1, 0, 0}, kWhite, 1});  // travels to +x: the left side is lit
  struct Case {
    int bands;
    float n_dot_l;  // of the surface point looked at
    float expected;
  };
  // shade 0.5, no ambient: lit 1, shade 0.5, the third band halfway.
  const Case cases[] = {{2, 0.7f, 1}, {2, 0.25f, 1},     {2, -0.5f, 0.5f},
                        {3, 0.7f, 1}, {3, 0.25f, 0.75f}, {3, -0.5f, 0.5f}};
  for (const Case& c : cases) {
    scene_.Clear();
    scene_.AddLight({{1, 0, 0}, kWhite, 1});
    ToonMaterial m;
    m.shade_color = {0.5f, 0.5f, 0.5f, 1};
    m.bands = c.bands;
    scene_.AddMesh({sphere, Mat4(1), m});
    const Image image = Draw(scene_);
    // The point on the sphere facing the camera side whose normal has that N.L.
    const float nx = -c.n_dot_l;
    const Vec3 p(nx, 0, std::sqrt(1 - nx * nx));
    EXPECT_TRUE(ColorNear(AtWorld(image, p), {c.expected, c.expected, c.expected, 1}, 0.03f))
        << c.bands << " bands at N.L " << c.n_dot_l;
  }
}

TEST_F(GlSceneTest, OutlineRingsASphere) {
  const MeshHandle sphere = device_->CreateMesh(MakeSphere(1, 48, 64));
  const Color green{0, 1, 0, 1};
  for (float width : {0.0f, 0.1f}) {
    scene_.Clear();
    ToonMaterial m = Flat({1, 0.5f, 0.5f, 1});
    scene_.ambient = kWhite;
    m.outline_width = width;
    m.outline_color = green;
    scene_.AddMesh({sphere, Mat4(1), m});
    const Image image = Draw(scene_);
    // The silhouette is at 1 / sqrt(15) in view tangent; (1.07, 0, 0) lies just outside it,
    // inside a ring of 0.1 metres.
    for (Vec3 p : {Vec3(1.07f, 0, 0), Vec3(-1.07f, 0, 0), Vec3(0, 1.07f, 0)}) {
      EXPECT_TRUE(ColorNear(AtWorld(image, p), width > 0 ? green : kBlue)) << width;
    }
    EXPECT_TRUE(ColorNear(AtWorld(image, {0, 0, 1}), {1, 0.5f, 0.5f, 1}))
        << "the hull stays behind";
    EXPECT_TRUE(ColorNear(AtWorld(image, {1.2f, 0, 0}), kBlue));
  }
}

// Two boxes stacked, one on each joint: the lower on joint 0, the upper on joint 1.
MeshData Bar() {
  MeshData lower = MakeBox({0.2f, 0.5f, 0.2f}), bar;
  for (int part = 0; part < 2; ++part) {
    const uint32_t base = uint32_t(bar.positions.size());
    for (size_t i = 0; i < lower.positions.size(); ++i) {
      bar.positions.push_back(lower.positions[i] + Vec3(0, part ? 0.5f : -0.5f, 0));
      bar.normals.push_back(lower.normals[i]);
      bar.joints.push_back({part, 0, 0, 0});
      bar.weights.push_back({1, 0, 0, 0});
    }
    for (uint32_t i : lower.indices) bar.indices.push_back(base + i);
  }
  return bar;
}

TEST_F(GlSceneTest, SkinningMovesVerticesWithTheirJoint) {
  const MeshHandle bar = device_->CreateMesh(Bar());
  ASSERT_TRUE(bar);
  scene_.ambient = kWhite;
  const Vec3 up(0, 0.7f, 0.2f), right(0.7f, 0, 0.2f), down(0, -0.7f, 0.2f);
  // Rest: the upper box stands up. Joint 1 turned a quarter clockwise about the origin: it lies
  // to the right, and the lower box stays.
  const Mat4 turned = glm::rotate(Mat4(1), -std::numbers::pi_v<float> / 2, Vec3(0, 0, 1));
  struct Case {
    Mat4 joint1;
    bool up, right;
  };
  for (const Case& c : {Case{Mat4(1), true, false}, Case{turned, false, true}}) {
    scene_.Clear();
    const Mat4 joints[] = {Mat4(1), c.joint1};
    scene_.AddMesh({bar, Mat4(1), Flat(kWhite)}, joints);
    const Image image = Draw(scene_);
    EXPECT_TRUE(ColorNear(AtWorld(image, up), c.up ? kWhite : kBlue));
    EXPECT_TRUE(ColorNear(AtWorld(image, right), c.right ? kWhite : kBlue));
    EXPECT_TRUE(ColorNear(AtWorld(image, down), kWhite));
  }
  // Joint matrices left out read as rest, not as whatever the last draw left behind.
  scene_.Clear();
  const Mat4 only_first[] = {Mat4(1)};
  scene_.AddMesh({bar, Mat4(1), Flat(kWhite)}, only_first);
  const Image image = Draw(scene_);
  EXPECT_TRUE(ColorNear(AtWorld(image, up), kWhite));
}

TEST_F(GlSceneTest, MorphWeightsMoveTheShape) {
  MeshData box = MakeBox({0.3f, 0.3f, 0.3f});
  const size_t n = box.positions.size();
  // Seventeen face shapes: 3 lifts the box, 16 moves it right; the rest do nothing.
  for (int t = 0; t < 17; ++t) {
    const Vec3 d = t == 3 ? Vec3(0, 0.8f, 0) : t == 16 ? Vec3(1, 0, 0) : Vec3(0);
    box.morphs.push_back({std::vector<Vec3>(n, d), {}});
  }
  const MeshHandle mesh = device_->CreateMesh(box);
  ASSERT_TRUE(mesh);
  scene_.ambient = kWhite;
  struct Case {
    float lift, move;
    Vec3 where;
  };
  for (const Case& c : {Case{0, 0, {0, 0, 0.3f}}, Case{0, 1, {1, 0, 0.3f}},
                        Case{1, 1, {1, 0.8f, 0.3f}}, Case{0.5f, 0, {0, 0.4f, 0.3f}}}) {
    scene_.Clear();
    std::vector<float> weights(17, 0);
    weights[3] = c.lift;
    weights[16] = c.move;
    scene_.AddMesh({mesh, Mat4(1), Flat(kWhite)}, {}, weights);
    const Image image = Draw(scene_);
    EXPECT_TRUE(ColorNear(AtWorld(image, c.where), kWhite)) << c.lift << " " << c.move;
    if (c.where != Vec3(0, 0, 0.3f)) {
      EXPECT_TRUE(ColorNear(AtWorld(image, {-0.2f, -0.2f, 0.3f}), kBlue)) << "moved away";
    }
  }
}

TEST_F(GlSceneTest, CutoutDropsTransparentTexelsAndTexturesBlend) {
  // Left half transparent, right half opaque red; a second texture, all green.
  std::vector<uint8_t> half;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) half.insert(half.end(), {255, 0, 0, uint8_t(x ? 255 : 0)});
  const TextureHandle red = device_->CreateTexture({2, 2}, half);
  const TextureHandle green = SolidTexture(2, 2, 0, 255, 0);
  const MeshHandle box = device_->CreateMesh(MakeBox({1, 1, 0.01f}));
  scene_.ambient = kWhite;
  struct Case {
    float mix;
    Color right;
  };
  for (const Case& c : {Case{0, {1, 0, 0, 1}}, Case{0.5f, {0.5f, 0.5f, 0, 1}}}) {
    scene_.Clear();
    ToonMaterial m = Flat(kWhite);
    m.texture = red;
    m.texture2 = green;
    m.texture_mix = c.mix;
    m.alpha_cutoff = 0.75f;
    scene_.AddMesh({box, Mat4(1), m});
    const Image image = Draw(scene_);
    EXPECT_TRUE(ColorNear(AtWorld(image, {-0.8f, 0, 0.01f}), kBlue)) << "cut out";
    EXPECT_TRUE(ColorNear(AtWorld(image, {0.8f, 0, 0.01f}), c.right, 0.03f)) << c.mix;
  }
}

// Each draw sets its own camera and lights, whichever shader its meshes use: a cut-out outlined
// card first, then a lit sphere, lit from the left and then from the right.
TEST_F(GlSceneTest, EveryMeshSeesItsDrawsLightsAfterAnOutlinedCutout) {
  std::vector<uint8_t> half;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) half.insert(half.end(), {255, 0, 0, uint8_t(x ? 255 : 0)});
  const TextureHandle red = device_->CreateTexture({2, 2}, half);
  const MeshHandle card = device_->CreateMesh(MakeBox({0.3f, 0.3f, 0.01f}));
  const MeshHandle sphere = device_->CreateMesh(MakeSphere(0.45f, 48, 64));
  const Mat4 left = glm::translate(Mat4(1), Vec3(-0.7f, 0, 0));
  const Mat4 right = glm::translate(Mat4(1), Vec3(0.5f, 0, 0));
  for (const float from : {1.0f, -1.0f}) {  // the light travels to +x, then to -x
    scene_.Clear();
    scene_.AddLight({{from, 0, 0}, kWhite, 1});
    ToonMaterial cut = Flat(kWhite);
    cut.texture = red;
    cut.alpha_cutoff = 0.75f;
    cut.outline_width = 0.05f;
    cut.outline_color = {0, 1, 0, 1};
    scene_.AddMesh({card, left, cut});
    ToonMaterial lit;
    lit.shade_color = {0.5f, 0.5f, 0.5f, 1};
    scene_.AddMesh({sphere, right, lit});
    const Image image = Draw(scene_);
    // Where the card is cut out, its hull behind it may show, but none of its red.
    EXPECT_LT(AtWorld(image, {-0.85f, 0, 0.01f}).r, 0.05f) << "cut out";
    EXPECT_GT(AtWorld(image, {-0.55f, 0, 0.01f}).r, 0.2f) << "kept";
    const Vec3 towards_light(-from * 0.31f, 0, 0.3f), away(from * 0.31f, 0, 0.3f);
    EXPECT_TRUE(ColorNear(AtWorld(image, Vec3(0.5f, 0, 0) + towards_light), kWhite, 0.03f)) << from;
    EXPECT_TRUE(ColorNear(AtWorld(image, Vec3(0.5f, 0, 0) + away), {0.5f, 0.5f, 0.5f, 1}, 0.03f))
        << from;
  }
}

TEST_F(GlSceneTest, NearerMeshHidesFartherWhateverTheOrder) {
  const MeshHandle box = device_->CreateMesh(MakeBox({0.3f, 0.3f, 0.3f}));
  const MeshHandle sphere = device_->CreateMesh(MakeSphere(1));
  scene_.ambient = kWhite;
  const Mat4 near = glm::translate(Mat4(1), Vec3(0, 0, 1.5f));
  scene_.AddMesh({box, near, Flat({1, 0, 0, 1})});
  scene_.AddMesh({sphere, Mat4(1), Flat(kWhite)});
  const Image image = Draw(scene_);
  EXPECT_TRUE(ColorNear(AtWorld(image, {0, 0, 1.8f}), {1, 0, 0, 1}));
  EXPECT_TRUE(ColorNear(AtWorld(image, {0, 0.8f, 0.6f}), kWhite));
}

TEST_F(GlSceneTest, MeshesOutOfViewAreLeftOutUnlessAJointOrAMorphBringsThemIn) {
  const MeshHandle box = device_->CreateMesh(MakeBox({0.3f, 0.3f, 0.3f}));
  const MeshHandle bar = device_->CreateMesh(Bar());
  const MeshHandle ball = device_->CreateMesh(MakeSphere(0.3f));
  MeshData shifted = MakeBox({0.3f, 0.3f, 0.3f});
  shifted.morphs.push_back({std::vector<Vec3>(shifted.positions.size(), Vec3(-6, 0, 0)), {}});
  const MeshHandle morphed = device_->CreateMesh(shifted);
  ASSERT_TRUE(box && bar && ball && morphed);
  scene_.ambient = kWhite;
  const Mat4 aside = glm::translate(Mat4(1), Vec3(6, 0, 0));  // well right of the view
  const Mat4 back = glm::translate(Mat4(1), Vec3(-6, 0, 0));  // carries it back to the middle
  const Mat4 rest[] = {Mat4(1), Mat4(1)}, carried[] = {back, back};
  const float none[] = {0}, full[] = {1};
  struct Case {
    const char* what;
    MeshHandle mesh;
    std::span<const Mat4> joints;
    std::span<const float> weights;
    bool shows;
  };
  for (const Case& c : {Case{"aside", box, {}, {}, false}, Case{"bar aside", bar, rest, {}, false},
                        Case{"bar carried back", bar, carried, {}, true},
                        Case{"morph at rest", morphed, {}, none, false},
                        Case{"morph moves it back", morphed, {}, full, true}}) {
    scene_.Clear();
    scene_.AddMesh({c.mesh, aside, Flat(kWhite)}, c.joints, c.weights);
    const Image image = Draw(scene_);
    EXPECT_EQ(device_->LastStats().triangles > 0, c.shows) << c.what;
    EXPECT_TRUE(ColorNear(AtWorld(image, {0, 0, 0.3f}), c.shows ? kWhite : kBlue)) << c.what;
  }
  // Half in view, or out of it with only its hull reaching in: drawn.
  struct Edge {
    float x, hull;
  };
  for (const Edge& e : {Edge{1.4f, 0}, Edge{1.9f, 0.6f}}) {
    scene_.Clear();
    ToonMaterial m = Flat(kWhite);
    m.outline_width = e.hull;
    m.outline_color = {1, 0, 0, 1};
    scene_.AddMesh({ball, glm::translate(Mat4(1), Vec3(e.x, 0, 0)), m});
    const Image image = Draw(scene_);
    EXPECT_TRUE(ColorNear(At(image, {1070, 960}), e.hull > 0 ? Color{1, 0, 0, 1} : kWhite)) << e.x;
  }
}

TEST_F(GlSceneTest, CameraDrawsInItsViewportRectangle) {
  const MeshHandle sphere = device_->CreateMesh(MakeSphere(0.5f));
  scene_.ambient = kWhite;
  scene_.camera.viewport = {0.5f, 0, 0.5f, 1};  // the right half
  scene_.clear_color = Color{0, 0, 0, 1};
  scene_.AddMesh({sphere, Mat4(1), Flat(kWhite)});
  const Image image = Draw(scene_);
  EXPECT_TRUE(ColorNear(At(image, {810, 960}), kWhite));
  EXPECT_TRUE(ColorNear(AtWorld(image, {0, 0, 0.5f}), kWhite)) << "world to screen agrees";
  EXPECT_TRUE(ColorNear(At(image, {700, 1800}), Color::Black())) << "its own clear";
  EXPECT_TRUE(ColorNear(At(image, {270, 960}), kBlue)) << "the left half is untouched";
}

TEST_F(GlSceneTest, ParticlesFaceTheCameraAndBlend) {
  struct Case {
    ParticleBlend blend;
    Color expected;  // a half-transparent red particle over blue
  };
  for (const Case& c : {Case{ParticleBlend::Alpha, {0.5f, 0, 0.5f, 1}},
                        Case{ParticleBlend::Additive, {0.5f, 0, 1, 1}}}) {
    scene_.Clear();
    // Turned about its own centre and seen from the side: still a full square on screen.
    scene_.camera.view = glm::lookAt(Vec3(4, 0, 0), Vec3(0), Vec3(0, 1, 0));
    const Particle p{{0, 0, 0}, {1, 1}, 0.3f, {0, 0, 1, 1}, {1, 0, 0, 0.5f}};
    scene_.AddParticles({}, c.blend, std::span(&p, 1));
    const Image image = Draw(scene_);
    EXPECT_TRUE(ColorNear(AtWorld(image, {0, 0, 0}), c.expected, 0.03f)) << int(c.blend);
    EXPECT_TRUE(ColorNear(AtWorld(image, {0, 0.4f, 0}), c.expected, 0.03f)) << int(c.blend);
    EXPECT_TRUE(ColorNear(AtWorld(image, {0, 1, 0}), kBlue)) << int(c.blend);
  }
}

// A capsule along y: two half spheres of the radius, a straight part of the height between.
MeshData MakeCapsule(float radius, float height, int rings = 24, int segments = 32) {
  MeshData sphere = MakeSphere(radius, rings, segments), capsule;
  const uint32_t row = uint32_t(segments + 1);
  // Duplicate the equator ring, so the straight part has its own edge.
  for (int r = 0; r <= rings + 1; ++r) {
    const int src = r <= rings / 2 ? r : r - 1;
    const float shift = r <= rings / 2 ? height / 2 : -height / 2;
    for (uint32_t s = 0; s < row; ++s) {
      const size_t i = size_t(src) * row + s;
      capsule.positions.push_back(sphere.positions[i] + Vec3(0, shift, 0));
      capsule.normals.push_back(sphere.normals[i]);
      capsule.uvs.push_back(sphere.uvs[i]);
    }
  }
  for (uint32_t r = 0; r < uint32_t(rings + 1); ++r) {
    for (uint32_t s = 0; s < uint32_t(segments); ++s) {
      const uint32_t a = r * row + s, b = a + row;
      capsule.indices.insert(capsule.indices.end(), {a, b, a + 1, a + 1, b, b + 1});
    }
  }
  return capsule;
}

// The look of the renderer in one picture: written where VIRIR_RENDER_SHOT says, to look at.
TEST_F(GlSceneTest, TestSceneLooksRight) {
  layout_ = ScreenLayout({1080, 1920}, 540, 960);
  target_ = device_->CreateRenderTarget(540, 960);
  const MeshHandle head = device_->CreateMesh(MakeSphere(0.45f, 48, 64));
  const MeshHandle body = device_->CreateMesh(MakeCapsule(0.4f, 0.7f, 48, 64));
  ASSERT_TRUE(head && body);

  scene_.camera.view = glm::lookAt(Vec3(0, 0.6f, 4.2f), Vec3(0, 0.35f, 0), Vec3(0, 1, 0));
  scene_.camera.viewport = {0, 0.3f, 1, 0.7f};
  scene_.clear_color = Color::FromHex("#F6B98A");
  scene_.ambient = {0.12f, 0.12f, 0.16f, 1};
  scene_.AddLight({{0.6f, -0.5f, -0.6f}, {1, 0.96f, 0.9f, 1}, 0.8f});
  scene_.AddLight({{-0.8f, 0.1f, -0.3f}, {0.3f, 0.4f, 0.6f, 1}, 0.4f});
  ToonMaterial skin;
  skin.tint = *Color::FromHex("#F2C9A8");
  skin.shade_color = {0.78f, 0.6f, 0.66f, 1};
  skin.bands = 3;
  skin.rim_strength = 0.3f;
  skin.rim_color = *Color::FromHex("#FFE6C0");
  skin.outline_width = 0.015f;
  skin.outline_color = *Color::FromHex("#1B2440");
  ToonMaterial cloth = skin;
  cloth.tint = *Color::FromHex("#1F9E9A");
  cloth.shade_color = {0.55f, 0.6f, 0.8f, 1};
  cloth.bands = 2;
  scene_.AddMesh({head, glm::translate(Mat4(1), Vec3(0, 1.05f, 0)), skin});
  scene_.AddMesh({body, glm::translate(Mat4(1), Vec3(0, 0.05f, 0)), cloth});
  std::vector<Particle> sparks;
  for (int i = 0; i < 12; ++i) {
    const float a = float(i) * 0.52f;
    sparks.push_back({{std::cos(a) * 1.1f, 1.2f + std::sin(a * 2) * 0.3f, std::sin(a) * 0.6f},
                      {0.08f, 0.08f},
                      a,
                      {0, 0, 1, 1},
                      *Color::FromHex("#F6C35BC0")});
  }
  scene_.AddParticles({}, ParticleBlend::Additive, sparks);

  // A dialog panel with a name tag, a masked portrait, a radial timer and lines of "text".
  std::vector<uint8_t> round(64 * 64 * 4);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      // A rounded square of radius 16 texels: the panel's corners.
      const float dx = std::max({16.0f - float(x) - 0.5f, float(x) + 0.5f - 48.0f, 0.0f});
      const float dy = std::max({16.0f - float(y) - 0.5f, float(y) + 0.5f - 48.0f, 0.0f});
      const float cover = std::clamp(16.5f - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
      uint8_t* p = &round[size_t(y * 64 + x) * 4];
      p[0] = p[1] = p[2] = 255;
      p[3] = uint8_t(cover * 255);
    }
  }
  const TextureHandle rounded = device_->CreateTexture({64, 64, TextureFormat::Rgba8, true}, round);
  const NineSlice corners{{48, 48, 48, 48}, {0.25f, 0.25f, 0.25f, 0.25f}, true};
  UiDrawList ui;
  AddNineSlice(ui, {40, 60, 1000, 520}, {rounded, {0, 0, 1, 1}, *Color::FromHex("#1B2440E8")},
               corners);
  AddNineSlice(ui, {80, 520, 300, 110}, {rounded, {0, 0, 1, 1}, *Color::FromHex("#F6C35B")},
               corners);
  const UiQuad portrait = UiQuad::FromRect({820, 1640, 200, 200}, {rounded});
  ui.PushMask(portrait);
  AddImage(ui, {780, 1600, 280, 280}, {{}, {0, 0, 1, 1}, *Color::FromHex("#8794B3")});
  AddImage(ui, {860, 1600, 120, 160}, {{}, {0, 0, 1, 1}, *Color::FromHex("#FBF7F0")});
  ui.PopMask();
  AddRadialFill(ui, {60, 1680, 160, 160}, {{}, {0, 0, 1, 1}, *Color::FromHex("#1F9E9A")}, 0.65f,
                FillOrigin::Top, true);
  for (int line = 0; line < 3; ++line)
    for (int i = 0; i < 14; ++i)
      AddImage(ui, {float(100 + i * 60), float(440 - line * 110), 48, 48},
               {{}, {0, 0, 1, 1}, *Color::FromHex(line == 1 && i > 8 ? "#F6C35B" : "#FBF7F0")});
  AddImage(ui, {950, 100, 40, 30}, {{}, {0, 0, 1, 1}, *Color::FromHex("#F6C35B")}, {});

  const Image image = Draw(scene_, &ui, *Color::FromHex("#101733"));
  if (const char* path = std::getenv("VIRIR_RENDER_SHOT")) {
    std::string error;
    EXPECT_TRUE(WritePng(image, path, &error)) << error;
  }
  const Color ink = *Color::FromHex("#1B2440");
  EXPECT_TRUE(ColorNear(AtWorld(image, {0.408f, 0.05f, 0}), ink, 0.06f)) << "the body's outline";
  EXPECT_TRUE(ColorNear(At(image, {823, 1643}), *Color::FromHex("#F6B98A"))) << "masked corner";
  EXPECT_TRUE(ColorNear(At(image, {920, 1740}), *Color::FromHex("#FBF7F0"))) << "the portrait";
}

}  // namespace
}  // namespace virir
