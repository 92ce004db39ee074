#pragma once
/// The UI state that outlives a scene: the tutorial overlay, gallery replays, a special visit from
/// a message, the map's last place and scroll positions, the underwear worn in monitoring. Held on
/// the resident UI-state object behind class-level accessors; a few are class-level fields that
/// exist without the object. Also answers the questions that several screens ask about running
/// events and the messenger. Nothing here is saved.

#include "core/singleton.h"
#include "core/ui_def.h"

#include <string>

namespace virir {

class UIDudaHeaderTab;

class UIMan : public Singleton<UIMan> {
 public:
  // --- flags on the object (defaults when there is none; setters then do nothing) ----------
  static bool IsTutorial();
  static void SetIsTutorial(bool on);
  static bool IsSpVisitFromMessage();
  static void SetIsSpVisitFromMessage(bool on);
  static UIDef::Location LastLocation();
  static void SetLastLocation(UIDef::Location location);
  static void ResetLastLocation() { SetLastLocation(UIDef::Location::None______); }
  static bool IsGalleryVisit();
  static void SetIsGalleryVisit(bool on);
  static bool IsForceEndGalleryVisit();
  static void SetIsForceEndGalleryVisit(bool on);
  /// The stored value only in the story's endless mode; None otherwise.
  static UIDef::UnderWear CurrentUnderWearForOurDream();
  static void SetCurrentUnderWearForOurDream(UIDef::UnderWear underwear);
  static bool IsTitleLoad();
  static void SetIsTitleLoad(bool on);
  /// Normalised; 1 is the top.
  static float ScrollRectVerticalRate();
  static void SetScrollRectVerticalRate(float rate);
  static float ScrollRectVerticalRateForMsgLog();
  static void SetScrollRectVerticalRateForMsgLog(float rate);

  // --- class-level fields ------------------------------------------------------------------
  struct ClassFields {
    bool IsEndStartup = false;
    bool IsNextEpisodeFromContinue = false;
    bool IsRequestTelephoneFromVisit = false;
    std::string RequestTelephoneFromVisitID;
    bool IsDuvFlag = false;
  };
  /// The fields of the current world; a game booted again starts them afresh.
  static ClassFields& Static();

  // --- derived values ----------------------------------------------------------------------
  static UIDef::Chara CurrentChara();
  static std::string ExecTutorialID();
  /// The tab bar of the phone's header, or null while the status bar does not exist.
  static UIDudaHeaderTab* DudaHeaderTab();
  static bool IsHaveSaveData_Zududi();
  static bool IsHaveSaveData_Duv();
  /// Read from the character's save file, not from the store's copy.
  static bool IsWaitngMode();
  static bool IsWaitngMode(UIDef::Chara chara);

  // --- questions ---------------------------------------------------------------------------
  /// A main-event mark at the place. Off `IsMustIcon` means main event; the last running story
  /// event at the place decides.
  static bool IsMainEvent(UIDef::Location location);
  static bool IsSubEvent(UIDef::Location location);
  static bool IsEvent(UIDef::Location location);
  static bool IsScenarioMessage();
  static bool IsMessage();

 protected:
  void OnCreate() override;

 private:
  struct State {
    bool IsTutorial = false;
    bool IsSpVisitFromMessage = false;
    UIDef::Location LastLocation = UIDef::Location::None______;
    bool IsGalleryVisit = false;
    bool IsForceEndGalleryVisit = false;
    UIDef::UnderWear CurrentUnderWearForOurDream = UIDef::UnderWear::None;
    bool IsTitleLoad = false;
    float ScrollRectVerticalRate = 1;
    float ScrollRectVerticalRateForMsgLog = 1;
  };
  static State* Held();

  State State_;
};

}  // namespace virir
