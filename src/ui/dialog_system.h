#pragma once
// Every confirmation, notice and choice of the game is a modal dialog opened by id: the id names a
// row of the dialog table (layout, title, text, button labels, picture) and the caller adds what
// each button does and the values of the text's placeholders. The dialog system sits on the dialog
// layer, keeps one window of each layout, copies a window whose layout is already on screen, and
// keeps the stack of open dialogs that back-key handlers ask about. It also drives the loading
// window and two switches over the layer: pointer hit-testing and drawing order.

#include "core/singleton.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raycaster.h"
#include "ui/dialog_types.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace virir {

class DialogController;
class Loading;

class DialogSystem : public Singleton<DialogSystem> {
 public:
  using DialogType = virir::DialogType;
  using ExcelMessageData = DialogMessageData;
  using ButtonEvents = DialogButtonEvents;

  static constexpr const char* kTablePath = "Data/21Dialog/DialogData_List";
  /// The row that CreateDialogLoupe opens.
  static constexpr const char* kLoupeDialogID = "dia_1402";

  static void Describe(Fields<DialogSystem>& f);

  /// Opens the dialog of that row: `imageid` names the picture of a "変動" row, `args` fill the
  /// main text's placeholders. The window is GetLatestDialogController right after the call; an
  /// id without a row is logged and opens nothing.
  static void CreateDialog(std::string_view dialogID, ButtonEvents events = {},
                           std::string_view imageid = {}, std::vector<std::string> args = {});
  /// The same with the id "dia_" and the number written with at least four digits.
  static void CreateDialog(int IDnumber, ButtonEvents events = {}, std::string_view imageid = {},
                           std::vector<std::string> args = {});
  /// The picture dialog with the magnifier, whose tap opens the viewer of the item `imageid`.
  static void CreateDialogLoupe(ButtonEvents events, std::string_view imageid,
                                std::vector<std::string> args = {});
  /// A window from a row the caller builds.
  static void CreateCustomDialog(const ExcelMessageData& commanddata, ButtonEvents events,
                                 std::string_view imageid, std::vector<std::string> args);

  /// The top of the stack of open dialogs; null when none is open.
  static DialogController* GetLatestDialogController();

  /// Pointer hit-testing of the whole dialog layer.
  static void SetActiveRaycaster(bool active);
  static void BeginOverrideSortOrder(int layer);
  static void EndOverrideSortOrder();

  /// The loading window: shown while active, with its gauge when `useGauge`. Callers open the
  /// progress notice (a dialog of the text-only layout) themselves first.
  static void OpenLoadingDialog(bool useGauge);
  /// Hides the loading window and closes every open progress notice.
  static void CloseLoadingDialog();
  static void SetProgress(float progress);

  void AddActiveDialog(DialogController* dialog);
  void RemoveActive(DialogController* dialog);

  /// A window acted on the back key in this frame: the screen behind leaves that press alone.
  static bool IsBackKeyTaken();
  /// Called by the window that acts on the back key.
  static void TakeBackKey();

  /// The dialog table as the game reads it; throws ContentError for a broken table.
  static std::vector<ExcelMessageData> ReadTable(std::string_view path = kTablePath);

  const std::vector<ExcelMessageData>& ExcelDataList() const { return ExcelDataList_; }
  const std::vector<Handle<DialogController>>& DialogObjects() const { return DialogObjects_; }
  const std::vector<Handle<DialogController>>& ActiveDialogs() const { return ActiveDialogs_; }
  Loading* LoadingDialog() const { return LoadingDialog_.Get(); }

 protected:
  void OnCreate() override;

 private:
  const ExcelMessageData* FindRow(std::string_view id) const;
  void Open(const ExcelMessageData& row, ButtonEvents events, std::string_view imageid,
            const std::vector<std::string>& args);
  Canvas* LayerCanvas();

  std::vector<ExcelMessageData> ExcelDataList_;
  std::vector<Handle<DialogController>> DialogObjects_;
  std::vector<Handle<DialogController>> ActiveDialogs_;
  Handle<Loading> LoadingDialog_;
  Handle<Raycaster> Raycaster_;
  Handle<Canvas> Canvas_;
  int SortingOrderCache_ = 0;
  bool IsDirtySortingOrder_ = false;
  std::optional<uint64_t> BackKeyFrame_;
};

}  // namespace virir
