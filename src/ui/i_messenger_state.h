#pragma once
// What the UI state asks of the messenger, which lives further down the folder order and
// implements this. Found as a service; while there is none there is no messenger, and nothing
// waits in it.

namespace virir {

class IMessengerState {
 public:
  virtual ~IMessengerState() = default;
  /// A topic conversation is in progress.
  virtual bool IsTopicProgress() const = 0;
  /// A key topic waits in one of the select lists.
  virtual bool IsHaveKeyTopic() const = 0;
  /// The current conversation is a scenario conversation.
  virtual bool IsSenario() const = 0;
  virtual bool CanSendReply() const = 0;
  /// The conversation engine exists and waits at the end of a conversation.
  virtual bool IsEndWait() const = 0;
};

}  // namespace virir
