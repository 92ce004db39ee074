/*
 * Takes the tag out of a sound group name.
 */
#include "presentation/sound/sound_data.h"

namespace virir {

std::string SoundData_BaseClass::GroupTag(std::string_view group) {
  const size_t first = group.find('_');
  if (first == std::string_view::npos) return std::string(group);
  // "PLAY_ROOMBGM_NIGHT" and "STOP_ROOMBGM" both give "ROOMBGM", while "ALLSTOP" stays whole.
  const size_t second = group.find('_', first + 1);
  return std::string(group.substr(
      first + 1, second == std::string_view::npos ? std::string_view::npos : second - first - 1));
}

}  // namespace virir
