#pragma once
// The base of the game's own components: reaches the nodes below its own by slash-separated paths,
// fetches and adds components there, and creates nodes from templates. What it does not find it
// reports to the silent Debug facade and answers with null; nothing here throws for a missing node.

#include "core/debug.h"
#include "core/string_extensions.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

#include <string>
#include <string_view>

namespace virir {

struct Template;

class NodeComponent : public Component {
 public:
  static const std::string& LogHeader();
  static const std::string& ErrorHeader();

  /// Walks `child_name_path` from this component's node: parts separated by '/', ".." steps to
  /// the parent (at a root the walk stops there and answers the root), an empty part or a name
  /// that no direct child has gives null. The empty path is the node itself.
  Node* GetDeepChildObject(std::string_view child_name_path) const;
  /// The same, then sets the node found active or inactive.
  Node* GetDeepChildObject(std::string_view child_name_path, bool active) const;
  static Node* GetDeepChildObject(Node* obj, std::string_view child_name_path);

  template <class T>
  T* GetDeepChildComponent(std::string_view path) const {
    Node* n = GetDeepChildObject(path);
    if (!n) {
      ErrorUI("オブジェクトがありません");
      return nullptr;
    }
    T* t = n->Get<T>();
    if (!t) ErrorUI("コンポーネントがありません");
    return t;
  }
  /// As GetDeepChildComponent, reporting nothing.
  template <class T>
  T* GetSafeDeepChildComponent(std::string_view path) const {
    Node* n = Walk(&GetNode(), path, false);
    return n ? n->Get<T>() : nullptr;
  }

  template <class T>
  T* AddComponent() {
    return GetNode().Add<T>();
  }
  template <class T>
  T* AddDeepChildComponent(std::string_view path) {
    Node* n = GetDeepChildObject(path);
    if (!n) {
      ErrorUI("オブジェクトがありません");
      return nullptr;
    }
    return n->Add<T>();
  }
  /// The node's live T when it has one; otherwise a new one.
  template <class T>
  T* AddDeepChildComponentIfNothing(std::string_view path) {
    Node* n = GetDeepChildObject(path);
    if (!n) {
      ErrorUI("オブジェクトがありません");
      return nullptr;
    }
    if (T* t = n->Get<T>()) return t;
    return n->Add<T>();
  }

  /// A copy of `original` (a template's root or any node) under `parent` (null: a root), keeping
  /// its world position when `world_position_stays`, else its local values.
  Node* CreateFromTemplate(const Node* original, Node* parent, bool world_position_stays);
  /// As above, then the copy's T; a copy without one stays in the scene and null is answered.
  template <class T>
  T* CreateFromTemplate(const Node* original, Node* parent, bool world_position_stays) {
    Node* copy = CreateFromTemplate(original, parent, world_position_stays);
    if (!copy) return nullptr;
    T* t = copy->Get<T>();
    if (!t) ErrorUI("コンポーネントがありません");
    return t;
  }
  /// As above, under the node at `path` below this one; null, creating nothing, when there is
  /// no node there.
  template <class T>
  T* CreateFromTemplate(const Node* original, std::string_view path, bool world_position_stays) {
    Node* parent = GetDeepChildObject(path);
    if (!parent) {
      ErrorUI("オブジェクトがありません");
      return nullptr;
    }
    return CreateFromTemplate<T>(original, parent, world_position_stays);
  }
  /// Loads a template through the asset facade and creates from it.
  Node* CreateFromResources(std::string_view path, Node* parent, bool world_position_stays);
  template <class T>
  T* CreateFromResources(std::string_view path, Node* parent, bool world_position_stays) {
    const Node* original = LoadTemplateRoot(path);
    if (!original) return nullptr;
    return CreateFromTemplate<T>(original, parent, world_position_stays);
  }

  /// Sets the active flag of every direct child, in child order.
  void SetActiveChildren(bool active);

  /// Messages for the silent facade. They are not formatted at all, so a stray brace in a text
  /// can never turn a log call into an error.
  template <class... A>
  static void LogUI(std::string_view log, const A&... args) {
    Debug::Log(LogHeader(), log, args...);
  }
  template <class... A>
  static void ErrorUI(std::string_view log, const A&... args) {
    Debug::Log(ErrorHeader(), log, args...);
  }

 protected:
  /// The path walk; `report` sends what it does not find to the facade.
  static Node* Walk(Node* start, std::string_view path, bool report);

 private:
  Node* GetChildObject(std::string_view child_name) const;
  static const Node* LoadTemplateRoot(std::string_view path);
};

}  // namespace virir
