// Turns a glTF 2.0 file into a Model. Every index, offset and count in the file is checked before
// it is used, so a broken or hostile file is an error message, never a crash.

#include "engine/scene3d/model.h"

#include "engine/assets/assets.h"
#include "engine/assets/picture_loaders.h"

#include <fmt/format.h>
#include <stb_image.h>
#include <tiny_gltf.h>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <future>
#include <limits>
#include <map>
#include <set>

namespace virir {

namespace {

namespace gl = tinygltf;

// 1 << 24 is 16,777,216. The cap keeps count * components far from overflowing: even 16 numbers an
// element give 2^28 floats, so the vectors in Floats and Uints have a bounded size.
constexpr size_t kMaxElements = size_t(1) << 24;  // per accessor; far beyond any model of ours
// A gap of 0.5 seconds between two keys is cut into 15 steps, which adds 14 keys; see
// RotationCurves.
constexpr float kRotationSampleRate = 30;         // rotation keys per second after conversion
constexpr float kMaxClipSeconds = 3600;
constexpr int kMaxDepth = 256;     // nodes below a root
// A full-sized picture is 8192 * 8192 * 4 = 268,435,456 bytes of RGBA8, which still fits an int.
constexpr int kMaxPicture = 8192;  // pixels a side

// What Fail throws. It does not derive from std::exception, so a handler for that type lets it
// through. Meshes and Animation catch it to put the name of the mesh or clip in front; ParseModel
// catches it last and hands the message to its caller.
struct Failure {
  std::string message;
};

// Being [[noreturn]], it can end a switch branch in a function that returns a value, as in ToUint
// and ToFloat.
[[noreturn]] void Fail(std::string message) { throw Failure{std::move(message)}; }

// Looks up an index taken from the file. References that the file leaves out are -1, so callers
// test optional ones for >= 0 first; for required ones a -1 ends here as an error. Some callers
// drop the result and want just the check.
template <class T>
const T& At(const std::vector<T>& list, int index, const char* what) {
  // The sign is tested before the cast, since a negative index cast to size_t would become a huge
  // one.
  if (index < 0 || size_t(index) >= list.size())
    Fail(fmt::format("{} {} does not exist", what, index));
  return list[size_t(index)];
}

/// Reads accessors into floats or integers, one element after the other, with sparse values
/// applied; components that the file stores as normalised integers come out in 0..1 (or -1..1).
class AccessorReader {
 public:
  // Keeps a reference: the glTF model must outlive the reader.
  explicit AccessorReader(const gl::Model& m) : m_(m) {}

  // The result is flat: component c of element e is at e * components + c, so the third element of
  // a VEC3 accessor starts at 6. It is never empty, because CheckShape refuses a count of 0;
  // ReadSampler relies on that when it takes the first and last key time.
  std::vector<float> Floats(int index, int components) const {
    const gl::Accessor& a = At(m_.accessors, index, "accessor");
    CheckShape(a, index, components);
    // The zeros count: a sparse accessor without a buffer view has them as its base, and Visit
    // then writes just the listed elements.
    std::vector<float> out(a.count * size_t(components), 0.0f);
    auto put = [&](size_t element, const uint8_t* src) {
      for (int c = 0; c < components; ++c)
        out[element * size_t(components) + size_t(c)] = ToFloat(
            src + size_t(c) * ComponentSize(a.componentType), a.componentType, a.normalized);
    };
    Visit(a, index, put);
    return out;
  }

  // Like Floats, but for joint numbers and vertex indices, where signed and floating-point storage
  // is an error and not converted.
  std::vector<uint32_t> Uints(int index, int components) const {
    const gl::Accessor& a = At(m_.accessors, index, "accessor");
    CheckShape(a, index, components);
    if (a.componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE &&
        a.componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT &&
        a.componentType != TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT)
      Fail(fmt::format("accessor {} should hold unsigned integers", index));
    std::vector<uint32_t> out(a.count * size_t(components), 0);
    auto put = [&](size_t element, const uint8_t* src) {
      for (int c = 0; c < components; ++c)
        out[element * size_t(components) + size_t(c)] =
            ToUint(src + size_t(c) * ComponentSize(a.componentType), a.componentType);
    };
    Visit(a, index, put);
    return out;
  }

  /// The bytes of a whole buffer view, checked against its buffer.
  std::string_view ViewData(int view_index) const {
    // A stride that is not 0 makes ViewBytes ignore the view's own one. The view is then checked
    // as byteLength elements of one byte each, which is its full extent.
    size_t stride = 1;
    const gl::BufferView& v = At(m_.bufferViews, view_index, "buffer view");
    if (v.byteLength == 0) Fail(fmt::format("buffer view {} is empty", view_index));
    const uint8_t* p = ViewBytes(view_index, 0, v.byteLength, 1, stride);
    return {reinterpret_cast<const char*>(p), v.byteLength};
  }

 private:
  // Size in bytes of one component; throws on types that the readers cannot convert. Doubles have
  // a size but no case in ToFloat, hence the extra test.
  static size_t ComponentSize(int type) {
    const int32_t s = gl::GetComponentSizeInBytes(uint32_t(type));
    if (s <= 0 || type == TINYGLTF_COMPONENT_TYPE_DOUBLE)
      Fail("an accessor has an unknown component type");
    return size_t(s);
  }

  // Runs before anything is allocated or read. A count of at least 1 is also what lets ViewBytes
  // compute count - 1 without wrapping round.
  static void CheckShape(const gl::Accessor& a, int index, int components) {
    if (gl::GetNumComponentsInType(uint32_t(a.type)) != components)
      Fail(fmt::format("accessor {} has {} components a value, expected {}", index,
                       gl::GetNumComponentsInType(uint32_t(a.type)), components));
    if (a.count == 0 || a.count > kMaxElements)
      Fail(fmt::format("accessor {} has {} elements", index, a.count));
    // Called for its check alone, so that an unknown type fails before the output is allocated.
    ComponentSize(a.componentType);
  }

  /// The bytes of `count` elements of `element_size` at `offset` in a buffer view, checked.
  const uint8_t* ViewBytes(int view_index, size_t offset, size_t count, size_t element_size,
                           size_t& stride) const {
    // `stride` goes in and out: 0 asks for the view's own stride, or for tightly packed elements
    // if the view has none, and the stride used is handed back. Any other value is kept. `count`
    // must be at least 1.
    const gl::BufferView& v = At(m_.bufferViews, view_index, "buffer view");
    const gl::Buffer& b = At(m_.buffers, v.buffer, "buffer");
    // The offset is compared first, so that the subtraction after it cannot wrap; adding offset
    // and length instead could overflow with large numbers from the file.
    if (v.byteOffset > b.data.size() || v.byteLength > b.data.size() - v.byteOffset)
      Fail(fmt::format("buffer view {} lies outside its buffer", view_index));
    if (stride == 0) stride = v.byteStride ? v.byteStride : element_size;
    if (stride < element_size)
      Fail(fmt::format("buffer view {} has a stride too small", view_index));
    // The last element ends at offset + stride * (count - 1) + element_size.
    if (offset > v.byteLength || element_size > v.byteLength - offset ||
        (count - 1) > (v.byteLength - offset - element_size) / stride)
      Fail(fmt::format("an accessor reads past the end of buffer view {}", view_index));
    // The test above divides where a product could overflow. With a view of 36 bytes, elements of
    // 12 and stride 12, three elements pass, as 2 > (36 - 12) / 12 is false; a fourth fails, as 3
    // > 2.
    return b.data.data() + v.byteOffset + offset;
  }

