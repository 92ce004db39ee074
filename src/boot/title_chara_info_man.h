#pragma once
// What the title's detail pages say of each man: name, voice, story title and subtitle,
// personality, three genre lines and three sample voices, read from the first row of his
// character info table when first asked for.

#include "core/init_singleton.h"
#include "core/ui_def.h"
#include "engine/scene/fields.h"

#include <optional>
#include <string>
#include <vector>

namespace virir {

class TitleCharaInfoMan : public InitSingleton<TitleCharaInfoMan> {
 public:
  struct Data {
    std::string Name;
    std::string CVName;
    std::string StoryTitle;
    std::string StorySub;
    std::string Personality;
    std::vector<std::string> GenreList;
    std::vector<std::string> VoiceList;
  };

  static constexpr const char* kZududiTable = "Data/09Title/CharaInfo1_info";
  static constexpr const char* kDuvTable = "Data/09Title/CharaInfo2_info";

  static void Describe(Fields<TitleCharaInfoMan>&) {}

  /// The man's record (read on first demand), or null for any other character or an empty table.
  const Data* GetData(UIDef::Chara chara);
  void SetDatDataZududi() { Read(ZududiData_, IsReadZududi_, kZududiTable); }
  void SetDatDataDuv() { Read(DuvData_, IsReadDuv_, kDuvTable); }

 protected:
  void OnStart() override;

 private:
  /// An empty or broken table is reported and leaves the record empty; the page then shows
  /// nothing of him.
  static void Read(std::optional<Data>& data, bool& isRead, const char* path);

  std::optional<Data> ZududiData_;
  std::optional<Data> DuvData_;
  bool IsReadZududi_ = false;
  bool IsReadDuv_ = false;
};

}  // namespace virir
