#pragma once
// A member that several records hold at once: copying a Shared copies the reference, never the
// object. A record's copy (GetSaveData) shares its lists, bit sets and nested objects with the
// stored record this way, and MainSystem's options alias the Option record's. Never null.

#include <memory>
#include <utility>

namespace virir {

template <class T>
class Shared {
 public:
  Shared() : p_(std::make_shared<T>()) {}
  explicit Shared(T value) : p_(std::make_shared<T>(std::move(value))) {}

  T& operator*() const { return *p_; }
  T* operator->() const { return p_.get(); }
  T& get() const { return *p_; }
  /// Whether both refer to the very same object.
  bool SameAs(const Shared& other) const { return p_ == other.p_; }

 private:
  std::shared_ptr<T> p_;
};

}  // namespace virir