  // Calls put(element, bytes) for each stored element, then again for those that the sparse part
  // replaces. The later call overwrites the earlier one, so the dense pass has to come first.
  template <class Put>
  void Visit(const gl::Accessor& a, int index, Put&& put) const {
    // Bytes of one whole element, for example 3 * 4 = 12 for a VEC3 of floats.
    const size_t element =
        ComponentSize(a.componentType) * size_t(gl::GetNumComponentsInType(uint32_t(a.type)));
    if (a.bufferView >= 0) {
      size_t stride = 0;
      const uint8_t* base = ViewBytes(a.bufferView, a.byteOffset, a.count, element, stride);
      for (size_t i = 0; i < a.count; ++i) put(i, base + i * stride);
    } else if (!a.sparse.isSparse) {
      Fail(fmt::format("accessor {} has no data", index));
    }
    if (!a.sparse.isSparse) return;
    // The library holds the count as a signed number; a negative one becomes 0 and is refused with
    // it. More replacements than elements are refused too.
    const size_t n = size_t(std::max(a.sparse.count, 0));
    if (n == 0 || n > a.count) Fail(fmt::format("accessor {} has a bad sparse count", index));
    const int itype = a.sparse.indices.componentType;
    // Zero lets ViewBytes fill in the stride. Its check then covers at least the tightly packed
    // range read below, because it refuses a stride smaller than the element.
    size_t istride = 0, vstride = 0;
    const uint8_t* idx =
        ViewBytes(a.sparse.indices.bufferView, size_t(std::max(a.sparse.indices.byteOffset, 0)), n,
                  ComponentSize(itype), istride);
    istride = ComponentSize(itype);  // sparse arrays are tightly packed
    const uint8_t* val =
        ViewBytes(a.sparse.values.bufferView, size_t(std::max(a.sparse.values.byteOffset, 0)), n,
                  element, vstride);
    vstride = element;
    for (size_t i = 0; i < n; ++i) {
      // The target comes from the file's data, not from its JSON, so it can be checked only here,
      // right before `put` writes to that place in the output.
      const uint32_t target = ToUint(idx + i * istride, itype);
      if (target >= a.count)
        Fail(fmt::format("accessor {} has a sparse index past its end", index));
      put(target, val + i * vstride);
    }
  }

  // Numbers are copied out with memcpy because an offset from the file need not be aligned for the
  // type.
  static uint32_t ToUint(const uint8_t* p, int type) {
    switch (type) {
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return *p;
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
        uint16_t v;
        std::memcpy(&v, p, 2);
        return v;
      }
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
        uint32_t v;
        std::memcpy(&v, p, 4);
        return v;
      }
      default:
        Fail("indices must be unsigned integers");
    }
  }

  // Normalised signed types have one value more below zero than above: -128 / 127 is about -1.008,
  // so it is raised to -1, the same as -127 gives. Without `normalized` the integer is converted
  // as it is.
  static float ToFloat(const uint8_t* p, int type, bool normalized) {
    switch (type) {
      case TINYGLTF_COMPONENT_TYPE_FLOAT: {
        float v;
        std::memcpy(&v, p, 4);
        // Keeps NaN out of everything that follows. The order test on key times in ReadSampler,
        // for one, compares with <, which is false for NaN and would let it pass.
        if (!std::isfinite(v)) Fail("an accessor holds a number that is not finite");
        return v;
      }
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
        return normalized ? *p / 255.0f : float(*p);
      case TINYGLTF_COMPONENT_TYPE_BYTE: {
        const auto v = int8_t(*p);
        return normalized ? std::max(v / 127.0f, -1.0f) : float(v);
      }
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
        uint16_t v;
        std::memcpy(&v, p, 2);
        return normalized ? v / 65535.0f : float(v);
      }
      case TINYGLTF_COMPONENT_TYPE_SHORT: {
        int16_t v;
        std::memcpy(&v, p, 2);
        return normalized ? std::max(v / 32767.0f, -1.0f) : float(v);
      }
      case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: {
        uint32_t v;
        std::memcpy(&v, p, 4);
        // `normalized` has no effect on this type. Above 16,777,216 a float cannot hold each
        // integer exactly, which is why indices go through Uints.
        return float(v);
      }
      default:
        Fail("an accessor has an unknown component type");
    }
  }

  const gl::Model& m_;
};

// Regroups flat numbers into vectors: 12 floats make four Vec3. Callers read the accessor with the
// same N, so nothing is left over. The copy counts on a glm vector being N floats without padding.
template <int N>
std::vector<glm::vec<N, float>> ToVecs(const std::vector<float>& f) {
  std::vector<glm::vec<N, float>> out(f.size() / N);
  std::memcpy(out.data(), f.data(), out.size() * sizeof(out[0]));
  return out;
}

/// What the loader's callbacks share: files read beside the model, and pictures as the file holds
/// them (only those given by URI; pictures in buffer views are read from the checked view).
struct ReaderContext {
  // Points to the caller's reader, which must live as long as the load. The function inside may be
  // empty; FileExists then finds no files.
  const ModelFileReader* read;
  // Filled by FileExists and used again by ReadWholeFile, so that asking for a file and then
  // reading it calls the reader once.
  std::map<std::string, std::string> cache;
  // Keyed by image index. Textures takes views into these strings, so they must stay unchanged
  // until each decode has ended.
  std::map<int, std::string> encoded_images;
};

// --- extras -------------------------------------------------------------------------------------

float ExtraNumber(const gl::Value& extras, const char* key, float fallback,
                  const std::string& who) {
  // A missing key means the fallback, but a key of the wrong type is an error, so that a slip in
  // the file shows up instead of quietly giving the default look.
  if (!extras.IsObject() || !extras.Has(key)) return fallback;
  const gl::Value& v = extras.Get(key);
  if (!v.IsNumber()) Fail(fmt::format("{}: extras.{} should be a number", who, key));
  return float(v.GetNumberAsDouble());
}

// Three numbers leave alpha at 1: [0.5, 0.25, 0] becomes (0.5, 0.25, 0, 1). Values are not
// clamped.
Color ExtraColor(const gl::Value& extras, const char* key, Color fallback, const std::string& who) {
  if (!extras.IsObject() || !extras.Has(key)) return fallback;
  const gl::Value& v = extras.Get(key);
  if (!v.IsArray() || (v.ArrayLen() != 3 && v.ArrayLen() != 4))
    Fail(fmt::format("{}: extras.{} should be a colour of 3 or 4 numbers", who, key));
  float c[4] = {1, 1, 1, 1};
  for (int i = 0; i < int(v.ArrayLen()); ++i) {
    if (!v.Get(i).IsNumber()) Fail(fmt::format("{}: extras.{} should hold numbers", who, key));
    c[i] = float(v.Get(i).GetNumberAsDouble());
  }
  return {c[0], c[1], c[2], c[3]};
}

// Without exactly four numbers the tint is white, which leaves the texture's colours as they are.
Color ToColor(const std::vector<double>& f) {
  if (f.size() != 4) return Color::White();
  return {float(f[0]), float(f[1]), float(f[2]), float(f[3])};
}

// --- the conversion -----------------------------------------------------------------------------

class Converter {
 public:
  // Holds references to all three arguments, so they must outlive the converter. It appends to
  // `out`, which should start empty: indices in the file are used as indices into its lists.
  Converter(const gl::Model& in, const std::map<int, std::string>& images, Model& out)
      : in_(in), images_(images), out_(out), read_(in) {}

