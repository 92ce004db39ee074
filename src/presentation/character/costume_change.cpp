#include "presentation/character/costume_change.h"

#include "core/content_error.h"
#include "core/object_graph_assets.h"
#include "core/platform_log.h"
#include "core/utility.h"
#include "engine/assets/assets.h"
#include "engine/render/presenter.h"
#include "engine/scene3d/mesh_renderer.h"
#include "flow/main_system.h"
#include "presentation/character/model_joint_data.h"

#include <vector>

namespace virir {

namespace {

// A man's outfits that only some costumes wear keep their pictures in the file until drawn: a
// costume put on starts decoding them on the store's worker, so that the frame that first shows
// it does not decode them itself. Faces that a blend may swap in wait for the blend.
void DecodeOutfitAhead(const Node& part) {
  World& world = part.GetWorld();
  Assets* store = Assets::Of(world);
  const Presenter* presenter = Presenter::Of(world);
  if (!store || !presenter || !presenter->Wanted()) return;
  std::vector<MeshRenderer*> meshes;
  part.GetAllInChildren(meshes, true);
  for (const MeshRenderer* mesh : meshes)
    for (const Material& m : mesh->materials)
      for (const Texture* t : {m.texture.get(), m.texture_mix > 0 ? m.texture2.get() : nullptr})
        if (t && !presenter->IsUp(*t)) store->DecodeAhead(*t);
}

}  // namespace

CostumeList CostumeList::Empty() {
  CostumeList list;
  for (int i = 0; i < 13; ++i) list.List.push_back(CostumeFlagData::NewData(CostumeNo(i)));
  return list;
}

void CostumeChange::OnCreate() {
  IsVisible_ = true;
  // The engine poses skinned meshes on screen and off alike, so they need no setting here.
  LoadResource();
}

void CostumeChange::LoadResource() {
  CostumeList_ = {};
  try {
    if (auto list = TextAssetUtility::OpenAsset<CostumeList>(datapath)) CostumeList_ = *list;
  } catch (const ContentError& e) {
    PlatformLogError(e.what());
  }
}

ModelJointData* CostumeChange::JointData() {
  if (!JointData_) {
    JointData_.Reset(GetNode().Get<ModelJointData>());
    if (ModelJointData* j = JointData_.Get(); j && !j->IsInit()) j->Init();
  }
  return JointData_.Get();
}

void CostumeChange::ApplyModel(CostumeNo no) {
  CurrentCostume_ = no;
  ApplyModel();
}

void CostumeChange::ApplyModel(std::string_view no) {
  if (no.empty()) return;
  CostumeNo parsed;
  if (!Utility::EnumTryParse(no, parsed)) return;
  ApplyModel(parsed);
}

void CostumeChange::ApplyModel() {
  // While hidden only the number is kept; showing the model dresses it.
  if (!IsVisible_) return;
  ModelJointData* joints = JointData();
  if (!joints) return;
  const MainSystem* main = MainSystem::Ins();
  const int chara = main ? main->CharacterNoNow() : 0;
  const CostumeFlagData* row = nullptr;
  for (const CostumeFlagData& r : CostumeList_.List)
    if (r.No == CurrentCostume_ && r.IsValidCharacter(chara)) {
      row = &r;
      break;
    }
  if (!row) return;
  for (int i = 0; i < kPartsNum; ++i) {
    Node* part = joints->getParts(Obj_Parts[size_t(i)]);
    if (!part) continue;
    const bool shown = row->hasDispFlag(i);
    if (shown) DecodeOutfitAhead(*part);
    part->SetActive(shown);
  }
}

void CostumeChange::SetVisible(bool isVisible) {
  ModelJointData* joints = JointData();
  if (!joints || isVisible == IsVisible_) return;
  IsVisible_ = isVisible;
  if (isVisible) {
    ApplyModel();
    return;
  }
  for (std::string_view name : Obj_Parts)
    if (Node* part = joints->getParts(name)) part->SetActive(false);
}

void CostumeChange::PartsDispSwitch(std::string_view modelname, bool flag) {
  if (ModelJointData* joints = JointData())
    if (Node* part = joints->getParts(modelname)) part->SetActive(flag);
}

void CostumeChange::FilpHair(bool flag) {
  IsFlipHair_ = flag;
  PartsDispSwitch(Obj_Parts[FilpHairNo], flag);
}

}  // namespace virir
