/*
 * Draws a scene's meshes and then its particles into the framebuffer that is bound, with one toon
 * program per material variant and one program for particles. Init must succeed before the first
 * Draw. Draw works out the view-projection and the view's sides, leaves out meshes that cannot be
 * seen, sorts the rest and passes them to DrawMesh, which goes through UseToon for its program and
 * the scene-wide uniforms. The matrix, the sides and the record of which programs are set up are
 * members that Draw renews at its start, so the helpers rely on being called from within it.
 */
#include "engine/render/gl_scene_renderer.h"

#include <GLES3/gl3.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

namespace virir {

namespace {

// Morphs move the vertex in mesh space, before the joints do. A target takes two texels per
// vertex, position then normal: with 100 vertices, target 10 and vertex 7 start at texel (10 * 100
// + 7) * 2 = 2014, which is column 990 of row 1. The joint weights are used as given, so they
// should add up to 1. The outline is added after the model matrix, which makes its width a
// world-space length that the model's scale does not change.
const char* kToonVertex = R"(#version 300 es
layout(location = 0) in vec3 a_pos;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in uvec4 a_joints;
layout(location = 4) in vec4 a_weights;
uniform mat4 u_model;
uniform mat4 u_view_proj;
uniform bool u_skinned;
uniform int u_vertex_count;
uniform int u_morph_count;
uniform ivec4 u_morph_index[8];
uniform vec4 u_morph_weight[8];
uniform highp sampler2D u_morphs;
uniform float u_outline_width;
layout(std140) uniform Joints { mat4 u_joints[128]; };
out vec3 v_normal;
out vec2 v_uv;
out vec3 v_world;
const int kRow = 1024;
vec3 Delta(int texel) { return texelFetch(u_morphs, ivec2(texel % kRow, texel / kRow), 0).xyz; }
void main() {
  vec3 p = a_pos;
  vec3 n = a_normal;
  for (int i = 0; i < u_morph_count; ++i) {
    int target = u_morph_index[i / 4][i % 4];
    float w = u_morph_weight[i / 4][i % 4];
    int texel = (target * u_vertex_count + gl_VertexID) * 2;
    p += w * Delta(texel);
    n += w * Delta(texel + 1);
  }
  mat4 m = u_model;
  if (u_skinned) {
    m = u_model * (a_weights.x * u_joints[a_joints.x] + a_weights.y * u_joints[a_joints.y] +
                   a_weights.z * u_joints[a_joints.z] + a_weights.w * u_joints[a_joints.w]);
  }
  vec4 world = m * vec4(p, 1.0);
  vec3 wn = normalize(mat3(m) * n);
  world.xyz += wn * u_outline_width;
  v_world = world.xyz;
  v_normal = wn;
  v_uv = a_uv;
  gl_Position = u_view_proj * world;
}
)";

// Textures are premultiplied: the base colour is divided back out before lighting. Built in eight
// variants (see kVariants), each with only the code its draws run: a software rasteriser runs both
// sides of a branch, and a shader that may discard keeps it from testing depth before shading.
const char* kToonFragment = R"(
precision highp float;
uniform sampler2D u_texture0;
uniform sampler2D u_texture1;
uniform float u_mix;
uniform vec4 u_tint;
uniform vec3 u_shade;
uniform int u_bands;
uniform float u_shade_threshold;
uniform float u_lit_threshold;
uniform float u_softness;
uniform vec3 u_rim_color;
uniform float u_rim_strength;
uniform float u_rim_power;
uniform float u_cutoff;
uniform vec3 u_camera_pos;
uniform vec3 u_ambient;
uniform int u_light_count;
uniform vec3 u_light_dir[3];
uniform vec3 u_light_color[3];
uniform vec3 u_outline_color;
in vec3 v_normal;
in vec2 v_uv;
in vec3 v_world;
out vec4 o_color;
float Band(float ndl) {
  float s = max(u_softness, 0.0001);
  float b = smoothstep(u_shade_threshold - s, u_shade_threshold + s, ndl);
  if (u_bands >= 3) b = 0.5 * b + 0.5 * smoothstep(u_lit_threshold - s, u_lit_threshold + s, ndl);
  return b;
}
void main() {
#if MIXED
  vec4 texel = mix(texture(u_texture0, v_uv), texture(u_texture1, v_uv), u_mix);
#else
  vec4 texel = texture(u_texture0, v_uv);
#endif
#if CUTOUT
  float alpha = texel.a * u_tint.a;
  if (alpha < u_cutoff) discard;
#endif
#if OUTLINE
  o_color = vec4(u_outline_color, 1.0);
#else
  vec3 base = (texel.a > 0.0 ? texel.rgb / texel.a : vec3(0.0)) * u_tint.rgb;
  vec3 n = normalize(v_normal);
  if (!gl_FrontFacing) n = -n;
  vec3 light = u_ambient;
  for (int i = 0; i < u_light_count; ++i) {
    float b = Band(dot(n, -u_light_dir[i]));
    light += (i == 0 ? mix(u_shade, vec3(1.0), b) : vec3(b)) * u_light_color[i];
  }
  vec3 v = normalize(u_camera_pos - v_world);
  float rim = pow(1.0 - clamp(dot(n, v), 0.0, 1.0), u_rim_power) * u_rim_strength;
  // Where the lights add up past white, the colour is scaled down whole rather than clipped by
  // channel, which would turn a lit teal into cyan and skin into white.
  vec3 lit = base * light;
  float peak = max(lit.r, max(lit.g, lit.b));
  if (peak > 1.0) lit /= peak;
  o_color = vec4(lit + u_rim_color * rim, 1.0);
#endif
}
)";

