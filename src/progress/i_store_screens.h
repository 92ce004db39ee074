#pragma once
// What the topic store and the monitor quests tell the screens below them: the messenger, which
// plays the incoming topics that the store starts, and the watched room, whose objects show the
// quests' topic icons. Each is implemented by the screen that owns it; found with FindService, and
// while one is missing its calls are skipped and its questions answer no.

#include <string>

namespace virir {

/// The messenger, as the starter of incoming topics.
class IIncomingTopicPlayer {
 public:
  virtual ~IIncomingTopicPlayer() = default;
  /// The messenger shows its topic list, where the player is choosing what to send.
  virtual bool IsChoiceTopic() const = 0;
  /// Loads the conversation of an incoming topic; the messenger then resumes it.
  virtual void LoadNewTopic(const std::string& id) = 0;
};

/// The watched room's objects.
class IRoomIcons {
 public:
  virtual ~IRoomIcons() = default;
  /// The objects look again at the quests before they next show their topic icons.
  virtual void RequestIconRefresh() = 0;
};

}  // namespace virir
