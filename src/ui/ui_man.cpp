/*
 * Answers class-level questions about the UI from three sources. The flag accessors go through
 * Held to the State inside the resident singleton, while Static reads a store that belongs to the
 * world and needs no such object. The event and messenger questions keep nothing: each call looks
 * up its services again and answers false when one it cannot do without is missing. OnCreate lets
 * one instance stay and gives it child nodes for the localization, colour and text-replacement
 * services that do not exist yet.
 */
#include "ui/ui_man.h"

#include "core/find_service.h"
#include "core/world_local.h"
#include "flow/main_system.h"
#include "save/chara_records.h"
#include "save/save_data_manager.h"
#include "ui/color_man.h"
#include "ui/i_messenger_state.h"
#include "ui/i_running_events.h"
#include "ui/i_scenario_rows.h"
#include "ui/i_tutorial_man.h"
#include "ui/localization.h"
#include "ui/text_replace.h"
#include "ui/ui_virir_os_header.h"
#include "ui/ui_virir_status_bar.h"

namespace virir {

namespace {

WorldLocal<UIMan::ClassFields> StaticFields;

// Whether a running event's area is the place.
bool At(AdventureArea area, UIDef::Location location) {
  // Num is ruled out before the conversion, so an event with that area matches no place.
  return area != AdventureArea::Num && UIDef::ToLocation(area) == location;
}

// Null without a save store, so callers test the pointer before reading the record.
std::shared_ptr<Save::Scenario> ScenarioFile(UIDef::Chara chara) {
  SaveDataManager* store = SaveDataManager::I();
  return store ? store->ScenarioData(chara) : nullptr;
}

}  // namespace

void UIMan::OnCreate() {
  // A duplicate removes itself as a component, not its node, and returns before it creates any
  // children.
  if (Ins() != this) {
    GetNode().GetWorld().Destroy(this);
    return;
  }
  // The UI's other residents come with it, so that the text table and the colour table are found
  // as services by the folders above from the first scene on, and the tag replacement is set up
  // with the other managers of a started game.
  if (!localization::Ins())
    GetNode().GetWorld().CreateNode("localization", &GetNode())->Add<localization>();
  if (!ColorMan::Ins()) GetNode().GetWorld().CreateNode("ColorMan", &GetNode())->Add<ColorMan>();
  if (!TextReplace::Ins())
    GetNode().GetWorld().CreateNode("TextReplace", &GetNode())->Add<TextReplace>();
}

// Points into the live singleton, so the accessors fetch it anew on each call instead of keeping
// it.
UIMan::State* UIMan::Held() {
  UIMan* self = Ins();
  return self ? &self->State_ : nullptr;
}

UIMan::ClassFields& UIMan::Static() { return StaticFields.Get(); }

// Each accessor reads the held value, or the default when there is no UI-state object.
#define VIRIR_UI_FLAG(Type, Name, Default)  \
  Type UIMan::Name() {                      \
    const State* s = Held();                \
    return s ? s->Name : Default;           \
  }                                         \
  void UIMan::Set##Name(Type value) {       \
    if (State* s = Held()) s->Name = value; \
  }

// Each line defines a getter and its Set-prefixed setter, so the name must match a State member as
// well as both declarations in the class.
VIRIR_UI_FLAG(bool, IsTutorial, false)
VIRIR_UI_FLAG(bool, IsSpVisitFromMessage, false)
VIRIR_UI_FLAG(UIDef::Location, LastLocation, UIDef::Location::None______)
VIRIR_UI_FLAG(bool, IsGalleryVisit, false)
VIRIR_UI_FLAG(bool, IsForceEndGalleryVisit, false)
VIRIR_UI_FLAG(bool, IsTitleLoad, false)
VIRIR_UI_FLAG(float, ScrollRectVerticalRate, 1.0f)
VIRIR_UI_FLAG(float, ScrollRectVerticalRateForMsgLog, 1.0f)

#undef VIRIR_UI_FLAG

UIDef::UnderWear UIMan::CurrentUnderWearForOurDream() {
  const State* s = Held();
  const IScenarioRows* story = FindService<IScenarioRows>();
  if (!s || !story || !story->IsEndlessMode()) return UIDef::UnderWear::None;
  return s->CurrentUnderWearForOurDream;
}

