/*
 * Turns YAML text into animation clips and animator controllers and registers both loaders with
 * the asset store. A loader parses the bytes to a Value tree, walks it with ParseClip or
 * ParseController, and gathers errors in a FileContext whose text becomes the loader's error.
 * Controllers fetch clips through the same store, so the clip loader must be registered before a
 * controller that names clip files is loaded. Within a controller, parameters are read before
 * layers and states before transitions, because the later parts refer to the earlier ones by
 * index.
 */
#include "engine/anim/clip.h"
#include "engine/anim/controller.h"
#include "engine/assets/assets.h"

#include <array>
#include <unordered_map>

namespace virir {

namespace {
// Collects errors of one file for the asset store's message.
class FileContext final : public LoadContext {
 public:
  // `assets` may be null: LoadAsset then returns null and reports nothing. The clip loader passes
  // null and the controller loader passes the store.
  explicit FileContext(Assets* assets) : assets_(assets) {}
  void Error(const Value& at, std::string_view message) override {
    // Errors are joined by newlines rather than replaced, so one load can report several mistakes.
    // The parsers also test whether this string is empty to decide if the load succeeded.
    if (!error.empty()) error += "\n";
    error += at.Where() + ": " + std::string(message);
  }
  // Clips and controllers name nodes by path text, so a request for a live node is an error here
  // and the callback is dropped.
  void DeferNode(const Value& at, std::function<void(Node*)>) override {
    Error(at, "a clip or controller cannot refer to nodes");
  }
  std::shared_ptr<void> LoadAsset(std::type_index type, const Value& path) override {
    if (!assets_ || !path.IsScalar()) return nullptr;
    auto a = assets_->LoadAny(type, path.scalar);
    if (!a) Error(path, "missing asset \"" + path.scalar + "\"");
    return a;
  }
  std::string error;

 private:
  Assets* assets_;
};

// Accepts null so that the result of Find can be passed straight in. A missing key and a value
// that is not a scalar both give "", which callers treat as absent.
std::string Text(const Value* v) { return v && v->IsScalar() ? v->scalar : std::string(); }

// "Anim/Window_Open" gives "Window_Open"; a path without a slash is returned whole.
std::string BaseName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}
}  // namespace

// Table-driven CRC-32 in its reflected form, one byte per step. The final cast keeps the bits and
// only changes the sign: "123456789" gives 0xCBF43926, which is -873187034 as int32_t. An empty
// name gives 0. Changing any step changes each stored state hash.
int32_t NameHash(std::string_view name) {
  // Built on the first call and shared afterwards; initialisation of a function's static runs once
  // even with several threads.
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char ch : name) crc = table[(crc ^ ch) & 0xFF] ^ (crc >> 8);
  return int32_t(crc ^ 0xFFFFFFFFu);
}

std::shared_ptr<AnimatorController> AnimatorController::OneState(
    std::string state_name, std::shared_ptr<const AnimationClip> clip) {
  auto c = std::make_shared<AnimatorController>();
  AnimLayer layer;
  layer.name = "Base Layer";
  AnimState state;
  state.name = std::move(state_name);
  state.clip = std::move(clip);
  // Both hashes need the state's final name, so they are taken before the state is moved into the
  // layer. For a state "Idle" the full hash is that of "Base Layer.Idle", as ParseController makes
  // it for a layer of that name.
  state.short_hash = NameHash(state.name);
  state.full_hash = NameHash(layer.name + "." + state.name);
  layer.states.push_back(std::move(state));
  c->layers.push_back(std::move(layer));
  return c;
}

// A linear search that returns the first match, or -1 when there is none. The index is what
// AnimCondition::param holds, so the order of `params` must not change once conditions are built.
int AnimatorController::FindParam(std::string_view n) const {
  for (size_t i = 0; i < params.size(); ++i)
    if (params[i].name == n) return int(i);
  return -1;
}

