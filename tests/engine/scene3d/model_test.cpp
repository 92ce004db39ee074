/*
 * Checks glTF models from parsing through to posed vertices. Small helpers write a one-triangle
 * glTF as text, with its buffer inlined as a data URI, and hand it to ParseModel without touching
 * the disk. Other tests load the tube models through Scene3dFixture, whose asset store, world and
 * error list work together: the store makes a Model, InstantiateModel turns it into nodes, and the
 * joints of those nodes feed the skinning. The last group feeds in damaged input and expects a
 * null model with a message instead of a crash.
 */
#include "engine/scene3d/model.h"

#include "engine/assets/template.h"
#include "engine/scene3d/collider.h"
#include "engine/scene3d/model_instance.h"
#include "engine/scene3d/physics.h"
#include "engine/scene3d/skinned_mesh.h"
#include "engine/scene3d/skinning.h"
#include "scene3d_fixture.h"

#include <fmt/format.h>
#include <glm/gtc/quaternion.hpp>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace virir::test {
namespace {

// --- small glTF files written by the tests ------------------------------------------------------

std::string Base64(const std::string& bytes) {
  // Three bytes become four characters of six bits each, and a short last group is padded with
  // '='. A lone byte 0x01 gives n = 0x010000, whose sextets are 0 and 16, so the text is "AQ==".
  static constexpr char kAlphabet[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  for (size_t i = 0; i < bytes.size(); i += 3) {
    // The cast to uint8_t comes first because char may be signed: a byte of 0xFF would otherwise
    // widen to all ones and spoil the bits of its neighbours.
    uint32_t n = uint32_t(uint8_t(bytes[i])) << 16;
    if (i + 1 < bytes.size()) n |= uint32_t(uint8_t(bytes[i + 1])) << 8;
    if (i + 2 < bytes.size()) n |= uint8_t(bytes[i + 2]);
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += i + 1 < bytes.size() ? kAlphabet[(n >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? kAlphabet[n & 63] : '=';
  }
  return out;
}

template <class T>
void Append(std::string& buf, std::initializer_list<T> values) {
  // The bytes go in as the host holds them. glTF buffers are little-endian, so the files built
  // here are right on a little-endian host.
  for (T v : values) buf.append(reinterpret_cast<const char*>(&v), sizeof v);
}

std::string BufferJson(const std::string& bytes) {
  // The byteLength is that of the raw bytes, not of the longer base64 text.
  return fmt::format(R"({{"uri": "data:application/octet-stream;base64,{}", "byteLength": {}}})",
                     Base64(bytes), bytes.size());
}

/// One triangle: three positions (bytes 0..35) and three 16-bit indices (36..41).
std::string Triangle(std::initializer_list<uint16_t> indices = {0, 1, 2}) {
  // Nine floats take 36 bytes, three indices take 6, and two zero bytes round the total up to 44.
  // Data appended by a caller therefore starts at 44, a multiple of four, as float accessors need.
  // ClipFile and the sparse morph test count on this, and it holds only with three indices.
  std::string b;
  Append<float>(b, {0, 0, 0, 1, 0, 0, 0, 1, 0});
  Append<uint16_t>(b, indices);
  b.append(2, '\0');
  return b;
}

/// A file with one triangle mesh; the parts given replace the plain ones.
std::string TriangleFile(std::string accessors = "", std::string nodes = "",
                         std::string buffer = "", std::string views = "") {
  // An empty argument picks the default. The mesh below is fixed to accessor 0 for positions and
  // accessor 1 for indices, and the scene to node 0, so replacement lists must keep those places.
  if (accessors.empty())
    accessors = R"([{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                    {"bufferView": 1, "componentType": 5123, "count": 3, "type": "SCALAR"}])";
  if (nodes.empty()) nodes = R"([{"name": "Tri", "mesh": 0}])";
  if (buffer.empty()) buffer = BufferJson(Triangle());
  if (views.empty())
    views = R"([{"buffer": 0, "byteOffset": 0, "byteLength": 36},
                {"buffer": 0, "byteOffset": 36, "byteLength": 6}])";
  // Nodes, accessors and views are whole JSON arrays, while the buffer is a single object that is
  // put inside its array here. Doubled braces are how fmt writes one literal brace.
  return fmt::format(R"({{"asset": {{"version": "2.0"}}, "scenes": [{{"nodes": [0]}}],
    "nodes": {}, "meshes": [{{"primitives": [{{"attributes": {{"POSITION": 0}}, "indices": 1}}]}}],
    "accessors": {}, "bufferViews": {}, "buffers": [{}]}})",
                     nodes, accessors, views, buffer);
}

// The reader passed in finds no file whatever the path, so only buffers held in data URIs can
// load. A failure comes back as a null pointer with the reason in `error`.
std::shared_ptr<Model> Parse(const std::string& text, std::string& error) {
  return ParseModel(
      text, "Models/test", [](const std::string&) { return std::nullopt; }, error);
}

