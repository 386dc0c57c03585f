/*
 * Tests cover three things: how scene part data files become hit areas, how remix orders pick a
 * part file for each position, and how LoadScenePart brings parts in tick by tick. Each test
 * starts a game through GameTest's StartGame. It can pass FixturePart overrides keyed by
 * {background, part}, then drives the game inside Run and checks g() and the fake ports.
 * LoadTempData reads HitDataFile when it is set and otherwise PartFileName. LoadScenePart reports
 * a damaged file as one message and a failed end. Later tests check the arrow after a cleared
 * background, the debug caption, chainsaw tagging and what happens after the last background.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/scene_tables.h"
#include "tests/game/game_test.h"

namespace plink {
namespace {

using test::FixturePart;
using test::GameTest;

// Adds nothing to GameTest; it only groups the part file tests.
class ScenePartFile : public GameTest {};

// Hit areas are the frame's offsets added to HitDataLeft and HitDataTop. For example, 53 + 188 =
// 241 plus the head's left of 40 gives 281, and 8 + 174 = 182 plus the head's top of 10 gives 192.
TEST_F(ScenePartFile, HitAreasComeFromTheFrameAskedForInWindowPixels) {
  FixturePart standing;
  standing.x = 188;
  standing.y = 174;
  standing.cover = {0, 200, 60, 49};
  standing.frames[0].head = {40, 10, 30, 30};
  standing.frames[2].body = {1, 2, 3, 4};
  standing.frames[2].groin = {5, 6, 7, 8};
  // The override sits at background 1, part 1, which is the file l1bg1pt1.dat read below.
  StartGame("Normal", 0, {}, {{{1, 1}, standing}});
  Run([&] {
    g().PlayState = PlayState::Playing;  // hit data is only read during play
    g().HitDataFile = "l1bg1pt1.dat";
    g().HitDataFrame = 0;
    g().HitDataLeft = 53 + 188;
    g().HitDataTop = 8 + 174;
    game().LoadTempData();
  });
  EXPECT_EQ(g().HeadArea.Left, 281);
  EXPECT_EQ(g().HeadArea.Top, 192);
  EXPECT_EQ(g().HeadArea.Width, 30);
  EXPECT_EQ(g().HeadArea.Height, 30);
  // The cover is offset the same way: the top of 182 plus the cover's own 200.
  EXPECT_EQ(g().CoverArea.Top, 8 + 174 + 200);
  // With its kind left at the default, the fixture part reads as a bad guy.
  EXPECT_EQ(g().PersonType, PersonKind::BadGuy);
  EXPECT_EQ(g().HitDataFile, "");  // emptied, so the next call reads PartFileName

  // HitDataFile was emptied by the first call, so this call takes its name from PartFileName, and
  // a left and top of zero leave the frame offsets as they are.
  Run([&] {
    g().PartFileName = "l1bg1pt1.dat";
    // HitDataFrame counts from zero, so 2 picks the fixture's frames[2].
    g().HitDataFrame = 2;
    g().HitDataLeft = 0;
    g().HitDataTop = 0;
    game().LoadTempData();
  });
  EXPECT_EQ(g().BodyArea.Left, 1);
  EXPECT_EQ(g().BodyArea.Height, 4);
  EXPECT_EQ(g().GroinArea.Left, 5);
  EXPECT_EQ(g().GroinArea.Height, 8);
  EXPECT_EQ(g().HeadArea.Left, 20);  // frame 3's head, not frame 1's
  // The cover belongs to the part, not to a frame, so it keeps {0, 200, 60, 49} with the zero
  // offsets.
  EXPECT_EQ(g().CoverArea.Left, 0);
  EXPECT_EQ(g().CoverArea.Width, 60);
  EXPECT_FALSE(Ended());

  // A kind of 2 reads as a bad guy once ShootHostagesSetting is On.
  FixturePart hostage;
  hostage.kind = 2;
  StartGame("Normal", 0, [](TitleSaveVariables& t) { t.ShootHostagesSetting = "On"; }, {{{1, 6}, hostage}});
  Run([&] {
    g().PlayState = PlayState::Playing;
    g().HitDataFile = "l1bg1pt6.dat";
    game().LoadTempData();
  });
  EXPECT_EQ(g().PersonType, PersonKind::BadGuy);
}

// Fields are split on commas with no quoting, so one extra comma in a label moves every later
// field one place along.
TEST_F(ScenePartFile, ACommaInALabelShiftsEveryFieldAfterIt) {
  FixturePart p;
  StartGame("Normal", 0, {}, {{{2, 1}, p}});
  // Field 69 (the label of frame 4) gains a comma: frame 4's areas shift by one field.
  std::string& all = ports().files["l1bg2pt1.dat"];
  // This replaces the 7 characters of "Frame 4" with "Frame, 4", which adds exactly one field.
  all.replace(all.find("Frame 4"), 7, "Frame, 4");
  Run([&] {
    g().PlayState = PlayState::Playing;
    g().HitDataFile = "l1bg2pt1.dat";
    g().HitDataFrame = 3;
    game().LoadTempData();
  });
  // The "4" after the comma is read as the body's left, and every area after it moves on.
  EXPECT_EQ(g().BodyArea.Left, 4);
  EXPECT_EQ(g().BodyArea.Top, 10);
  EXPECT_EQ(g().BodyArea.Width, 40);
  EXPECT_EQ(g().BodyArea.Height, 40);
  EXPECT_EQ(g().HeadArea.Left, 50);
  // The misplaced numbers are still numbers, so the game goes on without a fatal error.
  EXPECT_FALSE(Ended());
}

// Each case damages one fixture file, loads it with LoadScenePart, and expects exactly one
// message, a failed end and no save.
TEST_F(ScenePartFile, BrokenFilesStopTheGameWithAMessage) {
  struct Case {
    const char* what;
    int part;  // of background 1; part 1 goes to slot 0, part 4 (pulled in) to slot 1
    std::function<void(std::string&)> damage;
    const char* message;
  };
  // A header error gives the "Fatal File Error in " prefix in slot 0 and plain "File Error in " in
  // a later slot. A name that climbs out with ".." or is an absolute path is rejected as
  // "outside".
  const Case cases[] = {
      {"header in other case", 1, [](std::string& s) { s.replace(0, 15, "plinkerton data"); }, "Fatal File Error in "},
      {"header, later slot", 4, [](std::string& s) { s.replace(0, 15, "Plinkerton Dat"); }, "File Error in "},
      {"missing file", 1, [](std::string& s) { s.clear(); }, "cannot be used"},
      {"not a number", 1, [](std::string& s) { s.replace(s.find("Kind X Y\r\n") + 10, 3, "x"); }, "not a number"},
      {"climbs out", 1, [](std::string& s) { s.replace(s.find("guyfr2.gif"), 10, "../../x.gif"); }, "outside"},
      {"absolute name", 1, [](std::string& s) { s.replace(s.find("l1bg1pt1.dat"), 12, "/etc/passwd"); }, "outside"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartGame();
    const std::string name = test::FixturePartName(1, c.part);
    std::string all = ports().files[name];
    c.damage(all);
    // A cleared string means the file should be missing, so the entry is erased rather than stored
    // empty.
    if (all.empty()) {
      ports().files.erase(name);
    } else {
      ports().files[name] = all;
    }
    Run([&] {
      g().PartNumber = static_cast<int16_t>(c.part);
      // The slot follows the rule in the Case comment: part 1 goes to slot 0 and part 4 to slot 1.
      g().NextSlot = c.part == 1 ? 0 : 1;
      g().PlayState = PlayState::Playing;
      game().LoadScenePart();
    });
    EXPECT_TRUE(ports().ended);
    EXPECT_TRUE(ports().endedInFailure);
    ASSERT_EQ(ports().messages.size(), 1u);
    EXPECT_NE(ports().messages[0].find(c.message), std::string::npos) << ports().messages[0];
    // For the header cases the whole text is fixed: the prefix, then the fake data folder, then
    // the file name.
    if (std::string(c.message).find("Error in") != std::string::npos) {
      EXPECT_EQ(ports().messages[0], c.message + std::string(test::FakePorts::kDataFolder) + name);
    }
    EXPECT_TRUE(ports().saves.empty());
  }
}

// The training lessons have no part 7, so no file name is found and the message ends in a bare
// ".dat".
TEST_F(ScenePartFile, NoFileNameIsAFatalError) {
  StartGame("Training");
  Run([&] {
    g().PartNumber = 7;  // the lessons have six parts
    // A count of 11 keeps part 7 inside the background, so the failed lookup, not the end of the
    // background, decides the outcome.
    g().PartsInBackground = 11;
    g().PlayState = PlayState::Playing;
    game().LoadScenePart();
  });
  ASSERT_EQ(ports().messages.size(), 1u);
  EXPECT_EQ(ports().messages[0], "Fatal File Error Code 7 Error - .dat");
  EXPECT_TRUE(ports().endedInFailure);

  // With both names empty, LoadTempData has nothing to open and stops with its own fatal code.
  StartGame();
  Run([&] {
    g().HitDataFile = "";
    g().PartFileName = "";
    g().PlayState = PlayState::Playing;
    game().LoadTempData();
  });
  ASSERT_EQ(ports().messages.size(), 1u);
  EXPECT_EQ(ports().messages[0], "Fatal File Error - Code TempSameAsFolder");
}

class RemixOrder : public GameTest {};

// BadGuysOrder sets PartFileName from the remix mode and choice, the training step, the background
// and the position. An empty name means that position has no part.
TEST_F(RemixOrder, PositionsGiveTheirPartFiles) {
  StartGame();
  struct Case {
    int remixMode, choice, training, background, position;
    const char* expect;
  };
  // With mode 0 the position is the part number and the choice is ignored. Orders 1 and 2 remap
  // positions, for example background 1 position 2 gives part 11 or part 7. Training maps onto
  // background 1's parts, and position 7, training step 10 and background 17 under remix all give
  // nothing.
  const Case cases[] = {
      {0, 0, 0, 10, 12, "l1bg10pt12"},
      {1, 1, 0, 1, 2, "l1bg1pt11"},
      {1, 2, 0, 1, 2, "l1bg1pt7"},
      {1, 1, 0, 7, 1, "l1bg7pt1"},
      {1, 2, 0, 7, 1, "l1bg7pt1"},
      {0, 2, 0, 3, 4, "l1bg3pt4"},
      {0, 0, 1, 1, 3, "l1bg1pt7"},
      {0, 0, 1, 1, 6, "l1bg1pt6"},
      {0, 0, 1, 1, 7, ""},
      {1, 2, 0, 14, 4, "l1bg14pt5"},
      {1, 2, 0, 14, 8, "l1bg14pt6"},
      {1, 1, 0, 8, 1, "l1bg8pt10"},
      {1, 1, 0, 17, 1, ""},
      {0, 0, 10, 1, 1, ""},
  };
  for (const Case& c : cases) {
    g().RemixMode = static_cast<int16_t>(c.remixMode);
    g().RemixChoice = static_cast<int16_t>(c.choice);
    g().TrainingStep = static_cast<int16_t>(c.training);
    g().BackgroundNumber = static_cast<int16_t>(c.background);
    g().PartNumber = static_cast<int16_t>(c.position);
    // Cleared before each case so that a case expecting an empty name cannot pass on the value
    // left by the previous case.
    g().PartFileName = "";
    game().BadGuysOrder();
    EXPECT_EQ(g().PartFileName, c.expect) << c.background << "/" << c.position << " order " << c.choice;
  }
  // Both orders play every part of every background once.
  for (int order = 1; order <= 2; ++order) {
    // For backgrounds 1 to 16, each remix order must be a permutation of 1..parts. Set size plus
    // the smallest and largest members prove it.
    for (int b = 1; b <= 16; ++b) {
      const int parts = scenes::Find(b)->parts;
      std::set<int> seen;
      for (int p = 1; p <= parts; ++p) seen.insert(scenes::RemixPart(order, b, p));
      EXPECT_EQ(seen.size(), static_cast<size_t>(parts)) << "order " << order << " background " << b;
      EXPECT_EQ(*seen.begin(), 1);
      EXPECT_EQ(*seen.rbegin(), parts);
    }
  }
}

class SceneLoader : public GameTest {};

// On background 5, parts 2 to 4 arrive on the tick after part 1. On background 1, parts 4 and 5
// wait for part 3's second tick.
TEST_F(SceneLoader, PartsArePulledInAtTheirTicks) {
  StartGame();
  EnterBackground(5);
  Ticks(1);
  EXPECT_EQ(g().PartNumber, 1);
  EXPECT_EQ(Taken(), 1);
  Ticks(1);  // one tick after part 1 shows, parts 2, 3 and 4 come together
  EXPECT_EQ(Taken(), 4);
  EXPECT_EQ(g().PartNumber, 4);
  EXPECT_EQ(g().GuySlot[3].DataName, "l1bg5pt4.dat");

  // Background 1: parts 4 and 5 join part 3 only on its second tick.
  EnterBackground(1);
  // Setting PartNumber to 2 makes the next tick load part 3.
  Run([&] { g().PartNumber = 2; });
  Ticks(1);
  EXPECT_EQ(g().PartNumber, 3);
  EXPECT_EQ(Taken(), 1);
  Ticks(1);
  EXPECT_EQ(Taken(), 1);
  Ticks(1);
  EXPECT_EQ(Taken(), 3);
  EXPECT_EQ(g().GuySlot[2].DataName, "l1bg1pt5.dat");

  // Shot on his first tick, part 3 leaves part 4 to start a group of its own in slot 0.
  EnterBackground(1);
  Run([&] { g().PartNumber = 2; });
  Ticks(2);
  EXPECT_EQ(g().PartNumber, 3);
  // With every slot free, the next tick puts part 4 in slot 0 instead of beside part 3.
  ClearSlots();
  Ticks(1);
  EXPECT_EQ(g().PartNumber, 4);
  EXPECT_EQ(g().GuySlot[0].DataName, "l1bg1pt4.dat");
}

// After a background's last part, with the slots clear, one tick sets Cleared, starts tmrArrow and
// shows the arrow. The direction depends on the background: 7 gives 4, 2 gives 1, 3 gives 2, 1
// gives 3.
TEST_F(SceneLoader, AFinishedBackgroundBringsItsArrow) {
  struct Case {
    int background, direction;
  };
  for (const Case c : {Case{7, 4}, Case{2, 1}, Case{3, 2}, Case{1, 3}}) {
    StartGame();
    EnterBackground(c.background);
    // A PartNumber equal to the background's count leaves no part to load.
    Run([&] { g().PartNumber = g().PartsInBackground; });
    ClearSlots();
    Ticks(1);
    EXPECT_EQ(g().ArrowDirection, c.direction) << c.background;
    EXPECT_EQ(g().PlayState, PlayState::Cleared);
    EXPECT_TRUE(g().tmrArrow.Enabled());
    EXPECT_TRUE(g().Screen.Arrow.Shown);
  }
}

// The caption's spacing changes with the background and part numbers, so each variant is pinned
// exactly.
TEST_F(SceneLoader, TheDebugLabelNamesSceneAndGuy) {
  StartGame("Normal", 0, [](TitleSaveVariables& t) { t.DebugModeSetting = "On"; });
  struct Case {
    int background, part;
    const char* caption;
  };
  for (const Case c : {Case{3, 4, "Scn 3 - Guy 4"}, Case{12, 4, "Scn 12 Guy 4"}, Case{8, 10, "Scn 8 Guy 10"},
                       Case{13, 11, "Sn 13Gy 11"}}) {
    Run([&] {
      g().PlayState = PlayState::Playing;
      g().BackgroundNumber = static_cast<int16_t>(c.background);
      // A count of 12 lets parts 10 and 11 load without ending the background.
      g().PartsInBackground = 12;
      g().PartNumber = static_cast<int16_t>(c.part);
      g().NextSlot = 0;
      game().LoadScenePart();
    });
    EXPECT_EQ(g().Screen.Debug.GuyNumber, c.caption);
    ASSERT_FALSE(Ended());
  }
  // The debug rectangles sit on the hit areas of the frame shown: body, gun, head, cover, groin.
  EXPECT_EQ(Slot(0).Clippings[2].Left, 53 + 60 + 20);  // head of part 11 (x 60)
  // The last case loaded part 11 into slot 0, so these rectangles belong to its frame.
  EXPECT_EQ(Slot(0).Clippings[0].Height, 50);
}

// Background 13's part 5 is the chainsaw man. Parts loaded next to him, such as 4 and 6, get
// ChainsawMarked on their slot while their own ChainsawMan flag stays false.
TEST_F(SceneLoader, TheChainsawManIsTaggedAndHostagesCanBeMadeBadGuys) {
  FixturePart hostage;
  hostage.kind = 2;
  StartGame("Normal", 0, [](TitleSaveVariables& t) { t.ShootHostagesSetting = "On"; }, {{{13, 4}, hostage}});
  EnterBackground(13);
  Run([&] { g().PartNumber = 3; });
  Ticks(1);  // part 4, the hostage, comes as a bad guy
  EXPECT_EQ(g().GuySlot[0].DataName, "l1bg13pt4.dat");
  EXPECT_EQ(g().GuySlot[0].Kind, PersonKind::BadGuy);
  EXPECT_TRUE(Slot(0).ChainsawMarked);
  EXPECT_FALSE(g().GuySlot[0].ChainsawMan);
  // Freeing the slots lets part 5 start in slot 0.
  ClearSlots();
  Ticks(1);  // part 5: the man with the chainsaw
  EXPECT_EQ(g().GuySlot[0].DataName, "l1bg13pt5.dat");
  EXPECT_TRUE(g().GuySlot[0].ChainsawMan);
  Ticks(1);  // he pulls part 6 in beside him
  EXPECT_EQ(g().GuySlot[1].DataName, "l1bg13pt6.dat");
  EXPECT_TRUE(Slot(1).ChainsawMarked);
  EXPECT_FALSE(g().GuySlot[1].ChainsawMan);
}

// With challenge 7, reaching background 16's part 16 finishes the game, sets SecretsUnlocked to 7
// and shows the win headline. Without a challenge it still finishes, with no arrow.
TEST_F(SceneLoader, TheLastBackgroundEndsInTheBossOrTheChallenge) {
  StartGame("Normal", 7);
  EnterBackground(16);
  Run([&] {
    g().PartNumber = 16;
    game().LoadScenePart();
  });
  EXPECT_EQ(g().PlayState, PlayState::Finished);
  EXPECT_EQ(g().SecretsUnlocked, 7);
  EXPECT_EQ(g().Screen.Message.Headline, "YOU DID IT!");

  StartGame();
  EnterBackground(16);
  Run([&] {
    g().PartNumber = 16;
    game().LoadScenePart();
  });
  EXPECT_EQ(g().PlayState, PlayState::Finished);
  // A direction of 0 means no arrow follows the last background.
  EXPECT_EQ(g().ArrowDirection, 0);
}

}  // namespace
}  // namespace plink
