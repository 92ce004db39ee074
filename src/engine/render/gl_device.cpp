#include "engine/render/gl_device.h"

#include "engine/render/gl_resources.h"
#include "engine/render/gl_scene_renderer.h"
#include "engine/render/gl_ui_renderer.h"
#include "engine/render/scene_draw_list.h"
#include "engine/render/ui_draw_list.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

namespace virir {

namespace {

struct MeshVertex {
  Vec3 pos;
  Vec3 normal;
  Vec2 uv;
  glm::u8vec4 joints;
  Vec4 weights;
};

// Straight alpha to premultiplied, rounding as the GPU would.
void Premultiply(std::span<uint8_t> rgba) {
  for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
    const unsigned a = rgba[i + 3];
    for (int c = 0; c < 3; ++c) rgba[i + c] = uint8_t((rgba[i + c] * a + 127) / 255);
  }
}

// Writes straight-alpha RGBA8 rows into the bound texture, premultiplied a band of rows at a time:
// a whole picture's copy would stand beside the caller's pixels and the driver's own at the moment
// a scene's largest pictures go up.
void PremultipliedSubImage(PixelRect r, std::span<const uint8_t> pixels) {
  constexpr size_t kBandBytes = size_t(256) << 10;
  const size_t row = size_t(r.w) * 4;
  const int rows = int(std::max<size_t>(1, kBandBytes / row));
  std::vector<uint8_t> band;
  for (int y = 0; y < r.h; y += rows) {
    const int h = std::min(rows, r.h - y);
    band.assign(pixels.begin() + ptrdiff_t(size_t(y) * row),
                pixels.begin() + ptrdiff_t(size_t(y + h) * row));
    Premultiply(band);
    glTexSubImage2D(GL_TEXTURE_2D, 0, r.x, r.y + y, r.w, h, GL_RGBA, GL_UNSIGNED_BYTE, band.data());
  }
}

// GL keeps an error until someone asks for it, so one left by earlier calls (a frame drawn to a
// framebuffer that the context lacks, a driver's own) would be blamed on the next check and fail
// a sound upload. A check that judges its own calls clears the slate first. The flags are few: a
// lost context that keeps reporting itself cannot hold the loop.
void ClearErrors() {
  for (int i = 0; i < 16 && glGetError() != GL_NO_ERROR; ++i) {
  }
}

// Storage of a fixed size with a mip chain only where one is sampled: a texture made level by
// level may be given room for the whole chain on a guess (a third more), which a picture drawn
// without mips never fills.
void Allocate(const TextureDesc& desc, GLenum format) {
  GLsizei levels = 1;
  if (desc.mipmaps)
    for (int side = std::max(desc.width, desc.height); side > 1; side /= 2) ++levels;
  glTexStorage2D(GL_TEXTURE_2D, levels, format, desc.width, desc.height);
}

void SetScissor(const PixelRect& r) { glScissor(r.x, r.y, std::max(r.w, 0), std::max(r.h, 0)); }

}  // namespace

GlDevice::GlDevice()
    : resources_(std::make_unique<GlResources>()),
      ui_(std::make_unique<GlUiRenderer>()),
      scene_(std::make_unique<GlSceneRenderer>()) {}

GlDevice::~GlDevice() {
  resources_->textures.ForEach([](GlTexture& t) { glDeleteTextures(1, &t.id); });
  resources_->meshes.ForEach([](GlMesh& m) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vertex_buffer);
    glDeleteBuffers(1, &m.index_buffer);
    if (m.morph_texture) glDeleteTextures(1, &m.morph_texture);
  });
  resources_->targets.ForEach([](GlRenderTarget& t) {
    glDeleteFramebuffers(1, &t.framebuffer);
    glDeleteRenderbuffers(1, &t.color);
    glDeleteRenderbuffers(1, &t.depth_stencil);
  });
  if (resources_->white_texture) glDeleteTextures(1, &resources_->white_texture);
}