/// The triangle file with a clip of one linear channel on its node: `target` ("rotation",
/// "translation") keyed each second from 0, with `width` values a key (4 or 3).
std::string ClipFile(const char* target, const std::vector<float>& values, size_t width) {
  std::string b = Triangle();
  // Keys are counted from the values: eight floats of width 4 make two keys. After the 44 bytes of
  // the triangle, the two times then take bytes 44 to 51 and the two quaternions 52 to 83.
  const size_t n = values.size() / width;
  const size_t anim_at = b.size();
  // All the times are written first and then all the values, since each gets its own buffer view.
  for (size_t k = 0; k < n; ++k) Append<float>(b, {float(k)});
  for (float v : values) Append<float>(b, {v});
  const std::string views = fmt::format(
      R"([{{"buffer": 0, "byteOffset": 0, "byteLength": 36}},
          {{"buffer": 0, "byteOffset": 36, "byteLength": 6}},
          {{"buffer": 0, "byteOffset": {}, "byteLength": {}}},
          {{"buffer": 0, "byteOffset": {}, "byteLength": {}}}])",
      anim_at, n * 4, anim_at + n * 4, n * width * 4);
  // Accessors 2 and 3 share the count n, because a linear channel needs exactly one value for each
  // time.
  const std::string accessors = fmt::format(
      R"([{{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"}},
          {{"bufferView": 1, "componentType": 5123, "count": 3, "type": "SCALAR"}},
          {{"bufferView": 2, "componentType": 5126, "count": {0}, "type": "SCALAR"}},
          {{"bufferView": 3, "componentType": 5126, "count": {0}, "type": "{1}"}}])",
      n, width == 4 ? "VEC4" : "VEC3");
  // The nodes are left at their default, so node 0, which the channel targets, is the one named
  // "Tri".
  std::string text = TriangleFile(accessors, "", BufferJson(b), views);
  // The last brace in the text closes the root object, so inserting just before it adds
  // "animations" as one more member of the root. The text must still end with that brace.
  text.insert(text.rfind('}'), fmt::format(R"(, "animations": [{{"name": "Clip",
      "samplers": [{{"input": 2, "output": 3}}],
      "channels": [{{"sampler": 0, "target": {{"node": 0, "path": "{}"}}}}]}}])",
                                           target));
  return text;
}

// --- loading -------------------------------------------------------------------------------------

TEST(Model, LoadsTheSameModelFromEachKindOfFile) {
  // Each file gets a fresh fixture, so a model or an error left by one kind cannot stand in for
  // the next.
  for (const char* file : {"tube_external", "tube_embedded", "tube_binary"}) {
    SCOPED_TRACE(file);
    Scene3dFixture f;
    auto m = f.Tube(file);
    ASSERT_TRUE(m);
    ASSERT_EQ(m->nodes.size(), 5u);
    EXPECT_EQ(m->nodes[2].name, "Mid");
    EXPECT_EQ(m->PathOf(3), "Armature/Root/Mid/Tip");
    EXPECT_EQ(m->roots, (std::vector<int>{0, 4}));
    ExpectNear(m->nodes[2].position, {0, 1, 0});

    ASSERT_EQ(m->meshes.size(), 1u);
    const ModelMesh& mesh = m->meshes[0];
    EXPECT_EQ(mesh.target_names, std::vector<std::string>{"Bulge"});
    ASSERT_EQ(mesh.primitives.size(), 1u);
    const ModelPrimitive& p = mesh.primitives[0];
    EXPECT_EQ(p.positions.size(), 7u * 8 + 2);  // seven rings of eight, and two poles
    EXPECT_EQ(p.normals.size(), p.positions.size());
    EXPECT_EQ(p.uvs.size(), p.positions.size());
    // Seven rings leave six bands of eight quads, two triangles each, and each pole closes with
    // eight more triangles: 96 + 16 = 112 triangles, or 336 indices.
    EXPECT_EQ(p.indices.size(), (6u * 8 * 2 + 2 * 8) * 3);
    ASSERT_EQ(p.morphs.size(), 1u);
    ExpectNear(p.morphs[0].position_deltas[3 * 8], {0.1f, 0, 0});  // the 1.5 m ring bulges
    ExpectNear(Vec3(p.weights[8]), {0.5f, 0.5f, 0});               // the 0.5 m ring

    ASSERT_EQ(m->skins.size(), 1u);
    EXPECT_EQ(m->skins[0].joints, (std::vector<int>{1, 2, 3}));
    // glm matrices are indexed by column, so [3] is the translation. The third joint, Tip, stands
    // 2 m up at bind time, and its inverse bind matrix takes that height away again.
    ExpectNear(Vec3(m->skins[0].inverse_bind[2][3]), {0, -2, 0});

    ASSERT_EQ(m->materials.size(), 1u);
    const Material& mat = m->materials[0];
    EXPECT_EQ(mat.name, "Skin");
    EXPECT_EQ(mat.tint, (Color{1, 0.8f, 0.7f, 1}));
    EXPECT_EQ(mat.shade_color, (Color{0.6f, 0.5f, 0.7f, 1}));
    EXPECT_EQ(mat.rim_color, (Color{1, 0.9f, 0.8f, 1}));
    EXPECT_FLOAT_EQ(mat.rim_strength, 0.5f);
    EXPECT_FLOAT_EQ(mat.rim_power, 3);
    EXPECT_FLOAT_EQ(mat.outline_width, 0.01f);
    EXPECT_FLOAT_EQ(mat.texture_mix, 0.25f);
    // Both pointers are asserted before the lines below read through them.
    ASSERT_TRUE(mat.texture && mat.texture2);
    EXPECT_EQ(mat.texture->width, 2);
    // (255, 128, 0, 128) in the file, and so in the store: the device multiplies by alpha once,
    // on upload, as for every picture.
    const std::vector<uint8_t> pixels = mat.texture->Pixels();
    // The first four bytes are one RGBA pixel. With colour already multiplied by alpha, red would
    // read about 128 instead of 255.
    EXPECT_EQ(std::vector<uint8_t>(pixels.begin(), pixels.begin() + 4),
              (std::vector<uint8_t>{255, 128, 0, 128}));
    EXPECT_EQ(mat.texture2->Pixels()[0], 240);

    ASSERT_EQ(m->clips.size(), 1u);
    EXPECT_EQ(m->clips[0]->name, "Bend");
    EXPECT_FLOAT_EQ(m->clips[0]->length, 1);
    EXPECT_FALSE(m->clips[0]->loop);
    EXPECT_TRUE(f.errors.empty());
  }
}

