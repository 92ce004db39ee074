#pragma once
// The storage permission a phone asks for before the game may read its expansion file and keep
// saves. The player can grant it, refuse it, or put the question off to be asked again later.

namespace virir {

class Permission {
 public:
  enum class Answer { Granted, Denied, AskLater };

  virtual ~Permission() = default;
  /// The player grants permissions while the game runs (a phone); elsewhere they come with the
  /// install and are never asked for.
  virtual bool AsksAtRunTime() const = 0;
  virtual bool StorageGranted() const = 0;
  /// Asks the player; the answer also shows in StorageGranted() from now on.
  virtual Answer RequestStorage() = 0;
};

}  // namespace virir
