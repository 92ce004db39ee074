/*
 * Builds the sprite names for a townsperson's picture from the node's own name and hands them to
 * UINpcResourceManager when the component is created.
 */
#include "ui/ui_npc_icon.h"

#include "core/debug.h"
#include "engine/scene/node.h"
#include "engine/ui/ui_image.h"
#include "flow/ui_npc_resource_manager.h"

namespace virir {

std::optional<UINpcIcon::Names> UINpcIcon::PictureNames(std::string_view name) {
  // Below 10 characters substr(8, 2) would give fewer than two characters, and below 8 it would
  // throw.
  if (name.size() < 10) return std::nullopt;
  Names n;
  const std::string person(name.substr(8, 2));
  n.icon = "npc_" + person;
  // Position 10 is skipped unread: "abcdefgh05_2" gives the icon "npc_05" and the decal
  // "npc_05_2", while "abcdefgh05_0" or a name of 11 characters gives no decal.
  if (name.size() > 11 && name[11] != '0') n.decal = n.icon + "_" + name[11];
  return n;
}

void UINpcIcon::OnCreate() {
  const std::string& name = GetNode().Name();
  UiImage* image = GetNode().Get<UiImage>();
  if (!image || image->GetSprite()) {
    Debug::LogError("UINpcIcon: ", name, image ? " already has a picture" : " has no image");
    return;
  }
  const std::optional<Names> names = PictureNames(name);
  if (!names) {
    // A name too short to name a person is content to mend, never a read past its end.
    GetNode().GetWorld().LogError("UINpcIcon: the node name '" + name +
                                  "' is too short to name a townsperson");
    return;
  }
  UINpcResourceManager::SetSprite(image, names->icon);
  if (!names->decal) return;
  if (Node* decal = GetNode().FindChild("decal"))
    if (UiImage* decal_image = decal->Get<UiImage>())
      UINpcResourceManager::SetSprite(decal_image, *names->decal);
}

}  // namespace virir
