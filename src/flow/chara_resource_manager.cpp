/*
 * Loads the sprites of one character over several frames and then indexes them by name. Begin
 * joins a running pass for the same character or else resets and starts a new one; the coroutine
 * fills LoadedData_ and updates the flags and rate that callers poll. Lookups go through
 * DataIndex_, so they find nothing until the whole list is loaded.
 */
#include "flow/chara_resource_manager.h"

#include "core/asset_bundle_manager.h"
#include "core/asset_mediator.h"
#include "engine/ui/ui_image.h"
#include "flow/preload_budget.h"

namespace virir {

void CharaResourceManager::OnCreate() { DestroyIfHaveInstance(); }

void CharaResourceManager::OnDestroy() {
  if (Assets* store = Assets::Of(GetNode().GetWorld())) store->ReleaseUnused();
}

void CharaResourceManager::StartLoad(UIDef::Chara chara) {
  if (CharaResourceManager* self = Ins()) self->Begin(chara);
}

bool CharaResourceManager::IsLoading() {
  CharaResourceManager* self = Ins();
  return self && self->IsLoading_;
}

float CharaResourceManager::ProgressRate() {
  CharaResourceManager* self = Ins();
  return self ? self->LoadRate_ : 0.f;
}

bool CharaResourceManager::IsEndLoad() {
  CharaResourceManager* self = Ins();
  return self && self->IsEndLoad_;
}

std::shared_ptr<const Sprite> CharaResourceManager::GetSprite(std::string_view name) {
  CharaResourceManager* self = Ins();
  if (!self) return nullptr;
  auto it = self->DataIndex_.find(std::string(name));
  // The index holds positions in LoadedData_, so the two must be filled and cleared together. The
  // caller gets shared ownership, and its sprite survives a later reset.
  return it == self->DataIndex_.end() ? nullptr : self->LoadedData_[it->second];
}

void CharaResourceManager::SetSprite(UiImage* image, std::string_view name) {
  if (!image) return;
  if (auto sprite = GetSprite(name)) image->SetSprite(std::move(sprite));
}

void CharaResourceManager::ResetResource() {
  if (CharaResourceManager* self = Ins()) self->Reset();
}

void CharaResourceManager::Reset() {
  // A pass left running would go on filling the emptied cache and report it loaded.
  pass_.Cancel(*this);
  IsLoading_ = false;
  IsEndLoad_ = false;
  LoadedData_.clear();
  DataIndex_.clear();
}

// Only a running pass is joined; once it has ended, asking for the same character loads it again.
void CharaResourceManager::Begin(UIDef::Chara chara) {
  // A second request for the same character joins the running pass.
  if (pass_.Running() && loading_chara_ == chara) return;
  Reset();
  loading_chara_ = chara;
  const uint64_t pass = pass_.Begin();
  pass_.Started(StartRoutine(Load(chara, pass)));
}

Routine CharaResourceManager::Load(UIDef::Chara chara, uint64_t pass) {
  Preload::LoadPass::Ticket ticket(pass_, pass);
  LoadRate_ = 0;
  IsLoading_ = true;
  IsEndLoad_ = false;
  LoadedData_.clear();
  DataIndex_.clear();
  World& world = GetNode().GetWorld();
  // Runs after the cache has let go of its sprites, which would otherwise still count as in use.
  if (Assets* store = Assets::Of(world)) store->ReleaseUnused();
  const std::vector<std::string> list = AB::AssetMediator::GetResourceTexList(chara);
  Preload::FrameBudget budget(world);
  for (size_t i = 0; i < list.size(); ++i) {
    Preload::LoadTextureSprites(list[i], LoadedData_);
    // Counts the textures before this one: the third of five reports 0.4. An empty list never
    // reaches the division.
    LoadRate_ = float(i) / float(list.size());
    if (budget.Spent()) {
      co_await NextFrame();
      budget.Restart();
    }
  }
  // Built once the vector has stopped growing. Sprites can be looked up from here on, a frame
  // before IsEndLoad_ reports the end.
  Preload::IndexByName(LoadedData_, DataIndex_);  // the first one wins
  co_await NextFrame();
  IsLoading_ = false;
  IsEndLoad_ = true;
  LoadRate_ = 1;
  // Keeps the ticket in scope for one more frame after the flags have reported the end.
  co_await NextFrame();
}

}  // namespace virir
