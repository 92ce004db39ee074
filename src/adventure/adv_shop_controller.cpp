/*
 * Runs a visit to the cafeteria or the general shop as a state machine, with both places sharing
 * one set of steps and a Kind record supplying what differs. OnStart settles the place, registers
 * the states and checks that the keeper's lines were loaded; OnUpdate then drives the machine from
 * the fade-in through greeting, list, question and farewell to the black-out. Line states leave by
 * a timer, list states by what AdventureSystem reports, and waiting states by the dialog's
 * callbacks. The shop texts must be in AdventureEventMan before OnStart runs, since a missing
 * greeting or farewell ends the visit at once.
 */
#include "adventure/adv_shop_controller.h"

#include "adventure/adv_fade_wait.h"
#include "adventure/adventure_event_man.h"
#include "adventure/adventure_system.h"
#include "adventure/ui_adventure_text_area.h"
#include "collections/item_man.h"
#include "core/platform_log.h"
#include "core/string_extensions.h"
#include "flow/main_system.h"
#include "flow/scene_man.h"
#include "phone/virir_os.h"
#include "presentation/sound/sound_man.h"
#include "progress/adventure_man.h"
#include "progress/visit_table_man.h"
#include "ui/dialog_controller.h"
#include "ui/dialog_system.h"
#include "ui/localization.h"