// The corners arrive in world space, already turned to the camera by DrawParticles, so there is no
// model matrix.
const char* kParticleVertex = R"(#version 300 es
layout(location = 0) in vec3 a_pos;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform mat4 u_view_proj;
out vec2 v_uv;
out vec4 v_color;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  gl_Position = u_view_proj * vec4(a_pos, 1.0);
}
)";

// Texture and vertex colour are both premultiplied, and so is their product, which is what the
// blend functions in DrawParticles expect.
const char* kParticleFragment = R"(#version 300 es
precision mediump float;
uniform sampler2D u_texture;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() { o_color = texture(u_texture, v_uv) * v_color; }
)";

// The uniform buffer slot where each toon program's Joints block and the joint buffer meet: Init
// points the blocks at it, Draw binds the buffer to it.
constexpr int kJointBinding = 0;
// The shader sources are plain strings that cannot see the C++ constants, so these checks stop the
// build when one side changes alone. The 32 morphs are the 8 four-part vectors of u_morph_index
// and u_morph_weight.
static_assert(kMorphTextureWidth == 1024, "kRow in the toon vertex shader");
static_assert(kMaxJoints == 128 && kMaxActiveMorphs == 32 && kMaxLights == 3,
              "the array sizes in the toon shaders");

// Red goes in the lowest byte, so on a little-endian machine the bytes lie in memory as r, g, b,
// a, the order the colour attribute reads. For example (1, 0.5, 0) at alpha 0.5 gives bytes 128,
// 64, 0, 128, or 0x80004080. The product is clamped rather than the colour, so a red of 2 at alpha
// 0.5 packs as 255 and brightens what is behind it.
uint32_t PackPremultiplied(const Color& c) {
  auto byte = [](float v) { return uint32_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  const float a = std::clamp(c.a, 0.0f, 1.0f);
  return byte(c.r * a) | byte(c.g * a) << 8 | byte(c.b * a) << 16 | byte(a) << 24;
}

}  // namespace

// Init can return before these are made, so each name is checked first.
GlSceneRenderer::~GlSceneRenderer() {
  if (joint_buffer_) glDeleteBuffers(1, &joint_buffer_);
  if (particle_vao_) glDeleteVertexArrays(1, &particle_vao_);
  if (particle_buffer_) glDeleteBuffers(1, &particle_buffer_);
}

