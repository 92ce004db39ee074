/*
 * Keeps the scene tree consistent while component hooks run in the middle of its changes. A node
 * is active in the tree when its own flag and its parent's state allow it, and a change runs
 * downwards, asking the world to create, enable or disable components. Transform setters mark the
 * node and its descendants dirty, and the matrix is rebuilt through the parents on the next read.
 * Nodes sit in lists of owning pointers, so moving one means carrying its pointer from list to
 * list.
 */
#include "engine/scene/node.h"

#include "engine/scene/registry.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <climits>

namespace virir {

Node::Node(World& world, std::string name) : world_(&world), name_(std::move(name)) {
  // Nodes, components and transform versions draw from the same counter.
  serial_ = ++world.next_serial_;
}

Node::~Node() = default;

const ComponentType* Node::TypeOf(const std::type_info& t) {
  // Without a current world the result is null, and AddComponent then looks the type up in the
  // node's own world.
  World* w = World::Current();
  if (!w) return nullptr;
  if (const ComponentType* type = w->Registry().Find(std::type_index(t))) return type;
  return &w->Registry().Unlisted(std::type_index(t));
}

Node* Node::Root() {
  Node* n = this;
  while (n->parent_) n = n->parent_;
  return n;
}

// --- activity ------------------------------------------------------------------------------

void Node::SetActive(bool active) {
  if (active_self_ == active || IsDestroying()) return;
  active_self_ = active;
  // A root counts as having an active parent unless it is a template. Switching on a node below an
  // inactive parent therefore changes only its own flag and runs no hooks.
  const bool parent_active = parent_ ? parent_->active_in_tree_ : !template_;
  const bool now = active && parent_active;
  if (now != active_in_tree_) SetActiveInTree(now);
}

void Node::SetActiveInTree(bool active, bool top) {
  // Set before any hook runs, so a nested SetActive compares against the new state.
  active_in_tree_ = active;
  world_->TreeChanged();
  // Hooks may add, remove or destroy components: walk a snapshot of handles.
  std::vector<Handle<Component>> components;
  components.reserve(components_.size());
  for (const auto& c : components_) components.emplace_back(c.get());
  if (active) {
    // Create, then enable, component by component; a hook may switch the node off again.
    for (const Handle<Component>& h : components) {
      Component* c = h.Get();
      if (!active_in_tree_) break;
      if (!c || c->IsDestroying() || c->node_ != this) continue;
      if (!c->created_) world_->Created(*c);
      // The create hooks may have destroyed the component, so the handle is tested before c is
      // read again. The live_enabled_ test avoids a second enable if a hook already caused one.
      if (h && active_in_tree_ && c->enabled_ && !c->IsDestroying() && !c->live_enabled_)
        world_->Enabled(*c);
    }
  } else {
    for (const Handle<Component>& h : components)
      if (Component* c = h.Get(); c && c->live_enabled_) world_->Disabled(*c);
    // One call covers the whole subtree, which is why the recursion below passes false for top.
    if (top) world_->StopRoutinesBelow(*this);
  }
  // Children in order; the list may change under the hooks, so walk a snapshot.
  std::vector<Handle<Node>> kids;
  kids.reserve(children_.size());
  for (const auto& ch : children_) kids.emplace_back(ch.get());
  for (const Handle<Node>& h : kids) {
    Node* ch = h.Get();
    if (!ch || ch->parent_ != this || ch->IsDestroying()) continue;
    if (active_in_tree_ != active) break;  // a hook toggled us; that call walks the rest
    const bool want = active && ch->active_self_;
    if (ch->active_in_tree_ != want) ch->SetActiveInTree(want, false);
  }
}

// --- hierarchy -----------------------------------------------------------------------------

void Node::DetachFromParent(std::unique_ptr<Node>& out) {
  auto& list = parent_ ? parent_->children_ : (template_ ? world_->templates_ : world_->roots_);
  auto it =
      std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
  if (it == list.end()) return;
  out = std::move(*it);
  list.erase(it);
}

void Node::SetParent(Node* parent, bool keep_world) {
  // A move under itself or a descendant would close a loop in the parent chain, and walks such as
  // Root would not end.
  if (parent == this || (parent && parent->IsChildOf(this)) || IsDestroying()) return;
  // Read while the old parent is still attached, because all three values depend on its chain.
  const Vec3 wpos = WorldPosition();
  const Quat wrot = WorldRotation();
  const Vec3 wscale = LossyScale();
  std::unique_ptr<Node> self;
  DetachFromParent(self);
  // Nothing has changed yet if the node was in no list. Otherwise self is its sole owner until one
  // of the pushes below.
  if (!self) return;
  parent_ = parent;
  if (parent) {
    kept_ = false;  // keeping counts for roots only
    template_ = false;
    parent->children_.push_back(std::move(self));
  } else {
    scene_ = world_->Scenes().ActiveScene();
    world_->roots_.push_back(std::move(self));
  }
  world_->TreeChanged();
  if (keep_world) {
    if (parent) {
      const Quat prot = parent->WorldRotation();
      const Vec3 pscale = parent->LossyScale();
      position_ = Vec3(glm::inverse(parent->LocalToWorld()) * Vec4(wpos, 1));
      rotation_ = glm::inverse(prot) * wrot;
      // Divides per axis: a world scale of 6 under a parent scale of 2 gives 3. An axis where the
      // parent has 0 takes the world value instead of dividing by zero.
      scale_ =
          Vec3(pscale.x ? wscale.x / pscale.x : wscale.x, pscale.y ? wscale.y / pscale.y : wscale.y,
               pscale.z ? wscale.z / pscale.z : wscale.z);
    } else {
      position_ = wpos;
      rotation_ = wrot;
      scale_ = wscale;
    }
  }
  // Needed even when the local values stay, since the ancestors behind the cached matrices have
  // changed.
  MarkTransformDirty();
  // Comes last so that hooks see the finished hierarchy and transform. A move between two active
  // parents runs no hooks.
  const bool now = active_self_ && (parent ? parent->active_in_tree_ : !template_);
  if (now != active_in_tree_) SetActiveInTree(now);
}

int Node::SiblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : world_->roots_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return int(i);
  return 0;
}

