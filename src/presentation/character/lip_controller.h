#pragma once
// Moves the character's mouth on the Lip layer: with a voice, to the vowel that the voice sync
// tells of each step; without one, while the line is typed, through the row's vowel pattern, one
// step for each shown character (every Lipcnt-th). Mouth states are named "hm001_" + the mouth
// set + the vowel's number, the same names for both characters.

#include "core/node_component.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"

#include <string>
#include <string_view>

namespace virir {

class AnimatorGroup;
class VoiceSync;

class LipController : public NodeComponent {
 public:
  static constexpr int _IgnoreVowelsFromTextStartIdx = 2006;
  static constexpr int _VisitIdDigits = 4;

  std::string LipSyncPattern;
  std::string LipSyncMotID = "l00";
  int LipSyncIndex = 0;
  int Lipcnt = 1;
  float Manual_SkipLipHokanPercent = 50;

  static void Describe(Fields<LipController>& f);

  bool LipEnable() const { return LipEnable_; }
  void SetLipEnable(bool enable) { LipEnable_ = enable; }

  /// One newly shown character of the line (one character as UTF-8).
  void ReceiveVowelsForText(std::string_view Vowel);
  /// One step of the voice's vowel track.
  void ReceiveMotion(const std::string& vowel);

  /// 1 to 5 for a, i, u, e, o and their kana; -1 for anything else.
  static int VowelNumber(std::string_view vowel);
  std::string MouthStateName(std::string_view vowel) const;
  /// The text way is off for visit ids whose last four characters read 2006 or more.
  static bool IsTextWayOff(std::string_view visit_id);

 protected:
  void OnStart() override;

 private:
  VoiceSync* VSync();

  bool LipEnable_ = false;
  int Textcnt_ = 0;
  Handle<AnimatorGroup> Animator_;
  Handle<VoiceSync> VSync_;
};

}  // namespace virir
