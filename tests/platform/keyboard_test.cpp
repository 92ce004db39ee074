/*
 * Follows text entry from single keys to the game's view of it. A KeyboardEditor holds the text,
 * and each change is sent out as an event carrying the whole text rather than a difference. The
 * tests start with the conversion and the editor, go on to the panel's layout and the desktop and
 * scripted keyboards, and include Input, where the order of the queue matters because a later
 * whole text overwrites an earlier one. A keyboard has to be opened before typing or tapping has
 * an effect.
 */
#include "platform/desktop_keyboard.h"
#include "platform/full_width.h"
#include "platform/key_panel.h"
#include "platform/keyboard_editor.h"
#include "platform/scripted_display.h"
#include "platform/scripted_keyboard.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

namespace virir {
namespace {

TEST(FullWidth, MapsAsciiLettersAndDigitsOnly) {
  const std::pair<const char*, const char*> cases[] = {
      {"a", "ａ"},      {"z", "ｚ"},       {"A", "Ａ"},      {"Z", "Ｚ"},  {"0", "０"},
      {"9", "９"},      {"Ab3", "Ａｂ３"}, {"陳a", "陳ａ"},  {"ａ", "ａ"}, {" ", " "},
      {"!?-_", "!?-_"}, {"", ""},          {"@[`{", "@[`{"},  // the neighbours of the ranges
      {"/:", "/:"},
  };
  for (auto [in, out] : cases) EXPECT_EQ(ToFullWidth(in), out) << in;
}

TEST(KeyboardEditor, BackspaceRemovesOneCodePoint) {
  struct Case {
    const char* before;
    const char* after;
  };
  // A code point takes one to four bytes here, from "c" to 😀, and one call removes them together.
  const Case cases[] = {
      {"abc", "ab"}, {"陳", ""},         {"陳ａ", "陳"},     {"a陳", "a"}, {"😀x😀", "😀x"},
      {"é", ""},     {"", ""},           {"a\x80\x80", "a"},  // stray continuation bytes go alone
      {"\x80", ""},  {"a\xE9\x99", "a"},                      // a cut sequence goes whole
  };
  for (const Case& c : cases) {
    KeyboardEditor editor;
    editor.Reset(c.before);
    // The result says whether something was removed, so it is false for the empty text alone.
    EXPECT_EQ(editor.Backspace(), std::strlen(c.before) > 0) << c.before;
    EXPECT_EQ(editor.Text(), c.after) << c.before;
  }
}

TEST(KeyPanel, RowsAreFullAndEditTheText) {
  int backspaces = 0, dones = 0;
  // The loop stores addresses of keys for use after it, so Rows() has to hand out keys that stay
  // in place.
  const PanelKey *backspace = nullptr, *done = nullptr, *chen = nullptr, *letter_a = nullptr;
  for (const auto& row : KeyPanel::Rows()) {
    float width = 0;
    for (const PanelKey& key : row) {
      width += key.width;
      EXPECT_FALSE(key.text.empty());
      if (key.kind == PanelKey::Kind::Backspace) ++backspaces, backspace = &key;
      if (key.kind == PanelKey::Kind::Done) ++dones, done = &key;
      if (key.text == "陳") chen = &key;
      if (key.text == "Ａ") letter_a = &key;
      if (key.kind == PanelKey::Kind::Char) {
        // In UTF-8 the bytes of a character beyond ASCII are all 0x80 or more, so one smaller byte
        // betrays an ASCII character.
        for (unsigned char c : key.text) EXPECT_GE(c, 0x80) << "ASCII on a key: " << key.text;
      }
    }
    EXPECT_EQ(width, KeyPanel::kRowWidth);
  }
  EXPECT_EQ(backspaces, 1);
  EXPECT_EQ(dones, 1);
  ASSERT_TRUE(chen && letter_a && backspace && done);

  KeyboardEditor editor;
  editor.Reset("小");
  EXPECT_EQ(KeyPanel::Press(*chen, editor)->text, "小陳");
  EXPECT_EQ(KeyPanel::Press(*letter_a, editor)->text, "小陳Ａ");
  auto e = KeyPanel::Press(*backspace, editor);
  EXPECT_EQ(e->kind, InputEvent::Kind::Text);
  EXPECT_EQ(e->text, "小陳");
  KeyPanel::Press(*backspace, editor);
  KeyPanel::Press(*backspace, editor);
  // The text has gone from 小陳 to 小 to empty, so this press changes nothing and yields no event.
  EXPECT_FALSE(KeyPanel::Press(*backspace, editor).has_value()) << "nothing left to remove";
  EXPECT_EQ(KeyPanel::Press(*done, editor)->kind, InputEvent::Kind::KeyboardDone);
}

KeyboardState Opened(std::string text, std::string placeholder = "") {
  KeyboardState state;
  state.visible = true;
  state.text = std::move(text);
  state.placeholder = std::move(placeholder);
  state.field = {90, 200, 900, 120};
  return state;
}

SDL_Event TextInput(const char* text) {
  SDL_Event ev{};
  ev.type = SDL_TEXTINPUT;
  // The event starts zeroed, so copying at most one byte less than the buffer leaves the text
  // terminated.
  std::strncpy(ev.text.text, text, sizeof ev.text.text - 1);
  return ev;
}

SDL_Event Editing(const char* text) {
  SDL_Event ev{};
  ev.type = SDL_TEXTEDITING;
  std::strncpy(ev.edit.text, text, sizeof ev.edit.text - 1);
  return ev;
}

SDL_Event Key(SDL_Keycode key, bool repeat = false) {
  SDL_Event ev{};
  ev.type = SDL_KEYDOWN;
  ev.key.keysym.sym = key;
  ev.key.repeat = repeat;
  return ev;
}

TEST(DesktopKeyboard, TypingReachesTheGameAsTheWholeFullWidthText) {
  ScriptedDisplay display;
  DesktopKeyboard keyboard(display);
  std::vector<InputEvent> out;
  EXPECT_FALSE(keyboard.Handle(TextInput("a"), out)) << "closed: the text is not the game's";

  keyboard.Open(Opened("陳"));
  EXPECT_TRUE(keyboard.Handle(TextInput("a1"), out));
  // While a composition is open, the backspace and return that follow belong to the input method
  // and add nothing to out; the commit of 小 ends it.
  keyboard.Handle(Editing("xiao"), out);  // the input method composes: its backspace
  keyboard.Handle(Key(SDLK_BACKSPACE), out);
  keyboard.Handle(Key(SDLK_RETURN), out);
  keyboard.Handle(TextInput("小"), out);  // committed from the candidates
  keyboard.Handle(Key(SDLK_BACKSPACE), out);
  keyboard.Handle(Key(SDLK_BACKSPACE, true), out);
  EXPECT_FALSE(keyboard.Handle(Key(SDLK_ESCAPE), out)) << "the back key is not the keyboard's";
  keyboard.Handle(Key(SDLK_RETURN), out);

  std::vector<std::string> texts;
  for (const InputEvent& e : out)
    texts.push_back(e.kind == InputEvent::Kind::Text ? e.text : "<done>");
  // "a1" arrives as one event, the two keys during the composition leave none, and the held
  // backspace counts like a fresh one.
  EXPECT_EQ(texts, (std::vector<std::string>{"陳ａ１", "陳ａ１小", "陳ａ１", "陳ａ", "<done>"}));

  keyboard.Close();
  out.clear();
  EXPECT_FALSE(keyboard.Handle(Key(SDLK_BACKSPACE), out));
  EXPECT_TRUE(out.empty());
}

TEST(DesktopKeyboard, PanelTapsEditTheTextThatTheKeysEdit) {
  ScriptedDisplay display;
  DesktopKeyboard keyboard(display);
  EXPECT_FALSE(keyboard.Press(PanelKeyKind::Char, "陳").has_value()) << "closed";
  keyboard.Open(Opened("小"));
  std::vector<InputEvent> out;
  keyboard.Handle(TextInput("a"), out);
  // Tap and key work on one shared text: 小 at opening, 小ａ after the typing, 小ａ星 after the tap.
  EXPECT_EQ(keyboard.Press(PanelKeyKind::Char, "星")->text, "小ａ星");
  keyboard.Handle(Key(SDLK_BACKSPACE), out);
  EXPECT_EQ(out.back().text, "小ａ") << "the key removes what was tapped";
  EXPECT_EQ(keyboard.Press(PanelKeyKind::Backspace, {})->text, "小")
      << "and the tap what was typed";
  EXPECT_EQ(keyboard.Press(PanelKeyKind::Done, {})->kind, InputEvent::Kind::KeyboardDone);
}

// A tap counts in its own frame, but the text it makes must not land before text typed earlier that
// still waits in the queue: each event holds the whole text, and the last to land wins.
TEST(Input, PanelTapShowsAtOnceButNeverOvertakesWaitingText) {
  ScriptedKeyboard keyboard;
  Input input;
  input.SetKeyboardHost(&keyboard);
  input.PressKey(PanelKeyKind::Char, "陳");
  EXPECT_EQ(input.Keyboard().text, "") << "closed: the tap does nothing";
  input.OpenKeyboard("小", "名字");
  input.PressKey(PanelKeyKind::Char, "陳");
  EXPECT_EQ(input.Keyboard().text, "小陳");

  // A press and a release in one frame: the release waits for the next, and the typing behind it.
  InputEvent down, up;
  down.kind = InputEvent::Kind::Down;
  up.kind = InputEvent::Kind::Up;
  input.Push(down);
  input.Push(up);
  // The host already holds 小陳, so this event carries 小陳a; ASCII stays as it is, unlike on the
  // desktop keyboard.
  keyboard.Type("a");
  std::vector<InputEvent> typed;
  keyboard.TakeEvents(typed);
  for (InputEvent& e : typed) input.Push(std::move(e));
  // This frame takes the press and stops at the release, which leaves the typed text queued behind
  // it.
  input.BeginFrame();
  EXPECT_EQ(input.Keyboard().text, "小陳");
  // The host's text becomes 小陳a星 and is queued. Shown at once, it would then be overwritten by the
  // waiting 小陳a, and 星 would be lost.
  input.PressKey(PanelKeyKind::Char, "星");
  EXPECT_EQ(input.Keyboard().text, "小陳") << "the tap waits behind the typing";
  input.BeginFrame();
  EXPECT_EQ(input.Keyboard().text, "小陳a星");

  input.PressKey(PanelKeyKind::Done);
  EXPECT_TRUE(input.Keyboard().done);
  input.BeginFrame();
  EXPECT_FALSE(input.Keyboard().done) << "an edge lasts one frame";
}

TEST(ScriptedKeyboard, TypesWhatTheScriptSaysOnlyWhileOpen) {
  ScriptedKeyboard keyboard;
  EXPECT_FALSE(keyboard.Type("x"));
  keyboard.Open(Opened("", "名字"));
  EXPECT_EQ(keyboard.Opened().placeholder, "名字");
  EXPECT_TRUE(keyboard.Type("ab"));  // a phone's input gives ASCII as ASCII
  keyboard.Backspace();
  keyboard.Type("星");
  keyboard.Finish();
  std::vector<InputEvent> out;
  keyboard.TakeEvents(out);
  // Each action makes one event holding the text at that moment, so the backspace shows as "a" and
  // not as a removal.
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0].text, "ab");
  EXPECT_EQ(out[1].text, "a");
  EXPECT_EQ(out[2].text, "a星");
  EXPECT_EQ(out[3].kind, InputEvent::Kind::KeyboardDone);
}

}  // namespace
}  // namespace virir
