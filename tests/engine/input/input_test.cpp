/*
 * Queues events in an Input, steps it with BeginFrame and compares what it reports after each
 * step. A table of event sequences covers touch 0 and the back key; a second test covers the text
 * and the done flag of the on-screen keyboard. Each case builds its own Input, so no queued event
 * leaks into the next one.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace virir {
namespace {

InputEvent Ev(InputEvent::Kind kind, Vec2 at = {0, 0}) {
  InputEvent e;
  e.kind = kind;
  e.position = at;
  return e;
}

// Per frame: down, held, up of touch 0, and the back key.
struct Frame {
  bool down, held, up, back;
};

// A Down and an Up queued together come out on successive frames, so code that polls once a frame
// still sees a short tap. Held is already true on the frame of the Down and false on that of the
// Up.
TEST(Input, EdgesLastOneFrameAndADownAndAnUpNeverShareOne) {
  using K = InputEvent::Kind;
  struct Case {
    const char* name;
    std::vector<InputEvent> queued;  // all pushed before the first frame
    std::vector<Frame> frames;
  } cases[] = {
      {"a tap inside one frame's events",
       {Ev(K::Down), Ev(K::Up)},
       {{true, true, false, false}, {false, false, true, false}, {false, false, false, false}}},
      {"a hold", {Ev(K::Down)}, {{true, true, false, false}, {false, true, false, false}}},
      {"the back key is an edge",
       {Ev(K::Back)},
       {{false, false, false, true}, {false, false, false, false}}},
      {"a second tap waits its turn",
       {Ev(K::Down), Ev(K::Up), Ev(K::Down), Ev(K::Up)},
       {{true, true, false, false},
        {false, false, true, false},
        {true, true, false, false},
        {false, false, true, false}}},
  };
  for (const Case& c : cases) {
    Input input;
    for (const auto& e : c.queued) input.Push(e);
    for (size_t i = 0; i < c.frames.size(); ++i) {
      input.BeginFrame();
      const Frame& want = c.frames[i];
      EXPECT_EQ(input.Down(), want.down) << c.name << ", frame " << i;
      EXPECT_EQ(input.Held(), want.held) << c.name << ", frame " << i;
      EXPECT_EQ(input.Up(), want.up) << c.name << ", frame " << i;
      EXPECT_EQ(input.Back(), want.back) << c.name << ", frame " << i;
    }
  }
}

TEST(Input, KeyboardTextReplacesTheWholeTextWhileOpen) {
  Input input;
  InputEvent typed;
  typed.kind = InputEvent::Kind::Text;
  typed.text = "ＡＢ";
  input.Push(typed);
  input.BeginFrame();
  EXPECT_EQ(input.Keyboard().text, "");  // closed: nothing lands
  input.OpenKeyboard("名", "輸入名字");
  input.Push(typed);
  // One BeginFrame takes in both the text and the done event; done then lasts a single frame.
  input.Push(Ev(InputEvent::Kind::KeyboardDone));
  input.BeginFrame();
  EXPECT_EQ(input.Keyboard().text, "ＡＢ");
  EXPECT_TRUE(input.Keyboard().done);
  input.BeginFrame();
  EXPECT_FALSE(input.Keyboard().done);
}

}  // namespace
}  // namespace virir
