/*
 * Holds the tracks in a plain list that is searched from the front, for replacing as well as for
 * reading.
 */
#include "presentation/character/vowel_data.h"

namespace virir {

void VowelDataSet::Add(const VowelData& data) {
  for (VowelData& d : Data)
    if (d.voice_name == data.voice_name) {
      d.vowels = data.vowels;
      return;
    }
  Data.push_back(data);
}

// The pointer leads into Data, so an Add that appends, or a Clear, can leave it dangling.
const VowelData* VowelDataSet::Find(std::string_view voice_name) const {
  for (const VowelData& d : Data)
    if (d.voice_name == voice_name) return &d;
  return nullptr;
}

}  // namespace virir