std::optional<std::string> GlSceneRenderer::Init() {
  for (int v = 0; v < kVariants; ++v) {
    const bool outline = v & kOutline, cutout = v & kCutout, mixed = v & kMixed;
    // GLSL wants the version line before anything else, so it is put on here with the defines
    // after it, and kToonFragment starts with a newline that ends the last define. The bits of v
    // choose the code: kCutout | kMixed, for one, builds "toon, cut out, mixed".
    const std::string fragment = std::string("#version 300 es\n#define OUTLINE ") +
                                 (outline ? "1" : "0") + "\n#define CUTOUT " +
                                 (cutout ? "1" : "0") + "\n#define MIXED " + (mixed ? "1" : "0") +
                                 kToonFragment;
    const std::string name = std::string(outline ? "toon outline" : "toon") +
                             (cutout ? ", cut out" : "") + (mixed ? ", mixed" : "");
    GlProgram& toon = toon_[v];
    if (auto error = toon.Build(name, kToonVertex, fragment.c_str())) return error;
    // glUniform1i writes to the program in use. The texture units stay with the program until it
    // is linked again, so setting them once is enough; a variant without the second texture has no
    // u_texture1, and GL ignores the write.
    toon.Use();
    glUniform1i(toon.Uniform("u_texture0"), 0);
    glUniform1i(toon.Uniform("u_texture1"), 1);
    glUniform1i(toon.Uniform("u_morphs"), 2);
    const GLuint block = glGetUniformBlockIndex(toon.Id(), "Joints");
    if (block == GL_INVALID_INDEX) return "shader '" + name + "' has no Joints block";
    glUniformBlockBinding(toon.Id(), block, kJointBinding);
  }
  if (auto error = particles_.Build("particles", kParticleVertex, kParticleFragment)) return error;

  glGenBuffers(1, &joint_buffer_);
  glBindBuffer(GL_UNIFORM_BUFFER, joint_buffer_);
  // The whole block is allocated although a draw may fill only its start, because GL wants the
  // bound buffer to be as large as the block the shader declares.
  glBufferData(GL_UNIFORM_BUFFER, sizeof(Mat4) * kMaxJoints, nullptr, GL_DYNAMIC_DRAW);
  glBindBuffer(GL_UNIFORM_BUFFER, 0);

  particles_.Use();
  glUniform1i(particles_.Uniform("u_texture"), 0);
  glGenVertexArrays(1, &particle_vao_);
  glGenBuffers(1, &particle_buffer_);
  // The vertex array records the attribute layout together with the buffer bound at each
  // glVertexAttribPointer, so both are bound before the calls below.
  glBindVertexArray(particle_vao_);
  glBindBuffer(GL_ARRAY_BUFFER, particle_buffer_);
  constexpr GLsizei kStride = sizeof(ParticleVertex);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride,
                        reinterpret_cast<void*>(offsetof(ParticleVertex, pos)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, kStride,
                        reinterpret_cast<void*>(offsetof(ParticleVertex, uv)));
  glEnableVertexAttribArray(2);
  // GL_TRUE maps each byte from 0..255 to 0..1, undoing the scaling in PackPremultiplied.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                        reinterpret_cast<void*>(offsetof(ParticleVertex, color)));
  glBindVertexArray(0);
  return std::nullopt;
}

