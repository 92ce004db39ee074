#pragma once
// Dresses a character model from the costume table: each of the 26 mesh parts is shown when its
// bit is set in the costume's row for the current character. Also hides and shows the whole
// model, flips the hair, and switches single parts by name for scripted scenes.

#include "core/node_component.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"
#include "presentation/character/costume_list.h"

#include <array>
#include <string>
#include <string_view>

namespace virir {

class ModelJointData;

class CostumeChange : public NodeComponent {
 public:
  using CostumeNo = virir::CostumeNo;
  using CostumeList = virir::CostumeList;
  using CostumeFlagData = virir::CostumeFlagData;
  enum class CharaType : int { zududi = 0, duv = 1 };

  static constexpr int kPartsNum = 26;
  static constexpr std::array<std::string_view, kPartsNum> Obj_Parts = {
      "bo0100", "bo0101", "bo0102", "bo0103", "bo0104", "bo0200", "do0000", "do0001", "do0002",
      "do0003", "do0004", "do0005", "do0006", "do0100", "do0101", "do0200", "do0300", "do0301",
      "do0302", "ha0100", "ha0101", "ha0102", "he0100", "he0300", "rh0100", "lh0100"};
  static constexpr int FilpHairNo = 21;
  static constexpr std::array<std::string_view, 2> _Chara = {"hm101", "hm102"};
  static constexpr std::array<std::string_view, 2> _Body = {"hm001", "hm002"};
  static constexpr std::string_view datapath = "Data/CostumeFlag";
  /// The bit of part `index`.
  static constexpr int PartsType(int index) { return 1 << index; }

  static void Describe(Fields<CostumeChange>&) {}

  void ApplyModel(CostumeNo no);
  void ApplyModel(int no) { ApplyModel(CostumeNo(no)); }
  /// An empty name does nothing; a name that is no costume changes nothing.
  void ApplyModel(std::string_view no);
  void ApplyModel();
  void SetVisible(bool isVisible);
  void PartsDispSwitch(std::string_view modelname, bool flag);
  void FilpHair(bool flag);
  void FilpHair() { FilpHair(!IsFlipHair_); }
  void LoadResource();

  CostumeNo CurrentCostume() const { return CurrentCostume_; }
  bool IsFlipHair() const { return IsFlipHair_; }
  bool IsVisible() const { return IsVisible_; }
  const CostumeList& Table() const { return CostumeList_; }

 protected:
  void OnCreate() override;

 private:
  ModelJointData* JointData();

  CostumeNo CurrentCostume_ = CostumeNo::h_01;
  bool IsFlipHair_ = false;
  bool IsVisible_ = true;
  CostumeList CostumeList_;
  Handle<ModelJointData> JointData_;
};

}  // namespace virir
