/*
 * Draws small UI lists through a real GL device into an offscreen target and checks single pixels
 * of the picture that is read back. Other tests compare draw counts with the headless device, look
 * at the text of shader and context errors, and send a picture through a PNG file and back. Most
 * tests use the fixture, whose Draw renders and reads back in one step and whose At looks up a
 * pixel by its logical position, with y running up.
 */
#include "engine/render/gl_device.h"

#include "engine/render/gl_program.h"
#include "engine/render/null_device.h"
#include "engine/render/ui_shapes.h"
#include "gl_render_test.h"

#include <GLES3/gl3.h>
#include <png.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>

namespace virir {
namespace {

// kBlue equals the default background of Draw, so a check for kBlue says that nothing was drawn at
// that point.
const Color kBlue{0, 0, 1, 1}, kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kWhite = Color::White();

using GlDeviceTest = GlRenderTest;

TEST_F(GlDeviceTest, DrawsARedQuadOnBlue) {
  UiDrawList ui;
  // The rectangle is x, y, width and height: it covers x 200 to 600 and y 400 to 1000, so (400,
  // 1100) lies above it. With an empty texture handle the quad shows its plain tint.
  AddImage(ui, {200, 400, 400, 600}, {{}, {0, 0, 1, 1}, kRed});
  const Image image = Draw({&ui});
  EXPECT_TRUE(ColorNear(At(image, {400, 700}), kRed));
  EXPECT_TRUE(ColorNear(At(image, {210, 410}), kRed));
  EXPECT_TRUE(ColorNear(At(image, {100, 700}), kBlue));
  EXPECT_TRUE(ColorNear(At(image, {400, 1100}), kBlue));
}

// GL keeps an error until it is asked for. One that an earlier call left (a frame drawn to a
// framebuffer that the context lacks leaves one every frame) is none of the next call's doing: an
// upload taken for failed by it drew its picture as a white square.
TEST_F(GlDeviceTest, AnErrorLeftByEarlierCallsFailsNoUploadOrReadBack) {
  // A wrong target makes glBindBuffer record GL_INVALID_ENUM and change no binding, so the error
  // flag is the only trace it leaves.
  auto leave_an_error = [] { glBindBuffer(GL_TEXTURE_2D, 0); };  // not a buffer target
  leave_an_error();
  const TextureHandle texture = SolidTexture(4, 4, 255, 0, 0);
  ASSERT_TRUE(texture) << "the upload took the earlier error for its own";
  // Reading the flag clears it, so it is set anew before each call under test.
  leave_an_error();
  EXPECT_TRUE(device_->CreateMesh(MakeBox(Vec3(0.5f))));
  UiDrawList ui;
  AddImage(ui, {200, 400, 400, 600}, {texture});
  leave_an_error();
  const Image image = Draw({&ui});
  EXPECT_TRUE(ColorNear(At(image, {400, 700}), kRed));
}

TEST_F(GlDeviceTest, NineSliceCornersShowTheTextureCorners) {
  // 8 x 8: the top left 2 x 2 texels green, the bottom right 2 x 2 red, the rest white.
  std::vector<uint8_t> pixels;
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      const bool tl = x < 2 && y < 2, br = x >= 6 && y >= 6;
      // The top left block comes out as (0, 255, 0), the bottom right one as (255, 0, 0) and other
      // texels as (255, 255, 255).
      pixels.insert(pixels.end(), {uint8_t(tl || br ? (br ? 255 : 0) : 255), uint8_t(br ? 0 : 255),
                                   uint8_t(tl || br ? 0 : 255), 255});
    }
  }
  const TextureHandle texture = device_->CreateTexture({8, 8}, pixels);
  UiDrawList ui;
  // The panel covers x 100 to 900 and y 100 to 1300. Each 200-unit corner shows a quarter of the
  // texture, 2 of its 8 texels. The corner samples sit 50 units in from two edges, which is 0.5
  // texels: a texel centre, where filtering mixes in no neighbour.
  AddNineSlice(ui, {100, 100, 800, 1200}, {texture},
               {{200, 200, 200, 200}, {0.25f, 0.25f, 0.25f, 0.25f}, true});
  const Image image = Draw({&ui});
  EXPECT_TRUE(ColorNear(At(image, {150, 1250}), kGreen)) << "top left corner";
  EXPECT_TRUE(ColorNear(At(image, {850, 150}), kRed)) << "bottom right corner";
  EXPECT_TRUE(ColorNear(At(image, {150, 150}), kWhite)) << "bottom left corner";
  EXPECT_TRUE(ColorNear(At(image, {500, 700}), kWhite)) << "stretched centre";
  EXPECT_TRUE(ColorNear(At(image, {50, 700}), kBlue));
}