bool ParseClip(const Value& v, AnimationClip& out, LoadContext& ctx) {
  if (!v.IsMap()) {
    ctx.Error(v, "a clip is a map with `length:` and `curves:`");
    return false;
  }
  // After the map check, errors clear `ok` but reading goes on, so one pass reports as many
  // mistakes as it can. `out` may be partly filled when the result is false.
  bool ok = true;
  if (const Value* l = v.Find("length")) {
    auto len = l->AsFloat();
    // Zero and negative lengths are refused to keep the promise that a clip's length is never 0.
    // Without the key, the default of 1 stands.
    if (!len || *len <= 0) {
      ctx.Error(*l, "a clip's length is a positive number of seconds");
      ok = false;
    } else {
      out.length = *len;
    }
  }
  if (const Value* loop = v.Find("loop")) out.loop = loop->AsBool().value_or(false);
  if (const Value* curves = v.Find("curves")) {
    for (const Value& c : curves->list) {
      ClipCurve cc;
      cc.path = Text(c.Find("path"));
      cc.target = Text(c.Find("target"));
      cc.property = Text(c.Find("property"));
      if (cc.target.empty() || cc.property.empty()) {
        ctx.Error(c, "a curve needs `target:` and `property:`");
        ok = false;
        continue;
      }
      const Value* keys = c.Find("keys");
      if (!keys) {
        ctx.Error(c, "a curve needs `keys:`");
        ok = false;
        continue;
      }
      // Curve::Parse takes either a bare key list or a map with `mode` and `keys`. A mode written
      // beside the keys is therefore wrapped with them into such a map.
      Value spec = *keys;
      if (const Value* mode = c.Find("mode")) {
        Value m;
        m.kind = Value::Kind::Map;
        m.map = {{"mode", *mode}, {"keys", *keys}};
        spec = m;
      } else if (cc.property == "active") {
        Value m;
        m.kind = Value::Kind::Map;
        Value constant;
        constant.kind = Value::Kind::Scalar;
        constant.scalar = "constant";
        m.map = {{"mode", constant}, {"keys", *keys}};
        spec = m;
      }
      ok &= Curve::Parse(spec, cc.curve, ctx);
      out.curves.push_back(std::move(cc));
    }
  }
  if (const Value* events = v.Find("events")) {
    for (const Value& e : events->list) {
      ClipEvent ev;
      ev.time = e.Find("time") ? e.Find("time")->AsFloat().value_or(0) : 0;
      ev.call = Text(e.Find("call"));
      // An event carries one kind of argument. If both `int` and `string` are given, the string is
      // read last and decides `arg`.
      if (const Value* i = e.Find("int"))
        ev.arg = ClipEvent::Arg::Int, ev.i = i->AsInt().value_or(0);
      if (const Value* s = e.Find("string")) ev.arg = ClipEvent::Arg::String, ev.s = Text(s);
      if (ev.call.empty()) {
        ctx.Error(e, "an event needs `call:`");
        ok = false;
        continue;
      }
      out.events.push_back(std::move(ev));
    }
  }
  return ok;
}

void RegisterClipLoader(Assets& assets) {
  AssetLoader loader;
  loader.extensions = {".anim.yaml"};
  // Clips are let go at each scene change and asked for again at the next: each text is parsed
  // once, and a clip read again is a copy of the first under its own name. The texts are few and
  // small, and kept for the store's life.
  auto parsed_clips =
      std::make_shared<std::unordered_map<std::string, std::shared_ptr<const AnimationClip>>>();
  loader.load = [parsed_clips](const std::string& path, std::string_view bytes,
                               std::string& error) -> std::shared_ptr<void> {
    // The whole text is the key, so files with equal content share one entry. This inserts an
    // empty slot and holds a reference to it; the failure paths erase the slot and must return at
    // once, since the reference is then dead.
    auto& first = (*parsed_clips)[std::string(bytes)];
    if (!first) {
      ParseResult parsed = ParseYaml(bytes, path + ".anim.yaml");
      if (!parsed.error.empty()) {
        parsed_clips->erase(std::string(bytes));
        return error = parsed.error, nullptr;
      }
      auto clip = std::make_shared<AnimationClip>();
      FileContext ctx(nullptr);
      if (!ParseClip(parsed.value, *clip, ctx) || !ctx.error.empty()) {
        parsed_clips->erase(std::string(bytes));
        return error = ctx.error, nullptr;
      }
      first = std::move(clip);
    }
    // The cached clip stays unchanged and each load gets its own copy, so two paths with the same
    // text can carry different names.
    auto clip = std::make_shared<AnimationClip>(*first);
    clip->name = BaseName(path);
    return clip;
  };
  assets.RegisterLoader<AnimationClip>(std::move(loader));
}

