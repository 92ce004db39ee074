/*
 * Gives each test its own GL device and offscreen target, renders lists into it and returns the
 * pixels. Draw and SolidTexture need the device that SetUp creates. The mesh builders need no GL:
 * they fill plain arrays, which a test uploads itself.
 */
#include "gl_render_test.h"

#include <fmt/format.h>

#include <cmath>
#include <numbers>

namespace virir {

void GlRenderTest::SetUp() {
  VIRIR_REQUIRE_GL();
  GlDevice::Created created = GlDevice::Create();
  ASSERT_TRUE(created.device) << created.error;
  device_ = std::move(created.device);
  target_ = device_->CreateRenderTarget(kWidth, kHeight);
  ASSERT_TRUE(target_);
}

// Also runs when SetUp stopped early and device_ is still null; the reset then does nothing.
void GlRenderTest::TearDown() { device_.reset(); }

Image GlRenderTest::Draw(std::initializer_list<const UiDrawList*> ui, Color background) {
  Frame frame;
  frame.target = target_;
  frame.layout = layout_;
  frame.clear = background;
  for (const UiDrawList* list : ui) frame.Add(*list);
  device_->Render(frame);
  auto image = device_->ReadPixels(target_);
  EXPECT_TRUE(image);
  return image ? *image : Image{};
}

Image GlRenderTest::Draw(const SceneDrawList& scene, const UiDrawList* ui, Color background) {
  Frame frame;
  frame.target = target_;
  frame.layout = layout_;
  frame.clear = background;
  frame.Add(scene);
  if (ui) frame.Add(*ui);
  device_->Render(frame);
  auto image = device_->ReadPixels(target_);
  EXPECT_TRUE(image);
  return image ? *image : Image{};
}

// The layout is rebuilt from the size of the image, so pictures from targets of other sizes work
// too.
Color GlRenderTest::At(const Image& image, Vec2 logical) {
  const ScreenLayout layout({1080, 1920}, image.width, image.height);
  const Vec2 p = layout.LogicalToPixels(logical);
  // Logical y runs up and image rows run down. At 270 x 480, (400, 700) becomes pixel (100, 175)
  // and row 480 - 1 - 175 = 304. A y of 1920 would give row -1, so points must lie below it.
  return image.At(int(p.x), image.height - 1 - int(p.y));
}

TextureHandle GlRenderTest::SolidTexture(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  std::vector<uint8_t> pixels;
  for (int i = 0; i < w * h; ++i) pixels.insert(pixels.end(), {r, g, b, a});
  return device_->CreateTexture({w, h}, pixels);
}

::testing::AssertionResult ColorNear(const Color& got, const Color& want, float tolerance) {
  // Alpha counts like the colour channels. The default tolerance of 0.02 is about 5 steps of 255.
  if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
      std::abs(got.b - want.b) <= tolerance && std::abs(got.a - want.a) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << fmt::format("got ({:.3f} {:.3f} {:.3f} {:.3f}), want ({:.3f} {:.3f} {:.3f} {:.3f})",
                        got.r, got.g, got.b, got.a, want.r, want.g, want.b, want.a);
}

// Both counts must be at least 1, as they are divisors. The last column repeats the first with u =
// 1, so a texture closes without a seam: the defaults give 25 x 33 = 825 vertices.
MeshData MakeSphere(float radius, int rings, int segments) {
  MeshData m;
  constexpr float kPi = std::numbers::pi_v<float>;
  for (int r = 0; r <= rings; ++r) {
    const float phi = kPi * float(r) / float(rings);  // from the top
    for (int s = 0; s <= segments; ++s) {
      const float theta = 2 * kPi * float(s) / float(segments);
      // The minus on z makes the triangles below wind counter-clockwise seen from outside.
      const Vec3 n(std::sin(phi) * std::cos(theta), std::cos(phi),
                   -std::sin(phi) * std::sin(theta));
      m.positions.push_back(n * radius);
      m.normals.push_back(n);
      m.uvs.push_back({float(s) / float(segments), float(r) / float(rings)});
    }
  }
  const uint32_t row = uint32_t(segments + 1);
  for (uint32_t r = 0; r < uint32_t(rings); ++r) {
    for (uint32_t s = 0; s < uint32_t(segments); ++s) {
      const uint32_t a = r * row + s, b = a + row;  // b is below a
      m.indices.insert(m.indices.end(), {a, b, a + 1, a + 1, b, b + 1});
    }
  }
  return m;
}

MeshData MakeBox(Vec3 h) {
  MeshData m;
  const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
  for (const Vec3& n : normals) {
    // Two axes across the face with uu x v = n, so the corners below wind counter-clockwise.
    const Vec3 uu = std::abs(n.y) > 0 ? Vec3(1, 0, 0) : Vec3(n.z, 0, -n.x);
    const Vec3 v = glm::cross(n, uu);
    // Each face gets four vertices of its own, 24 in all, because corners shared between faces
    // could not keep flat normals.
    const uint32_t base = uint32_t(m.positions.size());
    const Vec2 corners[4] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    for (const Vec2& c : corners) {
      // For n = (1, 0, 0), uu is (0, 0, -1) and v is (0, 1, 0), so the first corner is (1, -1, 1)
      // times h.
      m.positions.push_back((n + uu * c.x + v * c.y) * h);
      m.normals.push_back(n);
      m.uvs.push_back({c.x * 0.5f + 0.5f, 0.5f - c.y * 0.5f});
    }
    m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  return m;
}

}  // namespace virir
