#pragma once
// What surrounds the character during a visit: the player's eyes closing and opening, event
// pictures over the room, effects in front of the camera or in the room, the room light, the
// character's visibility, the corner buttons and the name choices of special terms.
//
// The visit controller owns one of these; the row interpreter hands it a row's picture, effect
// and special-term columns. The instances themselves are the controller's public `Eyefade`,
// `EventImage` and `EffectObject`, which the rest of the scene reads.

#include "engine/scene/handle.h"

#include <string>
#include <string_view>

namespace virir {

class Animator;
class Node;
class VisitController;

class VisitCues {
 public:
  explicit VisitCues(VisitController& controller);
  VisitCues(const VisitCues&) = delete;
  VisitCues& operator=(const VisitCues&) = delete;

  /// Instantiates the template `folder + name` under `parent`, named `name`; null, reported
  /// with the row when a row asked for it, when it can't be loaded.
  Node* CreateCue(std::string_view folder, const std::string& name, Node* parent);

  void ExecEyeFadeOut();
  void ExecEyeFadeIn();
  /// The picture step of every row: keeps, replaces or removes the event picture.
  void SetEventImage(const std::string& name);
  /// Creates, removes or steps an effect; `effectnum` is -1 for an empty number.
  void SetEffect(const std::string& effecttype, int effectnum);
  void ExecSpecialBranchSPTerm(const std::string& Term);

 private:
  void CreateEyeFade();
  void setCanvasDist();
  void CreateEventImage(const std::string& name);
  void DeleteEventImage();
  void SetStarEffect(const std::string& effecttype, int effectnum);
  void RemoveEffect();
  /// Destroys the instance, if any, and empties the handle.
  void Remove(Handle<Node>& node);
  /// The room light's state machine, looked up on first use; null, reported, without one.
  Animator* LightAnimator();

  VisitController& controller_;
  Handle<Animator> lightaniamtor_;
};

}  // namespace virir
