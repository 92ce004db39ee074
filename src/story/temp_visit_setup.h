#pragma once
// A holder of visit set-up values that outlives the scene it was made in. Nothing reads it yet;
// the first instance keeps its values and any later copy removes its own node.

#include "core/singleton.h"
#include "engine/scene/fields.h"

#include <string>

namespace virir {

class TempVisitSetup : public Singleton<TempVisitSetup> {
 public:
  enum class TempEnumChara : int { Zududi = 0, Duv = 1 };

  static void Describe(Fields<TempVisitSetup>& f);

  TempEnumChara Chara = TempEnumChara::Zududi;
  bool isEnding = false;
  std::string BGModel = "r000";

 protected:
  void OnCreate() override;
};

}  // namespace virir
