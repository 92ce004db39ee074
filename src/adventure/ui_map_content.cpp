/*
 * Decides for each place on the map whether its icon shows, which badge it carries and whether it
 * takes taps. Setup fills IconList_ once per place in enum order, and the other methods walk that
 * list or index it by place. CheckNoticeAndExist and AllIconMask each set all three properties
 * again, so either can follow the other. CheckIconTutorial only clears badges and then lifts one
 * icon, so the rest keep whatever look they had, such as the one AllIconMask gave them.
 */
#include "adventure/ui_map_content.h"

#include "core/string_extensions.h"
#include "flow/main_system.h"
#include "phone/tutorial_controller.h"
#include "presentation/sound/sound_man.h"
#include "progress/adventure_man.h"
#include "ui/ui_man.h"

#include <algorithm>

namespace virir {

namespace {
constexpr int kLocked = int(AdventureMan::AreaVisitState::Lock);

bool IsSecondCharacter() {
  const MainSystem* main = MainSystem::Ins();
  return main && main->CharacterNoNow() == 1;
}
}  // namespace

// Clearing first lets a second call rebuild the list instead of appending to it. The number is
// written as two digits, so place 7 looks for "Btn_MapIcon07" and place 11 for "Btn_MapIcon11".
void UIMapContent::Setup(const UIMapICon::LocationAction& action) {
  IconList_.clear();
  for (int i = int(UIDef::Location::MyRoom____); i <= int(UIDef::Location::WindCape__); ++i) {
    const std::string path = std::string("Btn_MapIcon") + char('0' + i / 10) + char('0' + i % 10);
    AddMapIcon(path, UIDef::Location(i), action);
  }
}

void UIMapContent::AddMapIcon(std::string_view child_path, UIDef::Location location,
                              const UIMapICon::LocationAction& action) {
  UIMapICon* icon = AddDeepChildComponentIfNothing<UIMapICon>(child_path);
  if (icon) icon->Setup(location, action);
  // An icon missing from the layout keeps its slot, so that an index stays its place.
  IconList_.emplace_back(icon);
}

// The place's number is the index, which holds because Setup adds the places in order without
// gaps. A negative number turns into a huge size_t and fails the bounds check, so it yields null
// like any other place outside the list.
UIMapICon* UIMapContent::GetIcon(UIDef::Location location) const {
  const size_t i = size_t(int(location));
  return i < IconList_.size() ? IconList_[i].Get() : nullptr;
}

void UIMapContent::CheckNoticeAndExist() {
  for (Handle<UIMapICon>& handle : IconList_) {
    UIMapICon* icon = handle.Get();
    if (!icon) continue;
    const bool main = UIMan::IsMainEvent(icon->Location());
    const bool sub = UIMan::IsSubEvent(icon->Location());
    icon->SetEventIcon(main, sub);
    CheckExist(*icon, main || sub);
    icon->SetInteractable(true);
  }
}

// Two places ignore the visit counter: the player's room is shown at all times, and WindCape__
// only while it has a main or sub event.
void UIMapContent::CheckExist(UIMapICon& icon, bool isEvent) const {
  const UIDef::Location location = icon.Location();
  if (location == UIDef::Location::MyRoom____) {
    icon.Open();
    return;
  }
  if (location == UIDef::Location::WindCape__) {
    isEvent ? icon.Open() : icon.Close();
    return;
  }
  const AdventureMan* adventure = AdventureMan::Ins();
  // An area still on the new list stays hidden although its counter may no longer say locked, so
  // that OpenAreaIcon can reveal it with its opening animation.
  const bool isNew =
      adventure && std::ranges::find(adventure->NewAreaList(), UIDef::ToArea(location)) !=
                       adventure->NewAreaList().end();
  if (GetVisitState(location) == kLocked || isNew)
    icon.Close();
  else
    icon.Open();
}

void UIMapContent::AllIconMask() {
  for (Handle<UIMapICon>& handle : IconList_) {
    UIMapICon* icon = handle.Get();
    if (!icon) continue;
    icon->SetEventIcon(false, false);
    CheckExistTutorial(*icon);
    icon->SetInteractable(false);
  }
}

// Goes by the visit counter alone, without the new list or events. With no adventure manager,
// places count as locked and just the player's room remains, in its disabled look.
void UIMapContent::CheckExistTutorial(UIMapICon& icon) const {
  if (icon.Location() != UIDef::Location::MyRoom____ && GetVisitState(icon.Location()) == kLocked)
    icon.Close();
  else
    icon.UnUsed();
}

void UIMapContent::CheckIconTutorial() {
  for (Handle<UIMapICon>& handle : IconList_)
    if (UIMapICon* icon = handle.Get()) icon->SetEventIcon(false, false);
  const TutorialController* tutorial = TutorialController::Ins();
  if (!tutorial) return;
  // The last row clears its id as it ends: no step then.
  const std::string& id = tutorial->TutorialData().ID;
  // The step is the number in the last three characters of the id, so an id ending in "131" gives
  // 131. A shorter or empty id gives 0, which matches no case.
  const int step =
      id.size() >= 3 ? StringExtensions::ToInt(StringExtensions::SubStringLast(id, 3)) : 0;
  switch (step) {
    case 141:
      SetTutorialLoacation(UIDef::Location::Shop______);
      break;
    case 131:
      SetTutorialLoacation(IsSecondCharacter() ? UIDef::Location::Farm______
                                               : UIDef::Location::Park______);
      break;
    case 101:
      SetTutorialLoacation(IsSecondCharacter() ? UIDef::Location::Park______
                                               : UIDef::Location::Cafe______);
      break;
    default:
      break;
  }
}

void UIMapContent::SetTutorialLoacation(UIDef::Location location) {
  for (Handle<UIMapICon>& handle : IconList_) {
    UIMapICon* icon = handle.Get();
    if (!icon || icon->Location() != location) continue;
    // The one place the tutorial sends the player to is shown at full strength, not faded with
    // the places that wait.
    icon->Open();
    icon->SetInteractable(true);
    icon->SetEventIcon(UIMan::IsMainEvent(location), UIMan::IsSubEvent(location));
    return;
  }
}

void UIMapContent::OpenAreaIcon(UIDef::Location location) {
  if (UIMapICon* icon = GetIcon(location)) icon->NewOpen();
  SoundMan::RequestSE(SoundDefine::SEList::UI_VISIT_COMP);
}

// A place without an icon counts as finished, so a caller waiting for the opening is not held up
// by it.
bool UIMapContent::IsEndOpenAnim(UIDef::Location location) const {
  const UIMapICon* icon = GetIcon(location);
  return !icon || icon->isEndOpenAnim();
}

int UIMapContent::GetVisitState(UIDef::Location location) {
  const AdventureMan* adventure = AdventureMan::Ins();
  if (!adventure) return kLocked;
  return adventure->AreaVisitNumOf(UIDef::ToArea(location));
}

}  // namespace virir
