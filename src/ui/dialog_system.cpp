/*
 * Turns a dialog id into an open window. The table is read once at creation and the windows under
 * the layer are gathered; a request then finds its row, picks the window of the row's layout or
 * copies it if it is on screen, fills it, opens it and puts it on top of the stack. The static
 * calls go through the single instance and do nothing more than log or return when there is none.
 * The stack holds handles, so windows that were destroyed are dropped from it later.
 */
#include "ui/dialog_system.h"

#include "core/content_error.h"
#include "core/node_extensions.h"
#include "core/platform_log.h"
#include "core/text_asset_utility.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raycaster.h"
#include "ui/dialog_controller.h"
#include "ui/loading.h"

#include <algorithm>
#include <cstdio>

namespace virir {

namespace {

constexpr std::string_view kVariablePicture = "変動";

// The nine kept columns, by position.
DialogMessageData ReadRow(const TableRow& r) {
  DialogMessageData d;
  d.ID = r[0];
  d.useType = DialogTypes::FromCode(r[1]);
  d.titleText = r[2];
  d.mainText = r[3];
  d.buttonText1 = r[4];
  d.buttonText2 = r[5];
  d.buttonText3 = r[6];
  // Three cases: an empty cell means no picture, a name goes into orderImage, and "変動" sets
  // isUseImage but leaves orderImage unset, so the name has to come from the caller's imageid.
  d.isUseImage = !r[7].empty();
  if (r[7] != kVariablePicture) d.orderImage = r[7];
  d.isFormatText = !r[8].empty();
  return d;
}

}  // namespace

void DialogSystem::Describe(Fields<DialogSystem>&) {}

std::vector<DialogSystem::ExcelMessageData> DialogSystem::ReadTable(std::string_view path) {
  return CreateDataListFromDat(path, [](const TableRow& r) {
    // ReadRow indexes up to r[8] without a check, so shorter rows must be refused here. Cells past
    // the ninth are ignored.
    if (r.size() < 9)
      throw ContentError(r.Where() + ": a dialog row needs nine cells, it has " +
                         std::to_string(r.size()));
    return ReadRow(r);
  });
}

void DialogSystem::OnCreate() {
  CheckInstance();
  // A broken table is logged and leaves the row list empty; the layer still gets its windows, and
  // CreateCustomDialog can still open them because it needs no row.
  try {
    ExcelDataList_ = ReadTable();
  } catch (const ContentError& e) {
    PlatformLogError(e.what());
  }
  std::vector<DialogController*> windows;
  GetNode().GetAllInChildren<DialogController>(windows, true);
  for (DialogController* w : windows) {
    DialogObjects_.emplace_back(w);
    w->InitGetComponent();
  }
  LoadingDialog_.Reset(GetSafeDeepChildComponent<Loading>("Dialog_Loading/Window"));
  Raycaster_.Reset(GetNode().Get<Raycaster>());
}

// The first row wins when an id appears twice. The pointer points into ExcelDataList_ and is valid
// while that list is unchanged.
const DialogSystem::ExcelMessageData* DialogSystem::FindRow(std::string_view id) const {
  for (const ExcelMessageData& row : ExcelDataList_)
    if (row.ID == id) return &row;
  return nullptr;
}

void DialogSystem::CreateDialog(std::string_view dialogID, ButtonEvents events,
                                std::string_view imageid, std::vector<std::string> args) {
  DialogSystem* self = Ins();
  if (!self) {
    PlatformLogError("dialog " + std::string(dialogID) + ": there is no dialog layer");
    return;
  }
  const ExcelMessageData* row = self->FindRow(dialogID);
  if (!row) {
    PlatformLogError(std::string(kTablePath) + ": no dialog \"" + std::string(dialogID) + "\"");
    return;
  }
  self->Open(*row, std::move(events), imageid, args);
}

void DialogSystem::CreateDialog(int IDnumber, ButtonEvents events, std::string_view imageid,
                                std::vector<std::string> args) {
  char id[32];
  // The number is padded to four digits, not cut: 7 gives "dia_0007" and 12345 gives "dia_12345".
  std::snprintf(id, sizeof id, "dia_%04d", IDnumber);
  CreateDialog(id, std::move(events), imageid, std::move(args));
}

void DialogSystem::CreateDialogLoupe(ButtonEvents events, std::string_view imageid,
                                     std::vector<std::string> args) {
  DialogSystem* self = Ins();
  if (!self) return;
  const ExcelMessageData* row = self->FindRow(kLoupeDialogID);
  if (!row) {
    PlatformLogError(std::string(kTablePath) + ": no dialog \"" + kLoupeDialogID + "\"");
    return;
  }
  // The flag is set on a copy, so the table's row still opens without the magnifier through
  // CreateDialog.
  ExcelMessageData loupe = *row;
  loupe.isLoupe = true;
  self->Open(loupe, std::move(events), imageid, args);
}

// The row is used as given, with no table lookup, but its useType must match a window of the layer
// or Open logs an error and shows nothing.
void DialogSystem::CreateCustomDialog(const ExcelMessageData& commanddata, ButtonEvents events,
                                      std::string_view imageid, std::vector<std::string> args) {
  if (DialogSystem* self = Ins()) self->Open(commanddata, std::move(events), imageid, args);
}

void DialogSystem::Open(const ExcelMessageData& row, ButtonEvents events, std::string_view imageid,
                        const std::vector<std::string>& args) {
  DialogController* window = nullptr;
  for (const Handle<DialogController>& h : DialogObjects_)
    if (DialogController* w = h.Get(); w && w->currentType() == row.useType) {
      window = w;
      break;
    }
  if (!window) {
    PlatformLogError(std::string(kTablePath) + ": dialog \"" + row.ID + "\" has no window for \"" +
                     std::string(DialogTypes::Code(row.useType)) + "\"");
    return;
  }
  // The copy is taken from a window already in use, so its isActive is cleared and its parts are
  // looked up again before the fill. It isn't added to DialogObjects_: later requests check the
  // layer's own window first and reuse it once it is closed, even if a copy is still up.
  if (window->isActive) {
    Node* copy = NodeExtensions::Clone(window->GetNode());
    DialogController* clone = copy ? copy->Get<DialogController>() : nullptr;
    if (!clone) return;
    clone->isActive = false;
    clone->isClone = true;
    clone->InitGetComponent();
    window = clone;
  }
  // The window is filled before it opens, and stacked last, so it is what
  // GetLatestDialogController returns right after the call.
  window->SetData(row, std::move(events), args, imageid);
  window->Open();
  AddActiveDialog(window);
}

DialogController* DialogSystem::GetLatestDialogController() {
  DialogSystem* self = Ins();
  if (!self) return nullptr;
  // A window destroyed without closing (its scene went) leaves the stack here.
  std::erase_if(self->ActiveDialogs_, [](const Handle<DialogController>& h) { return !h; });
  return self->ActiveDialogs_.empty() ? nullptr : self->ActiveDialogs_.back().Get();
}

void DialogSystem::AddActiveDialog(DialogController* dialog) {
  // Removing first keeps a window from being stacked twice and moves it to the top: with A, B on
  // the stack, adding A gives B, A.
  RemoveActive(dialog);
  ActiveDialogs_.emplace_back(dialog);
}

void DialogSystem::RemoveActive(DialogController* dialog) {
  std::erase_if(ActiveDialogs_,
                [dialog](const Handle<DialogController>& h) { return !h || h.Get() == dialog; });
}

void DialogSystem::SetActiveRaycaster(bool active) {
  DialogSystem* self = Ins();
  if (!self) return;
  // Looked up again if OnCreate found none or the component has since gone.
  if (!self->Raycaster_) self->Raycaster_.Reset(self->GetNode().Get<Raycaster>());
  if (Raycaster* r = self->Raycaster_.Get()) r->SetEnabled(active);
}

Canvas* DialogSystem::LayerCanvas() {
  if (!Canvas_) Canvas_.Reset(GetNode().Get<Canvas>());
  return Canvas_.Get();
}

void DialogSystem::BeginOverrideSortOrder(int layer) {
  DialogSystem* self = Ins();
  Canvas* canvas = self ? self->LayerCanvas() : nullptr;
  if (!canvas) return;
  // A second begin keeps the order from before the first, so that one end restores it.
  if (!self->IsDirtySortingOrder_) self->SortingOrderCache_ = canvas->SortOrder();
  canvas->SetSortOrder(layer);
  self->IsDirtySortingOrder_ = true;
}

// With an order of 5, begin 10, begin 20 and one end give 5 again. A further end does nothing, as
// the flag is already cleared.
void DialogSystem::EndOverrideSortOrder() {
  DialogSystem* self = Ins();
  Canvas* canvas = self ? self->LayerCanvas() : nullptr;
  if (!canvas || !self->IsDirtySortingOrder_) return;
  canvas->SetSortOrder(self->SortingOrderCache_);
  self->IsDirtySortingOrder_ = false;
}

void DialogSystem::OpenLoadingDialog(bool useGauge) {
  DialogSystem* self = Ins();
  Loading* loading = self ? self->LoadingDialog_.Get() : nullptr;
  if (!loading) return;
  loading->isActive = true;
  loading->useGauge = useGauge;
}

void DialogSystem::SetProgress(float progress) {
  DialogSystem* self = Ins();
  if (Loading* loading = self ? self->LoadingDialog_.Get() : nullptr) loading->progress = progress;
}

void DialogSystem::CloseLoadingDialog() {
  DialogSystem* self = Ins();
  if (!self) return;
  if (Loading* loading = self->LoadingDialog_.Get()) loading->isActive = false;
  // Every open notice, copies included: a copy has no buttons and would otherwise stay for ever.
  std::vector<Handle<DialogController>> open = self->ActiveDialogs_;
  // The loop walks a copy of the stack, so a window that leaves ActiveDialogs_ while closing can't
  // invalidate it. Each handle is resolved at its turn, which skips windows destroyed in the
  // meantime.
  for (const Handle<DialogController>& h : open)
    if (DialogController* d = h.Get(); d && d->isActive && d->currentType() == DialogType::Type60)
      d->Close();
}

// The mark is a frame number, so it needs no reset: taken in frame 120, it reads true for the rest
// of that frame and false in 121. Before the first take the optional is empty and equals no frame.
bool DialogSystem::IsBackKeyTaken() {
  DialogSystem* self = Ins();
  return self && self->BackKeyFrame_ == self->GetNode().GetWorld().GetTime().frame;
}

void DialogSystem::TakeBackKey() {
  if (DialogSystem* self = Ins()) self->BackKeyFrame_ = self->GetNode().GetWorld().GetTime().frame;
}

}  // namespace virir
