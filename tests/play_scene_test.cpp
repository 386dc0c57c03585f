/*
 * Checks how the play window reads scene part files and places their people. The tests cover hit
 * areas read from a frame and moved into window pixels, and fields that shift after a comma. They
 * also check the fatal messages for broken, missing or escaping files, the two remix orders, and
 * the ticks at which parts fill the four guy slots. The last tests check the arrow after a cleared
 * background, the debug label, person kinds and tags, and the end of the last background. Single
 * parts are overridden through the last argument of StartGame.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "content/scene_tables.h"
#include "tests/play_test_support.h"

namespace plink {
namespace {

using test::FixturePart;
using test::PlayTest;

class ScenePartFile : public PlayTest {};

TEST_F(ScenePartFile, HitAreasComeFromTheFrameAskedForInWindowPixels) {
  FixturePart standing;
  standing.x = 188;
  standing.y = 174;
  standing.cover = {0, 200, 60, 49};
  standing.frames[0].head = {40, 10, 30, 30};
  standing.frames[2].body = {1, 2, 3, 4};
  standing.frames[2].groin = {5, 6, 7, 8};
  StartGame("Normal", 0, {}, {{{1, 1}, standing}});
  MainWindow& m = w();
  Run([&] {
    m.game().State().PlayState = PlayState::Playing;  // hit data is only read during play
    m.game().State().HitDataFile = "l1bg1pt1.dat";
    m.game().State().HitDataFrame = 0;
    // The frame's areas are moved by these offsets: the head at 40,10 lands at 241 + 40 = 281 and
    // 182 + 10 = 192, and its size is kept.
    m.game().State().HitDataLeft = 53 + 188;
    m.game().State().HitDataTop = 8 + 174;
    m.LoadTempData();
  });
  EXPECT_EQ(m.game().State().HeadArea.Left, 281);
  EXPECT_EQ(m.game().State().HeadArea.Top, 192);
  EXPECT_EQ(m.game().State().HeadArea.Width, 30);
  EXPECT_EQ(m.game().State().HeadArea.Height, 30);
  // The cover keeps its own top of 200 and moves with the part: 182 + 200 = 382.
  EXPECT_EQ(m.game().State().CoverArea.Top, 8 + 174 + 200);
  EXPECT_EQ(m.game().State().PersonType, PersonKind::BadGuy);
  EXPECT_EQ(m.game().State().HitDataFile, "");  // emptied, so the next call reads PartFileName

  Run([&] {
    m.game().State().PartFileName = "l1bg1pt1.dat";
    m.game().State().HitDataFrame = 2;
    // With zero offsets the areas come out as the file holds them.
    m.game().State().HitDataLeft = 0;
    m.game().State().HitDataTop = 0;
    m.LoadTempData();
  });
  EXPECT_EQ(m.game().State().BodyArea.Left, 1);
  EXPECT_EQ(m.game().State().BodyArea.Height, 4);
  EXPECT_EQ(m.game().State().GroinArea.Left, 5);
  EXPECT_EQ(m.game().State().GroinArea.Height, 8);
  EXPECT_EQ(m.game().State().HeadArea.Left, 20);  // frame 3's head, not frame 1's
  EXPECT_EQ(m.game().State().CoverArea.Left, 0);
  EXPECT_EQ(m.game().State().CoverArea.Width, 60);
  EXPECT_FALSE(d().Ended());

  FixturePart hostage;
  hostage.kind = 2;
  // Part 6 is a hostage (kind 2); with ShootHostagesSetting on, it is read as a bad guy.
  StartGame("Normal", 0, [](TitleSaveVariables& t) { t.ShootHostagesSetting = "On"; }, {{{1, 6}, hostage}});
  Run([&] {
    w().game().State().PlayState = PlayState::Playing;
    w().game().State().HitDataFile = "l1bg1pt6.dat";
    w().LoadTempData();
  });
  EXPECT_EQ(w().game().State().PersonType, PersonKind::BadGuy);
}

TEST_F(ScenePartFile, ACommaInALabelShiftsEveryFieldAfterIt) {
  FixturePart p;
  StartGame("Normal", 0, {}, {{{2, 1}, p}});
  const std::string path = folders_.data + "/l1bg2pt1.dat";
  std::ifstream in(path, std::ios::binary);
  std::string all((std::istreambuf_iterator<char>(in)), {});
  in.close();
  // Field 69 (the label of frame 4) gains a comma: frame 4's areas shift by one field.
  all.replace(all.find("Frame 4"), 7, "Frame, 4");
  std::ofstream(path, std::ios::binary) << all;
  MainWindow& m = w();
  Run([&] {
    m.game().State().PlayState = PlayState::Playing;
    m.game().State().HitDataFile = "l1bg2pt1.dat";
    // Frame index 3 is the fourth frame, the one whose label gained the comma.
    m.game().State().HitDataFrame = 3;
    m.LoadTempData();
  });
  // The "4" after the comma is read as the body's left, and every area after it moves on.
  EXPECT_EQ(m.game().State().BodyArea.Left, 4);
  EXPECT_EQ(m.game().State().BodyArea.Top, 10);
  EXPECT_EQ(m.game().State().BodyArea.Width, 40);
  EXPECT_EQ(m.game().State().BodyArea.Height, 40);
  EXPECT_EQ(m.game().State().HeadArea.Left, 50);
  EXPECT_FALSE(d().Ended());
}

TEST_F(ScenePartFile, BrokenFilesStopTheGameWithAMessage) {
  struct Case {
    const char* what;
    int part;  // of background 1; part 1 goes to slot 0, part 4 (pulled in) to slot 1
    std::function<void(std::string&)> damage;
    const char* message;
  };
  // The first two cases change the 15-byte header. In slot 0 this gives the message with "Fatal"
  // in front, and in slot 1 the message without it. The other cases remove the file, put a letter
  // where a number is read, or name a file that climbs out of the Data folder or is absolute.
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
    const std::string path = folders_.data + "/l1bg1pt" + std::to_string(c.part) + ".dat";
    std::ifstream in(path, std::ios::binary);
    std::string all((std::istreambuf_iterator<char>(in)), {});
    in.close();
    c.damage(all);
    if (all.empty()) {
      std::filesystem::remove(path);
    } else {
      std::ofstream(path, std::ios::binary) << all;
    }
    // The size of the save file is kept so the test can show that a failed load leaves its size
    // unchanged.
    const std::string saveBefore = std::to_string(std::filesystem::file_size(folders_.data + "/l1hs.dat"));
    Run([&] {
      w().game().State().PartNumber = static_cast<int16_t>(c.part);
      w().game().State().NextSlot = c.part == 1 ? 0 : 1;
      w().game().State().PlayState = PlayState::Playing;
      w().LoadScenePart();
    });
    EXPECT_TRUE(d().Ended());
    EXPECT_EQ(d().Status(), ExitStatus::Failure);
    ASSERT_EQ(d().Messages().size(), 1u);
    EXPECT_NE(d().Messages()[0].find(c.message), std::string::npos) << d().Messages()[0];
    if (std::string(c.message).find("Error in") != std::string::npos) {
      EXPECT_EQ(d().Messages()[0], c.message + folders_.data + "/l1bg1pt" + std::to_string(c.part) + ".dat");
    }
    EXPECT_EQ(std::to_string(std::filesystem::file_size(folders_.data + "/l1hs.dat")), saveBefore);
  }
}

TEST_F(ScenePartFile, NoFileNameIsAFatalError) {
  StartGame("Training");
  Run([&] {
    w().game().State().PartNumber = 7;  // the lessons have six parts
    w().game().State().PartsInBackground = 11;
    w().game().State().PlayState = PlayState::Playing;
    w().LoadScenePart();
  });
  ASSERT_EQ(d().Messages().size(), 1u);
  // With no file name for part 7, the message carries the part number and an empty name before
  // ".dat".
  EXPECT_EQ(d().Messages()[0], "Fatal File Error Code 7 Error - .dat");
  EXPECT_EQ(d().Status(), ExitStatus::Failure);

  StartGame();
  Run([&] {
    // Both names are empty, so LoadTempData has no file to read and reports TempSameAsFolder.
    w().game().State().HitDataFile = "";
    w().game().State().PartFileName = "";
    w().game().State().PlayState = PlayState::Playing;
    w().LoadTempData();
  });
  ASSERT_EQ(d().Messages().size(), 1u);
  EXPECT_EQ(d().Messages()[0], "Fatal File Error - Code TempSameAsFolder");
}

class RemixOrder : public PlayTest {};

TEST_F(RemixOrder, PositionsGiveTheirPartFiles) {
  StartGame();
  MainWindow& m = w();
  struct Case {
    int remixMode, choice, training, background, position;
    const char* expect;
  };
  // RemixMode 0 keeps the background's own part order, even with a choice set. RemixMode 1 maps a
  // position through order 1 or 2, so position 2 of background 1 becomes part 11 or part 7.
  // Training step 1 plays background 1 in its own order, with position 3 giving part 7 and no
  // position 7. Background 17 and training step 10 give no name at all.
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
    m.game().State().RemixMode = static_cast<int16_t>(c.remixMode);
    m.game().State().RemixChoice = static_cast<int16_t>(c.choice);
    m.game().State().TrainingStep = static_cast<int16_t>(c.training);
    m.game().State().BackgroundNumber = static_cast<int16_t>(c.background);
    m.game().State().PartNumber = static_cast<int16_t>(c.position);
    m.game().State().PartFileName = "";
    m.BadGuysOrder();
    EXPECT_EQ(m.game().State().PartFileName, c.expect) << c.background << "/" << c.position << " order " << c.choice;
  }
  // Both orders play every part of every background once.
  for (int order = 1; order <= 2; ++order) {
    for (int b = 1; b <= 16; ++b) {
      const int parts = scenes::Find(b)->parts;
      std::set<int> seen;
      // Each order must be a permutation of 1 to parts: as many distinct values as positions, with
      // 1 the smallest and parts the largest.
      for (int p = 1; p <= parts; ++p) seen.insert(scenes::RemixPart(order, b, p));
      EXPECT_EQ(seen.size(), static_cast<size_t>(parts)) << "order " << order << " background " << b;
      EXPECT_EQ(*seen.begin(), 1);
      EXPECT_EQ(*seen.rbegin(), parts);
    }
  }
}

class SceneLoader : public PlayTest {
 protected:
  // Counts how many of the four guy pictures are visible.
  int Shown() {
    int n = 0;
    for (PictureBox* g : {&w().imgGuy1, &w().imgGuy2, &w().imgGuy3, &w().imgGuy4}) n += g->Visible;
    return n;
  }
};

TEST_F(SceneLoader, PartsArePulledInAtTheirTicks) {
  StartGame();
  EnterBackground(5);
  Ticks(1);
  EXPECT_EQ(w().game().State().PartNumber, 1);
  EXPECT_EQ(Shown(), 1);
  Ticks(1);  // one tick after part 1 shows, parts 2, 3 and 4 come together
  EXPECT_EQ(Shown(), 4);
  EXPECT_EQ(w().game().State().PartNumber, 4);
  EXPECT_EQ(w().game().State().GuySlot[3].DataName, "l1bg5pt4.dat");

  // Background 1: parts 4 and 5 join part 3 only on its second tick.
  EnterBackground(1);
  // PartNumber is set to 2, so the next tick loads part 3.
  Run([&] { w().game().State().PartNumber = 2; });
  Ticks(1);
  EXPECT_EQ(w().game().State().PartNumber, 3);
  EXPECT_EQ(Shown(), 1);
  Ticks(1);
  EXPECT_EQ(Shown(), 1);
  Ticks(1);
  EXPECT_EQ(Shown(), 3);
  EXPECT_EQ(w().game().State().GuySlot[2].DataName, "l1bg1pt5.dat");

  // Shot on his first tick, part 3 leaves part 4 to start a group of its own in slot 0.
  EnterBackground(1);
  Run([&] { w().game().State().PartNumber = 2; });
  Ticks(2);
  EXPECT_EQ(w().game().State().PartNumber, 3);
  // ClearSlots empties the slots as a shot would, so the next tick starts a new group with part 4.
  ClearSlots();
  Ticks(1);
  EXPECT_EQ(w().game().State().PartNumber, 4);
  EXPECT_EQ(w().game().State().GuySlot[0].DataName, "l1bg1pt4.dat");
}

TEST_F(SceneLoader, AFinishedBackgroundBringsItsArrow) {
  struct Case {
    int background, direction;
  };
  for (const Case c : {Case{7, 4}, Case{2, 1}, Case{3, 2}, Case{1, 3}}) {
    StartGame();
    EnterBackground(c.background);
    // With PartNumber at PartsInBackground and every slot empty, the next tick clears the
    // background and starts its arrow.
    Run([&] { w().game().State().PartNumber = w().game().State().PartsInBackground; });
    ClearSlots();
    Ticks(1);
    EXPECT_EQ(w().game().State().ArrowDirection, c.direction) << c.background;
    EXPECT_EQ(w().game().State().PlayState, PlayState::Cleared);
    EXPECT_TRUE(w().tmrArrow.Enabled);
    EXPECT_TRUE(w().imgArrow.Visible);
  }
}

TEST_F(SceneLoader, TheDebugLabelNamesSceneAndGuy) {
  StartGame("Normal", 0, [](TitleSaveVariables& t) { t.DebugModeSetting = "On"; });
  struct Case {
    int background, part;
    const char* caption;
  };
  // The caption's wording and spacing differ between these four backgrounds and parts.
  for (const Case c : {Case{3, 4, "Scn 3 - Guy 4"}, Case{12, 4, "Scn 12 Guy 4"}, Case{8, 10, "Scn 8 Guy 10"},
                       Case{13, 11, "Sn 13Gy 11"}}) {
    Run([&] {
      w().game().State().PlayState = PlayState::Playing;
      w().game().State().BackgroundNumber = static_cast<int16_t>(c.background);
      w().game().State().PartsInBackground = 12;
      w().game().State().PartNumber = static_cast<int16_t>(c.part);
      w().game().State().NextSlot = 0;
      w().LoadScenePart();
    });
    EXPECT_EQ(w().lblGuyNumber.Caption, c.caption);
    ASSERT_FALSE(d().Ended());
  }
  // The debug rectangles sit on the hit areas of the frame shown.
  EXPECT_EQ(w().shpGuy1Clipping3.Left, 53 + 60 + 20);  // head of part 11 (x 60)
  EXPECT_EQ(w().shpGuy1Clipping1.Height, 50);
}

TEST_F(SceneLoader, TheChainsawManIsTaggedAndHostagesCanBeMadeBadGuys) {
  FixturePart hostage;
  hostage.kind = 2;
  StartGame("Normal", 0, [](TitleSaveVariables& t) { t.ShootHostagesSetting = "On"; }, {{{13, 4}, hostage}});
  EnterBackground(13);
  // From part 3, the next tick loads part 4.
  Run([&] { w().game().State().PartNumber = 3; });
  Ticks(1);  // part 4, the hostage, comes as a bad guy
  EXPECT_EQ(w().game().State().GuySlot[0].DataName, "l1bg13pt4.dat");
  EXPECT_EQ(w().game().State().GuySlot[0].Kind, PersonKind::BadGuy);
  EXPECT_EQ(w().imgGuy1.Tag, "0");
  ClearSlots();
  Ticks(1);  // part 5: the man with the chainsaw
  EXPECT_EQ(w().game().State().GuySlot[0].DataName, "l1bg13pt5.dat");
  // Tag "1" marks the man with the chainsaw; the other guys carry "0".
  EXPECT_EQ(w().imgGuy1.Tag, "1");
  Ticks(1);  // he pulls part 6 in beside him
  EXPECT_EQ(w().game().State().GuySlot[1].DataName, "l1bg13pt6.dat");
  EXPECT_EQ(w().imgGuy2.Tag, "0");
}

TEST_F(SceneLoader, TheLastBackgroundEndsInTheBossOrTheChallenge) {
  // In challenge 7, finishing part 16 of background 16 meets the challenge at once. In the plain
  // game below, play finishes with no arrow.
  StartGame("Normal", 7);
  EnterBackground(16);
  Run([&] {
    w().game().State().PartNumber = 16;
    w().LoadScenePart();
  });
  EXPECT_EQ(w().game().State().PlayState, PlayState::Finished);
  EXPECT_EQ(w().game().State().SecretsUnlocked, 7);
  EXPECT_EQ(w().lblOnScreenMessage1[0].Caption, "YOU DID IT!");

  StartGame();
  EnterBackground(16);
  Run([&] {
    w().game().State().PartNumber = 16;
    w().LoadScenePart();
  });
  EXPECT_EQ(w().game().State().PlayState, PlayState::Finished);
  EXPECT_EQ(w().game().State().ArrowDirection, 0);
}

}  // namespace
}  // namespace plink
