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

struct GeneralEventTask final : Saved {
  std::vector<int32_t> TaskIndex;  // the area's remaining general-event rows
  void Visit(MemberVisitor& v) override { Member(v, "TaskIndex", TaskIndex); }
};

/// The general-event decks per area. The Cave deck has no area of its own; the stored form has it.
struct GeneralEventTaskDataSet final : Saved {
  int32_t CreatedEpSeparate = -1;  // -1: no decks built yet
  GeneralEventTask Park, Cafe, Farm, Library, Beach, Cave, WoodedArea, Landfills;

  void Visit(MemberVisitor& v) override {
    Member(v, "CreatedEpSeparate", CreatedEpSeparate);
    Member(v, "Park", Park);
    Member(v, "Cafe", Cafe);
    Member(v, "Farm", Farm);
    Member(v, "Library", Library);
    Member(v, "Beach", Beach);
    Member(v, "Cave", Cave);
    Member(v, "WoodedArea", WoodedArea);
    Member(v, "Landfills", Landfills);
  }
};

}  // namespace saved::AdventureMan

namespace saved::BackLogManager {

struct BackLoginfo final : Saved {
  std::string Name;  // the speaker as shown; empty for none
  std::string Body;

  void Visit(MemberVisitor& v) override {
    Member(v, "Name", Name);
    Member(v, "Body", Body);
  }
};

}  // namespace saved::BackLogManager

namespace saved::GallerySystem {

/// One character's gallery. The two dictionaries travel as JSON texts in companion members.
struct GalleryInfo final : Saved {
  Shared<SaveBitFlag> StillFlag;
  Shared<SaveBitFlag> StillNewFlag;
  Shared<JsonDictionary<std::string, int32_t>> TelephoneFlag;  // call id to 1 once earned
  Shared<JsonDictionary<std::string, int32_t>> VisitFlag;      // visit id to 1 once completed

  void Visit(MemberVisitor& v) override;
  void BeforeWrite() override;
  bool AfterRead() override;

 private:
  std::string TelephoneJson_;
  std::string VisitJson_;
};

}  // namespace saved::GallerySystem

}  // namespace virir