void Node::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : world_->roots_;
  const int from = SiblingIndex();
  // SiblingIndex also answers 0 for a node missing from the list, such as a root held in
  // templates_, so the slot is verified before it is moved.
  if (from >= int(list.size()) || list[from].get() != this) return;
  index = std::clamp(index, 0, int(list.size()) - 1);
  if (index == from) return;
  auto self = std::move(list[from]);
  list.erase(list.begin() + from);
  // The index counts positions in the finished list: moving A to 2 in A B C D leaves B C D after
  // the erase, then B C A D.
  list.insert(list.begin() + index, std::move(self));
  world_->TreeChanged();
}

// SetSiblingIndex clamps this to the last position.
void Node::SetAsLastSibling() { SetSiblingIndex(INT_MAX); }

bool Node::IsChildOf(const Node* ancestor) const {
  for (const Node* n = this; n; n = n->parent_)
    if (n == ancestor) return true;
  return false;
}

Node* Node::FindChild(std::string_view name) const {
  for (const auto& ch : children_)
    if (!ch->IsDestroying() && ch->name_ == name) return ch.get();
  return nullptr;
}

// An empty path names this node. A step above a root, a missing name or an empty part gives null,
// so "A//B" and "A/" both fail.
Node* Node::Find(std::string_view path) const {
  if (path.empty()) return const_cast<Node*>(this);
  if (path.front() == '/') return world_->FindPath(path.substr(1));
  const Node* at = this;
  size_t pos = 0;
  while (at) {
    const size_t slash = path.find('/', pos);
    const std::string_view part =
        path.substr(pos, slash == std::string_view::npos ? path.npos : slash - pos);
    if (part == "..")
      at = at->parent_;
    else
      at = part.empty() ? nullptr : at->FindChild(part);
    if (slash == std::string_view::npos) break;
    pos = slash + 1;
  }
  return const_cast<Node*>(at);
}