TEST(Model, AModelMadeAheadReadsItsFilesOnceAndIsTheOneLoaded) {
  for (const char* file : {"tube_external", "tube_embedded", "tube_binary"}) {
    SCOPED_TRACE(file);
    // A plain load in its own fixture sets the number of bytes to expect. If the Load after the
    // prefetch read the files again, the count in `f` would come out higher.
    Scene3dFixture plain;
    ASSERT_TRUE(plain.Tube(file));
    Scene3dFixture f;
    const Assets::Hold hold = f.assets.Prefetch<Model>(file);
    ASSERT_TRUE(hold);
    auto m = f.Tube(file);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->nodes.size(), 5u);
    ASSERT_EQ(m->materials.size(), 1u);
    ASSERT_TRUE(m->materials[0].texture);
    EXPECT_EQ(m->materials[0].texture->width, 2);
    // Made on the worker from what the prefetch read, not made again by the Load.
    EXPECT_EQ(f.assets.BytesRead(), plain.assets.BytesRead());
    // One model made in all: the Load took the prefetched one and did not build a second.
    EXPECT_EQ(f.assets.MadeCount(), 1u);
    EXPECT_TRUE(f.errors.empty());
  }
}

TEST(Model, PicturesNotDrawnGiveUpTheirPixelsAndDecodeThemAgain) {
  Scene3dFixture f;
  auto m = f.Tube("tube_binary");
  ASSERT_TRUE(m && !m->materials.empty() && m->materials[0].texture);
  // This refers to the texture inside the model, so `m` has to live as long as `t` is used.
  const Texture& t = *m->materials[0].texture;
  // The picture is two pixels wide with four bytes to a pixel.
  ASSERT_EQ(t.pixels.size(), 2u * size_t(t.height) * 4) << "decoded as it loads";
  // A copy is needed here, since the drop empties the vector it is taken from.
  const std::vector<uint8_t> decoded = t.pixels;
  DropUndrawnModelPixels(f.assets);
  EXPECT_TRUE(t.pixels.empty());
  EXPECT_TRUE(m->materials[0].texture2->pixels.empty());
  // Asking through Pixels() must give the same bytes after the drop, so dropping loses nothing but
  // the decoded form.
  EXPECT_EQ(t.Pixels(), decoded);
}

