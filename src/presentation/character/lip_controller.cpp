/*
 * Turns vowels into cross-fades between mouth states on the Lip layer. Voice steps arrive through
 * the subscription made in OnStart and are shown at once. Typed characters pass a row of checks
 * and a counter first, and serve just as a beat: the shape comes from LipSyncPattern, not from the
 * character itself. Both ways build the state name in MouthStateName.
 */
#include "presentation/character/lip_controller.h"

#include "core/find_service.h"
#include "core/platform_log.h"
#include "presentation/character/animator_extension.h"
#include "presentation/character/animator_group.h"
#include "presentation/character/i_visit_request.h"
#include "presentation/character/voice_sync.h"

#include <array>
#include <charconv>

namespace virir {

namespace {
constexpr int kLip = int(AnimatorGroup::Layer::Lip);

// Characters that open no mouth: breaks, ellipses, punctuation and small kana.
constexpr std::array<std::string_view, 26> kSkipped = {
    "\n", "…",  "。", "、", "？", "！", "?",  "!",  "ぁ", "ぃ", "ぅ", "ぇ", "ぉ",
    "っ", "ゃ", "ゅ", "ょ", "ァ", "ィ", "ゥ", "ェ", "ォ", "ッ", "ャ", "ュ", "ョ"};

// The UTF-8 characters of a text.
std::vector<std::string_view> Characters(std::string_view text) {
  std::vector<std::string_view> out;
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // The first byte tells the length: "あ" starts with 0xE3, so it takes 3 bytes. The views point
    // into the given text, which must outlive them.
    size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    // A character cut off at the end of the text is shortened to the bytes that are left.
    n = std::min(n, text.size() - i);
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}
}  // namespace

void LipController::Describe(Fields<LipController>& f) {
  f.Field("Lipcnt", &LipController::Lipcnt)
      .Field("Manual_SkipLipHokanPercent", &LipController::Manual_SkipLipHokanPercent)
      .Field("LipSyncMotID", &LipController::LipSyncMotID);
}

void LipController::OnStart() {
  Animator_.Reset(GetNode().Get<AnimatorGroup>());
  if (VoiceSync* sync = VSync())
    sync->OnTalkUpdate.Add([this](const std::string& vowel) { ReceiveMotion(vowel); }, this);
}

VoiceSync* LipController::VSync() {
  // Asked again as long as the handle is empty, so a voice sync that appears after OnStart is
  // still found here, though the subscription is made just in OnStart.
  if (!VSync_) VSync_.Reset(VoiceSync::Ins());
  return VSync_.Get();
}

int LipController::VowelNumber(std::string_view vowel) {
  if (vowel == "a" || vowel == "あ") return 1;
  if (vowel == "i" || vowel == "い") return 2;
  if (vowel == "u" || vowel == "う") return 3;
  if (vowel == "e" || vowel == "え") return 4;
  if (vowel == "o" || vowel == "お") return 5;
  return -1;
}

std::string LipController::MouthStateName(std::string_view vowel) const {
  // An empty set falls back to "l00", so vowel "i" gives "hm001_l002".
  const std::string set = LipSyncMotID.empty() ? "l00" : LipSyncMotID;
  return "hm00" + std::to_string(1) + "_" + set + std::to_string(VowelNumber(vowel));
}

bool LipController::IsTextWayOff(std::string_view visit_id) {
  if (visit_id.size() < size_t(_VisitIdDigits)) return false;
  const std::string_view digits = visit_id.substr(visit_id.size() - size_t(_VisitIdDigits));
  int number = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // All four characters must form the number: "menkai1_ID_2015" reads 2015 and turns the text way
  // off, while an ending such as "12ab" leaves it on.
  if (ec != std::errc() || end != digits.data() + digits.size()) return false;
  return number >= _IgnoreVowelsFromTextStartIdx;
}

void LipController::ReceiveMotion(const std::string& vowel) {
  // An empty vowel leaves the mouth as it is. LipEnable_ is not asked here; it governs the text
  // way.
  if (vowel.empty()) return;
  if (AnimatorGroup* group = Animator_.Get())
    group->CrossFade(MouthStateName(vowel), 0.3f, kLip, 0.5f);
}

void LipController::ReceiveVowelsForText(std::string_view Vowel) {
  // Each check up to the counter returns without touching it, so skipped characters do not use up
  // a beat.
  if (const IVisitRequest* visit = FindService<IVisitRequest>())
    if (IsTextWayOff(visit->NowRequestID())) return;
  if (const VoiceSync* sync = VSync(); sync && sync->isActive) return;
  if (!LipEnable_ || LipSyncPattern.empty()) return;
  if (Vowel.empty()) return;
  for (std::string_view s : kSkipped)
    if (Vowel == s) return;
  // Must come before the remainder below, which would divide by zero. Storing 1 also keeps the
  // error from being logged for each character.
  if (Lipcnt < 1) {
    PlatformLogError(GetNode().Name() + ": Lipcnt is " + std::to_string(Lipcnt) +
                     "; the mouth moves with every character");
    Lipcnt = 1;
  }
  // With Lipcnt 3 the count runs 1, 2, 0, so the third character moves the mouth; with 1 every
  // character does.
  Textcnt_ = (Textcnt_ + 1) % Lipcnt;
  if (Textcnt_ != 0) return;
  AnimatorGroup* group = Animator_.Get();
  if (!group) return;
  float fade = Manual_SkipLipHokanPercent * 0.01f;
  if (const Animator* face = group->FaceAnimator())
    if (AnimatorExtension::NormalizeTime(*face, kLip) > 1) fade = 0;  // the last shape has closed
  const std::vector<std::string_view> pattern = Characters(LipSyncPattern);
  // Advances before use: from index 0 the pattern "aiu" shows i, u, a. The pattern was checked for
  // being empty above, so its size is not zero.
  LipSyncIndex = (LipSyncIndex + 1) % int(pattern.size());
  group->CrossFade(MouthStateName(pattern[size_t(LipSyncIndex)]), fade, kLip);
}

}  // namespace virir
