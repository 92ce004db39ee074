#pragma once
// The animator: a state machine of clips per layer that drives fields below its node. It runs off
// screen and headless, because the game keeps some of its clocks in animator states.
//
// Play and cross-fade requests are queued and applied between the steps of a frame, so a query
// later in the same step still sees the old state and the next step sees the new one. Normalised
// time grows without bound, also for clips that do not loop (they hold their last pose).

#include "engine/anim/controller.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/world.h"
#include "engine/ui/trigger_target.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace virir {

/// A component that exposes numbers an animation can drive beyond its listed fields (morph
/// weights).
class AnimatedFloats {
 public:
  virtual ~AnimatedFloats() = default;
  /// A stable pointer to the number called `property`, or null.
  virtual float* AnimatedFloat(std::string_view property) = 0;
};

struct AnimStateInfo {
  std::string_view name;  // short name; empty when there is no such state
  std::string_view layer;
  int32_t short_hash = 0;
  int32_t full_hash = 0;
  float normalized_time = 0;
  float length = 1;  // seconds
  float speed = 1;
  bool loop = false;
  bool IsName(std::string_view n) const;  // short name or "Layer.State"
};

class Animator : public Component, public TriggerTarget {
 public:
  std::shared_ptr<const AnimatorController> controller;
  float speed = 1;

  static void Describe(Fields<Animator>& f);

  // --- requests (queued) -------------------------------------------------------------------
  /// Without a start time a state already playing goes on; with one it restarts there.
  void Play(std::string_view state, int layer = -1, std::optional<float> normalized_time = {});
  void Play(int32_t state_hash, int layer = -1, std::optional<float> normalized_time = {});
  /// `duration` is a fraction of the state being left; 0 is valid.
  void CrossFade(std::string_view state, float duration, int layer = -1,
                 std::optional<float> normalized_time = {});
  void CrossFade(int32_t state_hash, float duration, int layer = -1,
                 std::optional<float> normalized_time = {});
  void PlayState(std::string state) { Play(state); }  // for content: one string argument

  // --- parameters ----------------------------------------------------------------------------
  void SetTrigger(std::string_view name) override;
  void ResetTrigger(std::string_view name) override;
  void SetBool(std::string_view name, bool v);
  bool GetBool(std::string_view name) const;
  void SetInt(std::string_view name, int v);
  int GetInt(std::string_view name) const;
  void SetFloat(std::string_view name, float v);
  float GetFloat(std::string_view name) const;
  bool HasParameter(std::string_view name) const;
  void SetTriggerName(std::string name) { SetTrigger(name); }

  // --- queries -------------------------------------------------------------------------------
  int LayerCount() const;
  int LayerIndex(std::string_view name) const;  // -1 when missing
  float LayerWeight(int layer) const;
  void SetLayerWeight(int layer, float w);
  AnimStateInfo CurrentState(int layer = 0) const;
  AnimStateInfo NextState(int layer = 0) const;  // empty name unless in transition
  bool IsInTransition(int layer = 0) const;
  bool HasState(int layer, int32_t hash) const;

  // --- clips ---------------------------------------------------------------------------------
  /// Replaces, for this animator only, every state's clip whose name is `clip_name`.
  void OverrideClip(std::string_view clip_name, std::shared_ptr<const AnimationClip> clip);
  /// Adds an event to a clip for this animator only (one at exactly its length fires too).
  void AddEvent(std::string_view clip_name, ClipEvent event);
  /// The clip (after overrides) or this animator's additions already hold an event at that time
  /// that calls the same handler with the same argument.
  bool HasEvent(std::string_view clip_name, const ClipEvent& event) const;
  /// Every distinct clip of the controller, after overrides.
  std::vector<std::shared_ptr<const AnimationClip>> Clips() const;
  /// Finds its targets again (after the tree below it changed).
  void Rebind() {
    bindings_.clear();
    targets_.clear();
  }

  /// Held, it keeps its state and its pose, its time stands and its requests wait: for what
  /// nobody sees for a while and should move on from where it was (disabling it starts it over).
  void SetHeld(bool held) { held_ = held; }
  bool Held() const { return held_; }

  /// Advances by `dt` and applies the pose; the animator system calls it once a frame.
  void Evaluate(float dt);
  /// Applies queued requests; called between the steps of a frame.
  void ApplyRequests();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Playing {
    int state = -1;
    float time = 0;  // normalised, unbounded
  };
  struct LayerRun {
    Playing current;
    Playing next;            // state -1 when not in transition
    float fade = 0;          // fraction of the source state per full fade
    float fade_elapsed = 0;  // in normalised time of the source
    float weight = 1;
  };
  struct Request {
    int layer;
    int state;
    std::optional<float> time;
    std::optional<float> fade;  // none: Play
  };
  struct Binding {
    Handle<Node> node;
    Handle<Component> component;
    float* direct = nullptr;  // an AnimatedFloats number
    const FieldCodec* codec = nullptr;
    void* field = nullptr;
    int index = 0;
    enum class NodeProp : uint8_t {
      None,
      Active,
      Position,
      Euler,
      Scale
    } node_prop = NodeProp::None;
    bool missing = true;
    uint32_t target = 0;  // in targets_, shared by every binding of the same number
  };
  // What a binding drives: two bindings with equal keys blend into one number.
  struct TargetKey {
    const void* field;
    const float* direct;
    int index;
    ObjectId node;
    Binding::NodeProp node_prop;
    bool operator==(const TargetKey&) const = default;
  };
  struct TargetKeyHash {
    size_t operator()(const TargetKey& k) const;
  };

  void Reset();
  const AnimationClip* ClipOf(int layer, int state) const;
  float LengthOf(int layer, int state) const;
  int FindState(int layer, std::string_view name, int* found_layer) const;
  int FindState(int layer, int32_t hash, int* found_layer) const;
  void Queue(int layer, int state, std::optional<float> t, std::optional<float> fade);
  void StepLayer(int index, float dt);
  void FireEvents(int layer, int state, float from, float to);
  bool ConditionsHold(const AnimTransition& t) const;
  bool IsTrigger(const AnimCondition& c) const;
  bool HasTrigger(const AnimTransition& t) const;
  void ConsumeTriggers(const AnimTransition& t);
  const std::vector<Binding>& BindingsFor(const AnimationClip& clip);
  Binding Bind(const ClipCurve& c);
  uint32_t TargetOf(const Binding& b);
  void CompactTargets();
  static float Read(const Binding& b);
  static void Write(Binding& b, float v);
  AnimStateInfo Info(int layer, const Playing& p) const;

  std::vector<LayerRun> layers_;
  std::vector<float> params_;
  std::vector<Request> requests_;
  const AnimatorController* built_for_ = nullptr;
  bool held_ = false;
  std::unordered_map<std::string, std::shared_ptr<const AnimationClip>> overrides_;
  std::unordered_map<std::string, std::vector<ClipEvent>> extra_events_;
  std::unordered_map<const AnimationClip*, std::vector<Binding>> bindings_;
  std::unordered_map<TargetKey, uint32_t, TargetKeyHash> targets_;
  std::vector<int32_t> target_out_;  // while a pose is sampled: each target's place in it, or -1
};

/// Steps every active animator in Phase::Animate, and applies their queued requests between steps.
class AnimatorSystem : public WorldSystem {
 public:
  void Step(World& world) override;
  void Boundary(World& world) override;
  void Enlist(Animator* a);
  void Delist(Animator* a);
  static AnimatorSystem* Of(World& w) { return w.FindSystem<AnimatorSystem>(); }

 private:
  std::vector<Handle<Animator>> animators_;
};

}  // namespace virir
