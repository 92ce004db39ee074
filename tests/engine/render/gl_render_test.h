#pragma once
// What the GL tests share: a device on the test context, an offscreen target showing the logical
// screen at a quarter of its size, pixel look-ups in logical units, and meshes to draw.

#include "engine/render/gl_device.h"
#include "engine/render/mesh_data.h"
#include "engine/render/scene_draw_list.h"
#include "engine/render/ui_draw_list.h"
#include "gl_test_context.h"

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include <memory>

namespace virir {

class GlRenderTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 270, kHeight = 480;  // 1080 x 1920 at a quarter

  void SetUp() override;
  void TearDown() override;
  /// Draws the passes over a background colour and reads the picture back.
  Image Draw(std::initializer_list<const UiDrawList*> ui, Color background = {0, 0, 1, 1});
  Image Draw(const SceneDrawList& scene, const UiDrawList* ui = nullptr,
             Color background = {0, 0, 1, 1});
  /// The pixel under a logical point.
  static Color At(const Image& image, Vec2 logical);
  TextureHandle SolidTexture(int w, int h, uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);

  std::unique_ptr<GlDevice> device_;
  RenderTargetHandle target_;
  ScreenLayout layout_{{1080, 1920}, kWidth, kHeight};
};

/// Colours to 1/255 and a little: what 8-bit blending gives.
::testing::AssertionResult ColorNear(const Color& got, const Color& want, float tolerance = 0.02f);

/// A sphere of the given radius about the origin.
MeshData MakeSphere(float radius, int rings = 24, int segments = 32);
/// A box from -half to +half.
MeshData MakeBox(Vec3 half);

}  // namespace virir
