/*
 * Builds dormant node trees from template YAML, and reads the same YAML for the asset paths it
 * names without building anything. A load takes the file's parsed tree, walks it top down creating
 * nodes and components, and resolves node references last, once the whole tree stands. Includes
 * are loaded through the asset store, so they come back into the same loader with a Builder of
 * their own. Mistakes are gathered along the way, and a single one fails the load and destroys
 * what was built. A scene is such a template, held from Prepare until Build copies its children
 * into the world.
 */
#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/assets/template_scene_source.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"
#include "engine/scene3d/model.h"
#include "engine/scene3d/model_instance.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <unordered_map>

namespace virir {

// The template owns its dormant tree, so the nodes go with the last holder of the asset. The
// handle is asked first because the root may be unset or already gone.
Template::~Template() {
  if (Node* n = root.Get()) n->GetWorld().DestroyNow(n);
}

// Answers null when the dormant root no longer exists. The copy is made in the world that the root
// belongs to.
Node* Instantiate(const Template& t, Node* parent, bool keep_world) {
  Node* root = t.root.Get();
  return root ? root->GetWorld().Instantiate(*root, parent, keep_world) : nullptr;
}

namespace {

// Templates being read right now, to refuse one that includes itself.
thread_local std::set<std::string> g_loading;

// Serves one load of one file. Errors are collected, not thrown, so a bad entry is skipped, the
// rest is still checked, and one load can report several mistakes.
class Builder final : public LoadContext {
 public:
  Builder(World& world, Assets& assets) : world_(world), assets_(assets) {}

  void Error(const Value& at, std::string_view message) override {
    errors_.push_back(at.Where() + ": " + std::string(message));
  }
  // The target may not be built yet, so the path is stored with the node whose component is being
  // loaded (self_), and BuildRoot looks it up later. The path is copied, and `assign` must stay
  // valid until then.
  void DeferNode(const Value& path, std::function<void(Node*)> assign) override {
    refs_.push_back({path, std::move(assign), Handle<Node>(self_)});
  }
  std::shared_ptr<void> LoadAsset(std::type_index type, const Value& path) override {
    if (!path.IsScalar() || path.scalar.empty()) {
      Error(path, "expected an asset path");
      return nullptr;
    }
    // For a Template this enters the YAML loader again, inside the outer build. The nested Builder
    // resolves its own references before it returns, so none of them end up in this one's refs_.
    auto asset = assets_.LoadAny(type, path.scalar);
    if (!asset) Error(path, "missing asset \"" + path.scalar + "\"");
    return asset;
  }

  /// Builds the file's root; null when the file is not a template at all.
  Node* BuildRoot(const Value& v) {
    if (!v.IsMap()) {
      Error(v, "a template is a map with `node:` and `components:`");
      return nullptr;
    }
    root_ = BuildNode(v, nullptr, "base");
    if (!root_) return nullptr;
    // Runs after every child, `set:` and `add:` has been applied, so a reference may name a node
    // that comes later in the file or that an override adds.
    for (const Ref& r : refs_) {
      Node* target = nullptr;
      if (!r.path.IsScalar()) {
        Error(r.path, "expected a node path");
      } else if (r.path.scalar == ".") {
        target = r.self.Get();
      } else if (!r.path.scalar.empty() && r.path.scalar.front() == '/') {
        Error(r.path, "a template cannot name a scene root");
      } else if (Node* self = r.self.Get()) {
        target = self->Find(r.path.scalar);
        if (!target) Error(r.path, "no node at \"" + r.path.scalar + "\"");
      }
      // Called for a failed lookup too, with null.
      r.assign(target);
    }
    return root_;
  }

  const std::vector<std::string>& Errors() const { return errors_; }

 private:
  struct Ref {
    Value path;
    std::function<void(Node*)> assign;
    Handle<Node> self;
  };

