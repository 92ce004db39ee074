#pragma once
// The JSON form of saved types: one compact object whose members are the type's listed members in
// order. The writer escapes every blank as \u0020, so a record's text never holds the separators
// of the key/value file, and replaces bytes that are not UTF-8, so what it writes always parses.
//
// Reading lays the text over an existing object: a member the text names replaces the object's
// value (a list takes the text's length), a member it lacks keeps its value, and members the type
// does not have are ignored. The text is parsed whole before anything changes, so text that does
// not parse leaves the object as it was.

#include "save/member_visitor.h"

#include <string>
#include <string_view>

namespace virir {

struct JsonRead {
  bool parsed = false;  // the text was JSON and the object was visited
  int missing = 0;      // listed members the text lacks
  int rejected = 0;     // members of the wrong kind, numbers out of range, unknown enum values
  std::string error;    // why it did not parse
};

/// Nesting deeper than this is refused: no record comes near it, and a reader must not recurse
/// without bound on a hostile file.
inline constexpr int kMaxJsonDepth = 64;

std::string ToJson(Saved& object);
JsonRead FromJson(std::string_view text, Saved& object);

}  // namespace virir
