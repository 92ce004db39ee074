#pragma once
// A node of the scene tree: a name, a tag, an active flag, a transform, ordered children and
// components. Nodes are made and destroyed through the world; they own their children and
// components.

#include "engine/math.h"
#include "engine/scene/component.h"
#include "engine/scene/component_cast.h"
#include "engine/scene/field_traits.h"
#include "engine/scene/handle.h"
#include "engine/scene/object.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace virir {

class World;
struct ComponentType;

class Node final : public Object {
 public:
  ~Node() override;

  World& GetWorld() const { return *world_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  // --- activity ---------------------------------------------------------------------------
  bool ActiveSelf() const { return active_self_; }
  bool ActiveInTree() const { return active_in_tree_; }
  /// Runs enable or disable hooks below this node, in tree order, before returning.
  void SetActive(bool active);
  /// A template held by the asset system: never active, never gets hooks, found by no search.
  bool IsTemplate() const { return template_; }

  // --- hierarchy --------------------------------------------------------------------------
  Node* Parent() const { return parent_; }
  Node* Root();
  size_t ChildCount() const { return children_.size(); }
  Node* Child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
  /// Moves this node under `parent` (null: a root of its scene), last among its siblings.
  /// With `keep_world` the world position, rotation and scale stay; else the local values stay.
  void SetParent(Node* parent, bool keep_world = true);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  bool IsChildOf(const Node* ancestor) const;  // also true for the node itself

  /// Path look-up: names separated by '/', ".." for the parent, a leading '/' starts at the root.
  /// It sees inactive children, takes the first match and keeps blanks in names.
  Node* Find(std::string_view path) const;
  Node* FindChild(std::string_view name) const;

  /// Keeps this root when a scene replaces the others; it ends when the node gets a parent.
  void KeepAcrossLoads();
  bool IsKept() const { return kept_; }
  int SceneIndex() const { return scene_; }

  // --- transform --------------------------------------------------------------------------
  Vec3 LocalPosition() const { return position_; }
  Quat LocalRotation() const { return rotation_; }
  Vec3 LocalScale() const { return scale_; }
  Vec3 LocalEuler() const { return QuatToEuler(rotation_); }
  void SetLocalPosition(Vec3 p);
  void SetLocalRotation(Quat q);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(EulerToQuat(degrees)); }
  void SetLocalScale(Vec3 s);
  const Mat4& LocalToWorld() const;
  Mat4 WorldToLocal() const;
  Vec3 WorldPosition() const;
  Quat WorldRotation() const;
  Vec3 LossyScale() const;
  void SetWorldPosition(Vec3 p);
  void SetWorldRotation(Quat q);
  Vec3 TransformPoint(Vec3 p) const;
  Vec3 InverseTransformPoint(Vec3 p) const;
  /// Incremented on every change of this node's or an ancestor's transform.
  uint64_t TransformVersion() const;

  // --- components -------------------------------------------------------------------------
  /// Adds a component; on an active node its create and enable hooks run before this returns.
  template <class T>
  T* Add() {
    return static_cast<T*>(AddComponent(std::make_unique<T>(), TypeOf(typeid(T))));
  }
  Component* Add(const ComponentType& type);
  Component* AddComponent(std::unique_ptr<Component> c, const ComponentType* type);

  size_t ComponentCount() const { return components_.size(); }
  Component* ComponentAt(size_t i) const { return components_[i].get(); }

  /// The first component that is (or implements) T, or null.
  template <class T>
  T* Get() const {
    for (const auto& c : components_)
      if (!c->IsDestroying())
        if (auto* t = ComponentCast<T>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  void GetAll(std::vector<T*>& out) const {
    for (const auto& c : components_)
      if (!c->IsDestroying())
        if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
  }
  /// Depth first, in tree order, this node first.
  template <class T>
  T* GetInChildren(bool include_inactive = false) const {
    if (!include_inactive && !active_in_tree_) return nullptr;
    if (T* t = Get<T>()) return t;
    for (const auto& ch : children_)
      if (T* t = ch->GetInChildren<T>(include_inactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetAllInChildren(std::vector<T*>& out, bool include_inactive = false) const {
    if (!include_inactive && !active_in_tree_) return;
    GetAll<T>(out);
    for (const auto& ch : children_) ch->GetAllInChildren<T>(out, include_inactive);
  }
  /// This node first, then its ancestors.
  template <class T>
  T* GetInParent() const {
    for (const Node* n = this; n; n = n->parent_)
      if (T* t = n->Get<T>()) return t;
    return nullptr;
  }

  std::span<const std::unique_ptr<Node>> Children() const { return children_; }

 private:
  friend class World;
  friend class Component;
  Node(World& world, std::string name);
  static const ComponentType* TypeOf(const std::type_info& t);
  // Recursive, runs hooks; `top` is the node whose switch changed (it ends the routines below).
  void SetActiveInTree(bool active, bool top = true);
  void MarkTransformDirty();
  void DetachFromParent(std::unique_ptr<Node>& out);

  World* world_;
  std::string name_;
  std::string tag_;
  int layer_ = 0;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 position_{0};
  Quat rotation_{1, 0, 0, 0};
  Vec3 scale_{1};
  mutable Mat4 world_matrix_{1};
  mutable bool world_dirty_ = true;
  uint64_t transform_version_ = 1;
  int scene_ = -1;  // the scene index of its root
  bool active_self_ = true;
  bool active_in_tree_ = false;
  bool template_ = false;
  bool kept_ = false;
  uint64_t serial_ = 0;
};

template <class T>
T* Component::Get() const {
  return node_->Get<T>();
}

/// Node and component references in content are paths from the node that holds the field.
template <class T>
struct FieldTraits<Handle<T>> : FieldCodec {
  bool Load(const Value& v, void* f, LoadContext& ctx) const override {
    auto* h = static_cast<Handle<T>*>(f);
    h->Reset();
    if (v.IsNull()) return true;
    ctx.DeferNode(v, [h, &ctx, v](Node* n) {
      if constexpr (std::is_same_v<T, Node>) {
        h->Reset(n);
      } else {
        T* t = n ? n->Get<T>() : nullptr;
        if (n && !t) ctx.Error(v, "the node has no component of the field's type");
        h->Reset(t);
      }
    });
    return true;
  }
  void Copy(const void* from, void* to, const CloneMap& map) const override {
    T* src = static_cast<const Handle<T>*>(from)->Get();
    T* dst = nullptr;
    if (src) {
      if constexpr (std::is_base_of_v<Object, T>) {
        dst = static_cast<T*>(map.Map(src));
      } else {
        dst = dynamic_cast<T*>(map.Map(dynamic_cast<Object*>(src)));
      }
    }
    static_cast<Handle<T>*>(to)->Reset(dst);
  }
};

}  // namespace virir
