#pragma once
// Moves a voice's gain to a new value over a few milliseconds instead of in one step, so that a
// fade done by setting the volume every frame, or a mute, does not click.

namespace virir {

class GainRamp {
 public:
  static constexpr int kFrames = 480;  // 10 ms at 48 kHz

  /// Sets the gain at once, as when a voice starts from silence.
  void Jump(float gain) {
    gain_ = target_ = gain;
    left_ = 0;
  }
  /// Starts a ramp from the present gain when the target changed.
  void SetTarget(float gain) {
    if (gain == target_) return;
    target_ = gain;
    step_ = (gain - gain_) / kFrames;
    left_ = kFrames;
  }
  /// The gain for the next frame.
  float Next() {
    if (left_ > 0) {
      gain_ = --left_ == 0 ? target_ : gain_ + step_;
    }
    return gain_;
  }
  float Gain() const { return gain_; }
  float Target() const { return target_; }
  bool IsSteady() const { return left_ == 0; }

 private:
  float gain_ = 0;
  float target_ = 0;
  float step_ = 0;
  int left_ = 0;
};

}  // namespace virir
