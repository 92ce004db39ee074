#pragma once
// Pictures as assets: a Texture from a PNG file, and a Sprite that shows a whole texture. A
// sprite's 9-slice borders come from "slices.yaml" in its folder (`name: [left, bottom, right,
// top]`, in pixels), so that one file lists the borders of a whole kit.

namespace virir {

class Assets;
void RegisterPictureLoaders(Assets& assets);

}  // namespace virir
