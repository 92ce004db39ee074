#pragma once
// The list of component types that content may name. app/ registers every type once at start-up;
// a type's fields and handlers come from its static Describe(Fields<T>&), its base's first.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace virir {

namespace detail {
template <class T>
concept Describable = requires(Fields<T>& f) {
  T::Describe(f);
};

// Sees T's protected hooks from a derived scope: a hook that T (or a base above Component)
// declares has a member pointer type of that class, not of Component. Hooks are therefore
// overridden as protected or public, never private.
template <class T>
struct HookProbe : T {
  static constexpr bool kUpdates =
      !std::is_same_v<decltype(&HookProbe::OnUpdate), void (Component::*)()>;
  static constexpr bool kLates =
      !std::is_same_v<decltype(&HookProbe::OnLate), void (Component::*)()>;
};
}  // namespace detail

class ComponentRegistry {
 public:
  ComponentRegistry();

  /// Registers T under `name`. `Base` (a registered type) lends its fields and handlers first.
  template <class T, class Base = void>
  ComponentType& Add(std::string name, ComponentKind kind = ComponentKind::Script) {
    auto type = std::make_unique<ComponentType>();
    type->name = std::move(name);
    type->type = typeid(T);
    type->kind = kind;
    if constexpr (!std::is_abstract_v<T> && std::is_default_constructible_v<T>)
      type->make = [] { return std::unique_ptr<Component>(new T()); };
    if constexpr (!std::is_void_v<Base>) {
      if (const ComponentType* b = Find(typeid(Base))) {
        type->base = b;
        type->fields = b->fields;
        type->handlers = b->handlers;
        type->update_order = b->update_order;
      }
    }
    if constexpr (detail::Describable<T>) {
      Fields<T> f(*type);
      T::Describe(f);
    }
    // A type updates when it (or a base) declares the hook. A final class cannot be looked into
    // that way: it is walked each frame, to no harm.
    if constexpr (std::is_final_v<T>) {
      type->updates = type->lates = true;
    } else {
      type->updates = detail::HookProbe<T>::kUpdates;
      type->lates = detail::HookProbe<T>::kLates;
    }
    return Insert(std::move(type));
  }

  const ComponentType* Find(std::string_view name) const;
  const ComponentType* Find(std::type_index type) const;
  /// The type recorded for a component class that nobody registered (code-only components).
  const ComponentType& Unlisted(std::type_index type) const;
  const std::vector<std::unique_ptr<ComponentType>>& All() const { return types_; }

 private:
  ComponentType& Insert(std::unique_ptr<ComponentType> type);
  std::vector<std::unique_ptr<ComponentType>> types_;
  std::unordered_map<std::string, ComponentType*> by_name_;
  std::unordered_map<std::type_index, ComponentType*> by_type_;
  mutable std::unordered_map<std::type_index, std::unique_ptr<ComponentType>> unlisted_;
};

}  // namespace virir
