/*
 * Turns a loaded model into live nodes, under a new root or inside a given node. Both ways go
 * through Builder: Build creates the nodes depth first and gives those with a mesh a renderer,
 * then BindJoints ties the skins to the finished tree. Renderers share the model's meshes and
 * skins but get copies of its materials.
 */
#include "engine/scene3d/model_instance.h"

#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/scene3d/model.h"
#include "engine/scene3d/skinned_mesh.h"

namespace virir {

namespace {

class Builder {
 public:
  /// `prefix` is the path of the file's node that the root stands for, with its slash.
  Builder(World& world, const std::shared_ptr<const Model>& model, std::string prefix = {})
      : world_(world), model_(model), prefix_(std::move(prefix)) {}

  void Build(int index, Node* parent) {
    const ModelNode& src = model_->nodes[size_t(index)];
    Node* n = world_.CreateNode(src.name, parent);
    n->SetLocalPosition(src.position);
    n->SetLocalRotation(src.rotation);
    n->SetLocalScale(src.scale);
    if (src.mesh >= 0) AddMesh(*n, src);
    for (int c : src.children) Build(c, n);
  }

  // Must come after the last Build, since a joint may sit in a branch created later than the mesh
  // it moves.
  void BindJoints(const Node& root) {
    for (SkinnedMesh* s : skinned_) s->BindJoints(root);
  }

 private:
  void AddMesh(Node& n, const ModelNode& src) {
    const ModelMesh& mesh = model_->meshes[size_t(src.mesh)];
    std::unique_ptr<MeshRenderer> r;
    // A mesh with morph targets but no skin also takes this path, because the weights live on
    // SkinnedMesh.
    if (src.skin >= 0 || mesh.TargetCount() > 0) {
      auto s = std::make_unique<SkinnedMesh>();
      if (src.skin >= 0) {
        const ModelSkin& skin = model_->skins[size_t(src.skin)];
        // Points at the skin but shares ownership of the whole model, which therefore lives as
        // long as the renderer holds it. The mesh pointer below works the same way.
        s->skin = std::shared_ptr<const ModelSkin>(model_, &skin);
        for (int j : skin.joints) s->joint_paths.push_back(JointPath(j));
      }
      s->weights = mesh.default_weights;
      skinned_.push_back(s.get());
      r = std::move(s);
    } else {
      r = std::make_unique<MeshRenderer>();
    }
    r->mesh = std::shared_ptr<const ModelMesh>(model_, &mesh);
    for (const ModelPrimitive& p : mesh.primitives) {
      Material m;
      if (p.material >= 0)
        m = model_->materials[size_t(p.material)];
      else
        m.name = "default";
      r->materials.push_back(std::move(m));
    }
    // Dereferencing gives the dynamic type, so a SkinnedMesh is found as itself. This has to
    // happen before r is moved away.
    const ComponentType* type = world_.Registry().Find(typeid(*r));
    n.AddComponent(std::move(r), type);
  }

  // A joint outside the part that is built keeps its whole path, and so stays unbound.
  std::string JointPath(int joint) const {
    std::string path = model_->PathOf(joint);
    // With prefix "Armature/Hips/", the path "Armature/Hips/Spine" becomes "Spine", which can be
    // found from the node built into.
    if (!prefix_.empty() && path.starts_with(prefix_)) path.erase(0, prefix_.size());
    return path;
  }

  World& world_;
  const std::shared_ptr<const Model>& model_;
  std::string prefix_;
  std::vector<SkinnedMesh*> skinned_;
};

std::string FileStem(const std::string& path) {
  const size_t slash = path.rfind('/');
  std::string stem = slash == path.npos ? path : path.substr(slash + 1);
  // Only the last extension goes: "Models/Hero.v2.glb" gives "Hero.v2". A name whose only dot
  // comes first, such as ".glb", stays whole.
  if (const size_t dot = stem.rfind('.'); dot != stem.npos && dot > 0) stem.resize(dot);
  return stem;
}

}  // namespace

Node* InstantiateModel(World& world, const std::shared_ptr<const Model>& model, Node* parent,
                       std::string name) {
  if (!model) return nullptr;
  Node* root = world.CreateNode(name.empty() ? FileStem(model->name) : std::move(name), parent);
  // Built inactive, so that hooks see the whole tree with its joints bound.
  root->SetActive(false);
  Builder b(world, model);
  for (int r : model->roots) b.Build(r, root);
  b.BindJoints(*root);
  root->SetActive(true);
  return root;
}

bool BuildModelNodes(World& world, const std::shared_ptr<const Model>& model, Node& into,
                     std::string_view from) {
  if (!model) return false;
  if (from.empty()) {
    Builder b(world, model);
    for (int r : model->roots) b.Build(r, &into);
    b.BindJoints(into);
    return true;
  }
  for (size_t i = 0; i < model->nodes.size(); ++i) {
    if (model->nodes[i].name != from) continue;
    // The first node of that name wins. `into` stands in for it, so only its children are built,
    // and its own transform and mesh are not applied.
    Builder b(world, model, model->PathOf(int(i)) + "/");
    for (int c : model->nodes[i].children) b.Build(c, &into);
    b.BindJoints(into);
    return true;
  }
  return false;
}

}  // namespace virir