  // The order matters. Materials look up finished textures, nodes check their mesh and skin
  // against finished lists, and animations need parents, meshes and in_scene_ from the steps
  // before. A Failure can leave the model half filled; ParseModel then drops it.
  void Run() {
    Textures();
    Materials();
    Meshes();
    Skins();
    Nodes();
    CheckSkinnedNodes();
    for (size_t i = 0; i < in_.animations.size(); ++i) Animation(int(i));
  }

 private:
  void Textures() {
    // A man carries several large pictures; decoding them side by side is most of his load time.
    // Only those that a material shows from the start are decoded now: the rest (the faces that a
    // texture blend swaps in, the outfits that only some costumes wear) decode when first drawn,
    // and most never are.
    const std::vector<bool> shown = ShownImages();
    // One entry for each image of the file, in its order. Several glTF textures may name the same
    // image and then share one Texture.
    std::vector<std::shared_ptr<Texture>> images;
    // Must stay declared after `images`. If a later image throws, this list is destroyed first,
    // and the futures of std::async wait for their threads there, so no thread writes to a Texture
    // that is already gone.
    std::vector<std::future<void>> decoding;
    for (size_t i = 0; i < in_.images.size(); ++i) {
      const gl::Image& img = in_.images[i];
      auto t = std::make_shared<Texture>();
      t->name = !img.name.empty()  ? img.name
                : !img.uri.empty() ? img.uri
                                   : fmt::format("image{}", i);
      // Stays empty when the image has neither a buffer view nor kept bytes; Decode then reports
      // it as not being a picture.
      std::string_view encoded;
      if (img.bufferView >= 0) {
        encoded = read_.ViewData(img.bufferView);
      } else if (auto it = images_.find(int(i)); it != images_.end()) {
        encoded = it->second;
      }
      if (shown[i])
        decoding.push_back(std::async(std::launch::async,
                                      [encoded, t = t.get(), i] { Decode(encoded, *t, i, true); }));
      else
        Decode(encoded, *t, i, false);
      images.push_back(std::move(t));
    }
    // Every decode finishes before the first failure is passed on, so none outlives its bytes.
    for (auto& d : decoding) d.wait();
    // get() rethrows a Failure from its thread. Going through the list in order reports the failed
    // image with the lowest index, whichever thread failed first.
    for (auto& d : decoding) d.get();
    for (const gl::Texture& tex : in_.textures) {
      if (tex.source < 0) {
        // The empty entry keeps later textures at the index that materials use for them.
        out_.textures.push_back(nullptr);
        continue;
      }
      out_.textures.push_back(At(images, tex.source, "image"));
    }
  }

  // Which images a material names as its picture or its second picture, apart from the materials
  // that the file marks `alternate` (a second outfit, worn only in some costumes).
  std::vector<bool> ShownImages() const {
    // One flag for each image. Just one material outside the alternates has to name an image for
    // it to count as shown, even if alternates use it as well.
    std::vector<bool> shown(in_.images.size(), false);
    // Goes from texture to image. Indices out of range are passed over here, because Textures and
    // TextureAt report them with a proper message.
    auto mark = [&](int texture) {
      if (texture < 0 || size_t(texture) >= in_.textures.size()) return;
      const int source = in_.textures[size_t(texture)].source;
      if (source >= 0 && size_t(source) < shown.size()) shown[size_t(source)] = true;
    };
    for (const gl::Material& g : in_.materials) {
      if (g.extras.IsObject() && g.extras.Has("alternate") && g.extras.Get("alternate").IsBool() &&
          g.extras.Get("alternate").Get<bool>())
        continue;
      mark(g.pbrMetallicRoughness.baseColorTexture.index);
      // A value that is not an integer is skipped here; Materials makes it an error.
      if (g.extras.IsObject() && g.extras.Has("texture2") && g.extras.Get("texture2").IsInt())
        mark(g.extras.Get("texture2").GetNumberAsInt());
    }
    return shown;
  }