  // The root includes another file by `base`, a child by `template`. Null means that the include
  // gave no tree; the node's other keys are then not read, so mistakes in them are not reported in
  // this load.
  Node* BuildNode(const Value& v, Node* parent, const char* include_key) {
    Node* node = nullptr;
    const Value* include = v.Find(include_key);
    if (!include && parent) include = v.Find("template");
    if (include) {
      auto t = std::static_pointer_cast<const Template>(LoadAsset(typeid(Template), *include));
      if (!t || !t->root) return nullptr;
      // The included tree is instantiated as a template node, not a live one, and the keys below
      // then change this instance. Its name comes from the included file until a `node:` key here
      // renames it.
      node = world_.InstantiateTemplate(*t->root);
      if (parent) node->SetParent(parent, false);
    } else {
      const Value* name = v.Find("node");
      std::string n = name && name->IsScalar() ? name->scalar : "Node";
      node = parent ? world_.CreateNode(n, parent) : world_.CreateTemplateNode(n);
    }
    if (!root_ && !parent) root_ = node;
    // First, so that the node's other keys can reach into the model.
    if (const Value* model = v.Find("model")) BuildModel(node, *model);
    // Keys take effect in the order of the map. A `set:` or `add:` can therefore reach what the
    // include, the model and earlier keys have built, but not children listed after it.
    for (const auto& [key, value] : v.map) {
      if (key == include_key || key == "template" || key == "model") continue;
      if (key == "components") {
        AddComponents(node, value);
      } else if (key == "children" || key == "roots") {
        if (!value.IsList()) {
          Error(value, "expected a list of nodes");
          continue;
        }
        for (const Value& child : value.list)
          if (child.IsMap())
            BuildNode(child, node, "template");
          else
            Error(child, "expected a node");
      } else if (key == "set") {
        ApplySets(node, value);  // paths from the node that says it
      } else if (key == "add") {
        ApplyAdds(node, value);
      } else if (!ApplyNodeKey(node, key, value)) {
        // A misspelt key is an error and fails the whole load, rather than being dropped quietly.
        Error(value, "unknown key \"" + key + "\"");
      }
    }
    return node;
  }

  // `model: Models/x` builds the file's nodes under the node; `model: {file: Models/x, node: n}`
  // makes the node stand for the file's node n, whose children it gets.
  void BuildModel(Node* node, const Value& v) {
    const Value* file = v.IsMap() ? v.Find("file") : &v;
    const Value* from = v.IsMap() ? v.Find("node") : nullptr;
    if (!file || (from && !from->IsScalar())) {
      Error(v, "expected a model path, or {file: PATH, node: NAME}");
      return;
    }
    auto model = std::static_pointer_cast<const Model>(LoadAsset(typeid(Model), *file));
    if (!model) return;
    // An empty name stands for the file as a whole; otherwise only the named node of the file is
    // used.
    if (!BuildModelNodes(world_, model, *node, from ? from->scalar : std::string_view{}))
      Error(*from, "no node \"" + from->scalar + "\" in " + file->scalar);
  }

  // False means only that the key is no property of a node; a known key with a bad value still
  // answers true. ApplySets relies on this: it tries the keys refused here as component types, so
  // a type named like one of these keys could not be reached there.
  bool ApplyNodeKey(Node* node, const std::string& key, const Value& value) {
    LoadContext& ctx = *this;
    if (key == "node") {
      if (value.IsScalar()) node->SetName(value.scalar);
    } else if (key == "tag") {
      node->SetTag(value.scalar);
    } else if (key == "layer") {
      int layer = 0;
      if (CodecFor<int>().Load(value, &layer, ctx)) node->SetLayer(layer);
    } else if (key == "active") {
      bool active = true;
      if (CodecFor<bool>().Load(value, &active, ctx)) node->SetActive(active);
    } else if (key == "position") {
      Vec3 p{0};
      if (CodecFor<Vec3>().Load(value, &p, ctx)) node->SetLocalPosition(p);
    } else if (key == "rotation") {
      Vec3 e{0};
      if (CodecFor<Vec3>().Load(value, &e, ctx)) node->SetLocalEuler(e);
    } else if (key == "scale") {
      Vec3 s{1};
      if (CodecFor<Vec3>().Load(value, &s, ctx)) node->SetLocalScale(s);
    } else {
      return false;
    }
    return true;
  }

  void AddComponents(Node* node, const Value& list) {
    if (!list.IsList()) {
      Error(list, "expected a list of components");
      return;
    }
    for (const Value& spec : list.list) {
      const Value* type_name = spec.Find("type");
      if (!spec.IsMap() || !type_name || !type_name->IsScalar()) {
        Error(spec, "a component needs `type:`");
        continue;
      }
      const ComponentType* type = world_.Registry().Find(type_name->scalar);
      // A registered type without a `make` function cannot be created from a file, and is reported
      // just like an unknown name.
      if (!type || !type->make) {
        Error(*type_name, "unknown component \"" + type_name->scalar + "\"");
        continue;
      }
      Component* c = node->Add(*type);
      LoadFields(*c, spec);
    }
  }

