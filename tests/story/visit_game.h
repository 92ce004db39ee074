#pragma once
// The real game on the cooked content, opened on the Visitation screen the way the main menu opens
// it: a visit of a test table is requested and the scene manager changes to the screen. The visit
// table and the visit's event table are written to the test's own folder, above the cooked
// content. The hands press where a player's would.

#include "../adventure/adventure_game.h"
#include "engine/ui/ui_rect.h"
#include "flow/main_system.h"
#include "progress/visit_table_man.h"
#include "story/visit_controller.h"
#include "story/visitation_message_controller.h"

#include <fstream>
#include <map>

namespace virir::test {

/// Columns of a visit event row that the tests fill.
enum VisitColumn : size_t {
  kVId = 0,
  kVSpeaker = 1,
  kVText = 2,
  kVTextDisp = 3,
  kVCommand = 4,
  kVBody = 7,
  kVFace = 22,
  kVVoice = 42,
  kVCanSkip = 50,
  kVTerm = 52,
  kVDirect = 53,
  kV3Kan = 55,
  kVFlag = 58,
  kVExtend = 65,
  kVSPTerm = 66,
  kVTarget = 67,
  kVJunction = 68,
  kVAccu3Kan = 69,
  kVAccuFlag = 71,
  kVCamera = 76,
  kVSE = 77,
  kVBGM = 78,
  kVUI = 79,
  kVImage = 81,
  kVEffect = 82,
  kVEffectNum = 83,
  kVTime = 84,
};
using VisitCells = std::map<size_t, std::string>;

/// One row: its group id, command word and end-term word, and any other cells.
inline std::string VisitLine(const std::string& id, const std::string& command,
                             const std::string& term, VisitCells cells = {}) {
  cells[kVId] = id;
  cells[kVCommand] = command;
  cells[kVTerm] = term;
  std::string line;
  for (size_t i = 0; i < VisitMan::kRowCells; ++i) {
    if (i) line += ",";
    if (auto it = cells.find(i); it != cells.end()) line += it->second;
  }
  return line;
}

/// A line of text that the player pages on.
inline std::string TextLine(const std::string& id, const std::string& text,
                            const std::string& speaker = "zav") {
  return VisitLine(id, "", "タップすると次",
                   {{kVSpeaker, speaker}, {kVText, text}, {kVTextDisp, "ON"}});
}

class VisitGame {
 public:
  static constexpr const char* kVisitID = "menkai1_ID_0101";

  VisitGame() { StandIns(); }
  /// Drawn with the real renderer on a screen of that size.
  VisitGame(Vec2 screen, bool gl) : g_(screen, gl) { StandIns(); }

  /// Plain stand-ins for the character and the room, only where the cooked content has none: a
  /// model with its two roots and the controllers a visit drives, and an empty room.
  void StandIns() {
    auto& assets = g_.GetGame().GetEngine().GetAssets();
    for (const char* name : {"V_hm001", "V_hm002", "V_hm011", "V_hm012"}) {
      const std::string c(1, name[6]);  // the character's number
      if (assets.Exists(std::string("Prefabs/Visit/") + name + ".yaml")) continue;
      const std::string controller = c == "1" ? "CharaZududi" : "CharaDuv";
      Write(
          std::string("Prefabs/Visit/") + name + ".yaml",
          {std::string("node: ") + name, "components:",
           "  - {type: AnimatorGroup, AnimatorController: Animations/Animator/" + controller + "}",
           "  - type: PlayerController", "  - type: LipController",
           "children:", "  - {node: hm00" + c + ", children: [{node: \"null\"}]}",
           "  - {node: hm10" + c + ", children: [{node: \"null\"}]}"});
    }
    if (!assets.Exists("Prefabs/Effects/EyeFade.yaml"))
      Write("Prefabs/Effects/EyeFade.yaml",
            {"node: EyeFade", "components:",
             "  - {type: UiRect, anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}",
             "  - {type: Group, alpha: 0, blocksInput: false}",
             "  - {type: Animator, controller: Animations/Animator/EyeFade}"});
    for (const char* effect : {"Frosted00", "Stars01"})
      if (!assets.Exists(std::string("Prefabs/Effects/") + effect + ".yaml"))
        Write(std::string("Prefabs/Effects/") + effect + ".yaml",
              {std::string("node: ") + effect, "components: [{type: UiRect}]"});
    // A UI effect of the tests' own, which plays for 0.3 s and then removes itself.
    Write("Prefabs/Effects/TestFlash.controller.yaml",
          {"layers:", "  - name: Base Layer",
           "    states:", "      - {name: Flash, motion: {length: 0.3}}"});
    Write("Prefabs/Effects/TestFlash.yaml",
          {"node: TestFlash", "components:", "  - type: UiRect",
           "  - {type: Animator, controller: Prefabs/Effects/TestFlash}",
           "  - {type: UIEffect, TargetAnimator: ., TargetState: Base Layer.Flash}"});
    if (!assets.Exists("Prefabs/Visit/r000.yaml"))
      Write("Prefabs/Visit/r000.yaml",
            {"node: r000",
             "children:", "  - {node: DAColliders, components: [{type: DAColliderSet}]}"});
  }

