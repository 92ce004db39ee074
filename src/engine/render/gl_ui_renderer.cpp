/*
 * Uploads the quads of a frame's UI lists into one vertex buffer and draws them batch by batch,
 * with mask nesting kept as a depth in the stencil buffer. Init builds the shader variants and the
 * vertex array, and has to succeed before the rest is used. Prepare then turns the frame's lists
 * into batches and records where each list starts in the shared buffer. Draw only reads what
 * Prepare left, so it can run many times, for different lists and parts of the screen, until the
 * next Prepare.
 */
#include "engine/render/gl_ui_renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace virir {

namespace {

// Logical positions map to clip space without a flip: 0 goes to -1 and the full size to 1, so x =
// 600 on a width of 800 gives 0.5. The position is also passed on unscaled, because the fragment
// shader compares it with the clip rectangle in logical units.
const char* kVertex = R"(#version 300 es
layout(location = 0) in vec2 a_pos;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in uint a_flags;
layout(location = 4) in vec4 a_clip;
uniform vec2 u_logical_size;
out vec2 v_uv;
out vec4 v_color;
out vec2 v_pos;
flat out uint v_flags;
flat out vec4 v_clip;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  v_pos = a_pos;
  v_flags = a_flags;
  v_clip = a_clip;
  gl_Position = vec4(a_pos / u_logical_size * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Colours are premultiplied. Grey and sepia keep each channel at or under alpha, so the result
// stays a valid premultiplied colour. Built in three variants (see Variant), each with only the
// code its draws run: a software rasteriser runs both sides of a branch, and one that may discard
// keeps it from its quicker paths.
const char* kFragment = R"(
precision highp float;
uniform sampler2D u_texture;
in vec2 v_uv;
in vec4 v_color;
in vec2 v_pos;
flat in uint v_flags;
flat in vec4 v_clip;
out vec4 o_color;
void main() {
  vec4 t = texture(u_texture, v_uv);
  if ((v_flags & 256u) != 0u) t = vec4(1.0);
  float inside = step(v_clip.x, v_pos.x) * step(v_pos.x, v_clip.z) *
                 step(v_clip.y, v_pos.y) * step(v_pos.y, v_clip.w);
#if MASK
  if (t.a * inside < 0.5) discard;
  o_color = vec4(0.0);
#else
  vec4 c = t * v_color;
#if TONED
  if ((v_flags & 2u) != 0u) c.rgb = vec3(dot(c.rgb, vec3(0.299, 0.587, 0.114)));
  if ((v_flags & 1u) != 0u) {
    c.rgb = min(vec3(dot(c.rgb, vec3(0.393, 0.769, 0.189)), dot(c.rgb, vec3(0.349, 0.686, 0.168)),
                     dot(c.rgb, vec3(0.272, 0.534, 0.131))),
                vec3(c.a));
  }
#endif
  o_color = c * inside;
#endif
}
)";

}  // namespace

GlUiRenderer::~GlUiRenderer() {
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (vertex_buffer_) glDeleteBuffers(1, &vertex_buffer_);
  if (index_buffer_) glDeleteBuffers(1, &index_buffer_);
}

