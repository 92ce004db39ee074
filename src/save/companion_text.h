#pragma once
// Dictionaries inside records travel as JSON texts in companion members: written from the
// dictionary before the record is written, and read back into it after the record is read.

#include "save/record_json.h"

#include <string>

namespace virir {

template <class Dict>
std::string CompanionText(Dict& dict) {
  return ToJson(dict);
}

/// An empty text leaves the dictionary as it is. False when the text is not a whole dictionary,
/// which also leaves it as it is.
template <class Dict>
bool ReadCompanionText(const std::string& text, Dict& dict) {
  if (text.empty()) return true;
  Dict read;
  JsonRead r = FromJson(text, read);
  if (!r.parsed || r.rejected > 0) return false;
  dict = std::move(read);
  return true;
}

}  // namespace virir
