#pragma once
// The GL device's records for the objects behind its handles, shared by its UI and scene passes.
// GL names are plain unsigned ints here, so that this header needs no GL headers.

#include "engine/render/handle_pool.h"
#include "engine/render/render_types.h"

#include <vector>

namespace virir {

struct GlTexture {
  unsigned id = 0;
  TextureDesc desc;
};

struct GlMesh {
  unsigned vao = 0, vertex_buffer = 0, index_buffer = 0;
  unsigned morph_texture = 0;  // RGBA32F: per target, per vertex, a position and a normal delta
  int vertex_count = 0, index_count = 0, morph_count = 0;
  int joint_span = 0;  // highest joint number used, plus one; 0 when not skinned
  Vec3 centre{0};      // of the rest pose's bounding box, to draw the nearer meshes first
  float radius = 0;    // of the rest pose about the centre
  std::vector<float> morph_reach;  // per target, the farthest it moves a vertex at weight 1
};

struct GlRenderTarget {
  unsigned framebuffer = 0, color = 0, depth_stencil = 0;
  int width = 0, height = 0;
};

struct GlResources {
  HandlePool<TextureHandle, GlTexture> textures;
  HandlePool<MeshHandle, GlMesh> meshes;
  HandlePool<RenderTargetHandle, GlRenderTarget> targets;
  unsigned white_texture = 0;  // stands in for a texture that is none or gone

  unsigned TextureOrWhite(TextureHandle h) const {
    const GlTexture* t = textures.Get(h);
    return t ? t->id : white_texture;
  }
};

/// Morph deltas are laid out in rows of this many texels (the toon vertex shader says the same).
inline constexpr int kMorphTextureWidth = 1024;

}  // namespace virir