TEST(Model, AnAlternateOutfitsPicturesDecodeOnlyWhenFirstDrawn) {
  // The tube's one material, marked as an outfit that only some costumes wear.
  const std::filesystem::path dir = VIRIR_TEST_MODELS;
  std::ifstream in(dir / "tube_external.gltf");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // "shadeColor" marks a spot inside the material's own settings. The assert stops the test if the
  // name is gone, because inserting at npos would throw.
  const size_t extras = text.find(R"("shadeColor")");
  ASSERT_NE(extras, std::string::npos);
  // The trailing comma keeps the JSON valid in front of the member that follows.
  text.insert(extras, R"("alternate": true, )");
  std::string error;
  auto m = ParseModel(
      text, "tube_external",
      [&dir](const std::string& path) -> std::optional<std::string> {
        // Binary mode keeps the bytes of buffers and pictures unchanged on every platform. A file
        // that can't be opened is reported as nullopt.
        std::ifstream file(dir / path, std::ios::binary);
        if (!file) return std::nullopt;
        return std::string((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
      },
      error);
  ASSERT_TRUE(m) << error;
  ASSERT_TRUE(m->materials.size() == 1 && m->materials[0].texture && m->materials[0].texture2);
  const Texture& base = *m->materials[0].texture;
  EXPECT_EQ(base.width, 2) << "its size is read";
  // The width is known while the pixels are still empty, so loading found the size without a full
  // decode. The call to Pixels() below is what decodes them.
  EXPECT_TRUE(base.pixels.empty());
  EXPECT_TRUE(m->materials[0].texture2->pixels.empty());
  EXPECT_EQ(base.Pixels().size(), 2u * size_t(base.height) * 4);
}

TEST(Model, InstanceHasANodePerFileNodeAndBindsJointsByPath) {
  Scene3dFixture f;
  Node* tube = InstantiateModel(*f.world, f.Tube());
  ASSERT_TRUE(tube);
  // With no name given, the instance takes the name of the model's file; `Other` further down
  // shows a name being passed.
  EXPECT_EQ(tube->Name(), "tube_binary");
  Node* mid = f.world->FindPath("tube_binary/Armature/Root/Mid");
  ASSERT_TRUE(mid);
  auto* body = tube->Find("Body")->Get<SkinnedMesh>();
  ASSERT_TRUE(body);
  ASSERT_EQ(body->joints.size(), 3u);
  // The skin lists file nodes 1, 2 and 3, which are Root, Mid and Tip, so entry 1 has to be the
  // Mid of this instance.
  EXPECT_EQ(body->joints[1].Get(), mid);
  EXPECT_EQ(body->joints[2].Get(), mid->Find("Tip"));
  EXPECT_EQ(body->weights, std::vector<float>{0});
  EXPECT_EQ(body->materials.at(0).name, "Skin");
  // A material belongs to its renderer: changing it leaves the model and other copies alone.
  Node* other = InstantiateModel(*f.world, f.Tube(), nullptr, "Other");
  // The file gives a texture mix of 0.25, so any value of 1 seen outside `body` would mean that
  // the material is shared.
  body->FindMaterial("Skin")->texture_mix = 1;
  EXPECT_FLOAT_EQ(other->Find("Body")->Get<SkinnedMesh>()->materials[0].texture_mix, 0.25f);
  EXPECT_FLOAT_EQ(f.Tube()->materials[0].texture_mix, 0.25f);
}

TEST(Model, ACloneOfAnInstanceBendsWithItsOwnJoints) {
  Scene3dFixture f;
  Node* tube = InstantiateModel(*f.world, f.Tube());
  tube->Find("Body")->Get<SkinnedMesh>()->SetShape("Bulge", 0.5f);
  // The shape is set before the cloning so that the copy has a weight of its own to carry over.
  Node* copy = f.world->Instantiate(*tube);
  auto* body = copy->Find("Body")->Get<SkinnedMesh>();
  ASSERT_TRUE(body);
  // Joints are references to nodes. If the copy still pointed at the first tube's Mid, posing one
  // tube would bend the mesh of the other.
  EXPECT_EQ(body->joints.at(1).Get(), copy->Find("Armature/Root/Mid"));
  EXPECT_FLOAT_EQ(body->Shape("Bulge"), 0.5f);
  // The pointers themselves are compared: materials are separate for each renderer, but the
  // texture is shared with the model.
  EXPECT_EQ(body->materials.at(0).texture, f.Tube()->materials[0].texture);
}

// A template that holds a model: a character's template puts colliders on his joints.
struct ModelTemplateFixture : Scene3dFixture {
  // The process id keeps test processes that run at the same time apart. Two fixtures in one
  // process share the folder, and each Load writes over the same Man.yaml.
  std::filesystem::path dir = std::filesystem::temp_directory_path() /
                              ("virir-model-templates-" + std::to_string(::getpid()));
  ModelTemplateFixture() {
    // The folder is made before it is mounted, and the template loader is registered before Load
    // asks the store for a Template.
    std::filesystem::create_directories(dir);
    RegisterTemplateLoader(assets, *world);
    assets.MountFolder(dir.string());
  }
  ~ModelTemplateFixture() { std::filesystem::remove_all(dir); }
  std::shared_ptr<const Template> Load(const std::string& text) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the store reads the file.
    std::ofstream(dir / "Man.yaml") << text;
    return assets.Load<Template>("Man");
  }
};

TEST(Model, ATemplateStandsForAFileNodeAndPutsItsOwnNodesOnTheJoints) {
  ModelTemplateFixture f;
  auto t = f.Load(R"(node: Man
model: {file: tube_figure, node: Figure}
add:
  Armature/Root/Mid:
    - node: Grip
      position: [0, 0.5, 0]
      components: [{type: SphereCollider, radius: 0.25}]
)");
  // The stored error is printed only if the assert fails, and the check for an empty list keeps
  // back() from being called on nothing.
  ASSERT_TRUE(t) << (f.errors.empty() ? "" : f.errors.back());
  Node* a = Instantiate(*t);
  Node* b = Instantiate(*t);
  // The parent node of the file is this node: its models are this node's children.
  ASSERT_TRUE(a->Find("Armature/Root/Mid/Grip"));
  EXPECT_EQ(a->Find("Figure"), nullptr);
  auto* body = a->Find("Body")->Get<SkinnedMesh>();
  ASSERT_TRUE(body);
  // Both copies come from one template, yet each mesh must follow the Mid in its own tree.
  EXPECT_EQ(body->joints.at(1).Get(), a->Find("Armature/Root/Mid"));
  EXPECT_EQ(b->Find("Body")->Get<SkinnedMesh>()->joints.at(1).Get(), b->Find("Armature/Root/Mid"));

  // Bending one copy carries its collider along, and leaves the other copy standing.
  b->SetLocalPosition({5, 0, 0});
  a->Find("Armature/Root/Mid")->SetLocalEuler({0, 0, 90});
  // Grip sits 0.5 m up Mid, which stands at 1 m. A quarter turn about Z swings up to -X, so Grip
  // lands at (-0.5, 1). In the unbent copy it stays at 1 + 0.5 = 1.5 m, moved 5 along X.
  ExpectNear(a->Find("Armature/Root/Mid/Grip")->WorldPosition(), {-0.5f, 1, 0});
  ExpectNear(b->Find("Armature/Root/Mid/Grip")->WorldPosition(), {5, 1.5f, 0});
  // The ray runs along -Z through the bent position. The other copy's collider is 5.5 m to the
  // side, so only a collider that followed its joint can be hit.
  auto hit = Physics::Raycast(*f.world, Ray{{-0.5f, 1, 5}, {0, 0, -1}}, 100);
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit->collider->GetNode(), a->Find("Armature/Root/Mid/Grip"));
  EXPECT_TRUE(f.errors.empty()) << f.errors.front();
}

