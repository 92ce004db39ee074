#pragma once
// Saved types of the adventure, user-interface and gallery subsystems, held by the AdventureData,
// BackLog and GalleryData records. Their owners name them with aliases (AdventureMan::
// GeneralEventTaskDataSet, BackLogManager::BackLoginfo, GallerySystem::GalleryInfo).

#include "save/json_dictionary.h"
#include "save/member_visitor.h"
#include "save/save_bit_flag.h"

#include <string>
#include <vector>

namespace virir {

namespace saved::AdventureMan {

struct GeneralEventTask final : SavedStruct<GeneralEventTask> {
  std::vector<int32_t> TaskIndex;  // the area's remaining general-event rows
  static void Members(auto& m) { m("TaskIndex", &GeneralEventTask::TaskIndex); }
};

/// The general-event decks per area. The Cave deck has no area of its own; the stored form has it.
struct GeneralEventTaskDataSet final : SavedStruct<GeneralEventTaskDataSet> {
  int32_t CreatedEpSeparate = -1;  // -1: no decks built yet
  GeneralEventTask Park, Cafe, Farm, Library, Beach, Cave, WoodedArea, Landfills;

  static void Members(auto& m) {
    m("CreatedEpSeparate", &GeneralEventTaskDataSet::CreatedEpSeparate);
    m("Park", &GeneralEventTaskDataSet::Park);
    m("Cafe", &GeneralEventTaskDataSet::Cafe);
    m("Farm", &GeneralEventTaskDataSet::Farm);
    m("Library", &GeneralEventTaskDataSet::Library);
    m("Beach", &GeneralEventTaskDataSet::Beach);
    m("Cave", &GeneralEventTaskDataSet::Cave);
    m("WoodedArea", &GeneralEventTaskDataSet::WoodedArea);
    m("Landfills", &GeneralEventTaskDataSet::Landfills);
  }
};

}  // namespace saved::AdventureMan

namespace saved::BackLogManager {

struct BackLoginfo final : SavedStruct<BackLoginfo> {
  std::string Name;  // the speaker as shown; empty for none
  std::string Body;

  static void Members(auto& m) {
    m("Name", &BackLoginfo::Name);
    m("Body", &BackLoginfo::Body);
  }
};

}  // namespace saved::BackLogManager

namespace saved::GallerySystem {

/// One character's gallery. The two dictionaries travel as JSON texts in companion members.
struct GalleryInfo final : SavedStruct<GalleryInfo> {
  Shared<SaveBitFlag> StillFlag;
  Shared<SaveBitFlag> StillNewFlag;
  Shared<JsonDictionary<std::string, int32_t>> TelephoneFlag;  // call id to 1 once earned
  Shared<JsonDictionary<std::string, int32_t>> VisitFlag;      // visit id to 1 once completed

  static void Members(auto& m) {
    m("StillFlag", &GalleryInfo::StillFlag);
    m("StillNewFlag", &GalleryInfo::StillNewFlag);
    m("_TelephoneJson", &GalleryInfo::TelephoneJson_);
    m("_VisitJson", &GalleryInfo::VisitJson_);
  }
  void BeforeWrite() override;
  bool AfterRead() override;

 private:
  std::string TelephoneJson_;
  std::string VisitJson_;
};

}  // namespace saved::GallerySystem

}  // namespace virir