  /// A PNG or JPEG picture into RGBA8 with straight alpha, as the asset store holds pictures (the
  /// device multiplies it on upload). The file's bytes stay, so that the pixels can go once
  /// uploaded; a picture not wanted `now` only has its size read, and decodes at its first upload.
  static void Decode(std::string_view encoded, Texture& t, size_t index, bool now) {
    // Reads the size from the picture's header first, so a picture too large is refused before
    // memory for its pixels is taken. It may run on several threads at once: each call writes to a
    // Texture of its own.
    int w = 0, h = 0, comp = 0;
    if (encoded.empty() || encoded.size() > size_t(std::numeric_limits<int>::max()) ||
        !stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(encoded.data()),
                               int(encoded.size()), &w, &h, &comp) ||
        w <= 0 || h <= 0 || w > kMaxPicture || h > kMaxPicture)
      Fail(fmt::format("image {} is not a picture of at most {} x {}", index, kMaxPicture,
                       kMaxPicture));
    // Decoding at once also finds damaged pixel data while the model can still be refused. A
    // picture put off has had just its header checked.
    if (now) {
      t.pixels = Pixels(encoded, w, h);
      if (t.pixels.empty()) Fail(fmt::format("image {} could not be decoded", index));
    }
    t.width = w;
    t.height = h;
    // Owns a copy of the encoded bytes, because `encoded` points into the parsed file or the
    // reader context, and both end with ParseModel. If a later decode fails, it returns an empty
    // vector and does not throw.
    t.decode = [file = std::make_shared<const std::string>(encoded)] {
      int width = 0, height = 0;
      return Pixels(*file, width, height);
    };
  }

  // Returns w * h * 4 bytes, or an empty vector on failure. The PNG path leaves w and h as they
  // were, so callers that need the size must have it already, as Decode does; the other path sets
  // them.
  static std::vector<uint8_t> Pixels(std::string_view encoded, int& w, int& h) {
    // A PNG is decoded straight into the pixels kept: the other decoder's buffer and its copy
    // would stand side by side, for each of a man's pictures decoding at once.
    static constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
    if (encoded.starts_with(kPngSignature)) return DecodePng(encoded);
    int comp = 0;
    // The last argument, 4, asks for RGBA whatever the file holds. The unique_ptr releases the
    // decoder's buffer even if allocating the result throws.
    std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(encoded.data()), int(encoded.size()),
                              &w, &h, &comp, 4),
        &stbi_image_free);
    if (!pixels) return {};
    return std::vector<uint8_t>(pixels.get(), pixels.get() + size_t(w) * size_t(h) * 4);
  }

  // Null has two sources: the material names no texture, or it names one that has no image.
  std::shared_ptr<const Texture> TextureAt(int index) const {
    if (index < 0) return nullptr;
    return At(out_.textures, index, "texture");
  }

  // The extras fall back to the values a new Material starts with, so a file without extras keeps
  // those defaults.
  void Materials() {
    for (size_t i = 0; i < in_.materials.size(); ++i) {
      const gl::Material& g = in_.materials[i];
      Material m;
      m.name = !g.name.empty() ? g.name : fmt::format("material{}", i);
      const std::string who = fmt::format("material \"{}\"", m.name);
      m.tint = ToColor(g.pbrMetallicRoughness.baseColorFactor);
      m.texture = TextureAt(g.pbrMetallicRoughness.baseColorTexture.index);
      // Other alpha modes leave the cutoff at its default, even if the file gives a number for it.
      if (g.alphaMode == "MASK") m.alpha_cutoff = float(g.alphaCutoff);
      m.double_sided = g.doubleSided;
      const gl::Value& x = g.extras;
      m.shade_color = ExtraColor(x, "shadeColor", m.shade_color, who);
      m.rim_color = ExtraColor(x, "rimColor", m.rim_color, who);
      m.rim_strength = ExtraNumber(x, "rimStrength", m.rim_strength, who);
      m.rim_power = ExtraNumber(x, "rimPower", m.rim_power, who);
      m.outline_width = ExtraNumber(x, "outlineWidth", m.outline_width, who);
      m.outline_color = ExtraColor(x, "outlineColor", m.outline_color, who);
      m.texture_mix = ExtraNumber(x, "textureMix", m.texture_mix, who);
      if (x.IsObject() && x.Has("texture2")) {
        const gl::Value& t2 = x.Get("texture2");
        if (!t2.IsInt()) Fail(who + ": extras.texture2 should be a texture index");
        // A negative index gives no second picture; one past the end is an error.
        m.texture2 = TextureAt(t2.GetNumberAsInt());
      }
      out_.materials.push_back(std::move(m));
    }
  }

  void Meshes() {
    for (size_t mi = 0; mi < in_.meshes.size(); ++mi) {
      const gl::Mesh& g = in_.meshes[mi];
      ModelMesh mesh;
      mesh.name = !g.name.empty() ? g.name : fmt::format("mesh{}", mi);
      // The first part sets the number of morph targets for the whole mesh, since weights and
      // names are held once per mesh and apply to each part.
      size_t targets = g.primitives.empty() ? 0 : g.primitives[0].targets.size();
      for (const gl::Primitive& p : g.primitives)
        if (p.targets.size() != targets)
          Fail(fmt::format("mesh \"{}\": its parts have different morph targets", mesh.name));
      mesh.default_weights.assign(targets, 0.0f);
      // Weights whose number does not match the targets are ignored, and all stay 0.
      if (g.weights.size() == targets)
        for (size_t t = 0; t < targets; ++t) mesh.default_weights[t] = float(g.weights[t]);
      if (g.extras.IsObject() && g.extras.Has("targetNames")) {
        const gl::Value& names = g.extras.Get("targetNames");
        // An entry that is not a string becomes an empty name, so that the names after it keep
        // their index.
        for (size_t t = 0; names.IsArray() && t < names.ArrayLen(); ++t)
          mesh.target_names.push_back(
              names.Get(int(t)).IsString() ? names.Get(int(t)).Get<std::string>() : "");
      }
      // Cuts or pads the list to one name a target. With 5 targets and 3 names the last two are
      // empty, and Animation then calls them weights[3] and weights[4].
      mesh.target_names.resize(targets);
      for (size_t pi = 0; pi < g.primitives.size(); ++pi) {
        const gl::Primitive& p = g.primitives[pi];
        if (p.mode != TINYGLTF_MODE_TRIANGLES) continue;  // points and lines are not drawn
        // Primitive does not know where it is used, so the mesh and the part's index in the file
        // are added to its message here.
        try {
          mesh.primitives.push_back(Primitive(p));
        } catch (Failure& f) {
          Fail(fmt::format("mesh \"{}\" part {}: {}", mesh.name, pi, f.message));
        }
      }
      // A mesh is added even when none of its parts are triangles, since nodes refer to meshes by
      // index.
      out_.meshes.push_back(std::move(mesh));
    }
  }

  // Accessor index of a vertex attribute, or -1 if the part does not have it.
  static int Attribute(const gl::Primitive& p, const char* name) {
    auto it = p.attributes.find(name);
    return it == p.attributes.end() ? -1 : it->second;
  }

  // Builds one drawable part. Positions come first, as their number n is what each other attribute
  // must match. The result has normals and indices even if the file gives none, and its indices
  // are in range.
  ModelPrimitive Primitive(const gl::Primitive& p) const {
    ModelPrimitive out;
    const int pos = Attribute(p, "POSITION");
    if (pos < 0) Fail("it has no positions");
    out.positions = ToVecs<3>(read_.Floats(pos, 3));
    const size_t n = out.positions.size();
    auto same_count = [&](size_t count, const char* what) {
      if (count != n) Fail(fmt::format("it has {} {} for {} vertices", count, what, n));
    };
    if (int a = Attribute(p, "NORMAL"); a >= 0) {
      out.normals = ToVecs<3>(read_.Floats(a, 3));
      same_count(out.normals.size(), "normals");
    }
    if (int a = Attribute(p, "TEXCOORD_0"); a >= 0) {
      out.uvs = ToVecs<2>(read_.Floats(a, 2));
      same_count(out.uvs.size(), "texture coordinates");
    }
    const int ja = Attribute(p, "JOINTS_0"), wa = Attribute(p, "WEIGHTS_0");
    // True when just one of the two is there: a joint means nothing without its weight.
    if ((ja >= 0) != (wa >= 0)) Fail("it has joints without weights, or weights without joints");
    if (ja >= 0) {
      // The file may store joint numbers in 8, 16 or 32 bits; Uints widens them all, so the limit
      // below sees the real number before it is cut to a byte.
      const std::vector<uint32_t> j = read_.Uints(ja, 4);
      out.weights = ToVecs<4>(read_.Floats(wa, 4));
      same_count(j.size() / 4, "joint sets");
      same_count(out.weights.size(), "weight sets");
      out.joints.resize(n);
      for (size_t i = 0; i < j.size(); ++i) {
        if (j[i] > 255) Fail(fmt::format("a vertex names joint {}; at most 256 joints", j[i]));
        // `j` is flat with four numbers a vertex: entry 6 belongs to vertex 1, slot 2.
        out.joints[i / 4][int(i % 4)] = uint8_t(j[i]);
      }
      // Weights should add up to one; exporters round them.
      for (Vec4& w : out.weights) {
        // Weights of 0.5, 0.5, 0.5 and 0 become a third each and 0. A vertex whose weights are all
        // 0 is left alone, as dividing by its sum would give NaN.
        const float sum = w.x + w.y + w.z + w.w;
        if (sum > 0) w /= sum;
      }
    }
    if (p.indices >= 0) {
      out.indices = read_.Uints(p.indices, 1);
    } else {
      // Without indices the vertices are taken three by three in order, so 0, 1, 2 is the first
      // triangle. Writing them out spares later code a second case.
      out.indices.resize(n);
      for (size_t i = 0; i < n; ++i) out.indices[i] = uint32_t(i);
    }
    if (out.indices.size() % 3 != 0) Fail("its indices are not whole triangles");
    // Must come before ComputeNormals, which uses the indices on the positions without a check of
    // its own.
    for (uint32_t i : out.indices)
      if (i >= n) Fail(fmt::format("index {} is past its {} vertices", i, n));
    for (const auto& target : p.targets) {
      ModelPrimitive::Morph m;
      // A target that moves no positions gets zeros, so position_deltas has n entries in either
      // case. normal_deltas stays empty when the file has none.
      m.position_deltas.assign(n, Vec3(0));
      if (auto it = target.find("POSITION"); it != target.end()) {
        m.position_deltas = ToVecs<3>(read_.Floats(it->second, 3));
        same_count(m.position_deltas.size(), "morph positions");
      }
      if (auto it = target.find("NORMAL"); it != target.end()) {
        m.normal_deltas = ToVecs<3>(read_.Floats(it->second, 3));
        same_count(m.normal_deltas.size(), "morph normals");
      }
      out.morphs.push_back(std::move(m));
    }
    if (out.normals.empty()) ComputeNormals(out);
    // Only checks the index against the file's materials. A part without a material keeps the
    // negative index.
    if (p.material >= 0) At(in_.materials, p.material, "material");
    out.material = p.material;
    return out;
  }

  // Adds up the cross products of the triangles round each vertex. Their length is twice the
  // triangle's area, so large triangles count for more. The corners (0,0,0), (1,0,0), (0,1,0) give
  // (0,0,1): the side seen counter-clockwise is the front.
  static void ComputeNormals(ModelPrimitive& p) {
    p.normals.assign(p.positions.size(), Vec3(0));
    for (size_t i = 0; i + 2 < p.indices.size(); i += 3) {
      const uint32_t a = p.indices[i], b = p.indices[i + 1], c = p.indices[i + 2];
      const Vec3 n = glm::cross(p.positions[b] - p.positions[a], p.positions[c] - p.positions[a]);
      p.normals[a] += n;
      p.normals[b] += n;
      p.normals[c] += n;
    }
    // A vertex that no triangle uses, or whose triangles have no area or cancel out, has a sum of
    // 0, which cannot be normalised; it points up instead.
    for (Vec3& n : p.normals) n = glm::length(n) > 0 ? glm::normalize(n) : Vec3(0, 1, 0);
  }

  // Joints are checked against the file's nodes, because the model's own nodes are not built yet
  // at this point.
  void Skins() {
    for (size_t si = 0; si < in_.skins.size(); ++si) {
      const gl::Skin& g = in_.skins[si];
      ModelSkin s;
      s.name = !g.name.empty() ? g.name : fmt::format("skin{}", si);
      if (g.joints.empty()) Fail(fmt::format("skin \"{}\" has no joints", s.name));
      for (int j : g.joints) {
        At(in_.nodes, j, "node");
        s.joints.push_back(j);
      }
      // glTF lets the matrices be left out, which means identity for each joint.
      s.inverse_bind.assign(s.joints.size(), Mat4(1));
      if (g.inverseBindMatrices >= 0) {
        const std::vector<float> f = read_.Floats(g.inverseBindMatrices, 16);
        if (f.size() != s.joints.size() * 16)
          Fail(fmt::format("skin \"{}\" has {} inverse bind matrices for {} joints", s.name,
                           f.size() / 16, s.joints.size()));
        // Each matrix is 16 floats, column by column as glm stores them; the one for joint 2
        // starts at 32.
        for (size_t j = 0; j < s.joints.size(); ++j) s.inverse_bind[j] = glm::make_mat4(&f[j * 16]);
      }
      out_.skins.push_back(std::move(s));
    }
  }

  // Builds the nodes at the same indices as in the file, then sets parents, checks that they form
  // trees, and finds the scene's roots. The order is needed: the depth check walks the parents,
  // and the last walk ends only because cycles have been refused.
  void Nodes() {
    // Sized at once, so the reference `n` below stays valid through the loop.
    out_.nodes.resize(in_.nodes.size());
    for (size_t i = 0; i < in_.nodes.size(); ++i) {
      const gl::Node& g = in_.nodes[i];
      ModelNode& n = out_.nodes[i];
      n.name = !g.name.empty() ? g.name : fmt::format("node{}", i);
      if (g.mesh >= 0) At(out_.meshes, g.mesh, "mesh");
      if (g.skin >= 0) At(out_.skins, g.skin, "skin");
      n.mesh = g.mesh;
      n.skin = g.skin;
      // A matrix takes the place of separate translation, rotation and scale. Parts that the file
      // leaves out keep the default of ModelNode.
      if (g.matrix.size() == 16) {
        float f[16];
        for (int k = 0; k < 16; ++k) f[k] = float(g.matrix[size_t(k)]);
        Decompose(glm::make_mat4(f), n);
      } else {
        if (g.translation.size() == 3)
          n.position =
              Vec3(float(g.translation[0]), float(g.translation[1]), float(g.translation[2]));
        if (g.rotation.size() == 4)  // glTF stores x, y, z, w
          n.rotation = glm::normalize(Quat(float(g.rotation[3]), float(g.rotation[0]),
                                           float(g.rotation[1]), float(g.rotation[2])));
        if (g.scale.size() == 3)
          n.scale = Vec3(float(g.scale[0]), float(g.scale[1]), float(g.scale[2]));
      }
      for (int c : g.children) {
        At(in_.nodes, c, "node");
        n.children.push_back(c);
      }
    }
    for (size_t i = 0; i < out_.nodes.size(); ++i)
      for (int c : out_.nodes[i].children) {
        // `parent` is still -1 for a node not yet claimed. So this also catches a child listed
        // twice by the same parent, not just one with two parents.
        if (out_.nodes[size_t(c)].parent >= 0 || c == int(i))
          Fail(fmt::format("node \"{}\" has more than one parent", out_.nodes[size_t(c)].name));
        out_.nodes[size_t(c)].parent = int(i);
      }
    // A cycle would leave some node without a way up to a root; the depth is capped too, since
    // building and searching the tree recurse.
    for (size_t i = 0; i < out_.nodes.size(); ++i) {
      // Counts the steps up from each node. The 257th step fails, so a node may lie 256 levels
      // below its root, and a cycle stops there instead of looping for ever.
      int steps = 0;
      for (int p = out_.nodes[i].parent; p >= 0; p = out_.nodes[size_t(p)].parent)
        if (++steps > kMaxDepth)
          Fail(
              fmt::format("the node hierarchy has a cycle or is nested deeper than {}", kMaxDepth));
    }
    if (!in_.scenes.empty()) {
      // Without a default scene the first one is used; other scenes are not built.
      const int scene = in_.defaultScene >= 0 ? in_.defaultScene : 0;
      for (int r : At(in_.scenes, scene, "scene").nodes) {
        At(in_.nodes, r, "node");
        // A root with a parent could be reached twice, once from the list and once through that
        // parent.
        if (out_.nodes[size_t(r)].parent >= 0)
          Fail(fmt::format("scene root \"{}\" has a parent", out_.nodes[size_t(r)].name));
        out_.roots.push_back(r);
      }
    } else {
      // A file without scenes shows all its nodes: each one without a parent is a root.
      for (size_t i = 0; i < out_.nodes.size(); ++i)
        if (out_.nodes[i].parent < 0) out_.roots.push_back(int(i));
    }
    in_scene_.assign(out_.nodes.size(), false);
    // Marks what can be reached from the roots. Animation skips channels of the other nodes.
    std::vector<int> stack(out_.roots.begin(), out_.roots.end());
    while (!stack.empty()) {
      const int n = stack.back();
      stack.pop_back();
      in_scene_[size_t(n)] = true;
      for (int c : out_.nodes[size_t(n)].children) stack.push_back(c);
    }
  }

  // Splits a matrix into position, rotation and scale. The columns are the axes: their lengths are
  // the scale, and what remains after dividing by it is the rotation.
  static void Decompose(const Mat4& m, ModelNode& n) {
    n.position = Vec3(m[3]);
    Vec3 axes[3] = {Vec3(m[0]), Vec3(m[1]), Vec3(m[2])};
    n.scale = Vec3(glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2]));
    // A negative product means that the matrix mirrors, which no rotation can do, so x takes the
    // sign. For diag(1, -1, 1) the scale becomes (-1, 1, 1) and the rotation half a turn about z,
    // which together give the same matrix.
    if (glm::dot(glm::cross(axes[0], axes[1]), axes[2]) < 0) n.scale.x = -n.scale.x;
    glm::mat3 r;
    if (n.scale.x == 0 || n.scale.y == 0 || n.scale.z == 0) return;  // flat: no rotation to read
    for (int k = 0; k < 3; ++k) r[k] = axes[k] / n.scale[k];
    n.rotation = glm::normalize(glm::quat_cast(r));
  }

  // A mesh is paired with its skin only by a node, so its joint numbers cannot be checked earlier.
  // They are positions in the skin's joint list, not node indices. All four slots are checked,
  // those with weight 0 too, and a mesh used by several nodes is checked for each.
  void CheckSkinnedNodes() const {
    for (const ModelNode& n : out_.nodes) {
      if (n.mesh < 0) continue;
      const ModelMesh& mesh = out_.meshes[size_t(n.mesh)];
      for (const ModelPrimitive& p : mesh.primitives) {
        if (!p.Skinned()) continue;
        if (n.skin < 0) Fail(fmt::format("node \"{}\" has a skinned mesh but no skin", n.name));
        const size_t joints = out_.skins[size_t(n.skin)].joints.size();
        for (const glm::u8vec4& j : p.joints)
          for (int k = 0; k < 4; ++k)
            if (j[k] >= joints)
              Fail(fmt::format("mesh \"{}\" names joint {} of a skin with {} joints", mesh.name,
                               int(j[k]), joints));
      }
    }
  }

  // --- animations ----------------------------------------------------------------------------

  struct Sampler {
    // In seconds, at least one, finite and not decreasing; ReadSampler sees to that.
    std::vector<float> times;
    std::vector<float> values;  // per key: `width` numbers, or 3 * width for cubic splines
    int width = 0;
    enum class Kind : uint8_t { Linear, Step, Cubic } kind = Kind::Linear;

    // A cubic key holds in-tangent, value and out-tangent, one after the other. With width 3, key
    // 2 has its in-tangent at 18, its value at 21 and its out-tangent at 24. The tangent functions
    // make sense for cubic samplers alone.
    const float* Value(size_t key) const {
      return &values[(kind == Kind::Cubic ? key * 3 + 1 : key) * size_t(width)];
    }
    const float* InTangent(size_t key) const { return &values[key * 3 * size_t(width)]; }
    const float* OutTangent(size_t key) const { return &values[(key * 3 + 2) * size_t(width)]; }
  };

  /// A sampler whose values are `width` numbers a key, each `components` wide in the file.
  Sampler ReadSampler(const gl::AnimationSampler& s, int width, int components) const {
    // `width` and `components` differ for morph weights: the file stores them as single numbers,
    // so 4 targets and 10 keys are 40 elements of one component, read with width 4.
    Sampler out;
    out.width = width;
    if (s.interpolation == "STEP")
      out.kind = Sampler::Kind::Step;
    else if (s.interpolation == "CUBICSPLINE")
      out.kind = Sampler::Kind::Cubic;
    else if (!s.interpolation.empty() && s.interpolation != "LINEAR")
      Fail(fmt::format("unknown interpolation \"{}\"", s.interpolation));
    out.times = read_.Floats(s.input, 1);
    // Two keys at the same time are allowed; they make a jump.
    for (size_t i = 1; i < out.times.size(); ++i)
      if (out.times[i] < out.times[i - 1]) Fail("its key times go backwards");
    if (out.times.front() < 0) Fail("it has a key before time 0");
    if (out.times.back() > kMaxClipSeconds) Fail("it is longer than an hour");
    const std::vector<float> values = read_.Floats(s.output, components);
    const size_t per_key = size_t(width) * (out.kind == Sampler::Kind::Cubic ? 3 : 1);
    // This match is what keeps Value and the tangent functions inside `values` for each key.
    if (values.size() != out.times.size() * per_key)
      Fail(fmt::format("it has {} values for {} keys", values.size(), out.times.size()));
    out.values = values;
    return out;
  }

  // A model's clips key every joint at every frame, and most joints hold still through most of a
  // clip: a linear or stepped key between two of the same value changes no value between them, so
  // it is left out, and what is left is held without spare room. That is most of a man's clips.
  static Curve LeanCurve(std::vector<CurveKey> keys, Curve::Mode mode) {
    // Smooth curves keep all their keys, since slopes can bend the curve between two equal values.
    if (mode != Curve::Mode::Smooth && keys.size() > 2) {
      // Works in place: `kept` never passes k, so no unread key is overwritten. Values 5, 5, 5, 7,
      // 7 lose only the second key. The third stays because the next one differs, or the curve
      // would start to rise too early.
      size_t kept = 1;
      for (size_t k = 1; k + 1 < keys.size(); ++k)
        if (keys[k].value != keys[kept - 1].value || keys[k + 1].value != keys[k].value)
          keys[kept++] = keys[k];
      keys[kept++] = keys.back();
      keys.resize(kept);
    }
    keys.shrink_to_fit();
    return Curve(std::move(keys), mode);
  }

  // Picks one component out of all keys, as each curve animates a single number. The slopes of a
  // cubic sampler are taken as the file gives them; for the other kinds they are 0.
  static Curve CurveOf(const Sampler& s, int component) {
    std::vector<CurveKey> keys;
    for (size_t k = 0; k < s.times.size(); ++k) {
      CurveKey key{s.times[k], s.Value(k)[component], 0, 0};
      if (s.kind == Sampler::Kind::Cubic) {
        key.in_slope = s.InTangent(k)[component];
        key.out_slope = s.OutTangent(k)[component];
      }
      keys.push_back(key);
    }
    const Curve::Mode mode = s.kind == Sampler::Kind::Step    ? Curve::Mode::Constant
                             : s.kind == Sampler::Kind::Cubic ? Curve::Mode::Smooth
                                                              : Curve::Mode::Linear;
    return LeanCurve(std::move(keys), mode);
  }

  // The file stores x, y, z, w, while the constructor takes w first.
  static Quat KeyQuat(const float* f) { return Quat(f[3], f[0], f[1], f[2]); }

  // Before the first key and after the last the rotation is held. Each result is normalised,
  // because stored keys are rounded and a cubic blend does not keep unit length.
  static Quat SampleRotation(const Sampler& s, float t) {
    const auto& times = s.times;
    if (t <= times.front()) return glm::normalize(KeyQuat(s.Value(0)));
    if (t >= times.back()) return glm::normalize(KeyQuat(s.Value(times.size() - 1)));
    // The first key later than t. As t lies strictly between first and last, both hi and lo exist.
    // With times 0, 1, 1, 2 and t = 1, hi is 3 and lo is 2, so the later of two keys at one time
    // wins.
    const size_t hi = size_t(std::upper_bound(times.begin(), times.end(), t) - times.begin());
    const size_t lo = hi - 1;
    const float span = times[hi] - times[lo];
    const float u = span > 0 ? (t - times[lo]) / span : 1.0f;
    switch (s.kind) {
      case Sampler::Kind::Step:
        return glm::normalize(KeyQuat(s.Value(lo)));
      case Sampler::Kind::Linear:
        return glm::normalize(glm::slerp(glm::normalize(KeyQuat(s.Value(lo))),
                                         glm::normalize(KeyQuat(s.Value(hi))), u));
      case Sampler::Kind::Cubic: {
        // The Hermite formula of glTF. Tangents are per second, so they are multiplied by the
        // span. Halfway between two keys the values weigh 0.5 each and the tangents 0.125 and
        // -0.125 times the span.
        const float u2 = u * u, u3 = u2 * u;
        float q[4];
        for (int c = 0; c < 4; ++c)
          q[c] = (2 * u3 - 3 * u2 + 1) * s.Value(lo)[c] +
                 (u3 - 2 * u2 + u) * span * s.OutTangent(lo)[c] +
                 (-2 * u3 + 3 * u2) * s.Value(hi)[c] + (u3 - u2) * span * s.InTangent(hi)[c];
        return glm::normalize(KeyQuat(q));
      }
    }
    return Quat(1, 0, 0, 0);
  }

  /// Rotations become Euler curves. Between keys a quaternion turns along the short arc while
  /// Euler angles would not, so linear and cubic rotations are sampled densely, and every angle
  /// is kept within 180 degrees of the one before it so that no key spins the long way round.
  static void RotationCurves(const Sampler& s, const std::string& path, AnimationClip& clip) {
    std::vector<float> times;
    if (s.kind == Sampler::Kind::Step) {
      // A stepped rotation jumps from key to key, so samples between the keys would add nothing.
      times = s.times;
    } else {
      // A set, so that the added times fall into order and keys at the same time become one.
      std::set<float> all(s.times.begin(), s.times.end());
      for (size_t k = 0; k + 1 < s.times.size(); ++k) {
        const float a = s.times[k], b = s.times[k + 1];
        // A gap of at most 1/30 second is one step or none, and gets no added keys.
        const int steps = int(std::ceil((b - a) * kRotationSampleRate));
        for (int i = 1; i < steps; ++i) all.insert(a + (b - a) * float(i) / float(steps));
      }
      times.assign(all.begin(), all.end());
    }
    std::vector<CurveKey> axis[3];
    Vec3 previous(0);
    for (size_t i = 0; i < times.size(); ++i) {
      Vec3 e = QuatToEuler(SampleRotation(s, times[i]));
      for (int c = 0; c < 3; ++c) {
        if (e[c] > 180) e[c] -= 360;
        // Adds whole turns until the angle is nearest to the one before: after 170, an angle of
        // -175 becomes 185, a move of 15 degrees and not of 345. The first key has nothing before
        // it and is left as it is.
        if (i > 0) e[c] += 360.0f * std::round((previous[c] - e[c]) / 360.0f);
        axis[c].push_back({times[i], e[c], 0, 0});
      }
      // Keeps the shifted angles, so turns add up: a joint that spins on runs past 360 instead of
      // falling back.
      previous = e;
    }
    // Cubic rotations become linear here, since the dense samples already follow their shape.
    const Curve::Mode mode =
        s.kind == Sampler::Kind::Step ? Curve::Mode::Constant : Curve::Mode::Linear;
    static constexpr const char* kNames[] = {"euler.x", "euler.y", "euler.z"};
    for (int c = 0; c < 3; ++c)
      clip.curves.push_back({path, "Node", kNames[c], LeanCurve(std::move(axis[c]), mode)});
  }

  // Turns one animation into a clip whose curves name a node path, a component and a property.
  // Channels with a target other than the four handled here add nothing.
  void Animation(int index) {
    const gl::Animation& g = in_.animations[size_t(index)];
    auto clip = std::make_shared<AnimationClip>();
    clip->name = !g.name.empty() ? g.name : fmt::format("animation{}", index);
    // A `loop` that is not a boolean is ignored, and the clip keeps its default.
    if (g.extras.IsObject() && g.extras.Has("loop") && g.extras.Get("loop").IsBool())
      clip->loop = g.extras.Get("loop").Get<bool>();
    float length = 0;
    try {
      for (const gl::AnimationChannel& ch : g.channels) {
        const gl::AnimationSampler& gs = At(g.samplers, ch.sampler, "sampler");
        // Checks the node before in_scene_ is indexed with it. A channel without a target node has
        // -1 and fails here.
        At(in_.nodes, ch.target_node, "node");
        if (!in_scene_[size_t(ch.target_node)]) continue;  // nothing is built for it
        const std::string path = out_.PathOf(ch.target_node);
        if (ch.target_path == "translation" || ch.target_path == "scale") {
          const Sampler s = ReadSampler(gs, 3, 3);
          const char* prop = ch.target_path == "scale" ? "scale" : "position";
          for (int c = 0; c < 3; ++c)
            clip->curves.push_back(
                {path, "Node", fmt::format("{}.{}", prop, "xyz"[c]), CurveOf(s, c)});
          // The clip lasts until the latest key of the channels that were converted.
          length = std::max(length, s.times.back());
        } else if (ch.target_path == "rotation") {
          const Sampler s = ReadSampler(gs, 4, 4);
          RotationCurves(s, path, *clip);
          length = std::max(length, s.times.back());
        } else if (ch.target_path == "weights") {
          const int mesh = out_.nodes[size_t(ch.target_node)].mesh;
          if (mesh < 0)
            Fail(fmt::format("it animates morph weights of node \"{}\", which has no mesh",
                             out_.nodes[size_t(ch.target_node)].name));
          const ModelMesh& m = out_.meshes[size_t(mesh)];
          // Without targets there is no curve to write, and the sampler would have a width of 0.
          if (m.TargetCount() == 0) continue;
          const Sampler s = ReadSampler(gs, int(m.TargetCount()), 1);
          for (size_t t = 0; t < m.TargetCount(); ++t) {
            // Named targets are addressed by name, the others by their index.
            const std::string prop = m.target_names[t].empty() ? fmt::format("weights[{}]", t)
                                                               : "shape:" + m.target_names[t];
            clip->curves.push_back({path, "SkinnedMesh", prop, CurveOf(s, int(t))});
          }
          length = std::max(length, s.times.back());
        }
      }
    } catch (Failure& f) {
      Fail(fmt::format("animation \"{}\": {}", clip->name, f.message));
    }
    clip->length = std::max(length, 1.0f / 60);  // a clip never has length 0
    out_.clips.push_back(std::move(clip));
  }

  const gl::Model& in_;
  const std::map<int, std::string>& images_;
  Model& out_;
  // Must read the same glTF model as in_, since the accessor indices passed to it come from there.
  AccessorReader read_;
  // One flag for each node, set at the end of Nodes; empty before that.
  std::vector<bool> in_scene_;
};

