#pragma once
// Pictures as assets: a Texture from a PNG file, a Sprite that shows a whole texture, and the list
// of every sprite of a picture. A sprite's 9-slice borders come from "slices.yaml" in its folder
// (`name: [left, bottom, right, top]`, in pixels), so that one file lists the borders of a whole
// kit.

#include <cstdint>
#include <string_view>
#include <vector>

namespace virir {

class Assets;
void RegisterPictureLoaders(Assets& assets);

/// The pixels of a PNG file as RGBA8 with straight alpha, written once into the vector returned;
/// empty when the file is no PNG, is damaged or is larger than 8192 pixels a side.
std::vector<uint8_t> DecodePng(std::string_view bytes);

}  // namespace virir
