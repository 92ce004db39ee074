#pragma once
// Pictures as assets: a Texture from a PNG file, a Sprite that shows a whole texture, and the list
// of every sprite of a picture. A sprite's 9-slice borders come from "slices.yaml" in its folder
// (`name: [left, bottom, right, top]`, in pixels), so that one file lists the borders of a whole
// kit.

namespace virir {

class Assets;
void RegisterPictureLoaders(Assets& assets);

}  // namespace virir