namespace {
// Fills `c` and returns false if anything was reported to `ctx`, including errors from nested
// clips and missing assets. Apart from a missing `layers:` list, mistakes do not stop the walk.
bool ParseController(const Value& v, AnimatorController& c, FileContext& ctx) {
  if (const Value* params = v.Find("parameters")) {
    for (const auto& [name, type] : params->map) {
      AnimParam p;
      p.name = name;
      // A parameter is written either as a bare type, `Open: trigger`, or as a map with `type` and
      // an optional `default`.
      const std::string t = type.IsScalar() ? type.scalar : Text(type.Find("type"));
      if (t == "trigger")
        p.type = ParamType::Trigger;
      else if (t == "bool")
        p.type = ParamType::Bool;
      else if (t == "int")
        p.type = ParamType::Int;
      else if (t == "float")
        p.type = ParamType::Float;
      else
        ctx.Error(type, "a parameter is trigger, bool, int or float");
      // Defaults of every type are kept as a float: a boolean becomes 1 or 0, and a value that is
      // neither boolean nor number becomes 0.
      if (type.IsMap())
        if (const Value* d = type.Find("default"))
          p.default_value = d->AsBool() ? float(*d->AsBool()) : d->AsFloat().value_or(0);
      c.params.push_back(p);
    }
  }
  const Value* layers = v.Find("layers");
  if (!layers || !layers->IsList()) {
    ctx.Error(v, "a controller needs `layers:`");
    return false;
  }
  for (const Value& lv : layers->list) {
    AnimLayer l;
    l.name = Text(lv.Find("name"));
    // The generated name uses the number of layers already read, so an unnamed second layer is
    // "Layer1". It also becomes part of the full hash of its states.
    if (l.name.empty())
      l.name = c.layers.empty() ? "Base Layer" : "Layer" + std::to_string(c.layers.size());
    if (const Value* w = lv.Find("weight")) l.weight = w->AsFloat().value_or(1);
    if (const Value* states = lv.Find("states")) {
      for (const Value& sv : states->list) {
        AnimState s;
        s.name = Text(sv.Find("name"));
        s.clip_path = Text(sv.Find("clip"));
        if (const Value* sp = sv.Find("speed")) s.speed = sp->AsFloat().value_or(1);
        s.short_hash = NameHash(s.name);
        s.full_hash = NameHash(l.name + "." + s.name);
        if (!s.clip_path.empty()) {
          // The store returns an untyped pointer; the cast relies on the type requested being
          // AnimationClip. A non-empty `clip` takes precedence over `motion`.
          s.clip = std::static_pointer_cast<const AnimationClip>(
              ctx.LoadAsset(typeid(AnimationClip), *sv.Find("clip")));
        } else if (const Value* inline_clip = sv.Find("motion")) {
          auto clip = std::make_shared<AnimationClip>();
          clip->name = s.name;
          // The result can be ignored because errors land in the same `ctx`, which fails the whole
          // controller at the end.
          ParseClip(*inline_clip, *clip, ctx);
          // A placeholder may be named for the clip that replaces it, when that differs.
          if (const Value* n = inline_clip->Find("name")) clip->name = Text(n);
          s.clip = clip;
        }
        l.states.push_back(std::move(s));
      }
    }
    // Gives a state's index, -1 for "Any", or -2 after reporting an unknown name. The first of
    // several states with one name wins. A missing key is reported at the layer, having no
    // position of its own.
    auto state_index = [&](const Value* at) {
      const std::string n = Text(at);
      if (n == "Any") return -1;
      for (size_t i = 0; i < l.states.size(); ++i)
        if (l.states[i].name == n) return int(i);
      ctx.Error(at ? *at : lv, "no state \"" + n + "\" in layer " + l.name);
      return -2;
    };
    const Value* def = lv.Find("default");
    // Clamping turns both negative results into 0, so the default is a usable index whenever the
    // layer has states.
    l.default_state = def ? std::max(0, state_index(def)) : 0;
    if (const Value* ts = lv.Find("transitions")) {
      for (const Value& tv : ts->list) {
        AnimTransition t;
        t.from = state_index(tv.Find("from"));
        t.to = state_index(tv.Find("to"));
        // Only `from` may be -1, meaning any state; the target has to be a real index.
        if (t.from == -2 || t.to < 0) continue;
        if (const Value* e = tv.Find("exit")) t.exit = e->AsFloat().value_or(1);
        if (const Value* d = tv.Find("duration")) t.duration = d->AsFloat().value_or(0);
        if (const Value* o = tv.Find("offset")) t.offset = o->AsFloat().value_or(0);
        if (const Value* when = tv.Find("when")) {
          for (const Value& cv : when->list) {
            AnimCondition cond;
            // The first element names the parameter, and its declared type decides which of the
            // shorter forms is allowed.
            cond.param = cv.list.empty() ? -1 : c.FindParam(Text(&cv.list[0]));
            if (cond.param < 0) {
              ctx.Error(cv, "a condition names a parameter");
              continue;
            }
            const ParamType type = c.params[size_t(cond.param)].type;
            // [IsOn, false] becomes Equal with value 0, so booleans are compared as numbers like
            // other parameters.
            if (cv.list.size() == 2 && type == ParamType::Bool) {
              cond.op = AnimCondition::Op::Equal;
              cond.value = cv.list[1].AsBool().value_or(true) ? 1 : 0;
            } else if (cv.list.size() == 3) {
              const std::string op = Text(&cv.list[1]);
              cond.value = cv.list[2].AsFloat().value_or(0);
              // An unknown operator falls through to Less, but the error reported below keeps that
              // controller from being returned.
              cond.op = op == "=="   ? AnimCondition::Op::Equal
                        : op == "!=" ? AnimCondition::Op::NotEqual
                        : op == ">"  ? AnimCondition::Op::Greater
                                     : AnimCondition::Op::Less;
              if (op != "==" && op != "!=" && op != ">" && op != "<")
                ctx.Error(cv.list[1], "a comparison is ==, !=, > or <");
            } else if (cv.list.size() != 1 || type != ParamType::Trigger) {
              ctx.Error(cv, "a condition is [trigger], [bool, value] or [param, op, value]");
            }
            t.conditions.push_back(cond);
          }
        }
        l.transitions.push_back(std::move(t));
      }
    }
    c.layers.push_back(std::move(l));
  }
  return ctx.error.empty();
}
}  // namespace

void RegisterControllerLoader(Assets& assets) {
  AssetLoader loader;
  loader.extensions = {".controller.yaml"};
  // The store is captured by reference because states load their clips through it, so this
  // function must not be called after the store is gone.
  loader.load = [&assets](const std::string& path, std::string_view bytes,
                          std::string& error) -> std::shared_ptr<void> {
    ParseResult parsed = ParseYaml(bytes, path + ".controller.yaml");
    if (!parsed.error.empty()) return error = parsed.error, nullptr;
    auto c = std::make_shared<AnimatorController>();
    c->name = BaseName(path);
    FileContext ctx(&assets);
    if (!ParseController(parsed.value, *c, ctx)) return error = ctx.error, nullptr;
    return c;
  };
  assets.RegisterLoader<AnimatorController>(std::move(loader));
}

}  // namespace virir
