/*
 * Runs the render device's rules against NullDevice: when Render draws or skips a frame, how long
 * handles stay valid, which resources are refused and what the statistics count. A test creates
 * resources on its own device, fills draw lists that refer to them by handle, adds the lists to a
 * Frame and renders it. The frame follows its lists, so a list edited after frame.Add shows its
 * new content at the next Render. Skipping compares with the last picture shown, so the order of
 * the Render calls matters.
 */
#include "engine/render/null_device.h"
#include "engine/render/scene_draw_list.h"
#include "engine/render/ui_draw_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace virir {
namespace {

// Passes ValidateMesh as it stands: three positions, one normal for each, and indices 0 to 2. The
// broken meshes further down start from a fresh copy of it.
MeshData Triangle() {
  MeshData m;
  m.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  m.normals = {{0, 0, 1}, {0, 0, 1}, {0, 0, 1}};
  m.indices = {0, 1, 2};
  return m;
}

TEST(RenderDevice, SkipsAnUnchangedPictureAndAHiddenWindow) {
  NullDevice device;
  // Four bytes for each of 4 x 4 pixels, 64 in all.
  const std::vector<uint8_t> pixels(4 * 4 * 4, 255);
  const TextureHandle texture = device.CreateTexture({4, 4}, pixels);
  UiDrawList ui;
  ui.Add(UiQuad::FromRect({0, 0, 100, 100}, {texture}));
  Frame frame;
  frame.Add(ui);

  EXPECT_TRUE(device.Render(frame).drawn);
  EXPECT_FALSE(device.Render(frame).drawn) << "same picture";

  // The list is refilled in place and not added to the frame again. One unit of extra height is
  // enough to count as a new picture.
  ui.Clear();
  ui.Add(UiQuad::FromRect({0, 0, 100, 101}, {texture}));
  EXPECT_TRUE(device.Render(frame).drawn) << "a quad moved";
  EXPECT_FALSE(device.Render(frame).drawn);

  // The bytes written equal those already there, so it is the update that forces a redraw, not a
  // difference in content. The 2 x 2 region needs 16 bytes; a longer buffer is accepted.
  ASSERT_TRUE(device.UpdateTexture(texture, {0, 0, 2, 2}, pixels));
  EXPECT_TRUE(device.Render(frame).drawn) << "a texture it shows changed";

  frame.layout = ScreenLayout({1080, 1920}, 540, 960);
  EXPECT_TRUE(device.Render(frame).drawn) << "the window was resized";

  // The list changes while the window is hidden, and that change must still be owed when the
  // window returns.
  device.SetVisible(false);
  ui.Add(UiQuad::FromRect({0, 0, 5, 5}, {}));
  EXPECT_FALSE(device.Render(frame).drawn) << "hidden";
  device.SetVisible(true);
  EXPECT_TRUE(device.Render(frame).drawn) << "shown again";
  EXPECT_FALSE(device.Render(frame).drawn);
  device.Invalidate();
  EXPECT_TRUE(device.Render(frame).drawn) << "invalidated";

  // A screenshot is always drawn, whatever the window shows.
  frame.target = device.CreateRenderTarget(540, 960);
  EXPECT_TRUE(device.Render(frame).drawn);
  EXPECT_TRUE(device.Render(frame).drawn);
  // The frame keeps the dead handle. Render must report nothing drawn and not fall back to the
  // window.
  device.DestroyRenderTarget(frame.target);
  EXPECT_FALSE(device.Render(frame).drawn) << "a target that is gone";
}

TEST(RenderDevice, SceneChangesRedraw) {
  NullDevice device;
  const MeshHandle mesh = device.CreateMesh(Triangle());
  SceneDrawList scene;
  const float weights[] = {0.5f};
  const Mat4 joints[] = {Mat4(1)};
  scene.AddMesh({mesh}, joints, weights);
  Frame frame;
  frame.Add(scene);
  EXPECT_TRUE(device.Render(frame).drawn);
  EXPECT_FALSE(device.Render(frame).drawn);

  // Each of these changes the picture.
  const std::vector<void (*)(SceneDrawList&)> changes = {
      [](SceneDrawList& s) { s.camera.fov_y_degrees = 50; },
      [](SceneDrawList& s) { s.AddLight({}); },
      [](SceneDrawList& s) { s.ambient.r = 0.9f; },
      [](SceneDrawList& s) { s.clear_color = Color::White(); },
  };
  // The changes pile up, and each drawn frame becomes the one the next is compared with, so every
  // pass tests a single difference.
  for (auto change : changes) {
    change(scene);
    EXPECT_TRUE(device.Render(frame).drawn);
  }
  // Rebuilds the scene from new local arrays and renders while they are still alive. Equal values
  // must then count as the same picture, although the list was cleared and refilled.
  auto redo = [&](float weight, float rim, Mat4 joint) {
    scene.Clear();
    ToonMaterial m;
    m.rim_strength = rim;
    const float w[] = {weight};
    const Mat4 j[] = {joint};
    scene.AddMesh({mesh, Mat4(1), m}, j, w);
    return device.Render(frame).drawn;
  };
  EXPECT_TRUE(redo(0.5f, 0, Mat4(1)));
  EXPECT_FALSE(redo(0.5f, 0, Mat4(1)));
  // From here each call alters one argument against the call before it, so a redraw can be traced
  // to that argument.
  EXPECT_TRUE(redo(0.6f, 0, Mat4(1))) << "a morph weight";
  EXPECT_TRUE(redo(0.6f, 1, Mat4(1))) << "a material field";
  EXPECT_TRUE(redo(0.6f, 1, Mat4(2))) << "a joint";
}

TEST(RenderDevice, HandlesOfDestroyedObjectsNameNothing) {
  NullDevice device;
  const std::vector<uint8_t> pixels(16, 0);
  const TextureHandle a = device.CreateTexture({2, 2}, pixels);
  ASSERT_TRUE(a);
  device.DestroyTexture(a);
  const TextureHandle b = device.CreateTexture({2, 2}, pixels);
  ASSERT_TRUE(b);
  EXPECT_NE(a, b) << "the slot is reused, the handle is not";
  EXPECT_FALSE(device.UpdateTexture(a, {0, 0, 1, 1}, pixels));
  EXPECT_TRUE(device.UpdateTexture(b, {0, 0, 1, 1}, pixels));
  device.DestroyTexture(a);  // twice: harmless
  // Destroying the stale handle again must not free b, which now holds the slot. Pixel (1, 1) is
  // the last one inside a 2 x 2 texture.
  EXPECT_TRUE(device.UpdateTexture(b, {1, 1, 1, 1}, pixels));

  // What the device holds counts b alone, however often a was destroyed.
  DeviceResources held = device.Resources();
  EXPECT_EQ(held.textures, 1u);
  EXPECT_EQ(held.texture_bytes, 16u);
  const MeshHandle mesh = device.CreateMesh(Triangle());
  const RenderTargetHandle target = device.CreateRenderTarget(4, 2);
  held = device.Resources();
  EXPECT_EQ(held.meshes, 1u);
  // Positions alone take 3 * sizeof(Vec3); normals and indices must be counted too.
  EXPECT_GT(held.mesh_bytes, 3 * sizeof(Vec3));
  EXPECT_EQ(held.targets, 1u);
  EXPECT_EQ(held.target_bytes, 4u * 2 * 8);
  // The second pass passes handles that are already dead, so a total reduced twice would miss zero
  // below.
  for (int twice = 0; twice < 2; ++twice) {
    device.DestroyTexture(b);
    device.DestroyMesh(mesh);
    device.DestroyRenderTarget(target);
  }
  held = device.Resources();
  EXPECT_EQ(held.textures + held.meshes + held.targets, 0u);
  EXPECT_EQ(held.texture_bytes + held.mesh_bytes + held.target_bytes, 0u);
}

TEST(RenderDevice, RefusesResourcesThatWouldReadOutOfBounds) {
  NullDevice device;
  const std::vector<uint8_t> pixels(4 * 4 * 4, 0);
  EXPECT_FALSE(device.CreateTexture({0, 4}, pixels));
  // 5 x 4 pixels need 80 bytes and only 64 are given.
  EXPECT_FALSE(device.CreateTexture({5, 4}, pixels)) << "pixels too short";
  EXPECT_FALSE(device.CreateTexture({1 << 20, 1}, {}));
  // R8 takes one byte per pixel, so 16 bytes fill 4 x 4.
  EXPECT_TRUE(device.CreateTexture({4, 4, TextureFormat::R8}, std::span(pixels).first(16)));
  const TextureHandle t = device.CreateTexture({4, 4}, pixels);
  // Columns 3 and 4 are asked for, but the last column is 3.
  EXPECT_FALSE(device.UpdateTexture(t, {3, 0, 2, 1}, pixels)) << "past the right edge";
  EXPECT_FALSE(device.UpdateTexture(t, {-1, 0, 1, 1}, pixels));
  // The whole texture needs 64 bytes; 63 is one short.
  EXPECT_FALSE(device.UpdateTexture(t, {0, 0, 4, 4}, std::span(pixels).first(63)));

  struct Broken {
    const char* why;
    void (*breaks)(MeshData&);
    const char* message;
  };
  const Broken cases[] = {
      {"index past the vertices", [](MeshData& m) { m.indices[2] = 3; }, "past the 3 vertices"},
      {"not whole triangles", [](MeshData& m) { m.indices.pop_back(); }, "not whole triangles"},
      {"normals missing", [](MeshData& m) { m.normals.pop_back(); }, "2 normals for 3"},
      {"joint past the limit",
       [](MeshData& m) {
         m.joints.assign(3, glm::u8vec4(0));
         m.weights.assign(3, Vec4(1, 0, 0, 0));
         // Vertex 1 gives this joint a weight of 0, yet the index must still be refused.
         m.joints[1].y = 200;
       },
       "joint 200"},
      {"weights without joints", [](MeshData& m) { m.weights.assign(3, Vec4(1, 0, 0, 0)); },
       "joint sets"},
      {"short morph",
       [](MeshData& m) {
         // One position offset for a mesh of three vertices.
         m.morphs.push_back({{{0, 0, 0}}, {}});
       },
       "morph target 0"},
  };
  for (const Broken& c : cases) {
    MeshData m = Triangle();
    c.breaks(m);
    const auto error = ValidateMesh(m);
    ASSERT_TRUE(error) << c.why;
    EXPECT_NE(error->find(c.message), std::string::npos) << *error;
    EXPECT_FALSE(device.CreateMesh(m)) << c.why;
  }
  // The unbroken triangle yields no error, so the failures above come from the breakage.
  EXPECT_FALSE(ValidateMesh(Triangle()));
}

TEST(RenderDevice, HeadlessCountsDrawsAndDrawsNothing) {
  NullDevice device;
  const MeshHandle mesh = device.CreateMesh(Triangle());
  SceneDrawList scene;
  ToonMaterial outlined;
  outlined.outline_width = 0.01f;
  scene.AddMesh({mesh});
  scene.AddMesh({mesh, Mat4(1), outlined});  // the hull is a second draw
  scene.AddMesh({MeshHandle{999}});          // names nothing: not drawn
  const Particle sparks[3];
  scene.AddParticles({}, ParticleBlend::Additive, sparks);
  UiDrawList ui;
  ui.Add(UiQuad::FromRect({0, 0, 10, 10}, {TextureHandle{1}}));
  ui.Add(UiQuad::FromRect({0, 0, 10, 10}, {TextureHandle{2}}));
  Frame frame;
  frame.Add(scene);
  frame.Add(ui);
  const FrameStats stats = device.Render(frame);
  // Meshes take 3 draws (plain 1, outlined 2, unknown handle 0), the particles 1, and the two UI
  // textures 2. The UI quads count although no texture was created.
  EXPECT_EQ(stats.draw_calls, 3 + 1 + 2);
  // Three mesh draws of one triangle, three particles of two, two quads of two: 13.
  EXPECT_EQ(stats.triangles, 3 + 6 + 4);
  EXPECT_FALSE(device.ReadPixels({}));
}

}  // namespace
}  // namespace virir