// Answers by reading: the bytes go into the cache, where ReadWholeFile finds them. A file that
// cannot be read counts as not there.
bool FileExists(const std::string& path, void* user) {
  auto* ctx = static_cast<ReaderContext*>(user);
  if (ctx->cache.count(path)) return true;
  if (!*ctx->read) return false;
  std::optional<std::string> bytes = (*ctx->read)(path);
  if (!bytes) return false;
  ctx->cache[path] = std::move(*bytes);
  return true;
}

// Leaves paths untouched, so what the reader gets is the name as the library built it.
std::string ExpandFilePath(const std::string& path, void*) { return path; }

// Pictures are decoded after loading, once every buffer view has been checked: the library would
// hand a picture in a buffer view to its decoder without looking at the view's bounds.
bool KeepImageBytes(gl::Image* image, const int index, std::string* err, std::string*, int, int,
                    const unsigned char* bytes, int size, void* user) {
  // True tells the library to go on; Textures takes these bytes from the checked view later.
  if (image->bufferView >= 0) return true;
  if (!bytes || size <= 0) {
    if (err) *err += fmt::format("image {} is empty\n", index);
    return false;
  }
  // Copied, because the decode happens after the library has finished, in Textures.
  static_cast<ReaderContext*>(user)->encoded_images[index].assign(
      reinterpret_cast<const char*>(bytes), size_t(size));
  return true;
}