TEST(Model, ATemplateBuildsAWholeFileOrRefusesANodeItLacks) {
  ModelTemplateFixture f;
  // A plain string for `model` takes the whole file, while the map form used below picks one node
  // of it.
  auto whole = f.Load("node: Man\nmodel: tube_binary\n");
  ASSERT_TRUE(whole);
  Node* man = Instantiate(*whole);
  EXPECT_EQ(man->Find("Body")->Get<SkinnedMesh>()->joints.at(2).Get(),
            man->Find("Armature/Root/Mid/Tip"));

  ModelTemplateFixture g;
  EXPECT_FALSE(g.Load("node: Man\nmodel: {file: tube_figure, node: Nobody}\n"));
  ASSERT_FALSE(g.errors.empty());
  // The message has to name the template, the line of its `model` key, the node asked for and the
  // model file.
  EXPECT_NE(g.errors[0].find("Man.yaml:2: no node \"Nobody\" in tube_figure"), std::string::npos)
      << g.errors[0];
}

/// Vertex indices of the tube: ring i (0 at 0 m, 0.5 m apart) and segment k (45 degrees apart,
/// 0 on +X, 2 on +Z).
size_t Vertex(int ring, int segment) { return size_t(ring * 8 + segment); }

TEST(Skinning, TurningAJointMovesTheVerticesItHolds) {
  Scene3dFixture f;
  Node* tube = InstantiateModel(*f.world, f.Tube());
  auto* body = tube->Find("Body")->Get<SkinnedMesh>();
  const ModelPrimitive& part = body->mesh->primitives[0];
  std::vector<Mat4> joints;
  std::vector<Vec3> pos;

  // Joint matrices are a snapshot of the pose, so they must be fetched again after nodes move. The
  // deformed positions come out in world space: moving the tube by 10 moves them by 10.
  body->JointMatrices(joints);
  DeformPositions(part, body->weights, joints, Mat4(1), pos);
  ExpectNear(pos[Vertex(4, 0)], {0.25f, 2, 0});  // at bind time nothing moves

  // Mid (at 1 m) turns a quarter about Z: what hangs on it swings over to -X.
  tube->Find("Armature/Root/Mid")->SetLocalEuler({0, 0, 90});
  tube->SetLocalPosition({10, 0, 0});
  body->JointMatrices(joints);
  DeformPositions(part, body->weights, joints, Mat4(1), pos);
  ExpectNear(pos[Vertex(0, 0)], {10.25f, 0, 0});          // all on Root, which only moved
  // From Mid this vertex is at (0.25, 1). A quarter turn makes that (-1, 0.25); adding Mid's 1 m
  // and the tube's 10 gives (9, 1.25).
  ExpectNear(pos[Vertex(4, 0)], {9, 1.25f, 0});           // all on Tip: 1 m up Mid, 0.25 m out
  ExpectNear(pos[Vertex(3, 0)], {9.5f, 1.25f, 0});        // half Mid, half Tip: both agree
  // Root's half leaves the vertex at (10, 0.5) and Mid's half swings it to (10.5, 1). Equal
  // weights average the two to (10.25, 0.75), and z is untouched by a turn about Z.
  ExpectNear(pos[Vertex(1, 2)], {10.25f, 0.75f, 0.25f});  // half Root (stays), half Mid (turns)

  // Only the morph weight changes, so the joint matrices from above still hold. The push of 0.1
  // along X is turned with the joint and shows up in y: 1.25 becomes 1.35.
  body->SetShape("Bulge", 1);  // the 1.5 m ring is pushed out 0.1 m before it is skinned
  DeformPositions(part, body->weights, joints, Mat4(1), pos);
  ExpectNear(pos[Vertex(3, 0)], {9.5f, 1.35f, 0});
}

