/*
 * Fills one man's detail page from his shared record and plays his sample voices. Setup must run
 * first, because it stores the character whose record PlayVoice looks up again at each tap.
 */
#include "boot/title_chara_detail.h"

#include "boot/title_chara_info_man.h"
#include "core/utility.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "presentation/sound/sound_man.h"

#include <algorithm>

namespace virir {

void TitleCharaDetail::Setup(UIDef::Chara chara) {
  Chara_ = chara;
  TitleCharaInfoMan* man = TitleCharaInfoMan::Ins();
  const TitleCharaInfoMan::Data* data = man ? man->GetData(chara) : nullptr;
  // Without a record the labels keep the text they had and the voice button keeps its bindings.
  if (!data) return;
  SetText("Detail/MainTable/Cell1/Name", data->Name);
  SetText("Detail/MainTable/Cell2/CVName", data->CVName);
  SetText("Detail/MainTable/Cell3/TextB", data->StoryTitle);
  SetText("Detail/MainTable/Cell3/TextN", data->StorySub);
  SetText("Detail/MainTable/Cell4/TextN", data->Personality);
  static constexpr const char* kGenres[] = {"Detail/MainTable/Cell5/Line1/Text",
                                            "Detail/MainTable/Cell5/Line2/Text",
                                            "Detail/MainTable/Cell5/Line3/Text"};
  for (size_t i = 0; i < 3 && i < data->GenreList.size(); ++i)
    SetText(kGenres[i], data->GenreList[i]);
  if (Button* voice = GetDeepChildComponent<Button>("Detail/MainTable/Cell2/VoiceIcon")) {
    // Old bindings and listeners go first, so that a repeated Setup does not make one tap play
    // several voices.
    voice->on_click.Bound().clear();
    voice->on_click.RemoveAll();
    voice->on_click.Add([this] { PlayVoice(); }, this);
  }
}

void TitleCharaDetail::PlayVoice() {
  TitleCharaInfoMan* man = TitleCharaInfoMan::Ins();
  const TitleCharaInfoMan::Data* data = man ? man->GetData(Chara_) : nullptr;
  if (!data || data->VoiceList.empty()) return;
  // The list is not empty here, so count is at least 1 and the clamp has a valid range: with three
  // voices the index stays within 0 to 2.
  const int count = int(data->VoiceList.size());
  SoundMan::RequestVoice(Chara_, {data->VoiceList[size_t(std::clamp(LoopCount_, 0, count - 1))]});
  LoopCount_ = MyMath::Wrap(LoopCount_ + 1, 0, count);
}

void TitleCharaDetail::SetText(const char* path, const std::string& text) {
  if (Text* t = GetDeepChildComponent<Text>(path)) t->SetText(text);
}

}  // namespace virir
