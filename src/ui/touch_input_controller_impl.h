#pragma once
// Sorts the first pointer's presses and releases into lists of touch records by phase, once a
// frame: a press is BEGIN on its first frame and STAY from the next; its release marks it END (or
// CANCEL while the second pointer is held) and moves it to that list, which is emptied the frame
// after, so the lists never grow from one press to the next.

#include "ui/touch.h"

#include <vector>

namespace virir {
class Input;
}

namespace virir::Quorvel {

class TouchInputControllerImpl {
 public:
  void Update(const Input& input, float time_stamp);

  const std::vector<Touch>& Begins() const { return begins_; }
  const std::vector<Touch>& Stays() const { return stays_; }
  const std::vector<Touch>& Moves() const { return moves_; }
  const std::vector<Touch>& Ends() const { return ends_; }
  const std::vector<Touch>& Cancels() const { return cancels_; }

 private:
  std::vector<Touch> begins_, stays_, moves_, ends_, cancels_;
};

}  // namespace virir::Quorvel