void GlSceneRenderer::Draw(const SceneDrawList& scene, Vec2 viewport_size, GlResources& resources,
                           FrameStats& stats) {
  // GL state carries over from whatever drew before, so what the meshes rely on is set afresh;
  // culling is left to DrawMesh, since it depends on the material.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glDisable(GL_STENCIL_TEST);

  view_proj_ =
      scene.camera.Projection(viewport_size.y != 0 ? viewport_size.x / viewport_size.y : 1.0f) *
      scene.camera.view;
  // The view's six sides from the rows of its matrix: a point is in view when -w <= x, y, z <= w.
  const Mat4 rows = glm::transpose(view_proj_);
  // For axis 0 the sum of rows is x + w and the difference is w - x; a point is inside while both
  // are at least 0.
  for (int axis = 0; axis < 3; ++axis) {
    sides_[axis * 2] = rows[3] + rows[axis];
    sides_[axis * 2 + 1] = rows[3] - rows[axis];
  }
  // Dividing all four parts by the normal's length turns the plane's value at a point into a
  // distance in world units, which InView can compare with a radius. The floor avoids a division
  // by zero.
  for (Vec4& side : sides_) side /= std::max(glm::length(Vec3(side)), 1e-12f);
  // Other passes may have changed the program in use, and the camera and lights may be new, so
  // nothing remembered from an earlier Draw holds.
  current_ = -1;
  scene_set_ = 0;
  glBindBufferBase(GL_UNIFORM_BUFFER, kJointBinding, joint_buffer_);

  // Nearer meshes first, so that depth hides what lies behind them before it is shaded; the
  // meshes write depth and do not blend, so the order changes no pixel but where two are equally
  // near.
  order_.clear();
  for (const SceneDrawList::MeshItem& item : scene.Meshes()) {
    const GlMesh* mesh = resources.meshes.Get(item.draw.mesh);
    if (mesh && InView(scene, item, *mesh)) {
      // View space looks along negative z, so -z is the depth to sort by: a centre at z = -5 gives
      // 5. Joints are not counted in, as the order matters for speed rather than for the picture.
      const Vec4 at = scene.camera.view * item.draw.model * Vec4(mesh->centre, 1);
      order_.push_back({item.draw.material.alpha_cutoff > 0, -at.z, &item, mesh});
    }
  }
  // Opaque meshes come before cut-out ones whatever their distance, so an opaque one at 9 precedes
  // a cut-out one at 2: their shader has no discard, and the depth they lay down can hide more of
  // what follows. Equal distances keep the scene's order.
  std::stable_sort(order_.begin(), order_.end(), [](const Ordered& a, const Ordered& b) {
    return a.cutout != b.cutout ? b.cutout : a.distance < b.distance;
  });
  // The count may already hold triangles from earlier drawing, so the flush is measured from here
  // and not from zero. Flushing in portions lets shading start while later meshes are still being
  // submitted.
  int64_t flushed = stats.triangles;
  for (const Ordered& o : order_) {
    DrawMesh(scene, *o.item, *o.mesh, resources, stats);
    if (stats.triangles - flushed >= kFlushTriangles) {
      glFlush();
      flushed = stats.triangles;
    }
  }
  glBindVertexArray(0);
  // Particles test depth but do not write it, so every mesh must be in the depth buffer by now.
  DrawParticles(scene, viewport_size, resources, stats);
  // What follows (the canvases over the view) is binned while the view's last meshes are shaded.
  if (stats.triangles > flushed) glFlush();
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
}

// Encloses the mesh in one sphere per joint, or a single one when it is not skinned. With weights
// that add up to 1, a skinned vertex lies among the places its joints would each put it, so if all
// spheres are beyond one side, the vertex is too. The test errs towards drawing: a mesh beyond a
// corner of the view may pass.
bool GlSceneRenderer::InView(const SceneDrawList& scene, const SceneDrawList::MeshItem& item,
                             const GlMesh& mesh) {
  float reach = mesh.radius;
  const auto weights = scene.MorphWeights().subspan(item.morph_begin, item.morph_count);
  // A negative weight moves vertices just as far, hence the absolute value: radius 1 with weight
  // -0.5 on a target reaching 0.4 gives 1.2.
  for (size_t t = 0; t < std::min(weights.size(), mesh.morph_reach.size()); ++t)
    reach += std::abs(weights[t]) * mesh.morph_reach[t];
  const float hull = std::max(item.draw.material.outline_width, 0.0f);
  // A joint that the draw leaves out holds its vertices at rest, as in DrawMesh.
  const bool skinned = mesh.joint_span > 0 && item.joint_count > 0;
  const auto joints = scene.Joints().subspan(item.joint_begin, item.joint_count);
  sphere_scratch_.clear();
  for (int j = 0; j < (skinned ? mesh.joint_span : 1); ++j) {
    const Mat4 m =
        skinned && size_t(j) < joints.size() ? item.draw.model * joints[j] : item.draw.model;
    // No vector grows under m by more than the root of the sum of its columns' squared lengths.
    const float grows =
        std::sqrt(glm::dot(Vec3(m[0]), Vec3(m[0])) + glm::dot(Vec3(m[1]), Vec3(m[1])) +
                  glm::dot(Vec3(m[2]), Vec3(m[2])));
    // The outline width is added after the scaling because the shader applies it in world space.
    // The growth bound is generous: a plain rotation gives the root of 3, about 1.73, rather than
    // 1.
    sphere_scratch_.push_back(Vec4(Vec3(m * Vec4(mesh.centre, 1)), reach * grows + hull));
  }
  // The same side must have every sphere wholly beyond it. Spheres beyond different sides prove
  // nothing, since the mesh may stretch across the view between them.
  return std::none_of(sides_.begin(), sides_.end(), [&](const Vec4& side) {
    return std::all_of(sphere_scratch_.begin(), sphere_scratch_.end(), [&](const Vec4& s) {
      return glm::dot(Vec3(side), Vec3(s)) + side.w < -s.w;
    });
  });
}

