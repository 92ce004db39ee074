#pragma once
// The map's two arrow buttons, each sliding the map one page; an arrow toward the end of the
// island is off, and both are off while the map moves. The tutorial turns neither on, only off
// the one that points past the end of the page the map rests on.

#include "core/node_component.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"

namespace virir {

class UIButton;
class UIMapScroll;

class UIMapDirectionKey : public NodeComponent {
 public:
  static void Describe(Fields<UIMapDirectionKey>&) {}

  UIMapScroll* MapScroll() const { return Scroll_.Get(); }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  Handle<UIMapScroll> Scroll_;
  Handle<UIButton> LeftArrowButton_;
  Handle<UIButton> RightArrowButton_;
};

}  // namespace virir
