/*
 * Loads templates from YAML files written by each test and checks the nodes built from them, the
 * messages for bad content and the scenes made of them. A fixture joins a world, whose registry
 * turns type names into components, with a store that mounts the test's folder. Files therefore
 * come first, then Mount, then Load; the recorders' log shows which components came to life and in
 * what order.
 */
#include "engine/assets/template.h"
#include "../scene/fixture.h"
#include "engine/assets/assets.h"
#include "engine/assets/template_scene_source.h"
#include "engine/scene/event.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace virir::test {
namespace {

namespace fs = std::filesystem;

// A small component with a text and an event, enough to test overrides and handler binding.
class Button : public Component {
 public:
  Event<> on_click;
  std::string label;
  // The strings are the keys used in the YAML; a key not described for a component is an error, as
  // BadContentNamesFileAndLine checks.
  static void Describe(Fields<Button>& f) {
    f.Field("label", &Button::label).Field("onClick", &Button::on_click);
  }
};

struct TemplateFixture : WorldFixture {
  // The process id keeps test processes that run at the same time out of each other's folders.
  fs::path dir = fs::temp_directory_path() / ("virir-templates-" + std::to_string(::getpid()));
  Assets assets;
  std::vector<std::string> errors;

  TemplateFixture() {
    // Templates name components by this string, so it must be registered before one that uses
    // Button is loaded.
    registry.Add<Button>("Button");
    fs::remove_all(dir);
    fs::create_directories(dir / "Prefabs");
    fs::create_directories(dir / "Scenes");
    assets.on_error = [this](const std::string& e) { errors.push_back(e); };
    RegisterTemplateLoader(assets, *world);
  }
  ~TemplateFixture() { fs::remove_all(dir); }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(dir / name) << text;
  }
  void Mount() { ASSERT_TRUE(assets.MountFolder(dir.string())); }
};

TEST(Template, BuildsOnABaseOverridesByPathAndBindsHandlers) {
  TemplateFixture f;
  // The recorder's target is a path from the root, while the dot in onClick means the node that
  // carries the button.
  f.Write("Prefabs/Window.yaml", R"(node: Window
components:
  - type: Recorder
    tag: window
    target: Body/OK
children:
  - node: Body
    children:
      - node: OK
        components:
          - type: Button
            label: OK
            onClick: [{node: ., call: Recorder.Bump, arg: 3}]
          - type: Recorder
            tag: ok
)");
  // Keys under set are paths into the base, and add hangs new children below the node it names.
  // Inner is a second, inactive copy of the very template that serves as the base.
  f.Write("Prefabs/Dialog.yaml", R"(base: Prefabs/Window
node: Dialog
set:
  Body/OK:
    Button: {label: 好}
    Recorder: {value: 10}
add:
  Body:
    - template: Prefabs/Window
      node: Inner
      active: false
)");
  f.Mount();
  auto t = f.assets.Load<Template>("Prefabs/Dialog");
  ASSERT_TRUE(t) << (f.errors.empty() ? "" : f.errors[0]);
  EXPECT_TRUE(Log().empty());  // templates are dormant
  Node* live = Instantiate(*t);
  ASSERT_NE(live, nullptr);
  EXPECT_EQ(live->Name(), "Dialog");
  Node* ok = live->Find("Body/OK");
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(live->Get<Recorder>()->target.Get(), ok);  // a base reference, remapped to the copy
  EXPECT_EQ(ok->Get<Button>()->label, "好");
  ok->Get<Button>()->on_click.Invoke();
  // The override sets 10 and the handler inherited from the base adds its argument 3.
  EXPECT_EQ(ok->Get<Recorder>()->value, 13);
  Node* inner = live->Find("Body/Inner");
  ASSERT_NE(inner, nullptr);
  EXPECT_FALSE(inner->ActiveSelf());
  // Each copy's reference stays inside that copy: this one must not lead to the outer OK.
  EXPECT_EQ(inner->Get<Recorder>()->target.Get(), inner->Find("Body/OK"));
  // Inner has the same two recorders, but it is inactive, so they leave no entries.
  EXPECT_EQ(Log(),
            (std::vector<std::string>{"window:create", "window:enable", "ok:create", "ok:enable"}));
}

TEST(Template, BadContentNamesFileAndLine) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"node: A\ncomponents:\n  - type: Nope\n", "Bad.yaml:3: unknown component \"Nope\""},
      {"node: A\ncomponents:\n  - type: Recorder\n    colour: 1\n",
       "Bad.yaml:4: unknown field \"colour\""},
      {"node: A\ncomponents:\n  - type: Recorder\n    target: Missing\n",
       "Bad.yaml:4: no node at \"Missing\""},
      {"node: A\ncomponents:\n  - type: Button\n    onClick: [{call: Recorder.Nope}]\n",
       "Bad.yaml:4: unknown handler Recorder.Nope"},
      {"node: A\ncomponents:\n  - type: Recorder\n    value: many\n",
       "Bad.yaml:4: expected a whole number"},
      {"node: A\n  bad: [\n", "Bad.yaml:"},
      {"base: Bad\n", "includes itself"},
  };
  for (const Case& c : cases) {
    // A new fixture for each case, so the first error belongs to this text.
    TemplateFixture f;
    f.Write("Bad.yaml", c.text);
    f.Mount();
    EXPECT_EQ(f.assets.Load<Template>("Bad"), nullptr);
    ASSERT_FALSE(f.errors.empty()) << c.text;
    EXPECT_NE(f.errors[0].find(c.message), std::string::npos) << f.errors[0];
  }
}

// The check needs no mounted folder, only the text: relative, with forward slashes, and with no
// empty, dot or parent segments, backslashes or drive letters. Spaces are allowed.
TEST(Assets, RefusesPathsThatLeaveTheRoot) {
  for (const char* bad : {"../x", "a/../../x", "/etc/passwd", "a\\b", "a//b", "C:x", "", "./a"})
    EXPECT_FALSE(Assets::IsSafePath(bad)) << bad;
  for (const char* good : {"Data/00Main/Table", "Prefabs/Common", "a b/c"})
    EXPECT_TRUE(Assets::IsSafePath(good)) << good;
}

TEST(TemplateScene, BuildsRootsAndReplacesThePreviousScene) {
  TemplateFixture f;
  f.Write("Scenes/First.yaml",
          "roots:\n  - node: A\n    components: [{type: Recorder, tag: a}]\n  - node: B\n");
  f.Write("Scenes/Second.yaml", "roots:\n  - node: C\n");
  f.Mount();
  TemplateSceneSource source(f.assets, *f.world);
  f.world->Scenes().SetSource(&source);
  // Scenes are loaded by their index in this list, and each name leads to the file of that name
  // under Scenes.
  f.world->Scenes().SetNames({"First", "Second"});
  ASSERT_TRUE(f.world->Scenes().Load(0));
  EXPECT_NE(f.world->FindPath("A"), nullptr);
  EXPECT_NE(f.world->FindPath("B"), nullptr);
  auto load = f.world->Scenes().LoadAsync(1);
  // The asynchronous load is carried out as the world steps; one step must finish it, with the old
  // roots gone and the new ones in place.
  f.Step();
  EXPECT_TRUE(load->IsDone());
  EXPECT_EQ(f.world->FindPath("A"), nullptr);
  EXPECT_NE(f.world->FindPath("C"), nullptr);
  EXPECT_EQ(Log(), (std::vector<std::string>{"a:create", "a:enable", "a:disable", "a:destroy"}));
}

}  // namespace
}  // namespace virir::test