// Returns with the variant's program in use, which the glUniform calls that follow depend on.
// Uniform values stay in their program across switches, so camera and lights are sent once per
// variant in a Draw; scene_set_ has one bit for each, variant 5 being bit value 32.
GlProgram& GlSceneRenderer::UseToon(const SceneDrawList& scene, int variant) {
  GlProgram& toon = toon_[variant];
  if (current_ != variant) {
    toon.Use();
    current_ = variant;
  }
  if (scene_set_ & (1u << variant)) return toon;
  scene_set_ |= 1u << variant;
  glUniformMatrix4fv(toon.Uniform("u_view_proj"), 1, GL_FALSE, glm::value_ptr(view_proj_));
  const Vec3 eye = scene.camera.Position();
  glUniform3f(toon.Uniform("u_camera_pos"), eye.x, eye.y, eye.z);
  glUniform3f(toon.Uniform("u_ambient"), scene.ambient.r, scene.ambient.g, scene.ambient.b);
  Vec3 dirs[kMaxLights], colors[kMaxLights];
  const auto lights = scene.Lights();
  for (size_t i = 0; i < lights.size(); ++i) {
    const float len = glm::length(lights[i].direction);
    // A direction of zero length cannot be normalised, so such a light shines straight down.
    dirs[i] = len > 0 ? lights[i].direction / len : Vec3(0, -1, 0);
    colors[i] = Vec3(lights[i].color.r, lights[i].color.g, lights[i].color.b) * lights[i].intensity;
  }
  glUniform1i(toon.Uniform("u_light_count"), int(lights.size()));
  if (!lights.empty()) {
    glUniform3fv(toon.Uniform("u_light_dir"), GLsizei(lights.size()), glm::value_ptr(dirs[0]));
    glUniform3fv(toon.Uniform("u_light_color"), GLsizei(lights.size()), glm::value_ptr(colors[0]));
  }
  return toon;
}

// Sets what the surface and its outline share, and needs the given program to be in use. The
// outline must get the same morphs, joints and cutoff, or its shape and holes would part from the
// surface. The morph arrays are sent whole; the shader stops at u_morph_count, so the slots past
// it are not read.
void GlSceneRenderer::SetMeshUniforms(GlProgram& toon, const SceneDrawList::MeshItem& item,
                                      const GlMesh& mesh, bool skinned, const MorphPick& morphs) {
  const ToonMaterial& m = item.draw.material;
  glUniformMatrix4fv(toon.Uniform("u_model"), 1, GL_FALSE, glm::value_ptr(item.draw.model));
  glUniform1i(toon.Uniform("u_skinned"), skinned ? 1 : 0);
  glUniform1i(toon.Uniform("u_morph_count"), morphs.count);
  glUniform1i(toon.Uniform("u_vertex_count"), mesh.vertex_count);
  glUniform4iv(toon.Uniform("u_morph_index"), kMaxActiveMorphs / 4, morphs.index);
  glUniform4fv(toon.Uniform("u_morph_weight"), kMaxActiveMorphs / 4, morphs.weight);
  glUniform1f(toon.Uniform("u_mix"), std::clamp(m.texture_mix, 0.0f, 1.0f));
  glUniform4f(toon.Uniform("u_tint"), m.tint.r, m.tint.g, m.tint.b, m.tint.a);
  glUniform1f(toon.Uniform("u_cutoff"), m.alpha_cutoff);
}

