#pragma once
// What the visit character tells the visit's controller, which lives further down the folder
// order and implements this: a motion it played has reached its end. Found as a service; while
// there is none, nobody hears it.

#include "presentation/character/motion_data.h"

namespace virir {

class IMotionEndListener {
 public:
  virtual ~IMotionEndListener() = default;
  virtual void OnMotionEnd(const MotionData& motion) = 0;
};

}  // namespace virir