// Stores the value in whatever mode the story is; one set outside endless mode stays hidden by the
// getter until that mode is on.
void UIMan::SetCurrentUnderWearForOurDream(UIDef::UnderWear underwear) {
  if (State* s = Held()) s->CurrentUnderWearForOurDream = underwear;
}

UIDef::Chara UIMan::CurrentChara() { return MainSystem::CurrentChara(); }

UIDudaHeaderTab* UIMan::DudaHeaderTab() {
  UIVirirOsHeader* header = UIVirirStatusBar::Header();
  return header ? header->Tab() : nullptr;
}

std::string UIMan::ExecTutorialID() {
  const ITutorialMan* tutorial = FindService<ITutorialMan>();
  return tutorial ? tutorial->ExecTutorialID() : std::string();
}

bool UIMan::IsHaveSaveData_Zududi() {
  const auto record = ScenarioFile(UIDef::Chara::Zududi);
  return record && record->IsSave();
}

bool UIMan::IsHaveSaveData_Duv() {
  const auto record = ScenarioFile(UIDef::Chara::Duv);
  return record && record->IsSave();
}

bool UIMan::IsWaitngMode() { return IsWaitngMode(CurrentChara()); }

bool UIMan::IsWaitngMode(UIDef::Chara chara) {
  const auto record = ScenarioFile(chara);
  return record && record->ScenarioState == SysDef::ScenarioState::WAIT;
}

bool UIMan::IsMainEvent(UIDef::Location location) {
  const IRunningEvents* events = FindService<IRunningEvents>();
  const IScenarioRows* story = FindService<IScenarioRows>();
  if (!events || !story) return false;
  bool result = false;
  for (const auto& [id, area] : events->RunningScenarioEvents()) {
    if (!At(area, location)) continue;
    // Each flagged event overwrites the result: flags false then true at one place give true, then
    // false. An event without a flag leaves the result as it was.
    if (const std::optional<bool> must = story->IsMustIconOfEvent(id)) result = !*must;
  }
  return result;
}

// Sub events are read first and one at the place is enough for true. Story events come second and
// can overwrite that: a sub event followed by a story event whose flag is false ends as false,
// unless that story event is skipped.
bool UIMan::IsSubEvent(UIDef::Location location) {
  const IRunningEvents* events = FindService<IRunningEvents>();
  if (!events) return false;
  bool result = false;
  for (const auto& [id, area] : events->RunningSubEvents())
    if (At(area, location)) result = true;
  const IScenarioRows* story = FindService<IScenarioRows>();
  // Without story rows the sub events alone decide.
  if (!story) return result;
  for (const auto& [id, area] : events->RunningScenarioEvents()) {
    if (!At(area, location)) continue;
    // Asked only of a place that has an event: the player's room, which has no area, has none.
    const std::optional<bool> must = story->IsMustIconOfEvent(id);
    // An event that has no flag, or that is reported as unable to run in this area, does not touch
    // the result.
    if (!must || events->IsCantRunningGreenFlash(id, UIDef::ToArea(location))) continue;
    result = *must;
  }
  return result;
}

bool UIMan::IsEvent(UIDef::Location location) {
  return IsMainEvent(location) || IsSubEvent(location);
}

// With no topic in progress, having a key topic is enough. Otherwise IsSenario must hold, and
// either a reply can be sent or the wait has ended.
bool UIMan::IsScenarioMessage() {
  const IMessengerState* messenger = FindService<IMessengerState>();
  if (!messenger) return false;
  if (!messenger->IsTopicProgress()) return messenger->IsHaveKeyTopic();
  if (!messenger->IsSenario()) return false;
  return messenger->CanSendReply() || messenger->IsEndWait();
}

// The same reply-or-wait test without asking about the topic, so it can be true where
// IsScenarioMessage is false.
bool UIMan::IsMessage() {
  const IMessengerState* messenger = FindService<IMessengerState>();
  if (!messenger) return false;
  return messenger->CanSendReply() || messenger->IsEndWait();
}

}  // namespace virir