TEST(Skinning, TheModelsClipDrivesTheJointAndTheMorphWeight) {
  Scene3dFixture f;
  auto model = f.Tube();
  Node* tube = InstantiateModel(*f.world, model);
  auto ctrl = AnimatorController::OneState("Bend", model->FindClip("Bend"));
  // The controller is set while the component is still held here; AddComponent then takes
  // ownership, and the pointer it returns is the one to use afterwards.
  auto a = std::make_unique<Animator>();
  a->controller = ctrl;
  auto* anim =
      static_cast<Animator*>(tube->AddComponent(std::move(a), f.registry.Find("Animator")));
  auto* body = tube->Find("Body")->Get<SkinnedMesh>();
  Node* mid = tube->Find("Armature/Root/Mid");
  // Three steps of 0.25 s stay inside the one-second clip, which doesn't loop.
  for (int frame = 0; frame < 3; ++frame) {
    f.Step(0.25f);
    const float t = anim->CurrentState().normalized_time;
    SCOPED_TRACE(t);
    ASSERT_GT(t, 0);
    EXPECT_NEAR(body->Shape("Bulge"), t, 1e-4f);
    const Quat want = glm::angleAxis(glm::radians(90 * t), Vec3(0, 0, 1));
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1. At t = 0.5 the joint should be turned by 45 degrees.
    EXPECT_NEAR(std::abs(glm::dot(mid->LocalRotation(), want)), 1, 1e-5f);
  }
}

