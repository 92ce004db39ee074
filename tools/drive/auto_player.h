#pragma once
// Plays the story as a patient new player would, with real taps and keys only: each step it looks
// at the screen, picks what to press by the rules of the screen it sees, and stops when the story
// has passed the row it was asked for. It reads the game's state only to know where it is and
// whether it has arrived, never to act.
//
// The rules are a short list of screens, tried in order; a screen that no rule knows gets a tap on
// one of its pressable controls, chosen by the seed, so that a new screen slows the player down
// but does not stop it. When nothing in the story moves for a long while, it gives up and says
// what was on the screen.

#include "engine/math.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace virir {

class Game;
struct Seen;

class AutoPlayer {
 public:
  /// What the player can do: the driver's finger, keyboard and clock.
  struct Hands {
    std::function<Seen()> look;
    std::function<bool(Vec2)> tap;  // top-left logical pixels
    std::function<bool()> keyboard_open;
    std::function<bool(std::string_view)> type;  // then the keyboard's done key
    std::function<bool(double)> wait;            // game seconds
    std::function<bool()> back;
    std::function<std::string()> logged_error;
    std::function<Game&()> game;
    std::function<bool()> restart;       // kill and start again, as a player's phone would
    std::function<std::string()> saves;  // changes whenever the game has saved
    std::function<std::string()> shot;   // a screenshot's file, or empty
  };

  struct Style {
    int lean = -1;          // the choice a player always takes (0 the first); -1: by the seed
    bool restarts = false;  // kill the game after each new save and now and then, then go on
    bool begun = false;     // stop as soon as the row's event plays, not once it is passed
  };

  AutoPlayer(Hands hands, uint64_t seed);

  /// Plays character `chara` (1 or 2) until the story has passed `until` (a scenario id), or
  /// with `begun` until its event plays, so that other hands can take over in the middle of it;
  /// false with the reason and the last screen when the game logs an error or the story stops
  /// moving.
  bool Play(int chara, std::string_view until, Style style, std::string& error);
  /// How many times the game was killed and started again.
  int Restarts() const { return restarts_; }
  /// Of those, the kills that followed a new save.
  int RestartsAfterSaves() const { return save_restarts_; }

 private:
  struct Step;
  bool StepOnce(int chara, double still);
  bool MaybeRestart(std::string& error);
  bool Arrived(std::string_view until);
  bool Missed(std::string_view until);
  std::string Ending(int chara);
  std::string Progress();
  uint64_t Next();

  Hands hands_;
  uint64_t state_;
  Style style_;
  bool typed_ = false;  // into the keyboard that is open now
  int keys_ = 0;        // pressed on the key panel that is open now
  std::string saves_;
  int restarts_ = 0;
  int save_restarts_ = 0;
};

}  // namespace virir
