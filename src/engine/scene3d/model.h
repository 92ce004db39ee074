#pragma once
// A 3D model as loaded from a glTF file: meshes split into one material's triangles each, their
// materials and textures, skins, the node hierarchy with names and transforms, and the file's
// animations already turned into clips. It is plain, shared, immutable data; InstantiateModel
// builds live nodes from it.

#include "engine/anim/clip.h"
#include "engine/assets/asset.h"
#include "engine/math.h"
#include "engine/render/mesh_data.h"
#include "engine/render/render_types.h"
#include "engine/scene3d/material.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace virir {

class Assets;

/// One material's triangles, as the renderer uploads them.
/// One material's part of a mesh: its geometry as the renderer takes it, and which material.
struct ModelPrimitive : MeshData {
  using Morph = MorphTarget;
  int material = -1;       // into Model::materials; -1: the default material
  mutable MeshHandle gpu;  // the renderer's mesh once uploaded
};

struct ModelMesh {
  std::string name;
  std::vector<ModelPrimitive> primitives;
  std::vector<std::string> target_names;  // morph targets; may be empty even when there are some
  std::vector<float> default_weights;     // one per morph target
  size_t TargetCount() const { return default_weights.size(); }
};

struct ModelSkin {
  std::string name;
  std::vector<int> joints;         // node indices
  std::vector<Mat4> inverse_bind;  // one per joint: model space to the joint's space at bind time
};

struct ModelNode {
  std::string name;
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1};
  int mesh = -1;
  int skin = -1;
  int parent = -1;
  std::vector<int> children;
};

struct Model {
  std::string name;  // the asset path (or file name) it came from
  std::vector<ModelNode> nodes;
  std::vector<int> roots;  // the nodes of the scene that is shown, in file order
  std::vector<ModelMesh> meshes;
  std::vector<Material> materials;
  std::vector<std::shared_ptr<const Texture>> textures;
  std::vector<ModelSkin> skins;
  /// The file's animations, named as there. Curves target paths from the instance's root: a
  /// joint's position, euler and scale on "Node", and morph weights on "SkinnedMesh".
  std::vector<std::shared_ptr<const AnimationClip>> clips;

  /// The path of a node from the instance's root ("Armature/Hips/Spine"), as Node::Find reads it.
  std::string PathOf(int node) const;
  std::shared_ptr<const AnimationClip> FindClip(std::string_view name) const;
};

/// Reads a file that a .gltf names (an external buffer or picture); none when it is missing.
using ModelFileReader = std::function<std::optional<std::string>(const std::string& path)>;

/// Parses a .glb or .gltf file from memory. `path` is the file's own path, which relative URIs
/// are resolved against; `read` opens them. On failure returns null and says why in `error`.
std::shared_ptr<Model> ParseModel(std::string_view bytes, const std::string& path,
                                  const ModelFileReader& read, std::string& error);

/// The files, by path beside `path`, that parsing the file would ask `read` for: its external
/// buffers and pictures. Empty for a file that names none or cannot be read.
std::vector<std::string> ModelFilesNamed(std::string_view bytes, const std::string& path);

/// Registers the loader for models (".glb", then ".gltf") with the asset store. External files are
/// read from the store too, beside the model, so a model can reach nothing outside the root.
void RegisterModelLoader(Assets& assets);

/// Frees the pixels that the pictures of the loaded models decoded ahead of their upload and still
/// hold. Meant for the moment a scene's pictures are all on the device: what is left is a part that
/// the scene hides (a costume not worn), which decodes again if it is ever shown. A man's model
/// carries every costume, at 4 MiB a picture.
void DropUndrawnModelPixels(const Assets& assets);

}  // namespace virir