void GlSceneRenderer::DrawMesh(const SceneDrawList& scene, const SceneDrawList::MeshItem& item,
                               const GlMesh& mesh, GlResources& resources, FrameStats& stats) {
  const ToonMaterial& m = item.draw.material;
  // A cutoff of 0 or below keeps every texel, so such a material draws without the discard.
  const int cutout = m.alpha_cutoff > 0 ? kCutout : 0;
  // Only a material that blends in its second texture samples it.
  const int mixed = m.texture_mix > 0 ? kMixed : 0;

  // Joints: the draw's matrices, then identity for any joint the mesh names beyond them, so a
  // short list leaves those vertices at rest rather than reading stale matrices.
  const bool skinned = mesh.joint_span > 0 && item.joint_count > 0;
  if (skinned) {
    const auto joints = scene.Joints().subspan(item.joint_begin, item.joint_count);
    joint_scratch_.assign(joints.begin(), joints.end());
    if (joint_scratch_.size() < size_t(mesh.joint_span))
      joint_scratch_.resize(mesh.joint_span, Mat4(1));
    glBindBuffer(GL_UNIFORM_BUFFER, joint_buffer_);
    // Matrices left in the buffer beyond this upload are not read, since the list covers every
    // joint number below joint_span.
    glBufferSubData(GL_UNIFORM_BUFFER, 0, GLsizeiptr(joint_scratch_.size() * sizeof(Mat4)),
                    joint_scratch_.data());
  }

  // Morphs: only the weights that are not zero, up to the shader's limit.
  MorphPick morphs;
  const auto weights = scene.MorphWeights().subspan(item.morph_begin, item.morph_count);
  // Weights past the mesh's own targets are ignored, as their texels would lie outside its data.
  // Weights 0, 0.5, 0, 1 pick targets 1 and 3 with a count of 2. If more are active than fit,
  // those with the lowest numbers are kept.
  for (int t = 0; t < std::min(int(weights.size()), mesh.morph_count); ++t) {
    if (weights[t] == 0 || morphs.count == kMaxActiveMorphs) continue;
    morphs.index[morphs.count] = t;
    morphs.weight[morphs.count] = weights[t];
    ++morphs.count;
  }

  GlProgram& toon = UseToon(scene, cutout | mixed);
  SetMeshUniforms(toon, item, mesh, skinned, morphs);
  glUniform3f(toon.Uniform("u_shade"), m.shade_color.r, m.shade_color.g, m.shade_color.b);
  // With fewer than 3 bands the light steps once, from 0 to 1 at the shade threshold. With 3 or
  // more it rises by half at each threshold, so a surface between the two gets 0.5.
  glUniform1i(toon.Uniform("u_bands"), m.bands);
  glUniform1f(toon.Uniform("u_shade_threshold"), m.shade_threshold);
  glUniform1f(toon.Uniform("u_lit_threshold"), m.lit_threshold);
  glUniform1f(toon.Uniform("u_softness"), m.band_softness);
  glUniform3f(toon.Uniform("u_rim_color"), m.rim_color.r, m.rim_color.g, m.rim_color.b);
  glUniform1f(toon.Uniform("u_rim_strength"), m.rim_strength);
  // GLSL leaves pow undefined for a base of 0 with an exponent of 0, which a surface facing the
  // camera would reach, so the power stays above zero.
  glUniform1f(toon.Uniform("u_rim_power"), std::max(m.rim_power, 0.01f));
  glUniform1f(toon.Uniform("u_outline_width"), 0);

  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, resources.TextureOrWhite(m.texture));
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, resources.TextureOrWhite(m.texture2));
  glActiveTexture(GL_TEXTURE2);
  // The sampler gets a real texture even when the mesh has no morphs. Unit 0 is made active again
  // afterwards, so that a later bind does not land on unit 2.
  glBindTexture(GL_TEXTURE_2D, mesh.morph_texture ? mesh.morph_texture : resources.white_texture);
  glActiveTexture(GL_TEXTURE0);

  glBindVertexArray(mesh.vao);
  if (m.double_sided) {
    glDisable(GL_CULL_FACE);
  } else {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
  }
  glDrawElements(GL_TRIANGLES, mesh.index_count, GL_UNSIGNED_INT, nullptr);
  stats.draw_calls += 1;
  stats.triangles += mesh.index_count / 3;

  if (m.outline_width > 0) {
    // The inverted hull: back faces only, pushed out along the normal, in one flat colour.
    glEnable(GL_CULL_FACE);
    // The vertex array and textures are still bound from the surface pass. As that pass has
    // written depth, the pushed-out back faces show mainly where they stick out past the
    // silhouette.
    glCullFace(GL_FRONT);
    GlProgram& hull = UseToon(scene, kOutline | cutout | mixed);
    SetMeshUniforms(hull, item, mesh, skinned, morphs);
    glUniform3f(hull.Uniform("u_outline_color"), m.outline_color.r, m.outline_color.g,
                m.outline_color.b);
    glUniform1f(hull.Uniform("u_outline_width"), m.outline_width);
    glDrawElements(GL_TRIANGLES, mesh.index_count, GL_UNSIGNED_INT, nullptr);
    stats.draw_calls += 1;
    stats.triangles += mesh.index_count / 3;
    glCullFace(GL_BACK);
  }
}

