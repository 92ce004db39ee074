#include "engine/scene3d/model_instance.h"

#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/scene3d/model.h"
#include "engine/scene3d/skinned_mesh.h"

namespace virir {

namespace {

class Builder {
 public:
  Builder(World& world, const std::shared_ptr<const Model>& model) : world_(world), model_(model) {}

  void Build(int index, Node* parent) {
    const ModelNode& src = model_->nodes[size_t(index)];
    Node* n = world_.CreateNode(src.name, parent);
    n->SetLocalPosition(src.position);
    n->SetLocalRotation(src.rotation);
    n->SetLocalScale(src.scale);
    if (src.mesh >= 0) AddMesh(*n, src);
    for (int c : src.children) Build(c, n);
  }

  void BindJoints(const Node& root) {
    for (SkinnedMesh* s : skinned_) s->BindJoints(root);
  }

 private:
  void AddMesh(Node& n, const ModelNode& src) {
    const ModelMesh& mesh = model_->meshes[size_t(src.mesh)];
    std::unique_ptr<MeshRenderer> r;
    if (src.skin >= 0 || mesh.TargetCount() > 0) {
      auto s = std::make_unique<SkinnedMesh>();
      if (src.skin >= 0) {
        const ModelSkin& skin = model_->skins[size_t(src.skin)];
        s->skin = std::shared_ptr<const ModelSkin>(model_, &skin);
        for (int j : skin.joints) s->joint_paths.push_back(model_->PathOf(j));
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
    const ComponentType* type = world_.Registry().Find(typeid(*r));
    n.AddComponent(std::move(r), type);
  }

  World& world_;
  const std::shared_ptr<const Model>& model_;
  std::vector<SkinnedMesh*> skinned_;
};

std::string FileStem(const std::string& path) {
  const size_t slash = path.rfind('/');
  std::string stem = slash == path.npos ? path : path.substr(slash + 1);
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

}  // namespace virir