std::optional<std::string> GlUiRenderer::Init() {
  static constexpr const char* kNames[kVariants] = {"ui", "ui toned", "ui mask"};
  for (int v = 0; v < kVariants; ++v) {
    // GLSL wants #version first in the source, so the defines go between it and the shared body.
    const std::string fragment = std::string("#version 300 es\n#define TONED ") +
                                 (v == kToned ? "1" : "0") + "\n#define MASK " +
                                 (v == kMask ? "1" : "0") + kFragment;
    // A failed build returns before the vertex array and buffers are made; their names stay 0 and
    // the destructor skips them.
    if (auto error = programs_[v].Build(kNames[v], kVertex, fragment.c_str())) return error;
    programs_[v].Use();
    glUniform1i(programs_[v].Uniform("u_texture"), 0);
  }

  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vertex_buffer_);
  glGenBuffers(1, &index_buffer_);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
  // The vertex array remembers this index buffer binding, so it must be bound first. It does not
  // remember the GL_ARRAY_BUFFER binding, only which buffer each attribute pointer was set from,
  // which is why Prepare binds the vertex buffer again before uploading.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer_);
  constexpr GLsizei kStride = sizeof(UiVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, kStride,
                        reinterpret_cast<void*>(offsetof(UiVertex, pos)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, kStride,
                        reinterpret_cast<void*>(offsetof(UiVertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                        reinterpret_cast<void*>(offsetof(UiVertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribIPointer(3, 1, GL_UNSIGNED_INT, kStride,
                         reinterpret_cast<void*>(offsetof(UiVertex, flags)));
  glEnableVertexAttribArray(4);
  glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, kStride,
                        reinterpret_cast<void*>(offsetof(UiVertex, clip)));
  glBindVertexArray(0);
  return std::nullopt;
}

void GlUiRenderer::Prepare(std::span<const UiDrawList* const> lists, Vec2 logical_size) {
  if (lists_.size() < lists.size()) lists_.resize(lists.size());
  list_count_ = lists.size();
  first_quad_.clear();
  vertices_.clear();
  for (size_t i = 0; i < lists.size(); ++i) {
    batcher_.Build(*lists[i], lists_[i]);
    // Counted before this list is appended: lists of 3, 0 and 5 quads start at 0, 3 and 3. This
    // relies on four vertices to a quad.
    first_quad_.push_back(uint32_t(vertices_.size() / 4));
    vertices_.insert(vertices_.end(), lists_[i].vertices.begin(), lists_[i].vertices.end());
  }
  if (vertices_.empty()) return;

  // A uniform belongs to its program, so each variant needs the size set while it is in use.
  for (GlProgram& program : programs_) {
    program.Use();
    glUniform2f(program.Uniform("u_logical_size"), logical_size.x, logical_size.y);
  }
  glBindVertexArray(vao_);
  const size_t quads = vertices_.size() / 4;
  // At least doubling keeps regrowth rare: from 100 quads, a need of 130 gives 200 and a need of
  // 250 gives 250. Quad 1 gets the indices 4, 5, 6, 4, 6, 7.
  if (quads > index_quads_) {
    // The same two triangles for every quad; grown, never shrunk.
    index_quads_ = std::max(quads, index_quads_ * 2);
    std::vector<uint32_t> indices(index_quads_ * 6);
    for (uint32_t q = 0; q < index_quads_; ++q) {
      const uint32_t v = q * 4;
      const uint32_t six[6] = {v, v + 1, v + 2, v, v + 2, v + 3};
      std::copy(six, six + 6, indices.begin() + q * 6);
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
  }
  glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer_);
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(UiVertex)), vertices_.data(),
               GL_STREAM_DRAW);
  glBindVertexArray(0);
}

void GlUiRenderer::Draw(size_t index, const ScreenLayout& layout, const PixelRect& part,
                        const GlResources& resources, FrameStats& stats) {
  if (index >= list_count_) return;
  const UiBatches& list = lists_[index];
  const bool whole = part == layout.Viewport();
  auto drawn = [&](const UiBatch& b) { return whole || UiBatches::Touches(b, part, layout); };
  // Also true for a list without batches; either way the GL state is left untouched.
  if (std::none_of(list.batches.begin(), list.batches.end(), drawn)) return;

  glBindVertexArray(vao_);
  // The GL keeps a value set again as it is: only what a 3D view between two lists changed
  // costs the next draw anything.
  int current = -1;
  glDisable(GL_DEPTH_TEST);
  glDepthMask(GL_FALSE);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  // Set before the clear below, which the scissor limits to this part. The stencil's write mask
  // limits the clear too, so it is opened first.
  glScissor(part.x, part.y, part.w, part.h);
  if (list.uses_stencil) {
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(GL_STENCIL_BUFFER_BIT);
  } else {
    glDisable(GL_STENCIL_TEST);
  }

  bool mask_mode = false;
  const size_t base = first_quad_[index];
  for (const UiBatch& b : list.batches) {
    // What lies outside a part of the screen changes nothing in it, stencil included.
    if (!drawn(b)) continue;
    const bool is_mask = b.kind != UiBatch::Kind::Quads;
    if (is_mask != mask_mode) {
      mask_mode = is_mask;
      glColorMask(!is_mask, !is_mask, !is_mask, !is_mask);
    }
    if (const int variant = is_mask          ? kMask
                            : Toned(list, b) ? kToned
                                             : kPlain;
        variant != current) {
      programs_[variant].Use();
      current = variant;
    }
    if (list.uses_stencil) {
      // A batch touches only pixels whose stencil equals its depth. A push at depth 0 raises the
      // pixels of its shape to 1, quads at depth 1 then show only there, and a pop at depth 1
      // lowers them to 0 again. Pixels the mask shader discards keep their value.
      glStencilFunc(GL_EQUAL, b.stencil_depth, 0xFF);
      const GLenum pass = b.kind == UiBatch::Kind::MaskPush  ? GL_INCR
                          : b.kind == UiBatch::Kind::MaskPop ? GL_DECR
                                                             : GL_KEEP;
      glStencilOp(GL_KEEP, GL_KEEP, pass);
    }
    glBindTexture(GL_TEXTURE_2D, resources.TextureOrWhite(b.texture));
    // The offset is in bytes: a list starting at quad 10 and a batch at its quad 2 give 12 * 6 * 4
    // = 288.
    glDrawElements(GL_TRIANGLES, GLsizei(b.quad_count * 6), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>((base + b.first_quad) * 6 * sizeof(uint32_t)));
    stats.draw_calls += 1;
    stats.triangles += int64_t(b.quad_count) * 2;
  }
  // The last batch may have been a mask. The next call starts with mask_mode false and so counts
  // on colour writes being on.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDisable(GL_STENCIL_TEST);
  glBindVertexArray(0);
}

bool GlUiRenderer::Toned(const UiBatches& list, const UiBatch& batch) {
  // Looks at the first vertex of each quad only, so the four corners must carry the same flags.
  // One toned quad puts the whole batch on the toned shader, which still tests the flags for each
  // quad.
  for (uint32_t q = batch.first_quad; q < batch.first_quad + batch.quad_count; ++q)
    if (list.vertices[size_t(q) * 4].flags & (UiQuad::kSepia | UiQuad::kGrey)) return true;
  return false;
}

}  // namespace virir