GlDevice::Created GlDevice::Create() {
  ClearErrors();
  const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
  if (!version) return {nullptr, "OpenGL ES 3.0 is needed, and no OpenGL context could be made"};
  int major = 0, minor = 0;
  if (std::sscanf(version, "OpenGL ES %d.%d", &major, &minor) != 2 || major < 3) {
    return {nullptr, fmt::format("OpenGL ES 3.0 is needed; this system offers \"{}\"", version)};
  }
  std::unique_ptr<GlDevice> device(new GlDevice());
  const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  device->description_ = fmt::format("{} ({})", version, renderer ? renderer : "unknown");
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &device->max_texture_size_);

  if (auto error = device->ui_->Init()) return {nullptr, *error};
  if (auto error = device->scene_->Init()) return {nullptr, *error};

  const uint8_t white[4] = {255, 255, 255, 255};
  glGenTextures(1, &device->resources_->white_texture);
  glBindTexture(GL_TEXTURE_2D, device->resources_->white_texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  if (const GLenum e = glGetError(); e != GL_NO_ERROR)
    return {nullptr, fmt::format("the renderer could not start (GL error 0x{:x})", e)};
  if (!device->Warm()) return {nullptr, "the renderer could not draw its first frame"};
  return {std::move(device), {}};
}

bool GlDevice::Warm() {
  // One small frame through every shader and state the frames use (masks, grey, skinning, morphs,
  // the hull, cutouts, a second texture, particles), so drivers that finish building a program at
  // its first draw do it now.
  const RenderTargetHandle target = DoCreateRenderTarget(4, 4);
  MeshData tri;
  tri.positions = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
  tri.normals.assign(3, Vec3(0, 0, 1));
  tri.joints.assign(3, glm::u8vec4(0));
  tri.weights.assign(3, Vec4(1, 0, 0, 0));
  tri.morphs.push_back({std::vector<Vec3>(3, Vec3(0)), {}});
  tri.indices = {0, 1, 2};
  const MeshHandle mesh = DoCreateMesh(tri);
  SceneDrawList scene;
  const Mat4 joint(1);
  const float weight = 1;
  for (const float cutoff : {0.0f, 0.5f}) {
    for (const float mix : {0.0f, 0.5f}) {
      ToonMaterial outlined;
      outlined.outline_width = 0.01f;
      outlined.alpha_cutoff = cutoff;
      outlined.texture_mix = mix;
      scene.AddMesh({mesh, Mat4(1), outlined}, std::span(&joint, 1), std::span(&weight, 1));
    }
  }
  const Particle particle;
  scene.AddParticles({}, ParticleBlend::Additive, std::span(&particle, 1));
  UiDrawList ui;
  const UiQuad quad = UiQuad::FromRect({0, 0, 1080, 1920}, {});
  ui.PushMask(quad);
  ui.Add(quad);
  ui.PopMask();
  UiQuad grey = quad;
  grey.flags = UiQuad::kGrey;
  ui.Add(grey);
  Frame frame;
  frame.target = target;
  frame.layout = ScreenLayout({1080, 1920}, 4, 4);
  frame.Add(scene);
  frame.Add(ui);
  const FrameStats stats = Draw(frame);
  DoDestroyMesh(mesh);
  DoDestroyRenderTarget(target);
  return target && mesh && stats.draw_calls == 13 && glGetError() == GL_NO_ERROR;
}

TextureHandle GlDevice::DoCreateTexture(const TextureDesc& desc, std::span<const uint8_t> pixels) {
  if (desc.width > max_texture_size_ || desc.height > max_texture_size_) return {};
  ClearErrors();
  GlTexture t{0, desc};
  glGenTextures(1, &t.id);
  glBindTexture(GL_TEXTURE_2D, t.id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  const void* data = pixels.empty() ? nullptr : pixels.data();
  if (desc.format == TextureFormat::Rgba8) {
    Allocate(desc, GL_RGBA8);
    if (data && !desc.premultiplied)
      PremultipliedSubImage(PixelRect{0, 0, desc.width, desc.height}, pixels);
    else if (data)
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, desc.width, desc.height, GL_RGBA, GL_UNSIGNED_BYTE,
                      data);
  } else {
    Allocate(desc, GL_R8);
    if (data)
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, desc.width, desc.height, GL_RED, GL_UNSIGNED_BYTE,
                      data);
    // Coverage reads as premultiplied white, so glyphs need no case of their own in the shader.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_RED);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_RED);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  desc.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (desc.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  if (glGetError() != GL_NO_ERROR) {
    glDeleteTextures(1, &t.id);
    return {};
  }
  const TextureHandle h = resources_->textures.Add(t);
  if (!h) glDeleteTextures(1, &t.id);
  return h;
}

