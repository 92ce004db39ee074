#pragma once
// Places a model in content: on creation its nodes are built under this node, and, when `motion`
// names one of the file's animations, an animator plays it (looped when `loop` is set).
//
//   - node: Figure
//     components: [{type: ModelView, model: Models/tube_binary, motion: Bend, loop: true}]

#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene3d/model.h"

#include <memory>
#include <string>

namespace virir {

class ModelView : public Component {
 public:
  std::shared_ptr<const Model> model;
  std::string motion;
  bool loop = true;

  static void Describe(Fields<ModelView>& f) {
    f.Field("model", &ModelView::model)
        .Field("motion", &ModelView::motion)
        .Field("loop", &ModelView::loop);
  }

  /// The root of the built model, or null.
  Node* Instance() const { return instance_.Get(); }

 protected:
  void OnCreate() override;

 private:
  Handle<Node> instance_;
};

}  // namespace virir
