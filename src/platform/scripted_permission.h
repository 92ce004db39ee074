#pragma once
// A storage permission whose answer the test sets. Until asked, it is not granted, as on a phone
// that has just installed the game; SetGranted skips the question.

#include "platform/permission.h"

namespace virir {

class ScriptedPermission final : public Permission {
 public:
  /// What the player will answer when asked.
  void SetAnswer(Answer answer) { answer_ = answer; }
  void SetGranted(bool granted) { granted_ = granted; }
  int TimesAsked() const { return asked_; }

  bool AsksAtRunTime() const override { return true; }
  bool StorageGranted() const override { return granted_; }
  Answer RequestStorage() override {
    ++asked_;
    granted_ = answer_ == Answer::Granted;
    return answer_;
  }

 private:
  Answer answer_ = Answer::Granted;
  bool granted_ = false;
  int asked_ = 0;
};

}  // namespace virir
