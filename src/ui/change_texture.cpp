/*
 * Sets the picture at start, then compares the index with the last one applied and touches the
 * image only when it differs.
 */
#include "ui/change_texture.h"

#include "engine/scene/node.h"
#include "engine/ui/ui_image.h"

namespace virir {

void ChangeTexture::OnStart() {
  UiImage* image = GetNode().Get<UiImage>();
  if (image && CIndex >= 0 && size_t(CIndex) < ImageTex.size())
    image->SetSprite(ImageTex[size_t(CIndex)]);
}

void ChangeTexture::OnUpdate() {
  if (CIndex < 0 || size_t(CIndex) >= ImageTex.size() || CIndex == oldCIndex) return;
  // OnStart leaves oldCIndex at -1, so the first update with a valid index sets the sprite once
  // more.
  oldCIndex = CIndex;
  if (UiImage* image = GetNode().Get<UiImage>()) image->SetSprite(ImageTex[size_t(CIndex)]);
}

}  // namespace virir
