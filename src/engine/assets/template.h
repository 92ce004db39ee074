#pragma once
// A template: a tree of nodes and components written in YAML, held dormant (no hooks) until it is
// instantiated. One template may build on another ("base:") and override fields by path, so that
// many dialog layouts share one window and one button.
//
//   base: Prefabs/DialogBase        # optional
//   node: Dialog1000                # the root's name
//   components:
//     - type: Image
//       sprite: Sprites/T_UI_panel
//   children:
//     - node: Title
//     - template: Prefabs/Button    # a whole other template as a child
//       node: ButtonOK
//       set: {Text: {Text: {text: "OK"}}}
//   set:                            # overrides, by path from the root
//     Window/Title: {active: false, Text: {text: "..."}}
//   add:                            # more children under a path
//     Window: [{node: Extra}]
//
// A node may hold a model's nodes, built into the template itself, so that paths, `set:`, `add:`
// and references reach its joints and parts like any other node:
//
//   node: Figure
//   model: Models/tube                      # the file's roots become Figure's children
//   model: {file: Models/man, node: man}    # or: Figure stands for the file's node "man"
//
// Node and component references are paths from the node that holds the field ("." is that node,
// ".." its parent); `set:` and `add:` paths start at the node that says them. Asset references are
// asset paths.

#include "engine/scene/handle.h"
#include "engine/scene/node.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace virir {

class Assets;
class World;

struct Template {
  std::string path;
  Handle<Node> root;  // a dormant template node in the world
  ~Template();
};

/// Registers the YAML template loader with the asset store (type Template, extension ".yaml").
void RegisterTemplateLoader(Assets& assets, World& world);

/// Builds a live copy of a template under `parent` (null: a root), as instantiating any node does.
Node* Instantiate(const Template& t, Node* parent = nullptr, bool keep_world = false);

/// The model files that the template names (`model:` of any of its nodes, through the templates it
/// includes by `base:` or `template:`), each once.
std::vector<std::string> TemplateModelFiles(Assets& assets, std::string_view path);
/// The pictures that the template names (`sprite:`, `texture:` and the like of any node, through
/// the templates it includes), each once.
std::vector<std::string> TemplatePictureFiles(Assets& assets, std::string_view path);

/// Starts making the models that the template names (`model:` of any of its nodes, through the
/// templates it includes), ahead of the template's first Load, the slow part of building a figure.
/// Answers their holds (see Assets::Prefetch); a file it cannot read names nothing, and its Load
/// reports it.
std::vector<std::shared_ptr<const void>> PrefetchTemplateModels(Assets& assets,
                                                                std::string_view path);
/// Starts making the pictures that the template names (`sprite:`, `texture:` and the like of any
/// node, through the templates it includes) ahead of its first Load, decoded, so that its first
/// frame only has them put on the device. For a screen whose pictures nearly all show at once: a
/// picture that is not drawn soon holds its pixels meanwhile.
std::vector<std::shared_ptr<const void>> PrefetchTemplatePictures(Assets& assets,
                                                                  std::string_view path);

/// The sprites that the template's own file names (`sprite:` of any of its components), in the
/// order of the file, each once: the pictures it shows as it opens, or may show. None for a file
/// it cannot read.
std::vector<std::string> TemplateSprites(Assets& assets, std::string_view path);

}  // namespace virir