TEST(Skinning, RotationKeysBecomeEulerCurvesThatTurnTheShortWay) {
  // One node turned by a linear rotation channel; in between, the node must hold the slerp of
  // the keys, also across more than a half turn and about a slanted axis.
  struct Case {
    const char* name;
    Vec3 axis;
    std::vector<float> degrees;  // at times 0, 1, 2...
    float at;
    float want_degrees;
  };
  // Neighbouring keys are less than 180 degrees apart, so the short way between them is the one
  // the angles name. In the second case, 1.5 s is halfway from 170 to 340, which is 255.
  const Case cases[] = {
      {"slanted axis", glm::normalize(Vec3(1, 1, 0)), {0, 120}, 0.5f, 60},
      {"past a half turn", {0, 1, 0}, {0, 170, 340}, 1.5f, 255},
      {"about X near upright", {1, 0, 0}, {-80, 80}, 0.75f, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<float> quats;
    for (float d : c.degrees) {
      const Quat q = glm::angleAxis(glm::radians(d), c.axis);
      // glTF stores a quaternion as x, y, z, w, so the parts are written by name in that order.
      quats.insert(quats.end(), {q.x, q.y, q.z, q.w});
    }
    const std::string text = ClipFile("rotation", quats, 4);
    std::string error;
    auto model = Parse(text, error);
    ASSERT_TRUE(model) << error;
    const AnimationClip& clip = *model->clips.at(0);
    Vec3 euler(0);
    for (const ClipCurve& cc : clip.curves) {
      ASSERT_EQ(cc.path, "Tri");
      // The property's last letter picks the component: 'x', 'y' and 'z' minus 'x' give 0, 1 and
      // 2. A component without a curve keeps its zero.
      euler[cc.property.back() - 'x'] = cc.curve.Evaluate(c.at);
    }
    const Quat want = glm::angleAxis(glm::radians(c.want_degrees), c.axis);
    EXPECT_NEAR(std::abs(glm::dot(EulerToQuat(euler), want)), 1, 1e-4f);
  }
}

TEST(Skinning, AClipKeepsOnlyTheKeysThatChangeItsValues) {
  // A linear move keyed each second: x holds, steps up and holds, y holds throughout, z ramps.
  const float xs[] = {1, 1, 1, 2, 2, 2}, zs[] = {0, 1, 2, 3, 4, 5};
  std::vector<float> moves;
  for (int k = 0; k < 6; ++k) moves.insert(moves.end(), {xs[k], 3, zs[k]});
  const std::string text = ClipFile("translation", moves, 3);
  std::string error;
  auto model = Parse(text, error);
  ASSERT_TRUE(model) << error;
  const AnimationClip& clip = *model->clips.at(0);
  ASSERT_EQ(clip.curves.size(), 3u);
  // The curves are expected in the order x, y, z.
  const Curve &x = clip.curves[0].curve, &y = clip.curves[1].curve, &z = clip.curves[2].curve;
  struct Case {
    float t, x, z;
  };
  // At 2.25 s, x is a quarter of the way from 1 at 2 s to 2 at 3 s, so 1.25. The time 7 lies past
  // the last key, where each curve holds its final value.
  for (const Case& c : {Case{0, 1, 0}, Case{1.5f, 1, 1.5f}, Case{2.25f, 1.25f, 2.25f},
                        Case{3.5f, 2, 3.5f}, Case{5, 2, 5}, Case{7, 2, 5}}) {
    EXPECT_FLOAT_EQ(x.Evaluate(c.t), c.x) << "at " << c.t;
    EXPECT_FLOAT_EQ(y.Evaluate(c.t), 3) << "at " << c.t;
    EXPECT_FLOAT_EQ(z.Evaluate(c.t), c.z) << "at " << c.t;
  }
  // x keeps its keys at 0, 2, 3 and 5 s. Without those at 2 and 3, the step would smear into a
  // slope across the holds.
  EXPECT_EQ(x.Keys().size(), 4u) << "the ends of each hold";
  EXPECT_EQ(y.Keys().size(), 2u);
  // z never holds, so all six keys remain, even though they lie on one straight line.
  EXPECT_EQ(z.Keys().size(), 6u);
  EXPECT_FLOAT_EQ(y.Duration(), 5) << "the clip still runs to its last key";
}

TEST(Model, ASparseMorphTargetIsZeroBetweenItsValues) {
  std::string b = Triangle();
  Append<uint16_t>(b, {2, 0});     // at 44: the one vertex that moves, and padding
  Append<float>(b, {0, 0, 0.5f});  // at 48: how it moves
  const std::string views = R"([{"buffer": 0, "byteOffset": 0, "byteLength": 36},
      {"buffer": 0, "byteOffset": 36, "byteLength": 6},
      {"buffer": 0, "byteOffset": 44, "byteLength": 2},
      {"buffer": 0, "byteOffset": 48, "byteLength": 12}])";
  // The third accessor has no buffer view of its own, so its values start as zeros, and the sparse
  // part replaces just element 2.
  const std::string accessors = R"([
      {"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
      {"bufferView": 1, "componentType": 5123, "count": 3, "type": "SCALAR"},
      {"componentType": 5126, "count": 3, "type": "VEC3", "sparse": {"count": 1,
        "indices": {"bufferView": 2, "componentType": 5123}, "values": {"bufferView": 3}}}])";
  std::string text = TriangleFile(accessors, "", BufferJson(b), views);
  const std::string plain = R"("indices": 1})";
  // The closing brace makes the pattern match the end of the primitive alone; the "indices" of the
  // sparse accessor is followed by an object.
  text.replace(text.find(plain), plain.size(), R"("indices": 1, "targets": [{"POSITION": 2}]})");
  std::string error;
  auto model = Parse(text, error);
  ASSERT_TRUE(model) << error;
  const auto& deltas = model->meshes.at(0).primitives.at(0).morphs.at(0).position_deltas;
  ASSERT_EQ(deltas.size(), 3u);
  ExpectNear(deltas[0], {0, 0, 0});
  ExpectNear(deltas[1], {0, 0, 0});
  ExpectNear(deltas[2], {0, 0, 0.5f});
}

// --- broken files --------------------------------------------------------------------------------

