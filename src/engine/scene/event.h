#pragma once
// An ordered list of listeners. Listeners bound in content (a node, a handler name and one fixed
// argument) come first and survive cloning; listeners added by code come after them, die with the
// object that added them, and are dropped by a clone. Dispatch walks a snapshot, so a listener may
// add or remove listeners, or destroy their owners, while the event runs.

#include "engine/scene/fields.h"
#include "engine/scene/handle.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace virir {

/// A listener bound in content: call `handler` of `component` (a type name, or "Node") on the node.
struct BoundHandler {
  Handle<Node> node;
  std::string component;
  std::string handler;
  HandlerArg arg;
  bool use_event_arg = false;  // pass the event's own argument instead of `arg`
};

namespace detail {
void InvokeBound(const BoundHandler& b, const HandlerArg* event_arg);
void ReportListenerError(const std::exception& e);
template <class A>
HandlerArg ToHandlerArg(const A& a) {
  HandlerArg h;
  if constexpr (std::is_same_v<A, bool>)
    h.kind = HandlerArg::Kind::Bool, h.b = a;
  else if constexpr (std::is_integral_v<A>)
    h.kind = HandlerArg::Kind::Int, h.i = int(a);
  else if constexpr (std::is_floating_point_v<A>)
    h.kind = HandlerArg::Kind::Float, h.f = float(a);
  else if constexpr (std::is_convertible_v<A, std::string>)
    h.kind = HandlerArg::Kind::String, h.s = a;
  return h;
}
}  // namespace detail

using ListenerId = uint64_t;

template <class... A>
class Event {
 public:
  using Fn = std::function<void(A...)>;

  /// Adds a listener; with an owner it is skipped and removed once the owner has died.
  ListenerId Add(Fn fn, const Object* owner = nullptr) {
    auto l = std::make_shared<Listener>();
    l->id = ++next_id_;
    l->fn = std::move(fn);
    if (owner) {
      l->owner = owner->Id();
      l->has_owner = true;
    }
    listeners_.push_back(std::move(l));
    return next_id_;
  }
  void Remove(ListenerId id) {
    std::erase_if(listeners_, [id](const auto& l) { return l->id == id; });
  }
  /// The listener added under `id` is still listed.
  bool Contains(ListenerId id) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [id](const auto& l) { return l->id == id; });
  }
  /// Removes every listener added by code; bound ones stay, as they belong to the content.
  void RemoveAll() { listeners_.clear(); }
  size_t Count() const { return bound_.size() + listeners_.size(); }

  void Invoke(A... args) const {
    const auto bound = bound_;
    const auto snapshot = listeners_;
    for (const BoundHandler& b : bound) {
      if constexpr (sizeof...(A) == 1) {
        HandlerArg arg = detail::ToHandlerArg(args...);
        detail::InvokeBound(b, &arg);
      } else {
        detail::InvokeBound(b, nullptr);
      }
    }
    bool dead = false;
    for (const auto& l : snapshot) {
      if (l->has_owner && !Object::Resolve(l->owner)) {
        dead = true;
        continue;
      }
      // A listener that throws is reported and the others still hear the event.
      try {
        l->fn(args...);
      } catch (const std::exception& e) {
        detail::ReportListenerError(e);
      }
    }
    if (dead)
      std::erase_if(listeners_,
                    [](const auto& l) { return l->has_owner && !Object::Resolve(l->owner); });
  }

  std::vector<BoundHandler>& Bound() { return bound_; }
  const std::vector<BoundHandler>& Bound() const { return bound_; }

 private:
  struct Listener {
    ListenerId id = 0;
    Fn fn;
    ObjectId owner;
    bool has_owner = false;
  };
  std::vector<BoundHandler> bound_;
  mutable std::vector<std::shared_ptr<Listener>> listeners_;  // dead owners are pruned on dispatch
  ListenerId next_id_ = 0;
};

/// Content binds handlers to an event field as a list of {node, call, arg}; a clone keeps them.
struct BoundHandlerCodec : FieldCodec {
  bool LoadList(const Value& v, std::vector<BoundHandler>& out, LoadContext& ctx) const;
  void CopyList(const std::vector<BoundHandler>& from, std::vector<BoundHandler>& to,
                const CloneMap& map) const;
};

template <class... A>
struct FieldTraits<Event<A...>> : BoundHandlerCodec {
  bool Load(const Value& v, void* f, LoadContext& ctx) const override {
    return LoadList(v, static_cast<Event<A...>*>(f)->Bound(), ctx);
  }
  void Copy(const void* from, void* to, const CloneMap& map) const override {
    CopyList(static_cast<const Event<A...>*>(from)->Bound(), static_cast<Event<A...>*>(to)->Bound(),
             map);
  }
};

}  // namespace virir
