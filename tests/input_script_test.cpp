/*
 * Tests the text format of input scripts, where each line holds a time, a verb and its values.
 * ParseInputScript turns such lines into InputEvent values and FormatInputEvent writes them back,
 * and every event accepted here must survive a format-and-parse round trip unchanged. Rejected
 * lines must raise InputScriptError naming the file, the line and the reason. InputScriptReader
 * pulls events one at a time, and InputFile checks a whole file and then replays it from the top
 * through Peek and Pop. Key names and chords, the live window's choice of action for a key, and
 * command-line options are covered too.
 */
#include "app/input_script.h"

#include <gtest/gtest.h>

#include "tests/test_support.h"

#include <filesystem>
#include <fstream>
#include <streambuf>

#include "app/live_keys.h"
#include "app/options.h"
#include "foundation/element.h"
#include "foundation/keys.h"

namespace plink {
namespace {

TEST(InputScript, ReadsEveryKindOfEvent) {
  // Fourteen lines give twelve events: the comment and the blank line yield none. The CRLF ending
  // and the leading spaces are accepted.
  const auto events = ParseInputScript(
      "# a comment\n"
      "\n"
      "0 move 10 20\r\n"
      "  100 click 794 -3\n"
      "100 key F11\n"
      "150 key Alt+O\n"
      "200 text  Bob, the 2nd \n"
      "300 shot out/a b.png\n"
      "300 dump state.json\n"
      "350 pause\n"
      "350 focus  out\n"
      "350 focus in\n"
      "350 continue\n"
      "400 quit\n");
  ASSERT_EQ(events.size(), 12u);
  EXPECT_EQ(events[0].type, InputEvent::Type::Move);
  EXPECT_EQ(events[0].x, 10);
  EXPECT_EQ(events[1].time, 100);
  EXPECT_EQ(events[1].type, InputEvent::Type::Click);
  EXPECT_EQ(events[1].y, -3);
  EXPECT_EQ(events[2].text, "F11");
  EXPECT_EQ(events[3].text, "Alt+O");
  EXPECT_EQ(events[4].text, " Bob, the 2nd ");  // the rest of the line, spaces and all
  EXPECT_EQ(events[5].text, "out/a b.png");
  EXPECT_EQ(events[6].type, InputEvent::Type::Dump);
  EXPECT_EQ(events[7].type, InputEvent::Type::Pause);
  EXPECT_EQ(events[8].type, InputEvent::Type::FocusOut);
  // The two spaces of "focus  out" come back as one, so the written form is fixed whatever spacing
  // the input had.
  EXPECT_EQ(FormatInputEvent(events[8]), "350 focus out");
  EXPECT_EQ(events[9].type, InputEvent::Type::FocusIn);
  EXPECT_EQ(events[10].type, InputEvent::Type::Continue);
  EXPECT_EQ(events[11].type, InputEvent::Type::Quit);
  // Parsing the written form again must give the same written form, so a recorded script replays
  // as it was.
  for (const InputEvent& e : events) {
    const auto again = ParseInputScript(FormatInputEvent(e));
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(FormatInputEvent(again[0]), FormatInputEvent(e));
  }
}

// Axis values span the signed 16-bit range, -32768 to 32767, and touch coordinates may be
// negative, as in "touch down 10 -20".
TEST(InputScript, ReadsPadAndTouchEvents) {
  const auto events = ParseInputScript(
      "0 pad added\n"
      "5 pad  axis leftx -32768\n"
      "6 pad axis righttrigger 32767\n"
      "7 pad down dpup\n"
      "8 pad up a\n"
      "9 touch down 10 -20\n"
      "9 touch move 11 21\n"
      "10 touch up 794 538\n"
      "11 pad removed\n");
  ASSERT_EQ(events.size(), 9u);
  EXPECT_EQ(events[0].type, InputEvent::Type::PadAdded);
  EXPECT_EQ(events[1].type, InputEvent::Type::PadAxis);
  EXPECT_EQ(events[1].text, "leftx");
  EXPECT_EQ(events[1].x, -32768);
  EXPECT_EQ(FormatInputEvent(events[2]), "6 pad axis righttrigger 32767");
  EXPECT_EQ(events[3].type, InputEvent::Type::PadDown);
  EXPECT_EQ(events[3].text, "dpup");
  EXPECT_EQ(events[4].type, InputEvent::Type::PadUp);
  EXPECT_EQ(events[5].type, InputEvent::Type::TouchDown);
  EXPECT_EQ(events[5].y, -20);
  EXPECT_EQ(events[6].type, InputEvent::Type::TouchMove);
  EXPECT_EQ(FormatInputEvent(events[7]), "10 touch up 794 538");
  EXPECT_EQ(events[8].type, InputEvent::Type::PadRemoved);
  for (const InputEvent& e : events) {
    const auto again = ParseInputScript(FormatInputEvent(e));
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(FormatInputEvent(again[0]), FormatInputEvent(e));
  }
}

TEST(InputScript, NamesTheLineAtFaultAndWhy) {
  struct Case {
    std::string text;
    const char* why;
  };
  // Times must be decimal, not negative, never going back and at most kLatestInputTime. From a
  // pause, a focus out, a pulled-out pad or a press of Start, the clock must stand until the game
  // goes on. In these cases neither focus in nor pad added lets it go on. Control bytes are
  // reported escaped, such as \x0d.
  const Case cases[] = {
      {"100 move 1 2\n50 move 1 2\n", "game.txt:2: the time goes back"},
      {"1 jump 1 2\n", "game.txt:1: unknown event \"jump\""},
      {"x move 1 2\n", "game.txt:1: the time is not a number"},
      {"-5 move 1 2\n", "game.txt:1: the time is not a number"},
      {"99999999999999999999 quit\n", "game.txt:1: the time is not a number"},  // beyond 64 bits
      {"86400001 quit\n", "game.txt:1: the time is later than a day"},
      {"0 move 1 2\n1000000000000 quit\n", "game.txt:2: the time is later than a day"},
      {"9223372036854775807 quit\n", "game.txt:1: the time is later than a day"},
      {"1 click 1\n", "game.txt:1: expected X Y"},
      {"1 click 1 2 3\n", "game.txt:1: too many values"},
      {"1 click 4294967396 5\n", "game.txt:1: X and Y must each fit a 32-bit integer"},  // 100 + 2^32
      {"1 move 5 -2147483649\n", "game.txt:1: X and Y must each fit a 32-bit integer"},
      {"1 key NoSuchKey\n", "game.txt:1: unknown key name"},
      {"1 shot\n", "game.txt:1: expected a file name"},
      {"1 quit now\n", "game.txt:1: quit takes nothing"},
      {"1 pause 5\n", "game.txt:1: pause takes nothing"},
      {"1 focus\n", "game.txt:1: unknown event \"focus \""},
      {"1 focus lost\n", "game.txt:1: unknown event \"focus lost\""},
      // A paused game's clock stands until the continue, whatever else comes in between.
      {"5 pause\n5 move 1 2\n6 continue\n", "game.txt:3: the time moves on while the game is paused"},
      {"5 focus out\n5 focus in\n9 click 1 2\n", "game.txt:3: the time moves on while the game is paused"},
      {"5 pause\n5 continue\n5 focus out\n8 quit\n", "game.txt:4: the time moves on while the game is paused"},
      {"# fine\n1 text " + std::string(kLongestInputLine, 'a') + "\n", "game.txt:2: the line is longer than"},
      {"1 pad\n", "game.txt:1: unknown event \"pad \""},
      {"1 pad press a\n", "game.txt:1: unknown event \"pad press\""},
      {"1 pad axis leftz 5\n", "game.txt:1: unknown pad axis \"leftz\""},
      {"1 pad axis leftx\n", "game.txt:1: expected an axis value from -32768 to 32767"},
      {"1 pad axis leftx 32768\n", "game.txt:1: expected an axis value from -32768 to 32767"},
      {"1 pad axis lefty -32769\n", "game.txt:1: expected an axis value from -32768 to 32767"},
      {"1 pad axis leftx 1.5\n", "game.txt:1: expected an axis value from -32768 to 32767"},
      {"1 pad axis leftx 5 6\n", "game.txt:1: too many values"},
      {"1 pad down\n", "game.txt:1: unknown pad button \"\""},
      {"1 pad up A\n", "game.txt:1: unknown pad button \"A\""},
      {"1 pad down a b\n", "game.txt:1: too many values"},
      {"1 pad added 1\n", "game.txt:1: pad added takes nothing"},
      {"1 touch down 5\n", "game.txt:1: expected X Y"},
      {"1 touch tap 5 5\n", "game.txt:1: unknown event \"touch tap\""},
      {"1 touch up 5 5 5\n", "game.txt:1: too many values"},
      // The pad's Start pauses and continues, and a pad pulled out pauses.
      {"5 pad removed\n6 pad added\n", "game.txt:2: the time moves on while the game is paused"},
      {"5 pad down start\n5 pad up start\n7 pad axis leftx 0\n", "game.txt:3: the time moves on while the game"},
      {"1 text abc\r\r\n", "game.txt:1: the line holds a control character: 1 text abc\\x0d"},
      {std::string("1 shot a\0b.png\n", 15), "game.txt:1: the line holds a control character: 1 shot a\\x00b.png"},
      // Shown escaped: raw, the bytes would act on the terminal the message goes to.
      {"1 text \x1b[2J\x1b]0;title\x07\n",
       R"(game.txt:1: the line holds a control character: 1 text \x1b[2J\x1b]0;title\x07)"},
  };
  // Each case must throw; a script that parses without error is a failure of its own.
  for (const Case& c : cases) {
    // Only the first 40 characters are traced, so the over-long line case stays readable.
    SCOPED_TRACE(c.text.substr(0, 40));
    try {
      ParseInputScript(c.text, "game.txt");
      ADD_FAILURE() << "accepted";
    } catch (const InputScriptError& e) {
      // The expected text need only begin the message (rfind at 0), so messages that go on, such
      // as the one naming the line limit, still match.
      EXPECT_EQ(std::string(e.what()).rfind(c.why, 0), 0u) << e.what();
    }
  }
  // The limits themselves are fine.
  EXPECT_EQ(ParseInputScript("5 pause\n5 continue\n9 pause\n9 continue\n10 quit\n").size(), 5u);
  // The first Start press pauses and the second, still at time 5, goes on, so the move to time 9
  // is allowed. The pad pulled out at 9 pauses again, and continue at 9 ends that pause before
  // time 10.
  EXPECT_EQ(ParseInputScript("5 pad down start\n5 pad up start\n5 pad down start\n9 pad removed\n9 continue\n"
                             "10 quit\n")
                .size(),
            6u);
  // Both 32-bit extremes are taken as coordinates, and a time of exactly 86400000 is still
  // accepted, being kLatestInputTime itself.
  const auto edge = ParseInputScript("0 click 2147483647 -2147483648\n86400000 quit\n");
  ASSERT_EQ(edge.size(), 2u);
  EXPECT_EQ(edge[0].x, 2147483647);
  EXPECT_EQ(edge[0].y, -2147483648);
  EXPECT_EQ(edge[1].time, kLatestInputTime);
}

/// An input that never ends: "0 move 1 1", "0 move 2 2", ...
class EndlessInput : public std::streambuf {
 protected:
  // The stream calls this each time its get area runs dry. It builds the next line in line_ and
  // points the get area at it, so the stream never reaches its end. The text lives in a member
  // because the get area points into it until the next call.
  int_type underflow() override {
    ++count_;
    line_ = "0 move " + std::to_string(count_) + " " + std::to_string(count_) + "\n";
    setg(line_.data(), line_.data(), line_.data() + line_.size());
    // The first character is returned but not taken; the stream reads it again from the get area.
    return traits_type::to_int_type(line_[0]);
  }

