/*
 * Runs a layered state machine of animation clips and writes the sampled pose into nodes and
 * components. AnimatorSystem applies an animator's queued requests at step boundaries and again
 * just before Evaluate, which advances the layers, fires clip events and takes transitions before
 * it samples any curve. Layer states and parameter values are built from the controller by Reset
 * and refer to it by index, so they have to be rebuilt when the controller changes. Curves are
 * resolved to cached bindings, and bindings that drive the same number share a target, which is
 * where layers and fades blend.
 */
#include "engine/anim/animator.h"

#include "engine/scene/node.h"
#include "engine/scene/registry.h"

#include <algorithm>
#include <cmath>

namespace virir {

// With layer "Base" and name "Idle", both "Idle" and "Base.Idle" match: the second has 4 + 1 + 4
// characters, and its parts are compared in place without building a string. An info for no state
// has an empty name and matches nothing, not even an empty string.
bool AnimStateInfo::IsName(std::string_view n) const {
  if (name.empty()) return false;
  if (n == name) return true;
  return n.size() == layer.size() + 1 + name.size() && n.substr(0, layer.size()) == layer &&
         n[layer.size()] == '.' && n.substr(layer.size() + 1) == name;
}

// Content reaches the handlers by these strings, so the strings have to stay as they are even if
// the methods behind them are renamed.
void Animator::Describe(Fields<Animator>& f) {
  f.Field("controller", &Animator::controller).Field("speed", &Animator::speed);
  f.Handler("Play", &Animator::PlayState).Handler("SetTrigger", &Animator::SetTriggerName);
}

// --- life -------------------------------------------------------------------------------------

void Animator::OnEnable() {
  // Requests made in this activation, before this hook ran (by a component before it on the node),
  // still beat the default state.
  auto queued = std::move(requests_);
  // Reset empties the queue as well, so the requests are moved aside before it and put back after
  // it.
  Reset();
  requests_ = std::move(queued);
  if (AnimatorSystem* s = AnimatorSystem::Of(GetNode().GetWorld())) s->Enlist(this);
}

void Animator::OnDisable() {
  // Deactivation resets the state and the triggers; queued requests are dropped.
  Reset();
  if (AnimatorSystem* s = AnimatorSystem::Of(GetNode().GetWorld())) s->Delist(this);
}

// Rebuilds the run-time state from the controller: layers at their default states and time 0,
// weights and parameters at their defaults. Weights set through SetLayerWeight are lost here.
// Overrides, added events and bindings stay.
void Animator::Reset() {
  requests_.clear();
  // Remembered before the early return, so that clearing the controller also counts as handled and
  // is not taken for a change again.
  built_for_ = controller.get();
  layers_.clear();
  params_.clear();
  if (!controller) return;
  for (const AnimLayer& l : controller->layers) {
    LayerRun run;
    // A default outside the list is pulled to the nearest state, so 5 among three states becomes
    // 2. A layer without states gets -1, which stepping and sampling skip.
    run.current.state =
        l.states.empty() ? -1 : std::clamp(l.default_state, 0, int(l.states.size()) - 1);
    run.weight = l.weight;
    run.next.state = -1;
    layers_.push_back(run);
  }
  for (const AnimParam& p : controller->params) params_.push_back(p.default_value);
}

// --- look-ups ---------------------------------------------------------------------------------

const AnimationClip* Animator::ClipOf(int layer, int state) const {
  if (!controller || layer < 0 || layer >= int(controller->layers.size())) return nullptr;
  const auto& states = controller->layers[size_t(layer)].states;
  if (state < 0 || state >= int(states.size())) return nullptr;
  const AnimState& s = states[size_t(state)];
  // Overrides are looked up by the name of the controller's own clip, so a replacement's name is
  // not looked up in turn. A null override leaves the state without a clip.
  if (s.clip) {
    if (auto it = overrides_.find(s.clip->name); it != overrides_.end()) return it->second.get();
  }
  return s.clip.get();
}

// Callers divide by this length, so a state with no clip, or with an empty one, counts as one
// second long: its normalised time then runs at one unit per second at speed 1.
float Animator::LengthOf(int layer, int state) const {
  const AnimationClip* c = ClipOf(layer, state);
  return c && c->length > 0 ? c->length : 1.0f;  // no state has length 0
}

// Returns the state's index and stores its layer in found_layer, which is left untouched when
// nothing is found. Layers are searched in order and the first match wins.
int Animator::FindState(int layer, std::string_view name, int* found_layer) const {
  if (!controller) return -1;
  // "Layer.State" names its layer; a short name is looked for in `layer` (or every layer for -1).
  for (int li = 0; li < int(controller->layers.size()); ++li) {
    const AnimLayer& l = controller->layers[size_t(li)];
    std::string_view short_name = name;
    // For a layer "Base", the name "Base.Idle" is cut to "Idle" and searched there even if `layer`
    // asks for another one. The size test comes first so that reading the character after the
    // prefix stays inside the name.
    if (name.size() > l.name.size() && name.substr(0, l.name.size()) == l.name &&
        name[l.name.size()] == '.')
      short_name = name.substr(l.name.size() + 1);
    else if (layer >= 0 && li != layer)
      continue;
    for (int si = 0; si < int(l.states.size()); ++si)
      if (l.states[size_t(si)].name == short_name) {
        *found_layer = li;
        return si;
      }
  }
  return -1;
}

int Animator::FindState(int layer, int32_t hash, int* found_layer) const {
  if (!controller) return -1;
  for (int li = 0; li < int(controller->layers.size()); ++li) {
    const AnimLayer& l = controller->layers[size_t(li)];
    for (int si = 0; si < int(l.states.size()); ++si) {
      const AnimState& s = l.states[size_t(si)];
      // A full hash matches in whichever layer holds it, while a short hash counts only in the
      // layer asked for, or in any layer when that is negative.
      if (s.full_hash == hash || ((layer < 0 || li == layer) && s.short_hash == hash)) {
        *found_layer = li;
        return si;
      }
    }
  }
  return -1;
}

// --- requests ---------------------------------------------------------------------------------

void Animator::Queue(int layer, int state, std::optional<float> t, std::optional<float> fade) {
  if (state < 0 || !GetNode().ActiveInTree() || !Enabled()) return;  // a silent no-op
  requests_.push_back({layer, state, t, fade});
}

// Looks the state up at once, against the present controller, but changes nothing yet: the index
// waits in the queue for ApplyRequests. An unknown name gives -1, which Queue discards.
void Animator::Play(std::string_view state, int layer, std::optional<float> t) {
  int found = 0;
  const int s = FindState(layer, state, &found);
  Queue(found, s, t, std::nullopt);
}
void Animator::Play(int32_t hash, int layer, std::optional<float> t) {
  int found = 0;
  const int s = FindState(layer, hash, &found);
  Queue(found, s, t, std::nullopt);
}
void Animator::CrossFade(std::string_view state, float duration, int layer,
                         std::optional<float> t) {
  int found = 0;
  const int s = FindState(layer, state, &found);
  // A negative duration becomes 0, which ApplyRequests handles like a plain Play.
  Queue(found, s, t, std::max(0.0f, duration));
}
void Animator::CrossFade(int32_t hash, float duration, int layer, std::optional<float> t) {
  int found = 0;
  const int s = FindState(layer, hash, &found);
  Queue(found, s, t, std::max(0.0f, duration));
}

// Applies requests in the order they were made, so later ones build on earlier ones. Play of A
// followed by a cross-fade to B makes A current first and then starts the fade from A to B.
void Animator::ApplyRequests() {
  if (controller.get() != built_for_) Reset();
  auto pending = std::move(requests_);
  requests_.clear();
  for (const Request& r : pending) {
    // Indices were found when the request was made, so the layer is checked again against the
    // layers that exist now.
    if (r.layer < 0 || r.layer >= int(layers_.size())) continue;
    LayerRun& l = layers_[size_t(r.layer)];
    if (!r.fade || *r.fade <= 0) {
      // Without a start time a state already playing goes on (and a fade away from it ends).
      if (r.state == l.current.state && !r.time) {
        l.next.state = -1;
        continue;
      }
      l.current = {r.state, r.time.value_or(0)};
      l.next.state = -1;
      continue;
    }
    // A fade can interrupt a fade: the state being faded to becomes the one being left.
    if (l.next.state >= 0) l.current = l.next;
    if (r.state == l.current.state && !r.time) {
      l.next.state = -1;
      continue;
    }
    l.next = {r.state, r.time.value_or(0)};
    // The target state starts at its own time while the fade counts from zero; StepLayer measures
    // its progress by how far the state being left advances.
    l.fade = *r.fade;
    l.fade_elapsed = 0;
  }
}

// --- parameters -------------------------------------------------------------------------------

namespace {
// Gives -1 for a missing controller as well as for an unknown name, so that callers need a single
// test. They also check against params_, whose size dates from the last Reset and may differ from
// that of a controller just assigned.
int ParamIndex(const std::shared_ptr<const AnimatorController>& c, std::string_view name) {
  return c ? c->FindParam(name) : -1;
}
}  // namespace

// A trigger is a parameter held at 1 until a transition that tests it is taken or ResetTrigger
// clears it. Setting it twice before that still counts once.
void Animator::SetTrigger(std::string_view name) {
  if (int i = ParamIndex(controller, name); i >= 0 && i < int(params_.size()))
    params_[size_t(i)] = 1;
}
void Animator::ResetTrigger(std::string_view name) {
  if (int i = ParamIndex(controller, name); i >= 0 && i < int(params_.size()))
    params_[size_t(i)] = 0;
}
void Animator::SetBool(std::string_view name, bool v) {
  if (int i = ParamIndex(controller, name); i >= 0 && i < int(params_.size()))
    params_[size_t(i)] = v;
}
bool Animator::GetBool(std::string_view name) const {
  int i = ParamIndex(controller, name);
  return i >= 0 && i < int(params_.size()) && params_[size_t(i)] != 0;
}
// Parameters of every type share one array of floats, so whole numbers beyond 16,777,216 may be
// rounded.
void Animator::SetInt(std::string_view name, int v) {
  if (int i = ParamIndex(controller, name); i >= 0 && i < int(params_.size()))
    params_[size_t(i)] = float(v);
}
int Animator::GetInt(std::string_view name) const {
  int i = ParamIndex(controller, name);
  return i >= 0 && i < int(params_.size()) ? int(params_[size_t(i)]) : 0;
}
void Animator::SetFloat(std::string_view name, float v) {
  if (int i = ParamIndex(controller, name); i >= 0 && i < int(params_.size()))
    params_[size_t(i)] = v;
}
float Animator::GetFloat(std::string_view name) const {
  int i = ParamIndex(controller, name);
  return i >= 0 && i < int(params_.size()) ? params_[size_t(i)] : 0;
}
// Asks the controller and not the stored values, so it already answers for a controller assigned
// since the last Reset.
bool Animator::HasParameter(std::string_view name) const {
  return ParamIndex(controller, name) >= 0;
}

// --- queries ----------------------------------------------------------------------------------

int Animator::LayerCount() const { return controller ? int(controller->layers.size()) : 0; }
int Animator::LayerIndex(std::string_view name) const {
  for (int i = 0; i < LayerCount(); ++i)
    if (controller->layers[size_t(i)].name == name) return i;
  return -1;
}
float Animator::LayerWeight(int layer) const {
  return layer >= 0 && layer < int(layers_.size()) ? layers_[size_t(layer)].weight : 0;
}
// Kept until the next Reset. The weight of layer 0 is stored and can be read back, but Evaluate
// gives that layer full weight regardless.
void Animator::SetLayerWeight(int layer, float w) {
  if (layer >= 0 && layer < int(layers_.size())) layers_[size_t(layer)].weight = w;
}

// Any index that does not resolve yields the default info with its empty name, which is how
// NextState reports that there is no transition. The names are views and not copies, so the result
// should not be kept beyond the controller.
AnimStateInfo Animator::Info(int layer, const Playing& p) const {
  AnimStateInfo info;
  if (!controller || layer < 0 || layer >= int(controller->layers.size()) || p.state < 0)
    return info;
  const AnimLayer& l = controller->layers[size_t(layer)];
  if (p.state >= int(l.states.size())) return info;
  const AnimState& s = l.states[size_t(p.state)];
  const AnimationClip* clip = ClipOf(layer, p.state);
  info.name = s.name;
  info.layer = l.name;
  info.short_hash = s.short_hash;
  info.full_hash = s.full_hash;
  info.normalized_time = p.time;
  // Length and loop come from the clip after overrides, while the name and hashes remain those of
  // the controller's state.
  info.length = LengthOf(layer, p.state);
  info.speed = s.speed;
  info.loop = clip && clip->loop;
  return info;
}

AnimStateInfo Animator::CurrentState(int layer) const {
  return layer >= 0 && layer < int(layers_.size()) ? Info(layer, layers_[size_t(layer)].current)
                                                   : AnimStateInfo{};
}
AnimStateInfo Animator::NextState(int layer) const {
  return layer >= 0 && layer < int(layers_.size()) ? Info(layer, layers_[size_t(layer)].next)
                                                   : AnimStateInfo{};
}
bool Animator::IsInTransition(int layer) const {
  return layer >= 0 && layer < int(layers_.size()) && layers_[size_t(layer)].next.state >= 0;
}
// A full hash can be found in another layer than the one asked for, so the layer it was found in
// is compared too.
bool Animator::HasState(int layer, int32_t hash) const {
  int found = 0;
  return FindState(layer, hash, &found) >= 0 && found == layer;
}

void Animator::OverrideClip(std::string_view clip_name, std::shared_ptr<const AnimationClip> clip) {
  overrides_[std::string(clip_name)] = std::move(clip);
  // Bindings are keyed by the clip's address, which a later clip could reuse once the replaced one
  // is freed, so they are dropped and made again on the next pose.
  Rebind();
}

// FireEvents looks additions up by the name of the clip that plays, so for an overridden state
// `clip_name` has to be the replacement's name.
void Animator::AddEvent(std::string_view clip_name, ClipEvent event) {
  extra_events_[std::string(clip_name)].push_back(std::move(event));
}

bool Animator::HasEvent(std::string_view clip_name, const ClipEvent& event) const {
  auto same = [&](const ClipEvent& e) {
    return e.time == event.time && e.call == event.call && e.arg == event.arg && e.i == event.i &&
           e.s == event.s;
  };
  if (auto it = extra_events_.find(std::string(clip_name)); it != extra_events_.end())
    for (const ClipEvent& e : it->second)
      if (same(e)) return true;
  for (const auto& clip : Clips())
    if (clip && clip->name == clip_name)
      for (const ClipEvent& e : clip->events)
        if (same(e)) return true;
  return false;
}

// Several states may share a clip, so duplicates are removed by pointer; two different clips with
// the same name both stay. Null overrides are left out.
std::vector<std::shared_ptr<const AnimationClip>> Animator::Clips() const {
  std::vector<std::shared_ptr<const AnimationClip>> out;
  if (!controller) return out;
  for (const AnimLayer& l : controller->layers)
    for (const AnimState& s : l.states) {
      if (!s.clip) continue;
      std::shared_ptr<const AnimationClip> c = s.clip;
      if (auto it = overrides_.find(s.clip->name); it != overrides_.end()) c = it->second;
      if (c && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    }
  return out;
}

// --- stepping ---------------------------------------------------------------------------------

bool Animator::ConditionsHold(const AnimTransition& t) const {
  for (const AnimCondition& c : t.conditions) {
    if (c.param < 0 || c.param >= int(params_.size())) return false;
    const float v = params_[size_t(c.param)];
    switch (c.op) {
      case AnimCondition::Op::IsSet:
        if (v == 0) return false;
        break;
      case AnimCondition::Op::Equal:
        if (v != c.value) return false;
        break;
      case AnimCondition::Op::NotEqual:
        if (v == c.value) return false;
        break;
      case AnimCondition::Op::Greater:
        // Written as a negated comparison so that a NaN parameter fails the condition.
        if (!(v > c.value)) return false;
        break;
      case AnimCondition::Op::Less:
        if (!(v < c.value)) return false;
        break;
    }
  }
  return true;
}

bool Animator::IsTrigger(const AnimCondition& c) const {
  return c.param >= 0 && c.param < int(controller->params.size()) &&
         controller->params[size_t(c.param)].type == ParamType::Trigger;
}

bool Animator::HasTrigger(const AnimTransition& t) const {
  return std::ranges::any_of(t.conditions, [&](const AnimCondition& c) { return IsTrigger(c); });
}

// Clears the triggers this transition tests and leaves its bools and numbers, as well as other
// triggers, as they are.
void Animator::ConsumeTriggers(const AnimTransition& t) {
  for (const AnimCondition& c : t.conditions)
    if (IsTrigger(c)) params_[size_t(c.param)] = 0;
}

// Calls the handlers of the events passed between two normalised times. The interval leaves out
// `from` and includes `to`, so an event lying exactly where one step ends is not fired again by
// the next. A step that does not move forward fires nothing.
void Animator::FireEvents(int layer, int state, float from, float to) {
  const AnimationClip* clip = ClipOf(layer, state);
  if (!clip || to <= from) return;
  const auto extra = extra_events_.find(clip->name);
  const float len = LengthOf(layer, state);
  auto fire_all = [&](const std::vector<ClipEvent>& events) {
    for (const ClipEvent& e : events) {
      const float at = e.time / len;  // normalised
      // A looping clip fires in every cycle; one that does not loop fires once.
      bool crossed = false;
      if (clip->loop) {
        // k moves the event into the cycle that `from` has reached. For an event at 0 and a step
        // from 1.9 to 2.05, k is 2, and 0 + 2 lies within the step, so it fires.
        const float k = std::ceil(from - at);
        crossed = at + k > from && at + k <= to;
        if (!crossed && from == 0 && at == 0) crossed = true;
      } else {
        crossed = at > from && at <= to;
        // The interval leaves out its start, so an event at time 0 would be missed on a state's
        // first step without this case.
        if (!crossed && from == 0 && at == 0) crossed = true;
      }
      if (!crossed) continue;
      Node& n = GetNode();
      // Components of the animator's own node are asked in order, and more than one may handle the
      // same call. The list is walked by index because a handler may add components to it.
      for (size_t i = 0; i < n.ComponentCount(); ++i) {
        Component* c = n.ComponentAt(i);
        if (c->IsDestroying() || !c->Enabled()) continue;
        const HandlerInfo* h = c->Type().FindHandler(e.call);
        if (!h) continue;
        HandlerArg arg;
        arg.kind = h->arg;
        arg.i = e.i;
        arg.s = e.s;
        Handle<Component> alive(c);
        // A handler that throws is logged with clip and event, and the components after it still
        // get their call.
        try {
          h->call(*c, arg);
        } catch (const std::exception& ex) {
          GetNode().GetWorld().LogError(clip->name + " event " + e.call + ": " + ex.what());
        }
        if (!alive || !GetNode().ActiveInTree()) return;
      }
    }
  };
  fire_all(clip->events);
  if (extra != extra_events_.end()) {
    // A handler may call AddEvent for this very clip, which would grow the list while it is
    // walked, so a copy is walked instead.
    const auto copy = extra->second;
    fire_all(copy);
  }
}

// Advances one layer: first the current state and its events, then either the running fade or a
// search for a transition. While a fade runs no transition is looked for, though a request can
// still interrupt it.
void Animator::StepLayer(int index, float dt) {
  LayerRun& l = layers_[size_t(index)];
  if (l.current.state < 0) return;
  const AnimLayer& def = controller->layers[size_t(index)];
  auto advance = [&](Playing& p) {
    const float before = p.time;
    const float state_speed = def.states[size_t(p.state)].speed;
    // Converts seconds to normalised time. A step of 0.02 s at state speed 2 in a clip of 0.5 s
    // adds 0.02 * 2 / 0.5 = 0.08.
    p.time += dt * speed * state_speed / LengthOf(index, p.state);
    return before;
  };
  const int cur_state = l.current.state;
  const float before = advance(l.current);
  FireEvents(index, cur_state, before, l.current.time);
  if (size_t(index) >= layers_.size() || l.current.state != cur_state)
    return;  // an event changed us
  if (l.next.state >= 0) {
    const int next_state = l.next.state;
    const float nb = advance(l.next);
    FireEvents(index, next_state, nb, l.next.time);
    // Progress is counted in normalised time of the state being left: a fade of 0.25 out of a clip
    // of 2 s lasts half a second at speed 1. When it ends, the new state keeps the time it has
    // gathered and does not start over.
    l.fade_elapsed += l.current.time - before;
    if (l.fade <= 0 || l.fade_elapsed >= l.fade) {
      l.current = l.next;
      l.next.state = -1;
    }
    return;
  }
  // Transitions out of the current state: from any state first, then the state's own. One from
  // any state into the state playing is taken only on a trigger, and restarts it: a bool that
  // holds would restart it on every step, and a trigger left set would fire some later transition.
  for (int pass = 0; pass < 2; ++pass) {
    // Within a pass the order of the list decides: the first transition that passes every test is
    // taken, and the layer takes no other in this step.
    for (const AnimTransition& t : def.transitions) {
      if (pass == 0 ? t.from != -1 : t.from != l.current.state) continue;
      if (t.from == -1 && t.to == l.current.state && !HasTrigger(t)) continue;
      if (t.exit) {
        const float e = *t.exit;
        const AnimationClip* clip = ClipOf(index, l.current.state);
        bool crossed;
        // In a looping clip an exit time below 1 comes round every cycle. With 0.75, a step from
        // 1.7 to 1.8 crosses it, as floor(1.05) exceeds floor(0.95). If the conditions fail on
        // that step, the next chance is a cycle later. Otherwise the test stays true once the time
        // is reached, so the transition waits for its conditions.
        if (clip && clip->loop && e < 1)
          crossed = std::floor(l.current.time - e) > std::floor(before - e);
        else
          crossed = l.current.time >= e;
        if (!crossed) continue;
      } else if (t.conditions.empty()) {
        continue;  // a transition needs a condition or an exit time
      }
      if (!ConditionsHold(t)) continue;
      // Triggers are cleared only once the transition is certain, so one set before the exit time
      // is kept until then.
      ConsumeTriggers(t);
      if (t.duration <= 0) {
        l.current = {t.to, t.offset};
      } else {
        l.next = {t.to, t.offset};
        l.fade = t.duration;
        l.fade_elapsed = 0;
      }
      return;
    }
  }
}

// Steps all layers first and samples afterwards, so the pose shows the states reached in this
// step, including transitions just taken.
void Animator::Evaluate(float dt) {
  if (!controller) return;
  if (controller.get() != built_for_) Reset();
  // Events fired by a layer may destroy or disable this animator. The handle tells whether it
  // still exists before any member is read.
  Handle<Animator> self(this);
  for (int i = 0; i < int(layers_.size()); ++i) {
    StepLayer(i, dt);
    if (!self || !IsActiveAndEnabled()) return;
  }
  // Pose: each layer blends over the ones below by its weight; a fade blends old and new.
  struct Out {
    Binding* b;
    float v;
  };
  std::vector<Out> out;
  // This may renumber the targets, so it has to come before sampling, which uses those numbers as
  // indices.
  CompactTargets();
  // Blends a value into the pose. The first value for a target goes in as it is at full weight, or
  // else is mixed with what the target holds now; later ones move the result towards themselves. A
  // 2 followed by a 6 at weight 0.25 gives 3.
  auto put = [&](Binding& b, float v, float w) {
    int32_t& at = target_out_[b.target];
    if (at >= 0) {
      Out& o = out[size_t(at)];
      o.v += (v - o.v) * w;
      return;
    }
    at = int32_t(out.size());
    out.push_back({&b, w >= 1 ? v : Read(b) + (v - Read(b)) * w});
  };
  for (int li = 0; li < int(layers_.size()); ++li) {
    LayerRun& l = layers_[size_t(li)];
    const float lw = li == 0 ? 1.0f : l.weight;
    if (lw <= 0 || l.current.state < 0) continue;
    // The new state's share of a fade: 0.1 passed of a fade of 0.4 gives 0.25.
    const float fw =
        l.next.state >= 0 && l.fade > 0 ? std::clamp(l.fade_elapsed / l.fade, 0.f, 1.f) : 0;
    auto sample = [&](const Playing& p, float w) {
      const AnimationClip* clip = ClipOf(li, p.state);
      if (!clip || w <= 0) return;
      const float len = LengthOf(li, p.state);
      // Back from normalised time to seconds. At 2.25 in a clip of 2 s this is 4.5, which wraps to
      // 0.5 if the clip loops and otherwise stays at its end, 2.
      float t = p.time * len;
      if (clip->loop)
        t = std::fmod(std::max(0.0f, t), len);
      else
        t = std::min(t, len);
      auto& binds = const_cast<std::vector<Binding>&>(BindingsFor(*clip));
      // Binding a clip may have added targets, so the table grows before put indexes it. New
      // places hold -1, meaning not yet in the pose.
      if (target_out_.size() < targets_.size()) target_out_.resize(targets_.size(), -1);
      for (size_t i = 0; i < clip->curves.size(); ++i) {
        Binding& b = binds[i];
        if (b.missing) continue;
        put(b, clip->curves[i].curve.Evaluate(t), w);
      }
    };
    sample(l.current, lw);
    // The old state was put in at the layer's full weight, so laying the new one over it by its
    // share is enough to cross-fade the two.
    if (l.next.state >= 0) sample(l.next, lw * fw);
  }
  // Clears just the places this pose used, which leaves the table all -1 for the next one.
  for (const Out& o : out) target_out_[o.b->target] = -1;
  // A node's transform is set once, with every animated axis: turning one Euler axis at a time
  // through a rotation would lose the others past a quarter turn.
  struct NodeWrite {
    Node* node;
    Binding::NodeProp prop;
    Vec3 value;
  };
  std::vector<NodeWrite> node_writes;
  std::vector<Component*> touched;
  for (Out& o : out) {
    const Binding& b = *o.b;
    if (b.node_prop == Binding::NodeProp::Position || b.node_prop == Binding::NodeProp::Euler ||
        b.node_prop == Binding::NodeProp::Scale) {
      Node* n = b.node.Get();
      if (!n) continue;
      auto it = std::find_if(node_writes.begin(), node_writes.end(), [&](const NodeWrite& w) {
        return w.node == n && w.prop == b.node_prop;
      });
      if (it == node_writes.end()) {
        // Starts from the node's present value, so axes without a curve keep what they have.
        const Vec3 now = b.node_prop == Binding::NodeProp::Position ? n->LocalPosition()
                         : b.node_prop == Binding::NodeProp::Euler  ? n->LocalEuler()
                                                                    : n->LocalScale();
        node_writes.push_back({n, b.node_prop, now});
        it = node_writes.end() - 1;
      }
      it->value[b.index] = o.v;
      continue;
    }
    Write(*o.b, o.v);
    if (Component* c = o.b->component.Get())
      if (std::find(touched.begin(), touched.end(), c) == touched.end()) touched.push_back(c);
  }
  for (const NodeWrite& w : node_writes) {
    if (w.prop == Binding::NodeProp::Position)
      w.node->SetLocalPosition(w.value);
    else if (w.prop == Binding::NodeProp::Euler)
      w.node->SetLocalEuler(w.value);
    else
      w.node->SetLocalScale(w.value);
  }
  // Told once per component, after all numbers and transforms are written, so it sees the finished
  // pose however many of its fields changed.
  for (Component* c : touched) c->OnAnimated();
}

// --- bindings ---------------------------------------------------------------------------------

const std::vector<Animator::Binding>& Animator::BindingsFor(const AnimationClip& clip) {
  auto it = bindings_.find(&clip);
  bool stale = it == bindings_.end();
  if (!stale)
    for (const Binding& b : it->second)
      if (!b.missing && (!b.node || ((b.direct || b.codec) && !b.component)))
        stale = true;  // a target died: look again
  if (stale) {
    std::vector<Binding> binds;
    binds.reserve(clip.curves.size());
    for (const ClipCurve& c : clip.curves) {
      binds.push_back(Bind(c));
      if (!binds.back().missing) binds.back().target = TargetOf(binds.back());
    }
    it = bindings_.insert_or_assign(&clip, std::move(binds)).first;
  }
  return it->second;
}

size_t Animator::TargetKeyHash::operator()(const TargetKey& k) const {
  size_t h = std::hash<const void*>()(k.field);
  const auto mix = [&h](size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
  mix(std::hash<const void*>()(k.direct));
  mix(size_t(k.index));
  // The node's generation is part of the key, so a number on a later node in the same slot counts
  // as another target.
  mix(size_t(k.node.index) << 32 | k.node.generation);
  mix(size_t(k.node_prop));
  return h;
}

// Numbers targets from 0 without gaps, in the order they are first seen, so they can index
// target_out_. A key already known keeps its number.
uint32_t Animator::TargetOf(const Binding& b) {
  const TargetKey key{b.field, b.direct, b.index, b.node.Id(), b.node_prop};
  return targets_.try_emplace(key, uint32_t(targets_.size())).first->second;
}

// Bindings made again for new nodes leave the old nodes' targets behind; once those outnumber the
// rest, the targets are numbered again from the bindings alive.
void Animator::CompactTargets() {
  size_t bound = 0;
  for (const auto& [clip, binds] : bindings_) bound += binds.size();
  // The margin keeps renumbering rare: with 100 bindings it waits until there are more than 264
  // targets.
  if (targets_.size() <= 2 * bound + 64) return;
  targets_.clear();
  for (auto& [clip, binds] : bindings_)
    for (Binding& b : binds)
      if (!b.missing) b.target = TargetOf(b);
  target_out_.assign(targets_.size(), -1);
}

// Resolves a curve's path, target and property to the number it drives. The binding starts as
// missing and is cleared of that only when everything has been found, so every early return leaves
// a curve that sampling skips.
Animator::Binding Animator::Bind(const ClipCurve& c) {
  Binding b;
  Node* n = c.path.empty() ? &GetNode() : GetNode().Find(c.path);
  if (!n) return b;
  b.node = n;
  std::string_view prop = c.property;
  if (c.target == "Node") {
    // The last letter picks the axis: "position.y" gives 1, and anything that ends in neither y
    // nor z gives 0.
    auto axis = [&](std::string_view p) {
      const char last = p.empty() ? 'x' : p.back();
      return last == 'y' ? 1 : last == 'z' ? 2 : 0;
    };
    if (prop == "active")
      b.node_prop = Binding::NodeProp::Active;
    else if (prop.starts_with("position"))
      b.node_prop = Binding::NodeProp::Position;
    else if (prop.starts_with("euler"))
      b.node_prop = Binding::NodeProp::Euler;
    else if (prop.starts_with("scale"))
      b.node_prop = Binding::NodeProp::Scale;
    else
      return b;
    b.index = axis(prop);
    b.missing = false;
    return b;
  }
  Component* comp = nullptr;
  for (size_t i = 0; i < n->ComponentCount() && !comp; ++i) {
    Component* ci = n->ComponentAt(i);
    // Base types are walked too, so a curve may name a base and drive a derived component. The
    // first match on the node is used.
    for (const ComponentType* t = &ci->Type(); t; t = t->base)
      if (t->name == c.target) {
        comp = ci;
        break;
      }
  }
  if (!comp) return b;
  b.component = comp;
  // Numbers the component exposes itself come before its listed fields; a null answer falls
  // through to those.
  if (auto* floats = dynamic_cast<AnimatedFloats*>(comp)) {
    if (float* f = floats->AnimatedFloat(prop)) {
      b.direct = f;
      b.missing = false;
      return b;
    }
  }
  // "color.a", "size.y", "values[2]": a listed field and the index of one of its numbers.
  std::string_view field = prop;
  int index = 0;
  if (auto dot = prop.rfind('.'); dot != prop.npos) {
    field = prop.substr(0, dot);
    const std::string_view part = prop.substr(dot + 1);
    // The colour letters repeat the places of the vector letters, hence the remainder: "a" is at 7
    // and gives 3, as "w" does.
    static constexpr std::string_view names[] = {"x", "y", "z", "w", "r", "g", "b", "a"};
    for (int i = 0; i < 8; ++i)
      if (part == names[i]) index = i % 4;
  } else if (auto br = prop.find('['); br != prop.npos) {
    field = prop.substr(0, br);
    // atoi stops at the closing bracket, so "2]" reads as 2.
    index = std::atoi(std::string(prop.substr(br + 1)).c_str());
  }
  const FieldInfo* f = comp->Type().FindField(field);
  // An index past the field's numbers leaves the curve missing, so Read and Write need not check
  // it again.
  if (!f || f->codec->FloatCount() <= index) return b;
  b.codec = f->codec;
  b.field = f->address(*comp);
  b.index = index;
  b.missing = false;
  return b;
}

float Animator::Read(const Binding& b) {
  // Numbers live inside their component: never touch them once it has gone.
  if ((b.direct || b.codec) && !b.component) return 0;
  if (b.direct) return *b.direct;
  if (b.codec) return b.codec->GetFloat(b.field, b.index);
  Node* n = b.node.Get();
  if (!n) return 0;
  switch (b.node_prop) {
    case Binding::NodeProp::Active:
      return n->ActiveSelf() ? 1.f : 0.f;
    case Binding::NodeProp::Position:
      return n->LocalPosition()[b.index];
    case Binding::NodeProp::Euler:
      return n->LocalEuler()[b.index];
    case Binding::NodeProp::Scale:
      return n->LocalScale()[b.index];
    case Binding::NodeProp::None:
      return 0;
  }
  return 0;
}

void Animator::Write(Binding& b, float v) {
  // Transforms are gathered and set once per node by Evaluate; here: numbers and activity.
  if ((b.direct || b.codec) && !b.component) return;
  if (b.direct) {
    *b.direct = v;
  } else if (b.codec) {
    b.codec->SetFloat(b.field, b.index, v);
  } else if (b.node_prop == Binding::NodeProp::Active) {
    // A blended activity is a fraction, so the node is switched on above one half and off at one
    // half or below.
    if (Node* n = b.node.Get()) n->SetActive(v > 0.5f);
  }
}

// --- system -----------------------------------------------------------------------------------

void AnimatorSystem::Enlist(Animator* a) {
  for (const auto& h : animators_)
    if (h.Get() == a) return;
  animators_.emplace_back(a);
}

void AnimatorSystem::Delist(Animator* a) {
  // Handles whose animator has died are removed along the way.
  std::erase_if(animators_, [a](const Handle<Animator>& h) { return !h || h.Get() == a; });
}

// Applies requests without advancing time. A held animator is passed over here and in Step, so its
// queue stays as it is.
void AnimatorSystem::Boundary(World&) {
  for (size_t i = 0; i < animators_.size(); ++i)
    if (Animator* a = animators_[i].Get(); a && a->IsActiveAndEnabled() && !a->Held())
      a->ApplyRequests();
}

void AnimatorSystem::Step(World& world) {
  const float dt = world.GetTime().delta;
  const size_t n = animators_.size();
  // Event handlers can enlist or delist animators during the loop, so it goes by index and tests
  // the present size as well as the one taken at the start.
  for (size_t i = 0; i < n && i < animators_.size(); ++i) {
    Animator* a = animators_[i].Get();
    if (!a || !a->IsActiveAndEnabled() || a->Held()) continue;
    a->ApplyRequests();
    a->Evaluate(dt);
  }
  std::erase_if(animators_, [](const Handle<Animator>& h) { return !h; });
}

}  // namespace virir