  // Serves both new components and overrides: only the fields named in `spec` are loaded, and the
  // others keep the value they have.
  void LoadFields(Component& c, const Value& spec) {
    Node* saved = self_;
    // DeferNode stamps each reference with self_, so it must be this component's node while the
    // codecs run. With the wrong node, "." and relative paths would resolve from elsewhere in the
    // tree.
    self_ = &c.GetNode();
    for (const auto& [key, value] : spec.map) {
      if (key == "type") continue;
      if (key == "enabled") {
        bool e = true;
        if (CodecFor<bool>().Load(value, &e, *this)) c.SetEnabled(e);
        continue;
      }
      if (key == "order") {
        int o = 0;
        if (CodecFor<int>().Load(value, &o, *this)) c.SetUpdateOrder(o);
        continue;
      }
      const FieldInfo* f = c.Type().FindField(key);
      if (!f) {
        Error(value, "unknown field \"" + key + "\" of " + c.Type().name);
        continue;
      }
      // The codec writes straight into the component's memory. A reference that it passes to
      // DeferNode is filled in only at the end of BuildRoot.
      f->codec->Load(value, f->address(c), *this);
    }
    self_ = saved;
  }

  Node* Target(Node* base, const Value& at, const std::string& path) {
    Node* n = path == "." ? base : base->Find(path);
    if (!n) Error(at, "no node at \"" + path + "\"");
    return n;
  }

  void ApplySets(Node* base, const Value& sets) {
    if (!sets.IsMap()) {
      Error(sets, "expected a map of paths");
      return;
    }
    for (const auto& [path, overrides] : sets.map) {
      Node* n = Target(base, overrides, path);
      if (!n) continue;
      if (!overrides.IsMap()) {
        Error(overrides, "expected a map of overrides");
        continue;
      }
      // Each key is tried as a node property first, then as `components`, which adds new ones, and
      // last as the type of a component that is already there.
      for (const auto& [key, value] : overrides.map) {
        if (ApplyNodeKey(n, key, value)) continue;
        if (key == "components") {
          AddComponents(n, value);
          continue;
        }
        // "Type" or "Type#2": fields of the first (or n-th) component of that type.
        std::string type = key;
        int index = 0;
        // "Image#2" gives the type "Image" and index 1, the second one. "Image#0" or a suffix that
        // is no number gives index -1, which matches nothing and ends as the "no component" error.
        if (auto hash = key.find('#'); hash != std::string::npos) {
          type = key.substr(0, hash);
          index = std::atoi(key.c_str() + hash + 1) - 1;
        }
        Component* found = nullptr;
        // The base chain is searched too, so a key can name a base type of the component. The
        // break counts a component once. With Image, Text, Image and "Image#2", the first Image
        // raises `seen` to 1, Text leaves it, and the second Image matches.
        for (size_t i = 0, seen = 0; i < n->ComponentCount(); ++i) {
          Component* c = n->ComponentAt(i);
          for (const ComponentType* t = &c->Type(); t; t = t->base)
            if (t->name == type) {
              if (int(seen++) == index) found = c;
              break;
            }
          if (found) break;
        }
        if (!found) {
          Error(value, "no component " + key + " at \"" + path + "\"");
          continue;
        }
        if (!value.IsMap()) {
          Error(value, "expected a map of fields");
          continue;
        }
        LoadFields(*found, value);
      }
    }
  }

  void ApplyAdds(Node* base, const Value& adds) {
    if (!adds.IsMap()) {
      Error(adds, "expected a map of paths");
      return;
    }
    for (const auto& [path, list] : adds.map) {
      Node* n = Target(base, list, path);
      if (!n) continue;
      if (!list.IsList()) {
        Error(list, "expected a list of nodes");
        continue;
      }
      for (const Value& child : list.list) BuildNode(child, n, "template");
    }
  }

