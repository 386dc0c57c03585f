#include "app/input_script.h"

#include <gtest/gtest.h>

#include "app/options.h"
#include "foundation/keys.h"

namespace plink {
namespace {

TEST(InputScript, ReadsEveryKindOfEvent) {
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
      "400 quit\n");
  ASSERT_EQ(events.size(), 8u);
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
  EXPECT_EQ(events[7].type, InputEvent::Type::Quit);
  for (const InputEvent& e : events) {
    const auto again = ParseInputScript(FormatInputEvent(e));
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(FormatInputEvent(again[0]), FormatInputEvent(e));
  }
}

TEST(InputScript, NamesTheLineAtFault) {
  const char* bad[] = {
      "100 move 1 2\n50 move 1 2\n",  // the time goes back
      "1 jump 1 2\n",                 "x move 1 2\n",   "1 click 1\n", "1 click 1 2 3\n",
      "1 key NoSuchKey\n",            "1 shot\n",       "1 quit now\n", "-5 move 1 2\n",
  };
  for (const char* text : bad) {
    try {
      ParseInputScript(text, "game.txt");
      ADD_FAILURE() << "accepted: " << text;
    } catch (const InputScriptError& e) {
      EXPECT_NE(std::string(e.what()).find("game.txt:"), std::string::npos) << e.what();
    }
  }
}

TEST(Keys, NamesCodesAndChords) {
  struct Case {
    const char* name;
    int code;
  };
  const Case cases[] = {{"S", 83}, {"s", 83}, {"7", 55}, {"F1", 112}, {"F12", 123}, {"Return", 13},
                        {"backspace", 8}, {"Space", 32}, {"Left", 37}, {"F13", 0}, {"Nope", 0}};
  for (const Case& c : cases) EXPECT_EQ(KeyCodeFromName(c.name), c.code) << c.name;
  int code = 0, shift = 0;
  ASSERT_TRUE(ParseKeyChord("Shift+Alt+O", code, shift));
  EXPECT_EQ(code, 'O');
  EXPECT_EQ(shift, 5);
  EXPECT_EQ(FormatKeyChord(code, shift), "Shift+Alt+O");
  EXPECT_EQ(ControlCharacterOfKey(KeyCodeFromName("Backspace")), 8);
  EXPECT_EQ(ControlCharacterOfKey('S'), 0);
}

TEST(Options, CommandLine) {
  struct Case {
    std::vector<const char*> args;
    bool ok;
  };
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
      EXPECT_NO_THROW(ParseOptions(static_cast<int>(c.args.size()), c.args.data())) << c.args.back();
    } else {
      EXPECT_THROW(ParseOptions(static_cast<int>(c.args.size()), c.args.data()), OptionsError) << c.args.back();
    }
  }
  const char* args[] = {"p", "--data", "/d", "--headless", "--replay", "r.txt"};
  const Options o = ParseOptions(6, args);
  EXPECT_EQ(o.dataFolder, "/d");
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.replayFile, "r.txt");
}

}  // namespace
}  // namespace plink
