#pragma once
// A checked reference to a node, a component or an interface that a component implements.
// It reads as none once its target has been destroyed; copying and comparing are cheap.

#include "engine/scene/object.h"

#include <type_traits>

namespace virir {

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) { Reset(target); }
  template <class U>
  requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) { Reset(other.Get()); }

  T* Get() const { return ptr_ && Object::Resolve(id_) ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  operator T*() const { return Get(); }

  void Reset(T* target = nullptr) {
    ptr_ = target;
    if constexpr (std::is_base_of_v<Object, T>) {
      id_ = target ? static_cast<const Object*>(target)->Id() : ObjectId{};
    } else {
      auto* obj = dynamic_cast<const Object*>(target);
      id_ = obj ? obj->Id() : ObjectId{};
      if (!obj) ptr_ = nullptr;
    }
  }

  ObjectId Id() const { return id_; }
  /// Two handles are equal when they name the same live target, or are both none.
  bool operator==(const Handle& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }

 private:
  T* ptr_ = nullptr;
  ObjectId id_;
};

}  // namespace virir