// FileExists does the reading and fills the cache, so the lookup below finds the entry.
bool ReadWholeFile(std::vector<unsigned char>* out, std::string* err, const std::string& path,
                   void* user) {
  auto* ctx = static_cast<ReaderContext*>(user);
  if (!FileExists(path, user)) {
    if (err) *err += "cannot read " + path + "\n";
    return false;
  }
  const std::string& bytes = ctx->cache[path];
  out->assign(bytes.begin(), bytes.end());
  return true;
}

bool WriteWholeFile(std::string* err, const std::string&, const std::vector<unsigned char>&,
                    void*) {
  if (err) *err += "models are never written\n";
  return false;
}

// Strips line breaks and spaces from the end; line breaks further in stay.
std::string FirstLine(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == ' ')) s.pop_back();
  return s;
}

}  // namespace

// Goes up through the parents and puts each name in front, root first, as in "hips/spine/head". An
// index out of range gives an empty path. The loop ends because Nodes refuses cycles.
std::string Model::PathOf(int node) const {
  std::string path;
  for (int n = node; n >= 0 && size_t(n) < nodes.size(); n = nodes[size_t(n)].parent)
    path = path.empty() ? nodes[size_t(n)].name : nodes[size_t(n)].name + "/" + path;
  return path;
}

// The first clip of that name wins if several share it; null if there is none.
std::shared_ptr<const AnimationClip> Model::FindClip(std::string_view clip_name) const {
  for (const auto& c : clips)
    if (c->name == clip_name) return c;
  return nullptr;
}

