#include "engine/assets/picture_loaders.h"

#include "engine/assets/assets.h"
#include "engine/scene/value.h"

#include <png.h>

#include <cstring>

namespace virir {

namespace {

// Reads a PNG file's size; false, with the reason, when it is no picture the game can use.
bool BeginPng(std::string_view bytes, png_image& image, std::string& error) {
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
    error = std::string("not a PNG picture: ") + image.message;
    return false;
  }
  // A picture larger than any screen is a broken or hostile file, not content.
  if (image.width == 0 || image.height == 0 || image.width > 8192 || image.height > 8192) {
    png_image_free(&image);
    error = "a picture of " + std::to_string(image.width) + " x " + std::to_string(image.height) +
            " pixels is too large";
    return false;
  }
  return true;
}

// Only the size is read here: the pixels are decoded when the device first needs them, and again
// each time it needs them after letting them go. A scene's preload thus holds its pictures' files,
// a tenth of their pixels or less, and not the pixels of pictures that it may not show for long.
std::shared_ptr<Texture> LoadPng(const std::string& name, std::string_view bytes,
                                 std::string& error) {
  png_image image;
  if (!BeginPng(bytes, image, error)) return nullptr;
  png_image_free(&image);
  auto t = std::make_shared<Texture>();
  t->name = name;
  t->width = int(image.width);
  t->height = int(image.height);
  t->decode = [file = std::make_shared<const std::string>(bytes)] { return DecodePng(*file); };
  return t;
}

std::string Folder(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}
std::string Leaf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::vector<uint8_t> DecodePng(std::string_view bytes) {
  png_image image;
  std::string error;
  if (!BeginPng(bytes, image, error)) return {};
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
    png_image_free(&image);
    return {};
  }
  return pixels;
}

void RegisterPictureLoaders(Assets& assets) {
  AssetLoader textures;
  textures.extensions = {".png"};
  textures.load = [](const std::string& path, std::string_view bytes,
                     std::string& error) -> std::shared_ptr<void> {
    return LoadPng(path, bytes, error);
  };
  // The same pictures come back scene after scene, and their device copies with them while they
  // last: a picture counts at its decoded size, which is what the device holds of it.
  textures.kept_size = [](const void* t) {
    const auto* texture = static_cast<const Texture*>(t);
    return size_t(texture->width) * size_t(texture->height) * 4;
  };
  // Reads the header alone, with the decoder's state on the stack; a serial is atomic.
  textures.pure = true;
  // Made ahead, a picture is about to be drawn: its pixels are decoded off the frame as well.
  textures.load_ahead = [](const std::string& path, std::string_view bytes,
                           std::string& error) -> std::shared_ptr<void> {
    std::shared_ptr<Texture> t = LoadPng(path, bytes, error);
    if (t) t->pixels = t->decode();
    return t;
  };
  assets.RegisterLoader<Texture>(std::move(textures));

  AssetLoader sprites;
  sprites.extensions = {".png"};
  sprites.reads_file = false;  // the picture is read once, as a Texture
  sprites.load = [&assets](const std::string& path, std::string_view,
                           std::string& error) -> std::shared_ptr<void> {
    auto texture = assets.Load<Texture>(path);
    if (!texture) {
      error = "the picture cannot be read";
      return nullptr;
    }
    auto s = std::make_shared<Sprite>();
    s->name = Leaf(path);
    s->texture = texture;
    s->rect = {0, 0, float(texture->width), float(texture->height)};
    const std::string folder = Folder(path);
    if (auto slices = assets.ReadFile((folder.empty() ? "" : folder + "/") + "slices.yaml")) {
      ParseResult parsed = ParseYaml(*slices, folder + "/slices.yaml");
      if (const Value* b = parsed.value.Find(s->name); b && b->IsList() && b->list.size() == 4)
        for (int i = 0; i < 4; ++i) s->border[i] = b->list[size_t(i)].AsFloat().value_or(0);
    }
    return s;
  };
  sprites.fallback = [&assets](const std::string& path,
                               std::string& error) -> std::shared_ptr<void> {
    const std::string sheet_path = Folder(path), name = Leaf(path);
    if (sheet_path.empty()) return nullptr;
    auto sheet = assets.ReadFile(sheet_path + ".sheet.yaml");
    if (!sheet) return nullptr;
    ParseResult parsed = ParseYaml(*sheet, sheet_path + ".sheet.yaml");
    if (!parsed.error.empty()) return error = parsed.error, nullptr;
    const Value* entry = parsed.value.Find(name);
    if (!entry) return nullptr;
    auto texture = assets.Load<Texture>(sheet_path);
    const Value* rect = entry->Find("rect");
    if (!texture || !rect || !rect->IsList() || rect->list.size() != 4) {
      error = "the sheet's entry needs `rect: [x, y, width, height]` and its picture";
      return nullptr;
    }
    float r[4];
    for (int i = 0; i < 4; ++i) r[i] = rect->list[size_t(i)].AsFloat().value_or(0);
    if (r[2] <= 0 || r[3] <= 0 || r[0] < 0 || r[1] < 0 || r[0] + r[2] > float(texture->width) ||
        r[1] + r[3] > float(texture->height)) {
      error = entry->Where() + ": the rectangle lies outside the picture";
      return nullptr;
    }
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->texture = texture;
    s->rect = {r[0], r[1], r[2], r[3]};
    auto floats = [](const Value* v, float* out, int n) {
      if (v && v->IsList() && v->list.size() == size_t(n))
        for (int i = 0; i < n; ++i) out[i] = v->list[size_t(i)].AsFloat().value_or(out[i]);
    };
    floats(entry->Find("border"), &s->border[0], 4);
    floats(entry->Find("pivot"), &s->pivot[0], 2);
    return s;
  };
  assets.RegisterLoader<Sprite>(std::move(sprites));

  // Every sprite of a picture, for callers that take a list: the sprites that its sheet names, in
  // the sheet's order, or else the whole picture as one sprite.
  AssetLoader sprite_lists;
  sprite_lists.extensions = {".png"};
  sprite_lists.reads_file = false;
  sprite_lists.load = [&assets](const std::string& path, std::string_view,
                                std::string& error) -> std::shared_ptr<void> {
    auto list = std::make_shared<std::vector<std::shared_ptr<const Sprite>>>();
    if (auto sheet = assets.ReadFile(path + ".sheet.yaml")) {
      ParseResult parsed = ParseYaml(*sheet, path + ".sheet.yaml");
      if (!parsed.error.empty()) return error = parsed.error, nullptr;
      if (!parsed.value.IsMap()) {
        error = path + ".sheet.yaml: a sheet maps each sprite's name to its rectangle";
        return nullptr;
      }
      for (const auto& [name, entry] : parsed.value.map) {
        auto sprite = assets.Load<Sprite>(path + "/" + name);
        if (!sprite) {
          error = entry.Where() + ": the sprite " + name + " cannot be cut from the picture";
          return nullptr;
        }
        list->push_back(std::move(sprite));
      }
      return list;
    }
    auto sprite = assets.Load<Sprite>(path);
    if (!sprite) {
      error = "the picture cannot be read";
      return nullptr;
    }
    list->push_back(std::move(sprite));
    return list;
  };
  assets.RegisterLoader<std::vector<std::shared_ptr<const Sprite>>>(std::move(sprite_lists));
}

}  // namespace virir