TEST(Model, ABrokenFileIsAnErrorThatSaysWhatIsWrong) {
  // View 2 claims bytes 40 to 439 of a 44-byte buffer. The accessor on it needs just 36 bytes and
  // fits the view, so the view itself is what must be refused.
  const std::string long_view = R"([{"buffer": 0, "byteOffset": 0, "byteLength": 36},
                                    {"buffer": 0, "byteOffset": 36, "byteLength": 6},
                                    {"buffer": 0, "byteOffset": 40, "byteLength": 400}])";
  std::string chain = R"([{"name": "N0", "mesh": 0, "children": [1]})";
  // Each node has the next one as its only child, and N299 ends the chain without children.
  for (int i = 1; i < 300; ++i)
    chain += fmt::format(R"(, {{"name": "N{}"{}}})", i,
                         i + 1 < 300 ? fmt::format(R"(, "children": [{}])", i + 1) : "");
  chain += "]";
  struct Case {
    const char* name;
    std::string text;
    const char* says;
  };
  const Case cases[] = {
      {"nested 300 deep", TriangleFile("", chain), "deeper than 256"},
      {"empty", "", ""},
      {"not JSON", "{\"asset\": ", ""},
      {"accessor past its view",
       TriangleFile(R"([{"bufferView": 0, "componentType": 5126, "count": 4, "type": "VEC3"},
                        {"bufferView": 1, "componentType": 5123, "count": 3, "type": "SCALAR"}])"),
       "past the end of buffer view 0"},
      {"view past its buffer",
       TriangleFile(R"([{"bufferView": 2, "componentType": 5126, "count": 3, "type": "VEC3"},
                        {"bufferView": 1, "componentType": 5123, "count": 3, "type": "SCALAR"}])",
                    "", "", long_view),
       "outside its buffer"},
      {"accessor of a billion",
       TriangleFile(
           R"([{"bufferView": 0, "componentType": 5126, "count": 1000000000, "type": "VEC3"},
                        {"bufferView": 1, "componentType": 5123, "count": 3, "type": "SCALAR"}])"),
       "1000000000 elements"},
      {"missing view",
       TriangleFile(R"([{"bufferView": 9, "componentType": 5126, "count": 3, "type": "VEC3"},
                        {"bufferView": 1, "componentType": 5123, "count": 3, "type": "SCALAR"}])"),
       "buffer view 9 does not exist"},
      {"index past the vertices", TriangleFile("", "", BufferJson(Triangle({0, 1, 5}))),
       "index 5 is past its 3 vertices"},
      {"missing child", TriangleFile("", R"([{"name": "Tri", "mesh": 0, "children": [7]}])"),
       "node 7 does not exist"},
      {"cycle",
       TriangleFile(
           "", R"([{"name": "A", "mesh": 0, "children": [1]}, {"name": "B", "children": [0]}])"),
       "cycle"},
      {"buffer outside the folder",
       TriangleFile("", "", R"({"uri": "../../secret.bin", "byteLength": 44})"), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_FALSE(Parse(c.text, error));
    EXPECT_FALSE(error.empty());
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
  std::string error;
  // This shows that the helpers' own file parses, so the failures above come from what each case
  // changed.
  EXPECT_TRUE(Parse(TriangleFile(), error)) << error;  // the plain file is fine
}

TEST(Model, CutOrGarbledFilesNeverCrash) {
  std::ifstream in(std::string(VIRIR_TEST_MODELS) + "/tube_binary.glb", std::ios::binary);
  const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that failed to open would read as an empty string. The check stops the test there,
  // before the loops run over nothing and the header is read at byte 12.
  ASSERT_GT(good.size(), 1000u);
  // Damage may still leave a readable file, so either outcome will do, but a null model must come
  // with a message.
  auto parse = [](const std::string& bytes) {
    std::string error;
    auto m = Parse(bytes, error);
    EXPECT_TRUE(m || !error.empty());
  };
  for (size_t cut = 0; cut < good.size(); cut += 37) parse(good.substr(0, cut));
  // Every byte of the header and JSON, and a spread of the binary chunk, set to a few values.
  uint32_t json_length = 0;
  // A binary glTF starts with a 12-byte header, then the length and type of the JSON chunk at 12
  // and 16, so the JSON begins at 20. The length is copied with memcpy because the characters
  // carry no alignment promise.
  std::memcpy(&json_length, good.data() + 12, 4);
  const size_t binary_at = 20 + json_length;
  for (size_t at = 0; at < good.size(); at += at < binary_at ? 1 : 53)
    for (char v : {'\0', '9', '\xff'}) {
      // A fresh copy each time means that no more than one byte is wrong at once.
      std::string bad = good;
      bad[at] = v;
      parse(bad);
    }
}

TEST(Model, TheStoreNamesTheBrokenFileAndReadsNothingOutsideItsRoot) {
  const auto dir =
      std::filesystem::temp_directory_path() / fmt::format("virir-model-{}", ::getpid());
  std::filesystem::create_directories(dir / "root" / "Models");
  // The file lies exactly where "../../secret.bin" leads from root/Models, and it holds the 44
  // bytes that Escape.gltf asks for. So neither a missing file nor a wrong size can explain the
  // refusal.
  std::ofstream(dir / "secret.bin", std::ios::binary) << Triangle();
  std::ofstream(dir / "root" / "Models" / "Escape.gltf")
      << TriangleFile("", "", R"({"uri": "../../secret.bin", "byteLength": 44})");
  std::ofstream(dir / "root" / "Models" / "Broken.gltf") << "{ not json";
  {
    // The inner block ends the fixture, and its store with it, before the folder is deleted.
    Scene3dFixture f;
    f.assets.MountFolder((dir / "root").string());
    EXPECT_FALSE(f.assets.Load<Model>("Models/Broken"));
    EXPECT_FALSE(f.assets.Load<Model>("Models/Escape"));
    // One error for each failed load, in the order of the loads.
    ASSERT_EQ(f.errors.size(), 2u);
    EXPECT_NE(f.errors[0].find("Models/Broken.gltf"), std::string::npos) << f.errors[0];
    EXPECT_NE(f.errors[1].find("Models/Escape.gltf"), std::string::npos) << f.errors[1];
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace virir::test