bool GlDevice::DoUpdateTexture(TextureHandle texture, PixelRect r,
                               std::span<const uint8_t> pixels) {
  const GlTexture* t = resources_->textures.Get(texture);
  if (!t || r.x + r.w > t->desc.width || r.y + r.h > t->desc.height) return false;
  const bool rgba = t->desc.format == TextureFormat::Rgba8;
  const size_t bytes = size_t(r.w) * size_t(r.h) * (rgba ? 4 : 1);
  if (pixels.size() < bytes) return false;
  glBindTexture(GL_TEXTURE_2D, t->id);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Row 0 of the texture is the top of the picture, so y from the top is GL's y as it stands.
  if (rgba && !t->desc.premultiplied)
    PremultipliedSubImage(r, pixels.first(bytes));
  else
    glTexSubImage2D(GL_TEXTURE_2D, 0, r.x, r.y, r.w, r.h, rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE,
                    pixels.data());
  if (t->desc.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
  return true;
}

void GlDevice::DoDestroyTexture(TextureHandle texture) {
  if (auto t = resources_->textures.Remove(texture)) glDeleteTextures(1, &t->id);
}

MeshHandle GlDevice::DoCreateMesh(const MeshData& data) {
  const size_t n = data.positions.size();
  std::vector<MeshVertex> vertices(n);
  int joint_span = 0;
  Vec3 lo(0), hi(0);
  for (size_t i = 0; i < n; ++i) {
    MeshVertex& v = vertices[i];
    lo = i ? glm::min(lo, data.positions[i]) : data.positions[i];
    hi = i ? glm::max(hi, data.positions[i]) : data.positions[i];
    v.pos = data.positions[i];
    v.normal = data.normals[i];
    v.uv = data.uvs.empty() ? Vec2(0) : data.uvs[i];
    v.joints = data.joints.empty() ? glm::u8vec4(0) : data.joints[i];
    v.weights = data.weights.empty() ? Vec4(0) : data.weights[i];
    if (!data.joints.empty()) {
      for (int k = 0; k < 4; ++k) joint_span = std::max(joint_span, int(v.joints[k]) + 1);
    }
  }
  GlMesh m;
  m.vertex_count = int(n);
  m.index_count = int(data.indices.size());
  m.morph_count = int(data.morphs.size());
  m.joint_span = joint_span;
  m.centre = (lo + hi) * 0.5f;
  for (const Vec3& p : data.positions) m.radius = std::max(m.radius, glm::length(p - m.centre));
  for (const MorphTarget& t : data.morphs) {
    float reach = 0;
    for (const Vec3& d : t.position_deltas) reach = std::max(reach, glm::length(d));
    m.morph_reach.push_back(reach);
  }

  ClearErrors();
  glGenVertexArrays(1, &m.vao);
  glGenBuffers(1, &m.vertex_buffer);
  glGenBuffers(1, &m.index_buffer);
  glBindVertexArray(m.vao);
  glBindBuffer(GL_ARRAY_BUFFER, m.vertex_buffer);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * sizeof(MeshVertex)), vertices.data(),
               GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.index_buffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(data.indices.size() * sizeof(uint32_t)),
               data.indices.data(), GL_STATIC_DRAW);
  constexpr GLsizei kStride = sizeof(MeshVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride,
                        reinterpret_cast<void*>(offsetof(MeshVertex, pos)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, kStride,
                        reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, kStride,
                        reinterpret_cast<void*>(offsetof(MeshVertex, uv)));
  glEnableVertexAttribArray(3);
  glVertexAttribIPointer(3, 4, GL_UNSIGNED_BYTE, kStride,
                         reinterpret_cast<void*>(offsetof(MeshVertex, joints)));
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, kStride,
                        reinterpret_cast<void*>(offsetof(MeshVertex, weights)));
  glBindVertexArray(0);

  if (!data.morphs.empty()) {
    // Per target, per vertex: the position delta, then the normal delta.
    const size_t texels = data.morphs.size() * n * 2;
    const int rows = int((texels + kMorphTextureWidth - 1) / kMorphTextureWidth);
    std::vector<Vec4> deltas(size_t(rows) * kMorphTextureWidth, Vec4(0));
    for (size_t t = 0; t < data.morphs.size(); ++t) {
      const MorphTarget& mt = data.morphs[t];
      for (size_t i = 0; i < n; ++i) {
        deltas[(t * n + i) * 2] = Vec4(mt.position_deltas[i], 0);
        if (!mt.normal_deltas.empty()) deltas[(t * n + i) * 2 + 1] = Vec4(mt.normal_deltas[i], 0);
      }
    }
    if (rows > max_texture_size_) {
      DoDestroyMesh(resources_->meshes.Add(m));
      return {};
    }
    glGenTextures(1, &m.morph_texture);
    glBindTexture(GL_TEXTURE_2D, m.morph_texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kMorphTextureWidth, rows, 0, GL_RGBA, GL_FLOAT,
                 deltas.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  }
  const MeshHandle h = resources_->meshes.Add(m);
  if (glGetError() != GL_NO_ERROR || !h) {
    if (h) {
      DoDestroyMesh(h);
    } else {
      glDeleteVertexArrays(1, &m.vao);
      glDeleteBuffers(1, &m.vertex_buffer);
      glDeleteBuffers(1, &m.index_buffer);
      if (m.morph_texture) glDeleteTextures(1, &m.morph_texture);
    }
    return {};
  }
  return h;
}

