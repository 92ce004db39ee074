#pragma once
// The base of a list entry with a button, a colour mark, an icon, a name and a line of detail;
// a derived entry says what choosing it does.

#include "core/node_component.h"
#include "engine/math.h"
#include "engine/scene/fields.h"
#include "engine/scene/handle.h"

#include <memory>
#include <string>

namespace virir {

class Button;
struct Sprite;

class ListInfoItem : public NodeComponent {
 public:
  static void Describe(Fields<ListInfoItem>&) {}

  void setupPriColor(Color color);
  void setupIcon(std::shared_ptr<const Sprite> icon);
  void setupName(std::string text);
  void setupInfo(std::string text);
  const std::string& Name() const { return name_; }
  const std::string& Info() const { return info; }

  /// What choosing the entry does.
  virtual void Decide() = 0;

 protected:
  void OnStart() override;

 private:
  Handle<Button> button_;
  std::string name_;
  std::string info;
};

}  // namespace virir