 private:
  std::string line_;
  int count_ = 0;
};

// A reader that read to the end before giving its first event would never return here. Event i
// must carry x == i.
TEST(InputScript, EventsAreReadAsTheyAreTaken) {
  EndlessInput endless;
  std::istream in(&endless);
  InputScriptReader reader(in, "endless");
  InputEvent e;
  for (int i = 1; i <= 1000; ++i) {
    ASSERT_TRUE(reader.Next(e));
    EXPECT_EQ(e.x, i);
  }
}

// Constructing an InputFile on a folder or on a missing path throws at once, before any Check.
TEST(InputScript, AnInputFileIsCheckedWholeBeforeItIsPlayed) {
  const auto dir = test::ScratchFolder();
  EXPECT_THROW(InputFile{dir.string()}, InputScriptError);  // a folder
  EXPECT_THROW(InputFile{(dir / "absent.txt").string()}, InputScriptError);

  const std::string good = (dir / "good.txt").string();
  std::ofstream(good) << "0 move 1 2\n# note\n5 quit\n";
  InputFile file(good);
  // Check reads every line before anything is played.
  file.Check();
  ASSERT_NE(file.Peek(), nullptr);
  EXPECT_EQ(file.Peek()->x, 1);  // from the top again after the check
  file.Pop();
  ASSERT_NE(file.Peek(), nullptr);
  EXPECT_EQ(file.Peek()->type, InputEvent::Type::Quit);
  file.Pop();
  EXPECT_EQ(file.Peek(), nullptr);

  const std::string bad = (dir / "bad.txt").string();
  // Only the third line is wrong, later than a day, so the error proves Check read to the end
  // rather than stopping early.
  std::ofstream(bad) << "0 move 1 2\n5 quit\n99999999999 quit\n";
  InputFile late(bad);
  try {
    late.Check();
    ADD_FAILURE() << "the last line was not checked";
  } catch (const InputScriptError& e) {
    EXPECT_NE(std::string(e.what()).find("bad.txt:3:"), std::string::npos) << e.what();
  }
}

TEST(Keys, NamesCodesAndChords) {
  struct Case {
    const char* name;
    int code;
  };
  // Upper and lower case letters give the same code. Names outside the table, F13 among them, give
  // 0.
  const Case cases[] = {{"S", 83},        {"s", 83},     {"7", 55},    {"F1", 112}, {"F12", 123}, {"Return", 13},
                        {"backspace", 8}, {"Space", 32}, {"Left", 37}, {"F13", 0},  {"Nope", 0}};
  for (const Case& c : cases) EXPECT_EQ(KeyCodeFromName(c.name), c.code) << c.name;
  int code = 0, shift = 0;
  ASSERT_TRUE(ParseKeyChord("Shift+Alt+O", code, shift));
  EXPECT_EQ(code, 'O');
  // Shift and Alt together make the modifier mask 5, and FormatKeyChord writes the chord back as
  // it was written.
  EXPECT_EQ(shift, 5);
  EXPECT_EQ(FormatKeyChord(code, shift), "Shift+Alt+O");
  // Backspace has the control character 8, while a letter such as S has none and gives 0.
  EXPECT_EQ(ControlCharacterOfKey(KeyCodeFromName("Backspace")), 8);
  EXPECT_EQ(ControlCharacterOfKey('S'), 0);
}

TEST(LiveKeys, TheWindowsKeysPauseAndRepeats) {
  constexpr int kAlt = kAltMask, kCtrl = kCtrlMask, kShift = kShiftMask;
  using A = LiveKeyAction;
  struct Case {
    const char* key;
    int shift;
    bool repeat, paused, typing;
    A action;
  };
  // A held (repeated) key is ignored unless it edits a name being typed. Alt+Return and F11 toggle
  // full screen, and F12 takes a screenshot. P or Pause pauses, and continues when the game is
  // paused. A plain P while typing goes to the game as a letter, while Ctrl+P always goes to the
  // game. A paused game gets no keys at all.
  const Case cases[] = {
      // The window's own keys never reach the game, not even while a name is typed.
      {"Return", kAlt, false, false, true, A::FullScreen},
      {"Keypad Enter", kAlt, false, false, false, A::FullScreen},
      {"Return", kAlt, true, false, true, A::Ignore},
      {"F11", 0, false, false, false, A::FullScreen},
      {"F12", 0, false, true, true, A::Screenshot},
      {"F12", 0, true, false, false, A::Ignore},
      {"Return", 0, false, false, true, A::ToGame},
      // P pauses and goes on, once a press; in a name it is a letter, unless the game is paused.
      {"P", 0, false, false, false, A::Pause},
      {"P", kShift, false, false, false, A::Pause},
      {"P", 0, false, true, false, A::Continue},
      {"P", 0, false, false, true, A::ToGame},
      {"P", 0, false, true, true, A::Continue},
      {"P", 0, true, false, false, A::Ignore},
      {"P", 0, true, true, false, A::Ignore},
      {"P", kCtrl, false, false, false, A::ToGame},
      {"Pause", 0, false, false, true, A::Pause},
      {"Pause", 0, false, true, false, A::Continue},
      // The paused game takes no key.
      {"S", 0, false, true, false, A::Ignore},
      {"Backspace", 0, false, true, true, A::Ignore},
      // Keys the game acts on once a press; the keys that edit a name repeat.
      {"S", 0, false, false, false, A::ToGame},
      {"S", 0, true, false, false, A::Ignore},
      {"J", 0, true, false, false, A::Ignore},
      {"Backspace", 0, true, false, true, A::ToGame},
      {"Delete", 0, true, false, true, A::ToGame},
      {"Left", 0, true, false, true, A::ToGame},
      {"Right", 0, true, false, true, A::ToGame},
      {"Backspace", 0, true, false, false, A::Ignore},
      {"Home", 0, true, false, true, A::Ignore},
  };
  for (const Case& c : cases) {
    // The trace spells out the chord and the held, paused and typing flags, so a failing case can
    // be found in the table.
    SCOPED_TRACE(FormatKeyChord(KeyCodeFromName(c.key), c.shift) + (c.repeat ? " held" : "") +
                 (c.paused ? " paused" : "") + (c.typing ? " typing" : ""));
    EXPECT_EQ(ActionOfKey(KeyCodeFromName(c.key), c.shift, c.repeat, c.paused, c.typing), c.action);
  }
}

TEST(Options, CommandLine) {
  struct Case {
    std::vector<const char*> args;
    bool ok;
  };
  // --headless without --replay leaves the game no input, --data needs a value after it, and an
  // unknown flag throws OptionsError.
  const Case cases[] = {
      {{"p"}, true},
      {{"p", "--data", "/d", "--record", "r.txt"}, true},
      {{"p", "--headless", "--replay", "r.txt"}, true},
      {{"p", "--headless"}, false},  // nothing to feed it
      {{"p", "--data"}, false},
      {{"p", "--frobnicate"}, false},
      {{"p", "--version"}, true},
  };
  for (const Case& c : cases) {
    if (c.ok) {
      // The last argument labels a failing case.
      EXPECT_NO_THROW(ParseOptions(static_cast<int>(c.args.size()), c.args.data())) << c.args.back();
    } else {
      EXPECT_THROW(ParseOptions(static_cast<int>(c.args.size()), c.args.data()), OptionsError) << c.args.back();
    }
  }
  // The data folder, the headless flag and the replay file each land in their own Options field.
  const char* args[] = {"p", "--data", "/d", "--headless", "--replay", "r.txt"};
  const Options o = ParseOptions(6, args);
  EXPECT_EQ(o.dataFolder, "/d");
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.replayFile, "r.txt");
}

}  // namespace
}  // namespace plink
