/*
 * Stores a gallery's telephone and visit flags as companion texts before writing; after reading it
 * restores both, even if the first fails, and succeeds only if both do.
 */
#include "save/system_records.h"

#include "save/companion_text.h"

namespace virir::saved::GallerySystem {

void GalleryInfo::BeforeWrite() {
  TelephoneJson_ = CompanionText(*TelephoneFlag);
  VisitJson_ = CompanionText(*VisitFlag);
}

bool GalleryInfo::AfterRead() {
  bool telephone = ReadCompanionText(TelephoneJson_, *TelephoneFlag);
  bool visit = ReadCompanionText(VisitJson_, *VisitFlag);
  return telephone && visit;
}

}  // namespace virir::saved::GallerySystem