// Works in two stages: the library parses the JSON and fetches buffers and pictures through the
// callbacks, then Converter checks and converts the result. On failure it returns null with the
// reason in `error`.
std::shared_ptr<Model> ParseModel(std::string_view bytes, const std::string& path,
                                  const ModelFileReader& read, std::string& error) {
  ReaderContext ctx{&read, {}, {}};
  gl::TinyGLTF loader;
  loader.SetFsCallbacks({&FileExists, &ExpandFilePath, &ReadWholeFile, &WriteWholeFile, &ctx});
  loader.SetImageLoader(&KeepImageBytes, &ctx);
  gl::Model in;
  std::string err, warn;
  const size_t slash = path.rfind('/');
  // The folder without its final slash, "men" for "men/a.glb", as the library joins it with the
  // names in the file.
  const std::string base = slash == path.npos ? "" : path.substr(0, slash);
  bool ok = false;
  try {
    // The first four bytes decide between binary and text; the path's extension plays no part.
    if (bytes.size() >= 4 && bytes.substr(0, 4) == "glTF")
      ok = loader.LoadBinaryFromMemory(&in, &err, &warn,
                                       reinterpret_cast<const unsigned char*>(bytes.data()),
                                       unsigned(bytes.size()), base);
    else
      ok = loader.LoadASCIIFromString(&in, &err, &warn, bytes.data(), unsigned(bytes.size()), base);
  } catch (const std::exception& e) {
    err = e.what();
    ok = false;
  }
  if (!ok) {
    error = FirstLine(err.empty() ? "not a glTF 2.0 file" : err);
    return nullptr;
  }
  auto model = std::make_shared<Model>();
  model->name = path;
  try {
    // Run returns after the picture threads have ended, and the textures own copies of their
    // bytes, so `in` and `ctx` may go once this function returns.
    Converter(in, ctx.encoded_images, *model).Run();
  } catch (Failure& f) {
    error = f.message;
    return nullptr;
  }
  return model;
}

