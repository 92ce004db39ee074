#include "core/in_game_initializer.h"

#include "core/find_service.h"
#include "core/i_save_data_manager.h"
#include "core/list_ex.h"

#include <algorithm>
#include <exception>

namespace virir {

float InGameInitializer::Rate() {
  Rate_ = std::clamp(Rate_, 0.f, 1.f);
  return Rate_;
}

void InGameInitializer::Entry(IInitializer* init) {
  if (IsReady()) Ins()->Add(init);
}

void InGameInitializer::Exit(IInitializer* init) {
  if (IsReady()) Ins()->Remove(init);
}

void InGameInitializer::Add(IInitializer* init) {
  ListEx::AddUnique(InitializeList_, Handle<IInitializer>(init));
}

void InGameInitializer::Remove(IInitializer* init) {
  auto it = std::find(InitializeList_.begin(), InitializeList_.end(), Handle<IInitializer>(init));
  if (it != InitializeList_.end()) InitializeList_.erase(it);
}

void InGameInitializer::OnCreate() {
  if (Ins() != this) GetNode().GetWorld().Destroy(&GetNode());
}

void InGameInitializer::Initialize() {
  SetRate(0);
  std::erase_if(InitializeList_, [](const Handle<IInitializer>& h) { return !h; });
  if (InitializeList_.empty()) {
    SetRate(1);
    return;
  }
  // The pass walks a copy, so managers that register or leave meanwhile do not disturb it; one
  // destroyed before its turn is skipped.
  StartRoutine(Pass(InitializeList_));
}

Routine InGameInitializer::Pass(std::vector<Handle<IInitializer>> list) {
  // Without a save store there are no records to wait for.
  while (ISaveDataManager* save = FindService<ISaveDataManager>()) {
    if (save->InitRate() >= 1) break;
    co_await NextFrame();
  }
  for (size_t i = 0; i < list.size(); ++i) {
    IInitializer* init = list[i].Get();
    if (init) {
      try {
        init->OnTriggerInitialize();
      } catch (const std::exception& e) {
        // One manager's broken data must not hold the others back.
        auto* c = dynamic_cast<Component*>(init);
        GetNode().GetWorld().LogError(std::string("initialising ") +
                                      (c ? c->GetNode().Name() : "a manager") + ": " + e.what());
      }
    }
    SetRate(float(i + 1) / float(list.size()));
    // A manager destroyed before its turn takes no frame of its own.
    if (init) co_await NextFrame();
  }
}

}  // namespace virir
