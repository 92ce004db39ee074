/*
 * Builds SDL events by hand, passes them through SdlInput::Translate with a Letterbox, and checks
 * the InputEvents appended to the output list. Translate's result says whether the event was used,
 * and a refused event must leave the list as it was. SdlInput keeps the finger-to-touch assignment
 * between calls, so the order of events within a test matters. The last test also feeds translated
 * events into Input to check how long they last.
 */
#include "platform/sdl_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace virir {
namespace {

// SDL_Event is a union, so motion and button events need their own members filled. A which of
// SDL_TOUCH_MOUSEID marks a mouse event that SDL made from a finger.
SDL_Event Mouse(uint32_t type, int x, int y, uint32_t which = 0, uint8_t button = SDL_BUTTON_LEFT) {
  SDL_Event ev{};
  ev.type = type;
  if (type == SDL_MOUSEMOTION) {
    ev.motion.x = x, ev.motion.y = y, ev.motion.which = which;
  } else {
    ev.button.x = x, ev.button.y = y, ev.button.which = which, ev.button.button = button;
  }
  return ev;
}

// SDL gives finger positions as fractions of the window, 0 to 1 with y running down, where mouse
// positions are in window points.
SDL_Event Finger(uint32_t type, int64_t id, float x, float y) {
  SDL_Event ev{};
  ev.type = type;
  ev.tfinger.fingerId = id;
  ev.tfinger.x = x, ev.tfinger.y = y;
  return ev;
}

SDL_Event Key(SDL_Keycode key, bool repeat = false, uint16_t mod = KMOD_NONE) {
  SDL_Event ev{};
  ev.type = SDL_KEYDOWN;
  ev.key.keysym.sym = key;
  ev.key.keysym.mod = mod;
  ev.key.repeat = repeat;
  return ev;
}

using Kind = InputEvent::Kind;

TEST(SdlInput, MouseIsTouchZeroInLogicalUnitsFromTheLowerLeft) {
  SdlInput input;
  // The scale is 960 / 1920 = 0.5, so the logical width of 1080 takes 540 points and leaves (1280
  // - 540) / 2 = 370 on each side.
  Letterbox wide({1080, 1920}, {1280, 960}, {1280, 960});  // bars of 370 points on each side
  std::vector<InputEvent> out;
  EXPECT_TRUE(input.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 370, 960), wide, out));
  // x becomes (640 - 370) / 0.5 = 540 and y, turned to run upwards, (960 - 480) / 0.5 = 960.
  input.Translate(Mouse(SDL_MOUSEMOTION, 640, 480), wide, out);
  input.Translate(Mouse(SDL_MOUSEBUTTONUP, 910, 0), wide, out);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].kind, Kind::Down);
  EXPECT_EQ(out[0].position, Vec2(0, 0));
  EXPECT_EQ(out[1].kind, Kind::Move);
  EXPECT_EQ(out[1].position, Vec2(540, 960));
  EXPECT_EQ(out[2].kind, Kind::Up);
  EXPECT_EQ(out[2].position, Vec2(1080, 1920));
  for (const InputEvent& e : out) EXPECT_EQ(e.touch, 0);

  out.clear();
  EXPECT_FALSE(input.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, 0, SDL_BUTTON_RIGHT), wide, out));
  EXPECT_FALSE(input.Translate(Mouse(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_TOUCH_MOUSEID), wide, out))
      << "SDL's mouse copy of a finger would press twice";
  EXPECT_TRUE(out.empty());
}

