#pragma once
// What the story engine and the adventure manager ask of the topic store, which is built after it
// and implements this. Found with FindService; while none exists every topic reads as one that no
// topic has, gifts of topics are dropped and the notices are skipped.

#include <string>

namespace virir {

class ITopicStore {
 public:
  /// The topic states, in the store's own order.
  enum class TopicState : int {
    NotGet = 0,
    Get = 1,
    ConversationMiddle = 2,
    Complete = 3,
    Num = 4
  };

  virtual ~ITopicStore() = default;
  /// Num for an id that no topic has.
  virtual TopicState GetTopicState(const std::string& id) const = 0;
  /// The topic is in the topic table and not yet in the select list of its tab.
  virtual bool IsCanGetTopic(const std::string& id) const = 0;
  /// The topic joins the player's select list.
  virtual void AddStockTopic(const std::string& id) = 0;
  /// Re-checks the incoming topics that wait for intimacy or a finished story row.
  virtual void NoticeUpdateScenarioIntimacy() = 0;
  /// Hands out the always-available topics of the current episode section.
  virtual void UpdateAlwaysTopic() = 0;
  /// Rebuilds the select lists; with `isDeleteUpdate` it first retires topics whose deadline row
  /// lies behind the row in progress.
  virtual void UpdateSelectList(bool isDeleteUpdate) = 0;
};

}  // namespace virir