TEST_F(GlDeviceTest, RadialFillAtAQuarterFillsOneQuadrant) {
  UiDrawList ui;
  // The square is centred on (540, 960), and the samples lie 200 units from the centre on both
  // axes, one in each quadrant. A quarter turn clockwise from the top sweeps only the upper right
  // one.
  AddRadialFill(ui, {140, 560, 800, 800}, {{}, {0, 0, 1, 1}, kRed}, 0.25f, FillOrigin::Top, true);
  const Image image = Draw({&ui});
  EXPECT_TRUE(ColorNear(At(image, {740, 1160}), kRed)) << "upper right";
  EXPECT_TRUE(ColorNear(At(image, {340, 1160}), kBlue)) << "upper left";
  EXPECT_TRUE(ColorNear(At(image, {740, 760}), kBlue)) << "lower right";
  EXPECT_TRUE(ColorNear(At(image, {340, 760}), kBlue)) << "lower left";
}

TEST_F(GlDeviceTest, ClipsAndNestedMasksLimitWhatFollows) {
  UiDrawList ui;
  ui.PushClip({0, 0, 540, 1920});  // the left half
  AddImage(ui, {0, 1500, 1080, 200}, {{}, {0, 0, 1, 1}, kRed});
  ui.PopClip();
  // A diamond mask (a square turned by 45 degrees) around (540, 700), then the right half of the
  // screen within it.
  const Vec2 diamond[4] = {{540, 300}, {940, 700}, {540, 1100}, {140, 700}};
  // A point is in the diamond when |x - 540| + |y - 700| is at most 400: (700, 700) gives 160 and
  // is in, (200, 400) gives 640 and is out. The second mask narrows the first, so red needs both
  // the diamond and x above 540, while the green drawn before it stays visible on the left.
  ui.PushMask(UiQuad::FromCorners(diamond, {}));
  AddImage(ui, {0, 0, 1080, 1400}, {{}, {0, 0, 1, 1}, kGreen});
  ui.PushMask(UiQuad::FromRect({540, 0, 540, 1400}, {}));
  AddImage(ui, {0, 0, 1080, 1400}, {{}, {0, 0, 1, 1}, kRed});
  ui.PopMask();
  ui.PopMask();
  AddImage(ui, {0, 100, 1080, 50}, {{}, {0, 0, 1, 1}, kWhite});  // after the masks: everywhere
  const Image image = Draw({&ui});
  EXPECT_TRUE(ColorNear(At(image, {270, 1600}), kRed)) << "inside the clip";
  EXPECT_TRUE(ColorNear(At(image, {810, 1600}), kBlue)) << "outside the clip";
  EXPECT_TRUE(ColorNear(At(image, {400, 700}), kGreen)) << "in the diamond, left half";
  EXPECT_TRUE(ColorNear(At(image, {700, 700}), kRed)) << "in the diamond and the right half";
  EXPECT_TRUE(ColorNear(At(image, {200, 400}), kBlue)) << "outside the diamond";
  EXPECT_TRUE(ColorNear(At(image, {1000, 1200}), kBlue)) << "outside the diamond";
  // This point gives 360 + 575 = 935, far outside the diamond, so white here needs both masks to
  // be gone.
  EXPECT_TRUE(ColorNear(At(image, {900, 125}), kWhite)) << "masks popped";
}

