/*
 * Loads, runs and clones the handlers that content binds to an event by name. LoadList checks each
 * entry against the registry but stores only names and a typed argument; InvokeBound looks the
 * names up again on the node at each dispatch, so no pointer to a component is kept. CopyList
 * points the handlers of a copied event at the nodes its map gives. A bad entry does not stop the
 * rest of a list from loading, and an exception from a component's handler is reported instead of
 * ending the dispatch.
 */
#include "engine/scene/event.h"

#include "engine/scene/node.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace virir {

namespace {
// Follows the base chain, so a handler bound under a base type's name also reaches a derived
// component.
bool IsA(const ComponentType* t, std::string_view name) {
  for (; t; t = t->base)
    if (t->name == name) return true;
  return false;
}
}  // namespace

void detail::ReportListenerError(const std::exception& e) {
  if (World* w = World::Current()) w->LogError(std::string("event listener: ") + e.what());
}

void detail::InvokeBound(const BoundHandler& b, const HandlerArg* event_arg) {
  Node* node = b.node.Get();
  if (!node) return;
  // Events without exactly one argument pass null here, so even a handler set to take the event's
  // argument falls back to the fixed one.
  const HandlerArg& arg = b.use_event_arg && event_arg ? *event_arg : b.arg;
  // A node is no component, so this name is dealt with before the search.
  if (b.component == "Node") {
    if (b.handler == "SetActive") node->SetActive(arg.b);
    return;
  }
  for (size_t i = 0; i < node->ComponentCount(); ++i) {
    Component* c = node->ComponentAt(i);
    if (c->IsDestroying() || !IsA(&c->Type(), b.component)) continue;
    if (const HandlerInfo* h = c->Type().FindHandler(b.handler)) {
      try {
        h->call(*c, arg);
      } catch (const std::exception& e) {
        ReportListenerError(e);
      }
    }
    // Only the first matching component is tried, even if it lacks the handler; a second one of
    // the same type gets no call.
    return;
  }
}

bool BoundHandlerCodec::LoadList(const Value& v, std::vector<BoundHandler>& out,
                                 LoadContext& ctx) const {
  out.clear();
  if (v.IsNull()) return true;
  if (!v.IsList()) {
    ctx.Error(v, "expected a list of handlers ({node, call, arg})");
    return false;
  }
  World* world = World::Current();
  bool ok = true;
  // Sized once, before the loop: the deferred node callbacks below keep references to the
  // elements, which a later resize would leave dangling. An entry skipped by an error keeps its
  // place in the list.
  out.resize(v.list.size());
  for (size_t i = 0; i < v.list.size(); ++i) {
    const Value& item = v.list[i];
    const Value* call = item.Find("call");
    if (!item.IsMap() || !call || !call->IsScalar()) {
      ctx.Error(item, "a handler needs `call: Component.Handler`");
      ok = false;
      continue;
    }
    // Splits at the last dot, so `A.B.Run` means handler `Run` of component `A.B`.
    const size_t dot = call->scalar.rfind('.');
    if (dot == std::string::npos) {
      ctx.Error(*call, "a handler is written `Component.Handler`");
      ok = false;
      continue;
    }
    BoundHandler& b = out[i];
    b.component = call->scalar.substr(0, dot);
    b.handler = call->scalar.substr(dot + 1);
    HandlerArg::Kind kind = HandlerArg::Kind::None;
    if (b.component == "Node") {
      if (b.handler != "SetActive") {
        ctx.Error(*call, "unknown handler " + call->scalar);
        ok = false;
        continue;
      }
      kind = HandlerArg::Kind::Bool;
    } else {
      // Without a current world no component type can be found, and only `Node.SetActive` loads.
      const ComponentType* type = world ? world->Registry().Find(b.component) : nullptr;
      const HandlerInfo* h = type ? type->FindHandler(b.handler) : nullptr;
      if (!h) {
        ctx.Error(*call, "unknown handler " + call->scalar);
        ok = false;
        continue;
      }
      kind = h->arg;
    }
    const Value* arg = item.Find("arg");
    if (const Value* pass = item.Find("pass"); pass && pass->AsBool().value_or(false))
      b.use_event_arg = true;
    b.arg.kind = kind;
    // An `arg` beside `pass: true`, or for a handler that takes none, is ignored without an error.
    if (kind != HandlerArg::Kind::None && !b.use_event_arg) {
      bool good = arg != nullptr;
      if (arg) switch (kind) {
          case HandlerArg::Kind::Bool:
            good = bool(arg->AsBool()), b.arg.b = arg->AsBool().value_or(false);
            break;
          case HandlerArg::Kind::Int:
            good = bool(arg->AsInt()), b.arg.i = arg->AsInt().value_or(0);
            break;
          case HandlerArg::Kind::Float:
            good = bool(arg->AsFloat()), b.arg.f = arg->AsFloat().value_or(0);
            break;
          default:
            good = arg->IsScalar(), b.arg.s = arg->scalar;
            break;
        }
      if (!good) {
        // Unlike the errors above, this one does not skip the entry: its node is still requested
        // below.
        ctx.Error(arg ? *arg : item, "handler " + call->scalar + " needs an `arg` of its type");
        ok = false;
      }
    }
    const Value* node = item.Find("node");
    Value self;
    self.kind = Value::Kind::Scalar;  // no node: the node that holds the event
    self.scalar = ".";
    self.file = item.file;
    self.line = item.line;
    // Runs once the node is known, so `out` must stay alive and keep its size until then.
    ctx.DeferNode(node ? *node : self, [&b](Node* n) { b.node.Reset(n); });
  }
  return ok;
}

void BoundHandlerCodec::CopyList(const std::vector<BoundHandler>& from,
                                 std::vector<BoundHandler>& to, const CloneMap& map) const {
  // Replaces the target's handlers as a whole. Names and arguments stay the same, and a handler
  // without a node is left as it is.
  to = from;
  for (BoundHandler& b : to)
    if (Node* n = b.node.Get()) b.node.Reset(static_cast<Node*>(map.Map(n)));
}

}  // namespace virir