// Builds every particle of the scene into one buffer, uploads it once, then draws each group as a
// range of it with its own texture and blending.
void GlSceneRenderer::DrawParticles(const SceneDrawList& scene, Vec2 viewport_size,
                                    GlResources& resources, FrameStats& stats) {
  if (scene.ParticleGroups().empty()) return;
  const Mat4& view = scene.camera.view;
  // The camera's right and up in world space: the rows of the view's rotation.
  const Vec3 right(view[0][0], view[1][0], view[2][0]);
  // The matrix is indexed by column and then row, so a fixed second index walks along a row.
  const Vec3 up(view[0][1], view[1][1], view[2][1]);
  particle_scratch_.clear();
  for (const Particle& p : scene.Particles()) {
    const float c = std::cos(p.rotation), s = std::sin(p.rotation);
    // Half the width and half the height, turned in the camera's plane: at rotation 0, r is along
    // right and u along up; after a quarter turn r points up and u points left.
    const Vec3 r = (c * right + s * up) * (p.size.x * 0.5f);
    const Vec3 u = (-s * right + c * up) * (p.size.y * 0.5f);
    const uint32_t color = PackPremultiplied(p.color);
    const float u0 = p.uv.x, u1 = p.uv.x + p.uv.w, v_top = p.uv.y, v_bottom = p.uv.y + p.uv.h;
    // Two triangles with the shared corners repeated, so no index buffer is needed. The texture's
    // v grows downwards, which puts uv.y on the upper edge.
    const ParticleVertex quad[6] = {
        {p.position - r - u, {u0, v_bottom}, color}, {p.position + r - u, {u1, v_bottom}, color},
        {p.position + r + u, {u1, v_top}, color},    {p.position - r - u, {u0, v_bottom}, color},
        {p.position + r + u, {u1, v_top}, color},    {p.position - r + u, {u0, v_top}, color}};
    particle_scratch_.insert(particle_scratch_.end(), quad, quad + 6);
  }
  particles_.Use();
  const Mat4 view_proj =
      scene.camera.Projection(viewport_size.y != 0 ? viewport_size.x / viewport_size.y : 1.0f) *
      view;
  glUniformMatrix4fv(particles_.Uniform("u_view_proj"), 1, GL_FALSE, glm::value_ptr(view_proj));
  glBindVertexArray(particle_vao_);
  glBindBuffer(GL_ARRAY_BUFFER, particle_buffer_);
  // New storage on each upload lets the driver keep the old data for draws still under way instead
  // of waiting for them.
  glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(particle_scratch_.size() * sizeof(ParticleVertex)),
               particle_scratch_.data(), GL_STREAM_DRAW);
  glDisable(GL_CULL_FACE);
  glDepthMask(GL_FALSE);  // tested against the meshes, but they do not hide one another
  glEnable(GL_BLEND);
  glActiveTexture(GL_TEXTURE0);
  for (const SceneDrawList::ParticleItem& g : scene.ParticleGroups()) {
    if (g.blend == ParticleBlend::Additive) {
      // Colour is added on top, while the alpha factors of zero and one leave the target's alpha
      // as it was.
      glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    } else {
      // The source is not multiplied by its alpha here, as its colours already are.
      glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    glBindTexture(GL_TEXTURE_2D, resources.TextureOrWhite(g.texture));
    // Groups count particles and GL counts vertices: begin 10 and count 4 draw 24 vertices from
    // vertex 60 on, which are 8 triangles.
    glDrawArrays(GL_TRIANGLES, GLint(g.begin * 6), GLsizei(g.count * 6));
    stats.draw_calls += 1;
    stats.triangles += int64_t(g.count) * 2;
  }
  // The mask also governs clearing, so leaving it off would keep a later depth clear from working.
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glBindVertexArray(0);
}

}  // namespace virir
