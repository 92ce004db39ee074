/*
 * Turns a motion into short text with both state names and the body percent.
 */
#include "presentation/character/motion_data.h"

#include "core/string_extensions.h"

namespace virir {

std::string MotionData::ToString() const {
  return StringExtensions::Formats("b:{0} f:{1} h:{2}", Body, Facial, BodyHokan);
}

}  // namespace virir
