/*
 * Checks the state machine's switching rules by logging each enter, update and exit with the key
 * it receives. A switch makes the new key current, then runs the old state's exit with the new
 * key, then an enter with the old key. Several tests switch again from inside an action, where
 * this order becomes visible. The zero key starts as a placeholder without actions, which matters
 * when a real state is registered under zero.
 */
#include "core/state_machine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace virir::test {
namespace {

enum class S { None, A, B, C };

// Picks the letter by the enum's number, so S::C, number 3, gives "C". The letters must follow the
// order of S, and a new key needs its own letter.
std::string Name(S s) { return std::string(1, "NABC"[int(s)]); }

/// A machine whose every action writes "<state>.<action>(<key>)" into a log.
struct Logged {
  StateMachine<S> sm;
  std::vector<std::string> log;
  // The actions capture this Logged object by address, so it must stay where it is once a state
  // has been added.
  void AddLogged(S s) {
    sm.Add(s,
           {.enter = [this, s](S prev) { log.push_back(Name(s) + ".enter(" + Name(prev) + ")"); },
            .update = [this, s] { log.push_back(Name(s) + ".update"); },
            .exit = [this, s](S next) { log.push_back(Name(s) + ".exit(" + Name(next) + ")"); }});
  }
};

using Strings = std::vector<std::string>;

TEST(StateMachine, StartsOnThePlaceholderThatDoesNothing) {
  Logged m;
  m.AddLogged(S::A);
  EXPECT_EQ(m.sm.CurrentState(), S::None);
  m.sm.UpdateState();
  m.sm.ReloadState(true);  // no state under the zero key: nothing happens
  EXPECT_TRUE(m.log.empty());
  m.sm.SetState(S::A, true, true);
  // Both flags were set, but the placeholder has no exit to log, so only the enter shows, with
  // None as its previous key.
  EXPECT_EQ(m.log, (Strings{"A.enter(N)"}));
}

TEST(StateMachine, UnknownKeyKeepsTheCurrentStateRunning) {
  Logged m;
  m.AddLogged(S::A);
  m.sm.SetState(S::A);
  // B is not registered, so the call is dropped whole: A gets no exit and keeps receiving updates.
  m.sm.SetState(S::B);
  m.sm.UpdateState();
  EXPECT_EQ(m.sm.CurrentState(), S::A);
  EXPECT_EQ(m.log, (Strings{"A.enter(N)", "A.update"}));
}

TEST(StateMachine, FlagsChooseWhichActionsRun) {
  struct Case {
    bool enter, exit;
    Strings expected;
  };
  for (const Case& c :
       {Case{true, true, {"A.exit(B)", "B.enter(A)"}}, Case{false, true, {"A.exit(B)"}},
        Case{true, false, {"B.enter(A)"}}, Case{false, false, {}}}) {
    Logged m;
    m.AddLogged(S::A);
    m.AddLogged(S::B);
    m.sm.SetState(S::A);
    m.log.clear();
    m.sm.SetState(S::B, c.enter, c.exit);
    EXPECT_EQ(m.log, c.expected) << c.enter << c.exit;
    // The flags only silence the actions; the switch itself happens in all four cases.
    EXPECT_EQ(m.sm.CurrentState(), S::B);
  }
}

TEST(StateMachine, SettingTheCurrentKeyLeavesAndReentersIt) {
  Logged m;
  m.AddLogged(S::A);
  m.sm.SetState(S::A);
  m.log.clear();
  m.sm.SetState(S::A);
  m.sm.ReloadState(true);
  // Each of the two calls gives one exit and enter pair, and both actions receive the state's own
  // key.
  EXPECT_EQ(m.log, (Strings{"A.exit(A)", "A.enter(A)", "A.exit(A)", "A.enter(A)"}));
}

TEST(StateMachine, NewKeyIsCurrentDuringTheOldExit) {
  StateMachine<S> sm;
  S seen = S::None;
  sm.Add(S::A, {.exit = [&](S) { seen = sm.CurrentState(); }});
  // A null action still registers the key. Without this line B would be unknown, and the switch to
  // it would be ignored.
  sm.Add(S::B, nullptr);
  sm.SetState(S::A);
  sm.SetState(S::B);
  EXPECT_EQ(seen, S::B);
}

// Kept as it has always behaved: B is never entered, C is entered twice.
TEST(StateMachine, ExitThatSwitchesAgainEntersTheThirdStateTwice) {
  Logged m;
  m.AddLogged(S::B);
  m.AddLogged(S::C);
  m.sm.Add(S::A, {.exit = [&](S next) {
             m.log.push_back("A.exit(" + Name(next) + ")");
             m.sm.SetState(S::C);
           }});
  m.sm.SetState(S::A);
  m.sm.SetState(S::B);
  // The outer switch makes B current and runs A's exit. The inner switch then goes from B to C,
  // giving B.exit(C) and C.enter(B). Back in the outer call the enter goes to whatever is current,
  // now C, with the outer previous key A.
  EXPECT_EQ(m.log, (Strings{"A.exit(B)", "B.exit(C)", "C.enter(B)", "C.enter(A)"}));
  EXPECT_EQ(m.sm.CurrentState(), S::C);
}

TEST(StateMachine, ActionsMaySwitchFromInsideTheirOwnCall) {
  StateMachine<S> sm;
  std::vector<std::string> log;
  sm.Add(S::A, {.update = [&] {
           sm.SetState(S::B);
           // The nested switch has already run B's enter by this point, so that entry comes first
           // in the log.
           log.push_back("A.update goes on");  // its own closure is still alive
         }});
  sm.Add(S::B, {.enter = [&] { log.push_back("B.enter"); }});
  sm.SetState(S::A);
  sm.UpdateState();
  EXPECT_EQ(log, (Strings{"B.enter", "A.update goes on"}));
}

TEST(StateMachine, ASecondRegistrationKeepsTheFirstOrThrows) {
  StateMachine<S> sm;
  int first = 0;
  sm.Add(S::A, [&](S) { ++first; });
  sm.Add(S::A, [&](S) { first += 100; });  // keyed enter and exit: ignored
  // A callable without a key, or a set of named actions, throws for a key already in use, unlike
  // the keyed callable above, which is dropped quietly.
  EXPECT_THROW(sm.Add(S::A, [&] { first += 100; }), std::logic_error);
  EXPECT_THROW(sm.Add(S::A, {.exit = [] {}}), std::logic_error);
  EXPECT_TRUE(sm.IsEndSetupState(S::A));
  EXPECT_FALSE(sm.IsEndSetupState(S::B));
  sm.SetState(S::A);
  // A count of 1 shows that only the first enter ran; a replaced action would have given 100.
  EXPECT_EQ(first, 1);
}

TEST(StateMachine, RealStateAtZeroGetsZeroAsItsFirstPreviousKey) {
  StateMachine<uint32_t> sm;
  std::vector<uint32_t> previous;
  for (uint32_t k : {0u, 1u, 2u}) sm.Add(k, [&](uint32_t p) { previous.push_back(p); });
  sm.SetState(0);
  sm.SetState(2);
  // The first 0 is the placeholder's key and the second is the real state 0, so an enter action
  // cannot tell the start from a switch out of state 0.
  EXPECT_EQ(previous, (std::vector<uint32_t>{0, 0}));
}

}  // namespace
}  // namespace virir::test