void GlDevice::DoDestroyMesh(MeshHandle mesh) {
  if (auto m = resources_->meshes.Remove(mesh)) {
    glDeleteVertexArrays(1, &m->vao);
    glDeleteBuffers(1, &m->vertex_buffer);
    glDeleteBuffers(1, &m->index_buffer);
    if (m->morph_texture) glDeleteTextures(1, &m->morph_texture);
  }
}

RenderTargetHandle GlDevice::DoCreateRenderTarget(int width, int height) {
  GLint max_rb = 0;
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &max_rb);
  if (width > max_rb || height > max_rb) return {};
  GlRenderTarget t{0, 0, 0, width, height};
  glGenFramebuffers(1, &t.framebuffer);
  glGenRenderbuffers(1, &t.color);
  glGenRenderbuffers(1, &t.depth_stencil);
  glBindRenderbuffer(GL_RENDERBUFFER, t.color);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glBindRenderbuffer(GL_RENDERBUFFER, t.depth_stencil);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, t.color);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                            t.depth_stencil);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  const RenderTargetHandle h = complete ? resources_->targets.Add(t) : RenderTargetHandle{};
  if (!h) {
    glDeleteFramebuffers(1, &t.framebuffer);
    glDeleteRenderbuffers(1, &t.color);
    glDeleteRenderbuffers(1, &t.depth_stencil);
  }
  return h;
}

void GlDevice::DoDestroyRenderTarget(RenderTargetHandle target) {
  if (auto t = resources_->targets.Remove(target)) {
    glDeleteFramebuffers(1, &t->framebuffer);
    glDeleteRenderbuffers(1, &t->color);
    glDeleteRenderbuffers(1, &t->depth_stencil);
  }
}

void GlDevice::SetWindowKept(bool kept) {
  window_kept_ = kept;
  if (kept) DestroyRenderTarget(std::exchange(window_picture_, {}));
  Invalidate();  // the window's picture and the copy may differ
}

const GlRenderTarget* GlDevice::WindowPicture(int width, int height, bool& fresh) {
  fresh = false;
  if (const GlRenderTarget* t = resources_->targets.Get(window_picture_);
      t && t->width == width && t->height == height)
    return t;
  // Through the counted calls, so that the device's tally holds the window's picture too.
  DestroyRenderTarget(window_picture_);
  window_picture_ = CreateRenderTarget(width, height);
  fresh = true;
  return resources_->targets.Get(window_picture_);
}

