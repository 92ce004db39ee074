#pragma once
// Blends a second texture over a character mesh while a body motion plays: the blend factor
// follows a curve of eleven points, one per tenth of the motion's normalised time, from the
// motion's start to its end (a blush that rises with a shy look). It also keeps the mesh's rim in
// step with a flag.
//
// The material's parts stand for the shader's names: "_MainTex" the texture, "_AddTex" the second
// texture, "_Hokan" their mix, "_DisableRim" the rim's strength set to 0.

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"
#include "engine/scene3d/skinned_mesh.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace virir {

class AnimatorGroup;
class PlayerController;

class TextureBlendController : public Component {
 public:
  static constexpr float kHole = -1;  // an empty cell of the curve

  Handle<SkinnedMesh> BlendMesh;
  Handle<Node> Parent;
  bool DisableRim = false;

  static void Describe(Fields<TextureBlendController>& f);

  /// Starts a blend that follows the body motion `body`; `face` is kept with it, unused.
  void Request(std::string_view baseTexName, std::string_view addTexName, std::vector<float> rate,
               std::string_view face, std::string_view body);
  /// Fills the holes in place: runs between two values lie on the line between them, runs at an
  /// edge take the nearest value, and a curve of holes only becomes all 0.
  static void FillHoles(std::vector<float>& rate);

  bool IsActive() const { return IsActive_; }
  float CurrentHokan() const { return CurrentHokan_; }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  enum class Step { Wait, Blend };
  Material* TargetMaterial();
  void Blend();
  bool IsPlaying() const;
  float MotionTime() const;
  bool IsMotionEnded() const;

  Handle<AnimatorGroup> Group_;
  Handle<PlayerController> Player_;
  bool DisableRimOld_ = false;
  std::optional<float> RimStrength_;  // the material's own rim, brought back when enabled
  bool IsActive_ = false;
  Step Update_ = Step::Wait;
  std::vector<float> Rate_;
  int RateIndex_ = 0;
  float StartBlendRate_ = 0, GoalBlendRate_ = 0;
  float HokanStartLength_ = 0;
  float HokanRate_ = 0;
  float MotionLength_ = 0;
  float CurrentHokan_ = 0;
  std::string MotionNameBody_, MotionNameFace_;
};

}  // namespace virir
