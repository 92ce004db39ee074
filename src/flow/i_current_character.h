#pragma once
// What the scene manager asks of the game-wide state: the character being played, 0 first and 1
// second. Found as a service; while there is none, the first character is played.

namespace virir {

class ICurrentCharacter {
 public:
  virtual ~ICurrentCharacter() = default;
  virtual int CharacterNoNow() const = 0;
};

}  // namespace virir