FrameStats GlDevice::Draw(const Frame& frame) {
  FrameStats stats;
  const ScreenLayout& layout = frame.layout;
  const PixelRect all{0, 0, layout.PixelWidth(), layout.PixelHeight()};
  const GlRenderTarget* target = nullptr;
  bool fresh = false;
  if (frame.target) {
    target = resources_->targets.Get(frame.target);
    if (!target) return stats;
  } else {
    window_width_ = all.w;
    window_height_ = all.h;
    // A frame drawn in full goes straight to the window, and the kept picture falls behind; the
    // next frame drawn in part first draws the whole of it again. So only a screen whose frames
    // change little pays for the copy to the window. None when the device cannot make one of
    // the window's size: then the window is always drawn on directly, in full. A window that
    // keeps its picture needs no copy: it is drawn on in part, straight.
    if (frame.redraw.empty() || window_kept_) {
      window_picture_behind_ = true;
    } else {
      target = WindowPicture(all.w, all.h, fresh);
      fresh = fresh || window_picture_behind_;
      window_picture_behind_ = !target;
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, target ? target->framebuffer : 0);
  stats.drawn = true;
  // Everything is drawn in these parts of the target, the clears included.
  std::vector<PixelRect> parts;
  if (frame.redraw.empty() || (!target && !window_kept_) || fresh) {
    parts.push_back(all);
  } else {
    for (const PixelRect& part : frame.redraw)
      if (const PixelRect p = part.Intersect(all); !p.Empty()) parts.push_back(p);
  }
  std::vector<const UiDrawList*> lists;
  for (const auto& pass : frame.passes)
    if (const auto* ui = std::get_if<const UiDrawList*>(&pass)) lists.push_back(*ui);
  ui_->Prepare(lists, layout.LogicalSize());

  // Part by part: the bars, then the logical screen's background inside them, then every pass.
  glEnable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearDepthf(1);
  glClearStencil(0);
  const PixelRect screen = layout.Viewport();
  const Color& bg = frame.clear;
  for (const PixelRect& part : parts) {
    stats.pixels += part.Area();
    const PixelRect p = part.Intersect(screen);
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    // A software rasteriser clears a scissored part by drawing it, at the cost of a draw and two
    // changes of state: a part of a covered screen is left to its cover.
    if (p != part) {
      SetScissor(part);
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
      if (p.Empty()) continue;
      SetScissor(p);
      if (!frame.covered) {
        glClearColor(bg.r * bg.a, bg.g * bg.a, bg.b * bg.a, 1);
        glClear(GL_COLOR_BUFFER_BIT);
      }
    } else {
      SetScissor(p);
      if (!frame.covered) {
        glClearColor(bg.r * bg.a, bg.g * bg.a, bg.b * bg.a, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
      }
    }

    size_t ui_index = 0;
    for (const auto& pass : frame.passes) {
      if (const auto* scene_pass = std::get_if<const SceneDrawList*>(&pass)) {
        const SceneDrawList& scene = **scene_pass;
        const Rect logical = scene.camera.ViewportIn(layout.LogicalSize());
        const PixelRect px = layout.LogicalToPixels(logical);
        // Kept inside the logical screen, so a camera never draws on the bars.
        const PixelRect scissor = px.Intersect(p);
        if (scissor.Empty()) continue;
        glViewport(px.x, px.y, px.w, px.h);
        SetScissor(scissor);
        GLbitfield clear = GL_DEPTH_BUFFER_BIT;
        if (scene.clear_color) {
          const Color& c = *scene.clear_color;
          glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, 1);
          clear |= GL_COLOR_BUFFER_BIT;
        }
        glDepthMask(GL_TRUE);
        glClear(clear);
        scene_->Draw(scene, logical.Size(), *resources_, stats);
      } else {
        glViewport(screen.x, screen.y, screen.w, screen.h);
        ui_->Draw(ui_index++, layout, p, *resources_, stats);
      }
    }
  }
  glDisable(GL_SCISSOR_TEST);
  if (!frame.target && target) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);

    glBlitFramebuffer(0, 0, all.w, all.h, 0, 0, all.w, all.h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
  }
  return stats;
}

std::optional<Image> GlDevice::ReadPixels(RenderTargetHandle target) {
  ClearErrors();
  Image image;
  if (target) {
    const GlRenderTarget* t = resources_->targets.Get(target);
    if (!t) return std::nullopt;
    glBindFramebuffer(GL_FRAMEBUFFER, t->framebuffer);
    image.width = t->width;
    image.height = t->height;
  } else {
    if (window_width_ <= 0) return std::nullopt;
    const GlRenderTarget* t =
        window_picture_behind_ ? nullptr : resources_->targets.Get(window_picture_);
    glBindFramebuffer(GL_FRAMEBUFFER, t ? t->framebuffer : 0);
    image.width = window_width_;
    image.height = window_height_;
  }
  const size_t row = size_t(image.width) * 4;
  std::vector<uint8_t> bottom_up(row * size_t(image.height));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottom_up.data());
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  if (glGetError() != GL_NO_ERROR) return std::nullopt;
  image.rgba.resize(bottom_up.size());
  for (int y = 0; y < image.height; ++y) {
    std::memcpy(&image.rgba[size_t(y) * row], &bottom_up[size_t(image.height - 1 - y) * row], row);
  }
  return image;
}

}  // namespace virir