TEST_F(GlDeviceTest, ColoursArePremultipliedAndFiltered) {
  struct Case {
    const char* what;
    Color texel;  // straight alpha, uploaded as a picture file would give it
    Color tint;
    uint32_t flags;
    Color expected;  // over blue
  };
  // A red texel at alpha 0.5 premultiplies to (0.5, 0, 0, 0.5), and half of the blue stays: (0.5,
  // 0, 0.5, 1). Sepia turns mid grey into (0.675, 0.6015, 0.4685); white would give twice that,
  // (1.35, 1.203, 0.937), so its red and green clamp to 1.
  const Case cases[] = {
      {"half-transparent texture", {1, 0, 0, 0.5f}, kWhite, 0, {0.5f, 0, 0.5f, 1}},
      {"half-transparent tint", kRed, {1, 1, 1, 0.5f}, 0, {0.5f, 0, 0.5f, 1}},
      {"tint", kWhite, {1, 0.5f, 0, 1}, 0, {1, 0.5f, 0, 1}},
      {"grey", kRed, kWhite, UiQuad::kGrey, {0.299f, 0.299f, 0.299f, 1}},
      {"sepia of white saturates", kWhite, kWhite, UiQuad::kSepia, {1, 1, 0.937f, 1}},
      {"sepia of mid grey",
       {0.5f, 0.5f, 0.5f, 1},
       kWhite,
       UiQuad::kSepia,
       {0.675f, 0.6015f, 0.4685f, 1}},
  };
  for (const Case& c : cases) {
    // Rounding makes 0.5 into 128, which reads back as about 0.502, well within the tolerance of
    // ColorNear.
    auto byte = [](float v) { return uint8_t(std::lround(v * 255)); };
    const TextureHandle t =
        SolidTexture(2, 2, byte(c.texel.r), byte(c.texel.g), byte(c.texel.b), byte(c.texel.a));
    UiDrawList ui;
    AddImage(ui, {0, 0, 1080, 1920}, {t, {0, 0, 1, 1}, c.tint, c.flags});
    const Image image = Draw({&ui});
    EXPECT_TRUE(ColorNear(At(image, {540, 960}), c.expected)) << c.what;
  }
}

// A picture of many rows is multiplied a band at a time on its way up: every band arrives, and so
// does a partial update that straddles two.
TEST_F(GlDeviceTest, TallPictureIsPremultipliedInEveryBand) {
  constexpr int kW = 64, kH = 2048;  // 256 bytes a row: several bands
  // Fills the rows from "from" up to but not including "to"; the buffer must already hold that
  // many rows.
  auto fill = [](std::vector<uint8_t>& px, int from, int to, std::array<uint8_t, 4> rgba) {
    for (size_t i = size_t(from) * kW * 4; i < size_t(to) * kW * 4; i += 4)
      std::copy(rgba.begin(), rgba.end(), px.begin() + ptrdiff_t(i));
  };
  std::vector<uint8_t> px(size_t(kW) * kH * 4);
  fill(px, 0, 1500, {255, 0, 0, 128});
  fill(px, 1500, kH, {0, 255, 0, 128});
  const TextureHandle t = device_->CreateTexture({kW, kH, TextureFormat::Rgba8}, px);
  ASSERT_TRUE(t);
  // Half-transparent over blue; a row of the picture is 1920 / 2048 of a unit of the screen, and
  // a quad's texture rectangle counts from the picture's last row up.
  auto row_at = [](int row) { return Vec2{540, (float(kH - row) - 0.5f) * 1920 / kH}; };
  auto draw = [&] {
    UiDrawList ui;
    AddImage(ui, {0, 0, 1080, 1920}, {t, {0, 0, 1, 1}, kWhite});
    return Draw({&ui});
  };
  const Color red_on_blue{0.5f, 0, 0.5f, 1}, green_on_blue{0, 0.5f, 0.5f, 1};
  const Image whole = draw();
  EXPECT_TRUE(ColorNear(At(whole, row_at(100)), red_on_blue)) << "first band";
  EXPECT_TRUE(ColorNear(At(whole, row_at(1300)), red_on_blue)) << "a later band";
  EXPECT_TRUE(ColorNear(At(whole, row_at(1900)), green_on_blue)) << "last band";

  // The buffer holds just the updated rows, not the whole picture. They replace rows 900 to 1899,
  // of which 600 were red and 400 green, so the samples at 950 and 1850 lie near either end of the
  // update and 1950 just past it.
  std::vector<uint8_t> white(size_t(kW) * 1000 * 4);
  fill(white, 0, 1000, {255, 255, 255, 128});
  ASSERT_TRUE(device_->UpdateTexture(t, {0, 900, kW, 1000}, white));
  const Image updated = draw();
  EXPECT_TRUE(ColorNear(At(updated, row_at(100)), red_on_blue)) << "above the update";
  EXPECT_TRUE(ColorNear(At(updated, row_at(950)), {0.5f, 0.5f, 1, 1})) << "update, first band";
  EXPECT_TRUE(ColorNear(At(updated, row_at(1850)), {0.5f, 0.5f, 1, 1})) << "update, last band";
  EXPECT_TRUE(ColorNear(At(updated, row_at(1950)), green_on_blue)) << "below the update";
}