void Node::KeepAcrossLoads() {
  if (!parent_ && !template_) kept_ = true;
}

// --- transform -----------------------------------------------------------------------------

void Node::SetLocalPosition(Vec3 p) {
  position_ = p;
  MarkTransformDirty();
}
void Node::SetLocalRotation(Quat q) {
  rotation_ = q;
  MarkTransformDirty();
}
void Node::SetLocalScale(Vec3 s) {
  scale_ = s;
  MarkTransformDirty();
}

void Node::MarkTransformDirty() {
  world_dirty_ = true;
  // Descendants are visited even when already dirty, so their versions change on every call and a
  // reader can detect a move by comparing.
  transform_version_ = ++world_->next_serial_;
  for (const auto& ch : children_) ch->MarkTransformDirty();
}

uint64_t Node::TransformVersion() const { return transform_version_; }

const Mat4& Node::LocalToWorld() const {
  // Rebuilding cleans the ancestors first and marking dirties all descendants, so a clean node has
  // no dirty ancestor. Scale applies first, then rotation, then translation.
  if (world_dirty_) {
    Mat4 local = glm::translate(Mat4(1), position_) * glm::mat4_cast(rotation_) *
                 glm::scale(Mat4(1), scale_);
    world_matrix_ = parent_ ? parent_->LocalToWorld() * local : local;
    world_dirty_ = false;
  }
  return world_matrix_;
}

Mat4 Node::WorldToLocal() const { return glm::inverse(LocalToWorld()); }
Vec3 Node::WorldPosition() const { return Vec3(LocalToWorld()[3]); }
// Multiplies rotations up the chain instead of extracting them from the matrix, which also
// contains scale.
Quat Node::WorldRotation() const {
  return parent_ ? parent_->WorldRotation() * rotation_ : rotation_;
}
// A per-axis product that ignores rotations between the levels: 2 under 3 gives 6 on that axis.
Vec3 Node::LossyScale() const { return parent_ ? parent_->LossyScale() * scale_ : scale_; }
void Node::SetWorldPosition(Vec3 p) {
  // Converts into the parent's space, where the local position is measured.
  SetLocalPosition(parent_ ? Vec3(glm::inverse(parent_->LocalToWorld()) * Vec4(p, 1)) : p);
}
void Node::SetWorldRotation(Quat q) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->WorldRotation()) * q : q);
}
Vec3 Node::TransformPoint(Vec3 p) const { return Vec3(LocalToWorld() * Vec4(p, 1)); }
Vec3 Node::InverseTransformPoint(Vec3 p) const { return Vec3(WorldToLocal() * Vec4(p, 1)); }

// --- components ----------------------------------------------------------------------------

Component* Node::Add(const ComponentType& type) {
  if (!type.make) return nullptr;
  return AddComponent(type.make(), &type);
}

Component* Node::AddComponent(std::unique_ptr<Component> c, const ComponentType* type) {
  if (!c || IsDestroying()) return nullptr;
  Component* raw = c.get();
  // Owner, type, order and serial are set and the component is listed before any hook runs, so a
  // create hook can already reach its node and siblings.
  raw->node_ = this;
  raw->SetType(type ? *type : world_->Registry().Unlisted(typeid(*raw)));
  raw->update_order_ = raw->type_->update_order;
  raw->serial_ = ++world_->next_serial_;
  components_.push_back(std::move(c));
  world_->TreeChanged();
  // On an inactive node both hooks wait for SetActiveInTree, which creates whatever is not yet
  // created.
  if (active_in_tree_) {
    Handle<Component> h(raw);
    world_->Created(*raw);
    // The create hook may destroy the component, switch the node off or enable the component
    // itself, so each is checked again, the handle first.
    if (h && active_in_tree_ && raw->enabled_ && !raw->live_enabled_) world_->Enabled(*raw);
  }
  return raw;
}

}  // namespace virir
