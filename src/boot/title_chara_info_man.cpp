/*
 * Loads each man's record once, at start or at an earlier demand, and hands out pointers to it.
 * Both ways go through Read, whose flag makes every later call return at once.
 */
#include "boot/title_chara_info_man.h"

#include "core/content_error.h"
#include "core/platform_log.h"
#include "ui/text_replace.h"

namespace virir {

void TitleCharaInfoMan::OnStart() {
  InitSingleton::OnStart();
  SetDatDataZududi();
  SetDatDataDuv();
}

const TitleCharaInfoMan::Data* TitleCharaInfoMan::GetData(UIDef::Chara chara) {
  switch (chara) {
    case UIDef::Chara::Zududi:
      SetDatDataZududi();
      // The record is not written again after its one read, so the pointer stays good for as long
      // as this component lives.
      return ZududiData_ ? &*ZududiData_ : nullptr;
    case UIDef::Chara::Duv:
      SetDatDataDuv();
      return DuvData_ ? &*DuvData_ : nullptr;
    default:
      return nullptr;
  }
}

void TitleCharaInfoMan::Read(std::optional<Data>& data, bool& isRead, const char* path) {
  if (isRead) return;
  // Set before the read, so a table that fails is reported once and not tried again at each
  // GetData.
  isRead = true;
  auto expand = [](const std::string& text) { return TextReplace::ReplaceStr(text); };
  try {
    auto rows = CreateDataListFromDat(path, [&](const TableRow& r) {
      Data d;
      d.Name = r[0];
      d.CVName = r[1];
      d.StoryTitle = expand(r[2]);
      d.StorySub = expand(r[3]);
      d.Personality = expand(r[4]);
      for (size_t i = 5; i <= 7; ++i) d.GenreList.push_back(r[i]);
      for (size_t i = 8; i <= 10; ++i) d.VoiceList.push_back(r[i]);
      return d;
    });
    if (rows.empty())
      PlatformLogError(std::string(path) + ": the character info table has no row");
    else
      data = std::move(rows.front());
  } catch (const ContentError& e) {
    PlatformLogError(e.what());
  }
}

}  // namespace virir