// A quick guess at the files ParseModel will ask for, so that they can be read ahead. It reports
// no errors: whatever it cannot make out is left off the list.
std::vector<std::string> ModelFilesNamed(std::string_view bytes, const std::string& path) {
  std::string_view text = bytes;
  if (bytes.size() >= 20 && bytes.substr(0, 4) == "glTF") {
    // A binary file's JSON is its first chunk: 12 bytes of header, the chunk's length and type.
    uint32_t length = 0;
    // Bytes 12 to 15 hold the length of the chunk, 16 to 19 its type, and the text starts at 20.
    // The size test above also keeps bytes.size() - 20 from wrapping.
    std::memcpy(&length, bytes.data() + 12, 4);
    if (bytes.substr(16, 4) != "JSON" || length > bytes.size() - 20) return {};
    text = bytes.substr(20, length);
  }
  // Only buffers and pictures have a "uri", so a scan for the key finds them without parsing the
  // whole file, which is most of what a load does. A name it gets wrong is only not read ahead.
  const size_t slash = path.rfind('/');
  // Keeps the slash, unlike in ParseModel, because names are simply appended: "men/a.gltf" with
  // "a.bin" gives "men/a.bin".
  const std::string base = slash == path.npos ? "" : path.substr(0, slash + 1);
  std::vector<std::string> files;
  constexpr std::string_view kKey = "\"uri\"";
  for (size_t at = text.find(kKey); at != text.npos; at = text.find(kKey, at + 1)) {
    if (at > 0 && text[at - 1] == '\\') continue;  // inside another string
    size_t i = at + kKey.size();
    auto skip_space = [&] {
      while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    };
    skip_space();
    // Without a colon the match is not a key but a string that happens to read "uri".
    if (i >= text.size() || text[i] != ':') continue;
    ++i;
    skip_space();
    if (i >= text.size() || text[i] != '"') continue;
    // Steps over the opening quote, then looks for the next one. If that is an escaped quote, the
    // name ends in a backslash and is skipped below.
    const size_t end = text.find('"', ++i);
    // With no closing quote left, no later name can be complete either.
    if (end == text.npos) break;
    const std::string_view name = text.substr(i, end - i);
    // Embedded data, and names that need decoding, are left to the load itself.
    if (name.empty() || name.starts_with("data:") || name.find_first_of("%\\") != name.npos)
      continue;
    files.push_back(base + std::string(name));
  }
  return files;
}

void RegisterModelLoader(Assets& assets) {
  AssetLoader loader;
  loader.extensions = {".glb", ".gltf"};
  // Captures the asset store by reference, so the loader must not be used after the store is gone.
  loader.load = [&assets](const std::string& path, std::string_view bytes,
                          std::string& error) -> std::shared_ptr<void> {
    // Files that a model names are looked up below the asset root like any other asset.
    ModelFileReader read = [&assets](const std::string& file) { return assets.ReadFile(file); };
    return ParseModel(bytes, path, read, error);
  };
  // Parsing and decoding share nothing (each picture's decoder state is its own); the files that
  // a model names are read with it.
  loader.pure = true;
  // The two functions take their arguments in opposite order, hence the wrapper.
  loader.also_reads = [](const std::string& path, std::string_view bytes) {
    return ModelFilesNamed(bytes, path);
  };
  assets.RegisterLoader<Model>(std::move(loader));
}

void DropUndrawnModelPixels(const Assets& assets) {
  // An uploaded picture has dropped its pixels already; the rest can decode them again.
  assets.ForEachLoaded<Model>([](const Model& model) {
    // Entries are null for glTF textures without an image.
    for (const auto& t : model.textures)
      if (t) t->DropPixels();
  });
}

}  // namespace virir