namespace virir {

namespace {

using SE = SoundDefine::SEList;
constexpr float kFadeSeconds = 1;

// What differs between the two places. The pictures are the town's: 海風食堂 is bg_02 with 玲姐
// (ID_npc0_0100), 大順雜貨 bg_01 with 大順 (ID_npc0_0000).
struct Kind {
  // Handed to SetBGTexture while the screen is still black.
  std::string_view bg;
  // A sound effect number, not a music one, which is why Uninit ends it by stopping the sound
  // effects.
  int ambient;
  // A localization key, looked up when the speaker's name is set rather than stored as text.
  std::string_view nameKey;
  std::string_view npc;
  // The state that Init moves to. Its id, like that of the farewell, must be a key of the shop
  // texts for the visit to start.
  AdvShopController::State greeting;
  std::string_view dialog;
  AdvShopController::State farewell;
};

constexpr Kind kCafe{"bg_02",
                     AdvShopController::CAFE_BGM_ID,
                     "yxk_cs_AdvShopController_text01",
                     "ID_npc0_0100",
                     AdvShopController::State::Func10000,
                     "dia_1301",
                     AdvShopController::State::Func10007};
constexpr Kind kShop{"bg_01",
                     AdvShopController::SHOP_BGM_ID,
                     "yxk_cs_AdvShopController_text02",
                     "ID_npc0_0000",
                     AdvShopController::State::Func20000,
                     "dia_1300",
                     AdvShopController::State::Func20005};

}  // namespace

// Turns a state into its key in the shop texts. The numbers are computed from the enum's order, so
// inserting or moving a Func state shifts the keys after it. The pair 10002a and 10002b takes two
// enum values for one number, which is why the cafeteria needs two runs.
std::string AdvShopController::State_to_Id(State state) {
  switch (state) {
    case State::Init:
      return "START";
    case State::Func10002a:
      return "10002a";
    case State::Func10002b:
      return "10002b";
    case State::CWait:
      return "CWait";
    case State::GWait:
      return "GWait";
    case State::None:
    case State::Uninit:
      return "";
    default:
      break;
  }
  // The other Func states count on from their first: 10000 is Func10000, 20000 Func20000.
  const int n = int(state);
  if (n >= int(State::Func10000) && n <= int(State::Func10001))
    return std::to_string(10000 + n - int(State::Func10000));
  // Func10005 has the value 8 and Func10003 the value 6, so this gives 10003 + 8 - 6 = 10005.
  if (n >= int(State::Func10003) && n <= int(State::Func10007))
    return std::to_string(10003 + n - int(State::Func10003));
  // Func20000 to Func20005 remain here, as GWait and Uninit were answered by the switch: Func20004
  // is 16, and 20000 + 16 - 12 = 20004.
  return std::to_string(20000 + n - int(State::Func20000));
}

void AdvShopController::OnStart() {
  const AdventureMan* adventure = AdventureMan::Ins();
  // Settled before anything else, because the text check and the state actions choose their Kind
  // by it.
  isCafe_ = adventure && adventure->LoadAdvEventArea() == AdventureArea::Cafeteria;
  if (Node* parent = GetNode().Parent())
    if (Node* area = GetDeepChildObject(parent, "UI/RootPanel/TextAreaPanel"))
      TextArea_.Reset(area->Get<UIAdventureTextArea>());
  if (UIAdventureTextArea* area = TextArea_.Get()) {
    area->SetDisp(false);
    area->SetTalker("", "");
    area->SetText("");
  }
  // Registered before the text check, because LeaveWithoutVisit already puts the machine into
  // None.
  SetupStates();
  if (!HasTexts()) {
    LeaveWithoutVisit();
    return;
  }
  stateMachine_.SetState(State::Init);
}

void AdvShopController::OnUpdate() {
  // Time counts while the text is wholly shown, so a long line is not cut short by its own typing.
  // It is added before the states update, which then see the current value.
  if (TextArea_ && TextArea_->IsTextEnd()) time_ += float(GetNode().GetWorld().GetTime().delta);
  stateMachine_.UpdateState();
}

// Asks for the two lines without which the visit has no beginning or end: "10000" and "10007" in
// the cafeteria, "20000" and "20005" in the shop.
bool AdvShopController::HasTexts() const {
  const Kind& kind = isCafe_ ? kCafe : kShop;
  const AdventureEventMan* events = AdventureEventMan::Ins();
  if (!events) return false;
  const auto& texts = events->ShopTexts();
  return texts.contains(State_to_Id(kind.greeting)) && texts.contains(State_to_Id(kind.farewell));
}

// Reached with no event to play and no keeper's lines: nothing has been shown and no time has
// passed, so the scene goes back where it came from, or on to a visit that was waiting for it.
void AdvShopController::LeaveWithoutVisit() {
  const Kind& kind = isCafe_ ? kCafe : kShop;
  PlatformLogError(std::string(AdventureEventMan::kShopTextPath) + ": no \"" +
                   State_to_Id(kind.greeting) + "\" and \"" + State_to_Id(kind.farewell) +
                   "\" lines to run the " + (isCafe_ ? "cafeteria" : "general shop") + " with");
  stateMachine_.SetState(State::None);
  // When the visit manager takes over it changes the scene itself, so a second change from here
  // would compete with it.
  if (VisitTableMan* visit = VisitTableMan::Ins(); visit && visit->CheckPreVisitEndProc()) return;
  VIRIR_OS::RequestStateChange(VIRIR_OS::State::MainMenu);
  SceneMan::Change(SceneMan::Scene::MainMenu, false, SysDef::InGameStartState::NONE);
}

// Resets the timer that AddLineState's update reads; without that a new line would inherit the
// last one's time and could vanish at once. A key with no text shows an empty line.
void AdvShopController::ShowLine(State state) {
  time_ = 0;
  const AdventureEventMan* events = AdventureEventMan::Ins();
  const std::string key = State_to_Id(state);
  std::string text;
  if (events)
    if (auto it = events->ShopTexts().find(key); it != events->ShopTexts().end()) text = it->second;
  if (UIAdventureTextArea* area = TextArea_.Get()) area->SetText(text);
}

// A line that moves on by itself NEXT_TIME after it is wholly shown.
void AdvShopController::AddLineState(State state, std::function<void()> leave) {
  stateMachine_.Add(state, {.enter = [this, state] { ShowLine(state); },
                            .update =
                                [this, leave = std::move(leave)] {
                                  // With updates 0.2 seconds apart the time reads 0.2, 0.4 and 0.6
                                  // once the text is complete, so the third one passes 0.5 and
                                  // leaves.
                                  if (time_ > NEXT_TIME) leave();
                                }});
}

void AdvShopController::SetupStates() {
  // Builds an action that does nothing but change state, for the steps that merely pass through.
  const auto go = [this](State next) { return [this, next] { stateMachine_.SetState(next); }; };
  // Entering a list state starts a fresh choice. After a refused question the former row would
  // otherwise still be selected, and the next update would ask about it again.
  const auto choosing = [this] {
    if (AdventureSystem* system = AdventureSystem::Ins()) system->ShopUIReset();
    if (UIAdventureTextArea* area = TextArea_.Get()) area->SetText("");
  };
  // The resting state once the scene change has been asked for; having no actions, it does nothing
  // more while the scene goes away.
  stateMachine_.Add(State::None, StateMachine<State>::Actions{});
  stateMachine_.Add(State::Init,
                    {.enter =
                         [this] {
                           const Kind& kind = isCafe_ ? kCafe : kShop;
                           if (AdventureSystem* system = AdventureSystem::Ins())
                             system->SetBGTexture(std::string(kind.bg));
                           SoundMan::RequestSE(kind.ambient, nullptr);
                           SoundMan::RequestSE(SE::SE_DOORBELL);
                           FadeManager::setBlackIn(kFadeSeconds, false);
                         },
                     .update =
                         [this] {
                           // The text area and the keeper appear once the picture is fully in, and
                           // the greeting's timer cannot start before that.
                           if (!IsAdvFadeOver()) return;
                           const Kind& kind = isCafe_ ? kCafe : kShop;
                           if (UIAdventureTextArea* area = TextArea_.Get()) {
                             area->SetDisp(true);
                             area->SetTalker(localization::GetInstance().getKey(kind.nameKey), "");
                           }
                           if (AdventureSystem* system = AdventureSystem::Ins())
                             system->SetNPCTexture(std::string(kind.npc),
                                                   AdventureEventMan::NPCDirection::Normal);
                           stateMachine_.SetState(kind.greeting);
                         }});

  // The cafeteria.
  AddLineState(State::Func10000, [this] {
    SoundMan::RequestSE(SE::UI_TEXTSKIP);
    // The list is created as the greeting ends, before the state whose enter action resets it.
    // Coming back from the question enters that state directly, so the list is not built twice.
    if (AdventureSystem* system = AdventureSystem::Ins()) system->CreateCafeteriaShopUI();
    stateMachine_.SetState(State::Func10001);
  });
  stateMachine_.Add(State::Func10001,
                    {.enter = choosing, .update = [this] { UpdateCafeChoosing(); }});
  stateMachine_.Add(State::Func10002a, {.update = go(State::Func10002b)});
  // Runs once although it is an update action, because OpenDialog leaves this state before doing
  // anything else.
  stateMachine_.Add(State::Func10002b, {.update = [this] { OpenDialog(); }});
  // Nothing here leads on; the dialog's callbacks leave this state through Answer.
  stateMachine_.Add(State::CWait, StateMachine<State>::Actions{});
  // The hand-over sits in enter so that it happens once per visit to the state, and the update
  // then goes on to the farewell.
  stateMachine_.Add(State::Func10005,
                    {.enter = [] { HandOver(); }, .update = go(State::Func10007)});
  stateMachine_.Add(State::Func10006, {.update = go(State::Func10007)});
  AddLineState(State::Func10007, go(State::Uninit));

  // The general shop.
  AddLineState(State::Func20000, [this] {
    if (AdventureSystem* system = AdventureSystem::Ins()) system->CreateGeneralShopUI();
    stateMachine_.SetState(State::Func20001);
  });
  stateMachine_.Add(State::Func20001, {.enter = choosing, .update = [this] {
                                         const AdventureSystem* system = AdventureSystem::Ins();
                                         if (!system) return;
                                         if (system->IsBackButton()) {
                                           SoundMan::RequestSE(SE::UI_MENUBEEP);
                                           stateMachine_.SetState(State::Func20004);
                                         }
                                         if (system->SelectedItem())
                                           stateMachine_.SetState(State::Func20002);
                                       }});
  stateMachine_.Add(State::Func20002,
                    {.enter = [this] { time_ = 0; }, .update = [this] { OpenDialog(); }});
  stateMachine_.Add(State::GWait, StateMachine<State>::Actions{});
  stateMachine_.Add(State::Func20003,
                    {.enter = [] { HandOver(); }, .update = go(State::Func20005)});
  // Closing the list without taking a thing passes through here and joins the same farewell as a
  // purchase.
  stateMachine_.Add(State::Func20004, {.update = go(State::Func20005)});
  AddLineState(State::Func20005, go(State::Uninit));

  stateMachine_.Add(
      State::Uninit,
      {.enter =
           [this] {
             if (UIAdventureTextArea* area = TextArea_.Get()) area->SetDisp(false);
             SoundMan::RequestSE(SE::SE_ALLSTOP);
             FadeManager::setBlackOut(kFadeSeconds, false);
             SceneMan::Prepare(SceneMan::Scene::MainMenu);  // where the shop always leads
           },
       .update =
           [this] {
             // The day and the scene change behind a black screen, once the fade has ended.
             if (!IsAdvFadeOver()) return;
             MainSystem* main = MainSystem::Ins();
             // Comes before the time is read below: a morning visit has to have become afternoon
             // for the map to be chosen.
             if (main) main->ProgressTimeZone(true);
             // After a morning visit the afternoon's walk is still to take.
             const bool afternoon = main && main->TimeZoneNow() == TimeZone::Afternoon;
             VIRIR_OS::RequestStateChange(afternoon ? VIRIR_OS::State::AdvMap
                                                    : VIRIR_OS::State::MainMenu);
             SceneMan::Change(SceneMan::Scene::MainMenu, false, SysDef::InGameStartState::NONE);
             // Leaves the state so that the next update cannot move the day on a second time.
             stateMachine_.SetState(State::None);
           }});
}

// Turns the list's input into the next state. No selection keeps the list open, a disabled row
// re-enters the same state to reset the choice, and an enabled one goes on to the question.
void AdvShopController::UpdateCafeChoosing() {
  const AdventureSystem* system = AdventureSystem::Ins();
  if (!system) return;
  if (system->IsBackButton()) {
    SoundMan::RequestSE(SE::UI_TEXTSKIP);
    stateMachine_.SetState(State::Func10006);
  }
  const auto item = system->SelectedItem();
  if (!item) return;
  if (!item->isEnable) {
    // Sold out: the row says so in red, and the choice starts over.
    SoundMan::RequestSE(SE::UI_CANCEL);
    stateMachine_.SetState(State::Func10001);
    return;
  }
  // A dish that needs no item sounds here; one that uses up an item goes on without this sound.
  if (item->matid.empty()) SoundMan::RequestSE(SE::UI_TEXTSKIP);
  stateMachine_.SetState(State::Func10002a);
}

// Both dialog callbacks come through here with the waiting state they were made for. If yes has
// already moved CWait to Func10005, a back key that follows finds a different state and is
// ignored.
void AdvShopController::Answer(State waiting, State next) {
  // A late answer, once the visit has moved on, changes nothing.
  if (stateMachine_.CurrentState() == waiting) stateMachine_.SetState(next);
}

// The question before a row is taken: yes hands it over, no returns to the list. The back key
// answers no as well, so that no press leaves the visit waiting for ever.
void AdvShopController::OpenDialog() {
  const State waiting = isCafe_ ? State::CWait : State::GWait;
  const State yes = isCafe_ ? State::Func10005 : State::Func20003;
  const State no = isCafe_ ? State::Func10001 : State::Func20001;
  // Changed before the dialog is made, for two reasons: the caller is an update action that would
  // open another dialog next time, and Answer accepts a reply in this state alone.
  stateMachine_.SetState(waiting);
  const AdventureSystem* system = AdventureSystem::Ins();
  const auto item = system ? system->SelectedItem() : std::nullopt;
  if (!item) return;
  const ItemMan* items = ItemMan::Ins();
  // May be null for an id that no table holds. The question then shows the bare id as the name and
  // an empty description.
  const ItemMan::ItemData* data = items ? items->GetItemData(item->itemid) : nullptr;
  // The cafeteria names a dish's picture by its id, the shop takes the item's own icon.
  const std::string image = isCafe_ ? "item_ID_" + StringExtensions::SubStringLast(item->itemid, 4)
                            : data  ? data->IconID
                                    : std::string();
  SoundMan::RequestSE(SE::UI_GET);
  const auto refuse = [this, waiting, no] { Answer(waiting, no); };
  // The four answers are yes, no, an unused one and the back key, which shares the refusal.
  DialogSystem::CreateDialog(
      (isCafe_ ? kCafe : kShop).dialog,
      {[this, waiting, yes] { Answer(waiting, yes); }, refuse, nullptr, refuse}, image,
      {data ? data->Name : item->itemid, data ? data->Description : std::string()});
  if (DialogController* dialog = DialogSystem::GetLatestDialogController())
    dialog->SetButtonSE(SE::UI_OK, SE::UI_OK, SE::UI_OK, SE::UI_MENUBEEP);
}

// The list goes; a dish uses up the item it needs; the row's item is the player's.
void AdvShopController::HandOver() {
  AdventureSystem* system = AdventureSystem::Ins();
  if (!system) return;
  // Read before the list is hidden, so the choice does not depend on what hiding does to it.
  const auto item = system->SelectedItem();
  system->DispShopUI(false);
  ItemMan* items = ItemMan::Ins();
  if (!item || !items) return;
  // An empty matid means that the dish asks for nothing in return; otherwise one piece is taken
  // before the new item is added.
  if (!item->matid.empty()) items->VaryItem(item->matid, -1);
  items->GetItem(item->itemid, 1);
}

}  // namespace virir
