/*
 * Fades the node's image by driving its alpha from a timer. Requests either join a queue or, when
 * forced, empty it and go straight to InitFade, while OnUpdate advances the running fade or takes
 * the next task. ApplyAlpha copies FadeAlpha_ to the image on creation, at each fade start and on
 * each update, so an alpha set elsewhere lasts only until the next one.
 */
#include "flow/fade_manager.h"

#include "core/find_service.h"
#include "engine/ui/texture_image.h"
#include "flow/i_color_table.h"

#include <algorithm>

namespace virir {

namespace {

bool IsIn(FadeManager::Type t) {
  return t == FadeManager::Type::BlackIn || t == FadeManager::Type::WhiteIn;
}

// Uses the colour table when that service is found and plain black or white otherwise. ApplyAlpha
// then replaces the alpha of the colour.
Color FadeColor(FadeManager::Type t) {
  const bool black = t == FadeManager::Type::BlackIn || t == FadeManager::Type::BlackOut;
  if (const IColorTable* colors = FindService<IColorTable>())
    return colors->GetColor(black ? ColorDefine::Define::fadeblack
                                  : ColorDefine::Define::fadewhite);
  return black ? Color::Black() : Color::White();
}

}  // namespace

void FadeManager::Describe(Fields<FadeManager>& f) {
  f.Field("testtime", &FadeManager::testtime_).Field("TestForced", &FadeManager::TestForced_);
  f.Handler("fadetest", &FadeManager::fadetest);
  f.Order(kUpdateOrder);
}

void FadeManager::setBlackIn(float sec, bool isForced) { Request(Type::BlackIn, sec, isForced); }
void FadeManager::setBlackOut(float sec, bool isForced) { Request(Type::BlackOut, sec, isForced); }
void FadeManager::setWhiteIn(float sec, bool isForced) { Request(Type::WhiteIn, sec, isForced); }
void FadeManager::setWhiteOut(float sec, bool isForced) { Request(Type::WhiteOut, sec, isForced); }

bool FadeManager::IsFade() {
  FadeManager* self = Ins();
  return self && self->FadeState_ == State::Changing;
}

void FadeManager::TaskClear() {
  if (FadeManager* self = Ins()) self->TaskList_.clear();
}

void FadeManager::fadetest(int n) {
  if (n < 0 || n > 3) return;
  // The shift skips None: 0 becomes BlackIn (1) and 3 becomes WhiteOut (4).
  Request(Type(n + 1), testtime_, TestForced_);
}

// Without an instance the request is dropped. An instant fade that is not forced still waits for
// its turn in the queue.
void FadeManager::Request(Type type, float sec, bool forced) {
  FadeManager* self = Ins();
  if (!self) return;
  if (forced) {
    self->TaskList_.clear();
    self->InitFade(type, sec);
  } else {
    self->TaskList_.push_back({type, sec});
  }
}

void FadeManager::OnCreate() {
  CheckInstance();
  ApplyAlpha();
}

void FadeManager::InitFade(Type type, float sec) {
  if (type == Type::None) return;
  // The colour switches at once even when a fade is replaced midway; only the opacity carries on
  // smoothly.
  if (TextureImage* image = MyRawImage()) image->SetColor(FadeColor(type));
  const bool in = IsIn(type);
  // Instant fades never reach the timer, which keeps FadeTimerMax_ above zero for the division in
  // OnUpdate.
  if (sec <= 0) {
    FadeType_ = Type::None;
    FadeState_ = in ? State::OFF : State::ON;
    FadeAlpha_ = in ? 0.f : 1.f;
  } else {
    FadeType_ = type;
    FadeState_ = State::Changing;
    FadeTimer_ = 0;
    // An in-fade of 2 seconds forced at opacity 0.6 takes the full 2 seconds to reach 0 and stands
    // at 0.3 after one.
    StartAlpha_ = FadeAlpha_;  // a fade that replaces another starts where that one stood
    EndAlpha_ = in ? 0.f : 1.f;
    FadeTimerMax_ = sec;
    if (!in) IsFadeActive_ = true;
  }
  ApplyAlpha();
}

void FadeManager::OnUpdate() {
  if (FadeType_ != Type::None) {
    FadeTimer_ += GetNode().GetWorld().GetTime().delta;
    // The clamp stops a long last frame from overshooting the end value.
    FadeAlpha_ =
        StartAlpha_ + (EndAlpha_ - StartAlpha_) * std::clamp(FadeTimer_ / FadeTimerMax_, 0.f, 1.f);
    if (FadeTimer_ >= FadeTimerMax_) {
      if (IsIn(FadeType_)) IsFadeActive_ = false;
      FadeType_ = Type::None;
      FadeAlpha_ = EndAlpha_;
      FadeState_ = State::OFF;  // also after an out-fade: only an instant one leaves ON
    }
  } else if (!TaskList_.empty()) {
    // One task a frame; the frame in which a fade ends never starts the next.
    const Task task = TaskList_.front();
    // The task was copied first, since popping destroys the element that front() refers to. Its
    // timer starts to advance on the next update.
    TaskList_.pop_front();
    InitFade(task.fadetype, task.fadetime);
  }
  ApplyAlpha();
}

void FadeManager::ApplyAlpha() {
  if (TextureImage* image = MyRawImage()) {
    Color c = image->GetColor();
    c.a = FadeAlpha_;
    image->SetColor(c);
  }
}

TextureImage* FadeManager::MyRawImage() {
  // Looked up on first use and tried again on later calls for as long as the handle is empty.
  if (!RawImage_) RawImage_.Reset(GetNode().Get<TextureImage>());
  return RawImage_.Get();
}

}  // namespace virir