TEST_F(GlDeviceTest, GlyphAtlasIsCoverageAndTakesPartialUpdates) {
  const TextureHandle atlas =
      device_->CreateTexture({4, 4, TextureFormat::R8}, std::vector<uint8_t>(16, 0));
  ASSERT_TRUE(atlas);
  // The top left 2 x 2 texels become full coverage.
  ASSERT_TRUE(device_->UpdateTexture(atlas, {0, 0, 2, 2}, std::vector<uint8_t>(4, 255)));
  // 3 + 2 passes the edge of the 4-texel atlas, so the update is refused. Had part of it been
  // written, texel (3, 3) would hold coverage and the sample at (980, 100) would no longer be
  // blue.
  EXPECT_FALSE(device_->UpdateTexture(atlas, {3, 3, 2, 2}, std::vector<uint8_t>(4, 255)));
  UiDrawList ui;
  // Texel centres only, so filtering does not blur the halves.
  AddImage(ui, {0, 0, 1080, 1920}, {atlas, {0.125f, 0.125f, 0.75f, 0.75f}, {1, 1, 0, 1}});
  const Image image = Draw({&ui});
  EXPECT_TRUE(ColorNear(At(image, {100, 1800}), {1, 1, 0, 1})) << "covered: the tint";
  EXPECT_TRUE(ColorNear(At(image, {980, 100}), kBlue)) << "uncovered: what is behind";
}

TEST_F(GlDeviceTest, LetterboxesAWideTarget) {
  const RenderTargetHandle wide = device_->CreateRenderTarget(400, 200);
  UiDrawList ui;
  AddImage(ui, {-500, 0, 2080, 1920}, {{}, {0, 0, 1, 1}, kRed});  // wider than the screen
  Frame frame;
  frame.target = wide;
  // Fitting 1920 units into 200 pixels puts the screen at x 143.75 to 256.25. Pixels 100 and 300
  // are then logical x -420 and 1500, both inside the quad, so black there shows that drawing is
  // cut off at the edge of the screen and that the clear colour stays out of the bars.
  frame.layout = ScreenLayout({1080, 1920}, 400, 200);
  frame.clear = kBlue;
  frame.Add(ui);
  device_->Render(frame);
  const auto image = device_->ReadPixels(wide);
  ASSERT_TRUE(image);
  // The screen is 112.5 x 200 pixels in the middle; the rest is black bars.
  EXPECT_TRUE(ColorNear(image->At(200, 100), kRed));
  EXPECT_TRUE(ColorNear(image->At(100, 100), Color::Black()));
  EXPECT_TRUE(ColorNear(image->At(300, 100), Color::Black()));
  device_->DestroyRenderTarget(wide);
  // The frame still holds the handle of the destroyed target: Render must report that nothing was
  // drawn, and ReadPixels must return nothing.
  EXPECT_FALSE(device_->Render(frame).drawn);
  EXPECT_FALSE(device_->ReadPixels(wide));
}

TEST_F(GlDeviceTest, CountsTheDrawsTheNullDeviceCounts) {
  NullDevice null_device;
  const MeshData sphere = MakeSphere(1);
  const MeshHandle gl_mesh = device_->CreateMesh(sphere);
  const MeshHandle null_mesh = null_device.CreateMesh(sphere);
  // Builds the same lists for either device. The mesh handle is passed in because each device
  // hands out its own.
  auto fill = [&](MeshHandle mesh, SceneDrawList& scene, UiDrawList& ui) {
    scene.camera.view = glm::lookAt(Vec3(0, 0, 4), Vec3(0), Vec3(0, 1, 0));
    ToonMaterial outlined;
    // A width above zero adds a hull, which counts as a draw of its own.
    outlined.outline_width = 0.02f;
    scene.AddMesh({mesh, Mat4(1), outlined});
    scene.AddMesh({mesh});
    const Particle sparks[4];
    scene.AddParticles({}, ParticleBlend::Alpha, sparks);
    // The images are 15 wide at steps of 20, so none overlap. Their textures alternate, yet the
    // count below allows two draws for all 50, one for each texture.
    for (int i = 0; i < 50; ++i)
      AddImage(ui, {float(i) * 20, 0, 15, 15}, {TextureHandle{uint32_t(1 + i % 2)}});
    ui.PushMask(UiQuad::FromRect({0, 0, 500, 500}, {}));
    AddNineSlice(ui, {0, 0, 400, 400}, {}, {{50, 50, 50, 50}, {0.1f, 0.1f, 0.1f, 0.1f}, true});
    ui.PopMask();
  };
  SceneDrawList gl_scene, null_scene;
  UiDrawList gl_ui, null_ui;
  fill(gl_mesh, gl_scene, gl_ui);
  fill(null_mesh, null_scene, null_ui);
  Frame gl_frame, null_frame;
  gl_frame.target = target_;
  gl_frame.layout = layout_;
  gl_frame.Add(gl_scene);
  gl_frame.Add(gl_ui);
  // This frame gets no target or layout; the counts have to agree without them.
  null_frame.Add(null_scene);
  null_frame.Add(null_ui);
  const FrameStats gl = device_->Render(gl_frame), headless = null_device.Render(null_frame);
  EXPECT_EQ(gl.draw_calls, headless.draw_calls);
  EXPECT_EQ(gl.triangles, headless.triangles);
  // Meshes and a hull, particles, two textures, the mask, what it masks, and the unmask.
  EXPECT_EQ(gl.draw_calls, 3 + 1 + 2 + 1 + 1 + 1);
}

