/*
 * Builds one backup entry's label by joining a localized header, the episode number as a single
 * full-width digit and a localized ending.
 */
#include "boot/ui_title_episode_load_item.h"

#include "engine/ui/text.h"
#include "ui/localization.h"

namespace virir {

std::string UITitleEpisodeLoadItem::TwoDoubleByteCharacter(int value) {
  static constexpr const char* kDigits[] = {"０", "１", "２", "３", "４",
                                            "５", "６", "７", "８", "９"};
  // The range check guards the table index: 10 or -1 gives an empty string.
  return value >= 0 && value <= 9 ? kDigits[value] : "";
}

void UITitleEpisodeLoadItem::Setup(UIDef::Chara /*chara*/, int episodeNumber) {
  localization& texts = localization::GetInstance();
  if (Text* t = GetDeepChildComponent<Text>("Text"))
    t->SetText(texts.getKey("yxk_cs_UiTitleEpisodeLoadItem_header") +
               TwoDoubleByteCharacter(episodeNumber) +
               texts.getKey("yxk_cs_UiTitleEpisodeLoadItem_end"));
}

}  // namespace virir
