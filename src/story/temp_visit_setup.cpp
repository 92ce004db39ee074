/*
 * Exposes three set-up values as fields and keeps the first instance's node across scene loads; a
 * later copy destroys its node and returns before it would be kept.
 */
#include "story/temp_visit_setup.h"

namespace virir {

void TempVisitSetup::Describe(Fields<TempVisitSetup>& f) {
  f.Field("Chara", &TempVisitSetup::Chara)
      .Field("isEnding", &TempVisitSetup::isEnding)
      .Field("BGModel", &TempVisitSetup::BGModel);
}

void TempVisitSetup::OnCreate() {
  if (Ins() != this) {
    GetNode().GetWorld().Destroy(&GetNode());
    return;
  }
  GetNode().KeepAcrossLoads();
}

}  // namespace virir