TEST_F(GlDeviceTest, ShaderErrorsNameTheShader) {
  // Build returns the error text on failure and nothing on success, so a true result below means
  // that the build failed.
  GlProgram program;
  const char* good_vertex = "#version 300 es\nvoid main() { gl_Position = vec4(0.0); }\n";
  const char* good_fragment =
      "#version 300 es\nprecision mediump float;\nout vec4 o;\nvoid main() { o = vec4(1.0); }\n";
  const auto vertex_error =
      program.Build("portrait glow", "#version 300 es\nvoid main() { oops }\n", good_fragment);
  ASSERT_TRUE(vertex_error);
  EXPECT_NE(vertex_error->find("shader 'portrait glow' (vertex) failed to compile"),
            std::string::npos)
      << *vertex_error;
  // The vertex shader is a good one here, so the message has to name the fragment stage.
  const auto fragment_error = program.Build("water", good_vertex, "#version 300 es\nnope\n");
  ASSERT_TRUE(fragment_error);
  EXPECT_NE(fragment_error->find("shader 'water' (fragment)"), std::string::npos)
      << *fragment_error;
  // The same object has failed twice by now; a good pair of shaders must still build in it.
  EXPECT_FALSE(program.Build("fine", good_vertex, good_fragment));
}

// A plain TEST rather than the fixture, whose SetUp would create a device while the context is
// still current.
TEST(GlDevice, WithoutAContextSaysGlesIsNeeded) {
  VIRIR_REQUIRE_GL();
  GlTestContext::Get()->Release();
  const GlDevice::Created created = GlDevice::Create();
  // Made current again before the checks, since the other GL tests run on this same context.
  GlTestContext::Get()->MakeCurrent();
  EXPECT_FALSE(created.device);
  EXPECT_NE(created.error.find("OpenGL ES 3.0 is needed"), std::string::npos) << created.error;
  EXPECT_EQ(created.error.find('\n'), std::string::npos) << "one line";
}

// Returns an empty Image on failure, which the size checks of the caller then catch.
Image ReadPng(const std::string& path) {
  Image image;
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&png, path.c_str())) return image;
  // The format has to be set before PNG_IMAGE_SIZE, which works out the buffer from it: 270 x 480
  // pixels of 4 bytes are 518400 bytes.
  png.format = PNG_FORMAT_RGBA;
  image.width = int(png.width);
  image.height = int(png.height);
  image.rgba.resize(PNG_IMAGE_SIZE(png));
  // The size and buffer are already filled in at this point, so a failure returns a fresh Image
  // instead of a half-read one.
  if (!png_image_finish_read(&png, nullptr, image.rgba.data(), 0, nullptr)) return Image{};
  return image;
}

TEST_F(GlDeviceTest, ScreenshotsWriteAPngThatReadsBackTheSame) {
  UiDrawList ui;
  // Red fills only the upper half, so a file written upside down would show blue at (10, 10).
  AddImage(ui, {0, 960, 1080, 960}, {{}, {0, 0, 1, 1}, kRed});
  const Image image = Draw({&ui});
  const std::string path = ::testing::TempDir() + "/virir_render_shot.png";
  std::string error;
  ASSERT_TRUE(WritePng(image, path, &error)) << error;
  const Image back = ReadPng(path);
  std::remove(path.c_str());
  EXPECT_EQ(back.width, kWidth);
  EXPECT_EQ(back.height, kHeight);
  EXPECT_EQ(back.rgba, image.rgba);
  EXPECT_TRUE(ColorNear(back.At(10, 10), kRed)) << "the top row is the top of the picture";

  EXPECT_FALSE(WritePng(image, "/nonexistent-dir/shot.png", &error));
  EXPECT_NE(error.find("/nonexistent-dir/shot.png"), std::string::npos) << error;
}

}  // namespace
}  // namespace virir
