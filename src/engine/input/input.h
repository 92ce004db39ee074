#pragma once
// Input state, polled. The platform feeds events; the world turns them into per-frame state at the
// start of a frame. Positions are logical screen units, origin lower left (1080 wide). The mouse is
// touch 0; an edge lasts one frame, and a down and an up never share a frame.

#include "engine/math.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace virir {

struct InputEvent {
  // Submit is the Enter key and Focus the Tab key (position.x -1 with shift, else 1), for a
  // player at a desktop keyboard; a phone sends neither.
  enum class Kind : uint8_t { Down, Move, Up, Back, Text, KeyboardDone, Gyro, Submit, Focus };
  Kind kind = Kind::Move;
  int touch = 0;
  Vec2 position{0};  // logical units, origin lower left
  std::string text;  // for Text: the keyboard's whole new text (UTF-8), not a fragment
  Vec3 gyro{0};      // for Gyro: attitude in degrees
};

/// The on-screen keyboard, as the game sees it: opened with a text and a placeholder; the platform
/// shows it and reports text and "finished".
struct KeyboardState {
  bool visible = false;
  bool done = false;
  std::string text;
  std::string placeholder;
  Rect field;  // where the field is, so the input method's candidates sit beside it
};

/// What a key of the on-screen key panel does: types its text, removes the last character, or
/// finishes.
enum class PanelKeyKind : uint8_t { Char, Backspace, Done };

class KeyboardHost {
 public:
  virtual ~KeyboardHost() = default;
  virtual void Open(const KeyboardState& state) = 0;
  virtual void Close() = 0;
  /// A tap on a key of the on-screen panel (`text` for a Char key), edited into the same text as
  /// typed keys. The event that tells the game; none while closed or when nothing changed.
  virtual std::optional<InputEvent> Press(PanelKeyKind kind, std::string_view text) = 0;
};

class Input {
 public:
  static constexpr int kMaxTouches = 5;

  /// Queued by the platform; applied by BeginFrame.
  void Push(InputEvent e) { queue_.push_back(std::move(e)); }
  /// Turns queued events into this frame's state; a second down or up waits for the next frame.
  void BeginFrame();

  bool Down(int touch = 0) const;      // went down this frame
  bool Held(int touch = 0) const;      // is down
  bool Up(int touch = 0) const;        // went up this frame
  Vec2 Position(int touch = 0) const;  // last known position
  int TouchCount() const;
  bool Back() const { return back_; }       // the back key, for the whole frame
  bool Submit() const { return submit_; }   // Enter, for the whole frame
  int FocusStep() const { return focus_; }  // Tab: 1 forward, -1 back, 0 none; for the frame

  std::optional<Vec3> Gyro() const { return gyro_; }

  // keyboard
  void SetKeyboardHost(KeyboardHost* host) { keyboard_host_ = host; }
  void OpenKeyboard(std::string text, std::string placeholder, Rect field = {});
  void CloseKeyboard();
  const KeyboardState& Keyboard() const { return keyboard_; }
  /// A key tapped on the on-screen panel, through the platform's keyboard, so that taps and typing
  /// edit one text; Keyboard() shows the change at once. Nothing happens while it is closed.
  void PressKey(PanelKeyKind kind, std::string_view text = {});

  Vec2 screen_size{1080, 1920};  // logical size, fixed for the run

 private:
  struct Touch {
    bool held = false, down = false, up = false;
    Vec2 position{0};
  };
  Touch touches_[kMaxTouches];
  std::vector<InputEvent> queue_;
  bool back_ = false;
  bool submit_ = false;
  int focus_ = 0;
  std::optional<Vec3> gyro_;
  KeyboardState keyboard_;
  KeyboardHost* keyboard_host_ = nullptr;
};

}  // namespace virir
