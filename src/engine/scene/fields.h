#pragma once
// How a component lists its fields and handlers, once, for loading from templates, cloning and
// animation. A component type writes
//
//   static void Describe(Fields<FadeManager>& f) {
//     f.Field("FadeTime", &FadeManager::FadeTime_).Field("Image", &FadeManager::Image_);
//     f.Handler("Accept", &FadeManager::Accept);
//   }
//
// and the list of components in app/ registers it by name.

#include "engine/math.h"
#include "engine/scene/field_traits.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace virir {

class Component;
class Node;

/// One listed field of a component type: its name, its codec and where it lives in an instance.
struct FieldInfo {
  std::string name;
  const FieldCodec* codec = nullptr;
  std::function<void*(Component&)> address;
};

/// The argument of a handler bound in content: none, or one fixed value written beside it.
struct HandlerArg {
  enum class Kind : uint8_t { None, Bool, Int, Float, String, Object };
  Kind kind = Kind::None;
  bool b = false;
  int i = 0;
  float f = 0;
  std::string s;
  ObjectId object;
};

/// A method that content may bind by name ("Accept", "Play" with a string, ...).
struct HandlerInfo {
  std::string name;
  HandlerArg::Kind arg = HandlerArg::Kind::None;
  std::function<void(Component&, const HandlerArg&)> call;
};

/// When pausing, the game needs every component of a kind; the kind is set at registration.
enum class ComponentKind : uint8_t { Script, Animator, Widget, Raycaster, Engine };

struct ComponentType {
  std::string name;
  std::type_index type = typeid(void);
  ComponentKind kind = ComponentKind::Script;
  int update_order = 0;  // lower runs first; the content may override it per component
  bool updates = false;  // has an update hook
  bool lates = false;    // has a late hook
  std::function<std::unique_ptr<Component>()> make;
  std::vector<FieldInfo> fields;
  std::vector<HandlerInfo> handlers;
  const ComponentType* base = nullptr;  // the registered base type whose fields come first

  const FieldInfo* FindField(std::string_view field_name) const;
  const HandlerInfo* FindHandler(std::string_view handler_name) const;
};

template <class T>
class Fields {
 public:
  explicit Fields(ComponentType& type) : type_(type) {}

  template <class M, class C>
  requires std::is_base_of_v<C, T> Fields& Field(std::string name, M C::*member) {
    type_.fields.push_back({std::move(name), &CodecFor<M>(), [member](Component& c) -> void* {
                              return &(static_cast<T&>(c).*member);
                            }});
    return *this;
  }

  template <class C>
  requires std::is_base_of_v<C, T> Fields& Handler(std::string name, void (C::*method)()) {
    type_.handlers.push_back(
        {std::move(name), HandlerArg::Kind::None,
         [method](Component& c, const HandlerArg&) { (static_cast<T&>(c).*method)(); }});
    return *this;
  }
  template <class C, class A>
  requires std::is_base_of_v<C, T> Fields& Handler(std::string name, void (C::*method)(A)) {
    using Arg = std::remove_cvref_t<A>;
    HandlerArg::Kind kind;
    if constexpr (std::is_same_v<Arg, bool>)
      kind = HandlerArg::Kind::Bool;
    else if constexpr (std::is_integral_v<Arg> || std::is_enum_v<Arg>)
      kind = HandlerArg::Kind::Int;
    else if constexpr (std::is_floating_point_v<Arg>)
      kind = HandlerArg::Kind::Float;
    else
      kind = HandlerArg::Kind::String;
    type_.handlers.push_back({std::move(name), kind, [method](Component& c, const HandlerArg& a) {
                                T& self = static_cast<T&>(c);
                                if constexpr (std::is_same_v<Arg, bool>)
                                  (self.*method)(a.b);
                                else if constexpr (std::is_integral_v<Arg> || std::is_enum_v<Arg>)
                                  (self.*method)(static_cast<Arg>(a.i));
                                else if constexpr (std::is_floating_point_v<Arg>)
                                  (self.*method)(a.f);
                                else
                                  (self.*method)(a.s);
                              }});
    return *this;
  }

  /// Sets the default update order of the type (the fade manager runs first, for example).
  Fields& Order(int order) {
    type_.update_order = order;
    return *this;
  }

 private:
  ComponentType& type_;
};

}  // namespace virir