  World& world_;
  Assets& assets_;
  Node* root_ = nullptr;
  Node* self_ = nullptr;
  std::vector<Ref> refs_;
  std::vector<std::string> errors_;
};

// The parsed text of each template, kept for the run. A scene's templates go with the scene (their
// pictures with them), and the next scene that uses one builds it again; reading its YAML again
// each time was most of a scene change. The bytes are compared, so a changed file is read anew.
class ParsedTemplates {
 public:
  /// The file's tree, or null with `error` set.
  const Value* Parse(const std::string& path, std::string_view bytes, std::string& error) {
    // The tree returned stays valid while other paths are added, since a map entry does not move
    // and the value has its own allocation. It ends when the same path is parsed again with other
    // bytes.
    Parsed& p = parsed_[path];
    if (!p.value || p.bytes != bytes) {
      ParseResult result = ParseYaml(bytes, path + ".yaml");
      if (!result.error.empty()) {
        // Drops the entry just made, or the old tree of a file that no longer parses. `p` dangles
        // from here on, so the message is taken from `result`.
        parsed_.erase(path);
        error = result.error;
        return nullptr;
      }
      p.bytes = bytes;
      p.value = std::make_unique<Value>(std::move(result.value));
    }
    return p.value.get();
  }

 private:
  struct Parsed {
    std::string bytes;
    std::unique_ptr<const Value> value;
  };
  std::unordered_map<std::string, Parsed> parsed_;
};

}  // namespace

void RegisterTemplateLoader(Assets& assets, World& world) {
  AssetLoader loader;
  loader.extensions = {".yaml"};
  // The cache is held by a shared pointer so that copies of this function share it. The store and
  // the world are held by reference and must outlive the loader.
  loader.load = [&assets, &world, parsed = std::make_shared<ParsedTemplates>()](
                    const std::string& path, std::string_view bytes,
                    std::string& error) -> std::shared_ptr<void> {
    // If A includes B and B includes A, the inner load of A stops here, B then reports a missing
    // asset, and A fails in turn. This check must come before Parse, which could replace the tree
    // that the outer load of the same path is still walking.
    if (g_loading.count(path)) {
      error = "includes itself";
      return nullptr;
    }
    const Value* tree = parsed->Parse(path, bytes, error);
    if (!tree) return nullptr;
    g_loading.insert(path);
    Builder builder(world, assets);
    Node* root = builder.BuildRoot(*tree);
    // Taken off after a failed build as well, or the next try would be refused as including
    // itself.
    g_loading.erase(path);
    if (!builder.Errors().empty() || !root) {
      for (size_t i = 0; i < builder.Errors().size(); ++i)
        error += (i ? "\n" : "") + builder.Errors()[i];
      // Reached when an include loads but its root is gone: BuildNode then returns null without
      // recording an error.
      if (error.empty()) error = "not a template";
      // No Template owns the partial tree yet, so it has to be destroyed here.
      if (root) world.DestroyNow(root);
      return nullptr;
    }
    auto t = std::make_shared<Template>();
    t->path = path;
    t->root = root;
    return t;
  };
  assets.RegisterLoader<Template>(std::move(loader));
}

// Holding the loaded template keeps its dormant tree alive until Build. On failure, an entry
// prepared earlier for the same index is left as it was.
bool TemplateSceneSource::Prepare(int index) {
  const std::string& name = world_.Scenes().NameOf(index);
  auto t = assets_.Load<Template>("Scenes/" + name);
  if (!t) return false;
  prepared_[index] = std::move(t);
  return true;
}

void TemplateSceneSource::Build(int index, World& world) {
  auto it = prepared_.find(index);
  if (it == prepared_.end()) return;
  // Taken out of the map, so one Prepare serves one Build, and a second Build without a Prepare
  // does nothing. The local pointer keeps the tree alive through the loop below.
  std::shared_ptr<const Template> t = std::move(it->second);
  prepared_.erase(it);
  Node* root = t->root.Get();
  if (!root) return;
  // The file's root only groups the scene's nodes and is not copied itself; its children become
  // roots of the world.
  for (size_t i = 0; i < root->ChildCount(); ++i) world.Instantiate(*root->Child(i));
}

namespace {

// Calls `take` with each key and value of the maps in a template's file, at any depth, and goes
// into a value that it does not take. Nothing for a file that cannot be read or parsed: its Load
// reports it.
template <class Take>
void WalkTemplateFile(Assets& assets, std::string_view path, Take&& take) {
  const std::string file = std::string(path) + ".yaml";
  std::optional<std::string> bytes = assets.ReadFile(file);
  if (!bytes) return;
  ParseResult parsed = ParseYaml(*bytes, file);
  if (!parsed.error.empty()) return;
  // A lambda cannot name itself, so it gets itself as `self`. The recursion ends at scalars, whose
  // list and map are empty.
  auto walk = [&](auto& self, const Value& v) -> void {
    for (const Value& item : v.list) self(self, item);
    for (const auto& [key, member] : v.map)
      if (!take(key, member)) self(self, member);
  };
  walk(walk, parsed.value);
}

// As WalkTemplateFile, through the templates that the file includes by `base:` or `template:`,
// each file once however often it is included.
template <class Take>
void WalkTemplateTree(Assets& assets, std::string_view path, Take&& take) {
  std::set<std::string, std::less<>> read;
  auto file = [&](auto& self, std::string_view template_path) -> void {
    if (!read.emplace(template_path).second) return;  // included twice, or itself
    WalkTemplateFile(assets, template_path, [&](const std::string& key, const Value& member) {
      if ((key == "base" || key == "template") && member.IsScalar()) {
        // Followed on the spot, so the names in an included file come before those further down in
        // this one. The view into `member` holds because this file's parsed tree lives until its
        // walk returns.
        self(self, member.scalar);
        return true;
      }
      return take(key, member);
    });
  };
  file(file, path);
}

}  // namespace

std::vector<std::string> TemplateModelFiles(Assets& assets, std::string_view path) {
  std::vector<std::string> files;
  WalkTemplateTree(assets, path, [&](const std::string& key, const Value& member) {
    if (key != "model") return false;
    const Value* model = member.IsMap() ? member.Find("file") : &member;
    if (!model || !model->IsScalar()) return false;
    // The linear search keeps the order of first mention, which a set would lose.
    if (std::find(files.begin(), files.end(), model->scalar) == files.end())
      files.push_back(model->scalar);
    return true;
  });
  return files;
}

std::vector<std::string> TemplatePictureFiles(Assets& assets, std::string_view path) {
  static constexpr std::string_view kPictureKeys[] = {"sprite", "pressedSprite", "disabledSprite",
                                                      "texture"};
  std::vector<std::string> files;
  WalkTemplateTree(assets, path, [&](const std::string& key, const Value& member) {
    // A list or map is searched further even under a picture key, while any scalar is finished
    // with, whether or not it names a picture.
    if (!member.IsScalar()) return false;
    if (std::find(std::begin(kPictureKeys), std::end(kPictureKeys), key) !=
            std::end(kPictureKeys) &&
        std::find(files.begin(), files.end(), member.scalar) == files.end())
      files.push_back(member.scalar);
    return true;
  });
  return files;
}

std::vector<std::shared_ptr<const void>> PrefetchTemplateModels(Assets& assets,
                                                                std::string_view path) {
  std::vector<std::shared_ptr<const void>> holds;
  // Files without a hold are left out, so the result can be shorter than the list of files and
  // does not match it by index.
  for (const std::string& file : TemplateModelFiles(assets, path))
    if (auto hold = assets.Prefetch<Model>(file)) holds.push_back(std::move(hold));
  return holds;
}

std::vector<std::shared_ptr<const void>> PrefetchTemplatePictures(Assets& assets,
                                                                  std::string_view path) {
  std::vector<std::shared_ptr<const void>> holds;
  for (const std::string& file : TemplatePictureFiles(assets, path))
    if (auto hold = assets.Prefetch<Texture>(file)) holds.push_back(std::move(hold));
  return holds;
}

std::vector<std::string> TemplateSprites(Assets& assets, std::string_view path) {
  std::vector<std::string> sprites;
  // Walks this one file, so sprites named only in its includes are not listed.
  WalkTemplateFile(assets, path, [&](const std::string& key, const Value& member) {
    if (key != "sprite") return false;
    if (member.IsScalar() && !member.scalar.empty() &&
        std::find(sprites.begin(), sprites.end(), member.scalar) == sprites.end())
      sprites.push_back(member.scalar);
    return true;
  });
  return sprites;
}

}  // namespace virir