TEST(SdlInput, FingersTakeTheNextFreeTouch) {
  SdlInput input;
  Letterbox fit({1080, 1920}, {540, 960}, {540, 960});
  std::vector<InputEvent> out;
  input.Translate(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f), fit, out);
  input.Translate(Finger(SDL_FINGERDOWN, 12, 0.0f, 1.0f), fit, out);
  // Lifting a finger frees its touch while finger 12 keeps touch 2, so a release must not renumber
  // the fingers still down.
  input.Translate(Finger(SDL_FINGERUP, 77, 0.5f, 0.5f), fit, out);
  input.Translate(Finger(SDL_FINGERDOWN, 99, 1.0f, 0.0f), fit, out);  // reuses 77's touch
  input.Translate(Finger(SDL_FINGERMOTION, 12, 0.25f, 1.0f), fit, out);
  EXPECT_FALSE(input.Translate(Finger(SDL_FINGERUP, 5, 0, 0), fit, out)) << "never went down";
  ASSERT_EQ(out.size(), 5u);
  const std::pair<int, Kind> expected[] = {
      {1, Kind::Down}, {2, Kind::Down}, {1, Kind::Up}, {1, Kind::Down}, {2, Kind::Move}};
  for (size_t i = 0; i < out.size(); ++i) {
    EXPECT_EQ(out[i].touch, expected[i].first) << i;
    EXPECT_EQ(out[i].kind, expected[i].second) << i;
  }
  EXPECT_EQ(out[0].position, Vec2(540, 960));
  EXPECT_EQ(out[1].position, Vec2(0, 0));
  EXPECT_EQ(out[3].position, Vec2(1080, 1920));
  // 0.25 of 540 points is 135, which is 270 logical units; y = 1 is the bottom edge and so becomes
  // 0.
  EXPECT_EQ(out[4].position, Vec2(270, 0));

  // More fingers than touches: the extra ones are dropped, not given a wrong touch.
  out.clear();
  for (int64_t id = 200; id < 210; ++id)
    input.Translate(Finger(SDL_FINGERDOWN, id, 0, 0), fit, out);
  // Touch 0 belongs to the mouse, and fingers 99 and 12 still hold 1 and 2, which leaves
  // kMaxTouches - 3 for the new ones.
  EXPECT_EQ(out.size(), size_t(Input::kMaxTouches - 3));
}

TEST(SdlInput, EscapeAndThePhoneBackKeyAreTheBackKey) {
  SdlInput input;
  // Keys carry no position, so a default Letterbox will do.
  Letterbox fit;
  std::vector<InputEvent> out;
  EXPECT_TRUE(input.Translate(Key(SDLK_ESCAPE), fit, out));
  EXPECT_TRUE(input.Translate(Key(SDLK_AC_BACK), fit, out));
  EXPECT_FALSE(input.Translate(Key(SDLK_ESCAPE, true), fit, out)) << "a held key is one press";
  EXPECT_FALSE(input.Translate(Key(SDLK_a), fit, out));
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].kind, Kind::Back);
  EXPECT_EQ(out[1].kind, Kind::Back);
}

TEST(SdlInput, EnterSubmitsAndTabStepsForwardOrBackWithShift) {
  SdlInput input;
  Letterbox fit;
  std::vector<InputEvent> out;
  EXPECT_TRUE(input.Translate(Key(SDLK_RETURN), fit, out));
  EXPECT_TRUE(input.Translate(Key(SDLK_KP_ENTER), fit, out));
  EXPECT_FALSE(input.Translate(Key(SDLK_RETURN, true), fit, out)) << "a held key is one press";
  EXPECT_TRUE(input.Translate(Key(SDLK_TAB), fit, out));
  EXPECT_TRUE(input.Translate(Key(SDLK_TAB, false, KMOD_LSHIFT), fit, out));
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0].kind, Kind::Submit);
  EXPECT_EQ(out[1].kind, Kind::Submit);
  EXPECT_EQ(out[2].kind, Kind::Focus);
  // A Focus event carries its direction in position.x: 1 for forward, -1 with shift.
  EXPECT_EQ(out[2].position.x, 1);
  EXPECT_EQ(out[3].kind, Kind::Focus);
  EXPECT_EQ(out[3].position.x, -1);

  Input state;
  state.Push(out[3]);
  // A pushed event shows in the state only once BeginFrame has run, and the next BeginFrame drops
  // it again.
  state.BeginFrame();
  EXPECT_EQ(state.FocusStep(), -1);
  EXPECT_FALSE(state.Submit());
  state.Push(out[0]);
  state.BeginFrame();
  EXPECT_TRUE(state.Submit());
  EXPECT_EQ(state.FocusStep(), 0);
  state.BeginFrame();
  EXPECT_FALSE(state.Submit()) << "an edge of one frame";
}

}  // namespace
}  // namespace virir
