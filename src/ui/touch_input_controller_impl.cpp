/*
 * Moves the record of pointer 0, which has id 0, between the phase lists as input arrives.
 */
#include "ui/touch_input_controller_impl.h"

#include "engine/input/input.h"

#include <algorithm>

namespace virir::Quorvel {

void TouchInputControllerImpl::Update(const Input& input, float time_stamp) {
  // Runs before the input is read, so a release in the frame after the press finds its record in
  // stays_.
  for (Touch& t : begins_) {
    t.State = Touch::STATE::STAY;
    stays_.push_back(t);
  }
  begins_.clear();
  ends_.clear();
  cancels_.clear();

  if (input.Down(0)) {
    Touch t;
    t.State = Touch::STATE::BEGIN;
    t.SetPosition(input.Position(0));
    t.Id = 0;
    t.TimeStamp = time_stamp;
    begins_.push_back(t);
  } else if (input.Up(0)) {
    for (std::vector<Touch>* list : {&begins_, &stays_, &moves_}) {
      auto it = std::find_if(list->begin(), list->end(), [](const Touch& t) { return t.Id == 0; });
      if (it == list->end()) continue;
      // Copied first, because erasing destroys the element and invalidates the iterator.
      Touch ended = *it;
      list->erase(it);
      const bool cancel = input.Held(1);
      ended.State = cancel ? Touch::STATE::CANCEL : Touch::STATE::END;
      (cancel ? cancels_ : ends_).push_back(ended);
      // One release ends one record, so the search stops at the first match.
      break;
    }
  }
}

}  // namespace virir::Quorvel