  AdventureGame& G() { return g_; }
  World& W() { return g_.World(); }
  void Frames(int n) { g_.Frames(n); }
  /// At the frame rate the game asks for (the visit runs at 60).
  void Seconds(float s) { Frames(int(s * float(W().GetTime().target_fps)) + 1); }

  /// Writes the visit table (one visit, `id`, of `type`, with `after` as its after-event and `room`
  /// as its room, empty for the default) and the visit's event table, requests the visit and opens
  /// the screen; returns once row 0 has run. A monitoring visit by default, which the story engine
  /// leaves alone.
  void Open(const std::vector<std::string>& rows, const std::string& id = kVisitID,
            const std::string& after = "", const std::string& type = "監視クエ",
            const std::string& room = "") {
    // The tables of the character played now.
    const MainSystem* ms = MainSystem::Ins();
    const std::string c = std::to_string((ms ? ms->CharacterNoNow() : 0) + 1);
    Write("Data/05Visit/VisitTable" + c + "_menkai" + c + ".csv",
          {id + "," + type + "," + id + ",," + after + "," + room + ",名字,內容,Pure"});
    const std::string infix = type == "エンディング" ? "ed" : type == "シナリオ" ? "ep" : "sp";
    Write("Data/05Visit/VisitEvent" + c + "_" + infix + "_" + id + ".csv", rows);
    log_from_ = g_.Platform().scripted_log->Lines().size();
    VisitTableMan* table = VisitTableMan::Ins();
    ASSERT_NE(table, nullptr);
    table->OnTriggerInitialize();
    table->ChangeVisitStateDebug(id, VisitTableMan::VisitState::CanRequest);
    ASSERT_TRUE(table->RequestVisit(id));
    // Without a before-event the visit table opens the screen itself.
    ASSERT_TRUE(table->StartRequestVisit());
    for (int i = 0;
         i < 900 && !(C() && C()->CurrentState() >= VisitController::State::ExecuteExcel); ++i)
      Frames(1);
    ASSERT_NE(C(), nullptr) << "the visit controller runs; errors:\n" << ErrorText();
  }

  /// Opens a visit of the cooked story straight on this screen, past its before-event.
  void OpenCooked(const std::string& id) {
    log_from_ = g_.Platform().scripted_log->Lines().size();
    VisitTableMan* table = VisitTableMan::Ins();
    ASSERT_NE(table, nullptr);
    table->OnTriggerInitialize();
    table->ChangeVisitStateDebug(id, VisitTableMan::VisitState::CanRequest);
    ASSERT_TRUE(table->RequestVisit(id));
    SceneMan::Change(SceneMan::Scene::Visitation, false, SysDef::InGameStartState::NONE);
    ASSERT_TRUE(Until([&] {
      return C() && C()->CurrentState() >= VisitController::State::ExecuteExcel;
    })) << ErrorText();
  }

  void Write(const std::string& file, const std::vector<std::string>& lines) {
    const auto path = g_.Folder() / file;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    for (const std::string& l : lines) out << l << "\n";
  }

  VisitController* C() { return VisitController::Ins(); }
  VisitationMessageController* Message() { return C() ? C()->Message.Get() : nullptr; }
  VisitController::State State() {
    return C() ? C()->CurrentState() : VisitController::State::None;
  }
  int Row() { return C() ? C()->ProgressIndex : -1; }
  SceneMan::Scene Scene() {
    SceneMan* s = SceneMan::Ins();
    return s ? s->CurrentScene() : SceneMan::Scene::InVaild_;
  }

  /// Frames until `done`, at most `frames`.
  bool Until(const std::function<bool()>& done, int frames = 900) {
    for (int i = 0; i < frames && !done(); ++i) Frames(1);
    return done();
  }
  /// A press on the text of the window that shows now.
  void TapWindow() {
    const auto* w = Message() ? Message()->CurrentActiveWindow() : nullptr;
    ASSERT_TRUE(w && w->TextTop) << "no text window shows";
    g_.Tap(w->TextTop->Get<UiRect>()->ScreenBounds().Center());
  }
  /// A press on the screen away from the windows: the upper part, where the character stands.
  void TapScene() { g_.Tap(Vec2{540, 300}); }
  /// The shown choice button that reads `text`; null when none does.
  const VisitationMessageController::SelectUI* Choice(const std::string& text) {
    for (const auto& choice : Message()->Choice())
      if (choice.Object && choice.Object->ActiveInTree() && choice.Text->GetText() == text)
        return &choice;
    return nullptr;
  }
  /// A press on the choice button that reads `text`.
  void TapChoice(const std::string& text) {
    const auto* choice = Choice(text);
    ASSERT_TRUE(choice) << "no choice reads " << text;
    g_.Tap(choice->Object->Get<UiRect>()->ScreenBounds().Center());
  }
  std::string ErrorText() {
    std::string out;
    for (const std::string& e : Errors()) out += e + "\n";
    return out;
  }
  /// The errors logged since the visit was opened.
  std::vector<std::string> Errors() {
    std::vector<std::string> out;
    const auto& lines = g_.Platform().scripted_log->Lines();
    for (size_t i = log_from_; i < lines.size(); ++i)
      if (lines[i].level == PlatformLog::Level::Error) out.push_back(lines[i].text);
    return out;
  }

 private:
  AdventureGame g_;
  size_t log_from_ = 0;
};

}  // namespace virir::test
