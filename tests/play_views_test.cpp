// The play window's views: each shows its part of the game's state in the elements
// (captions, pictures, places, colours), and the window's timers follow the game's. The
// rules that set the state are the game's tests' (tests/game/).
#include <gtest/gtest.h>

#include <array>

#include "tests/play_test_support.h"

namespace plink {
namespace {

using test::PlayTest;

// Fixture for the view tests: each test starts a game, edits the game's state through Show, then
// reads the window's elements directly to see what the views made of it.
class Views : public PlayTest {
 protected:
  /// Changes the game's state as a test wants it, and has the window show it.
  void Show(const std::function<void(GameState&)>& change) {
    // The change is captured by reference, so it has to be used before Show returns; the tests
    // read the elements right after Show, so the window has caught up by then.
    Run([&] { change(g()); });
  }
  // Gives a full path under the test's data folder. The expectations compare picture names like
  // "graphics/guyfr1.gif", so a path made by Data("graphics/guyfr1.gif") is expected back relative
  // to that folder.
  std::string Data(const std::string& name) { return folders_.data + "/" + name; }
};

// One Show per case. Each time, the ammo picture, the five hearts, the counter's title and tag,
// the score, the credits and the red flash are all checked together.
TEST_F(Views, TheHudShowsTheMagazineHeartsScoreCreditsAndTheFlash) {
  StartGame();
  MainWindow& m = w();
  // A case holds a magazine count, used to index the imgAmmo store, the five heart flags, the
  // counter title, the counter value and whether the hit flash shows.
  struct Case {
    int magazine;
    std::array<bool, 5> hearts;
    const char* title;
    int16_t counter;
    bool flash;
  };
  // The cases are a full magazine with every heart, an empty magazine with two hearts and the
  // flash, and a half magazine with no hearts. So both ends of the store and of the hearts are
  // covered.
  const Case cases[] = {
      {6, {true, true, true, true, true}, "Score:", 0, false},
      {0, {true, true, false, false, false}, "Shots:", 12, true},
      {3, {false, false, false, false, false}, "Right:", 3, false},
  };
  for (const Case& c : cases) {
    Show([&](GameState& s) {
      s.Screen.Hud.Magazine = static_cast<int16_t>(c.magazine);
      s.Screen.Hud.FullHearts = c.hearts;
      s.Screen.Hud.CounterTitle = c.title;
      // Score and credits are the same in every case, so only the fields that vary can tell the
      // cases apart.
      s.Screen.Hud.Score = "1234";
      s.Screen.Hud.Credits = "x 7";
      s.Screen.Hud.HitFlash = c.flash;
      s.ChallengeCounter = c.counter;
    });
    // This compares the picture itself, not its name. The counter must show the store's entry for
    // the magazine count, for example imgAmmo[0] when the magazine is empty.
    EXPECT_TRUE(m.imgAmmoCounter.Picture == m.imgAmmo[c.magazine].Picture) << c.magazine;
    for (int i = 0; i < 5; ++i) {
      // Each heart shows the full or the empty picture according to its own flag. In the second
      // case, hearts 0 and 1 are full and hearts 2 to 4 are empty.
      EXPECT_TRUE(m.imgLives[i].Picture ==
                  (c.hearts[static_cast<size_t>(i)] ? m.imgHeartFull.Picture : m.imgHeartEmpty.Picture))
          << i;
    }
    EXPECT_EQ(m.lblTitleScore.Caption, c.title);
    EXPECT_EQ(m.lblTitleScore.Tag, std::to_string(c.counter));  // where the dump shows the counter
    EXPECT_EQ(m.lblScore.Caption, "1234");
    EXPECT_EQ(m.lblCredits.Caption, "x 7");
    EXPECT_EQ(m.shpHit.Visible, c.flash);
  }
}

// Four slots are set in one Show. Slot 2 is left empty, so the test covers both the taken and the
// untaken path of the same view.
TEST_F(Views, TheSlotsShowTheirPeopleWhereTheyStand) {
  StartGame();
  MainWindow& m = w();
  const std::array<PictureBox*, 4> guys = {&m.imgGuy1, &m.imgGuy2, &m.imgGuy3, &m.imgGuy4};
  const std::array<ElementArray<PictureBox>*, 4> frames = {&m.imgGuy1Frame, &m.imgGuy2Frame, &m.imgGuy3Frame,
                                                           &m.imgGuy4Frame};
  const std::array<std::array<Shape*, 5>, 4> clippings = {{
      {&m.shpGuy1Clipping1, &m.shpGuy1Clipping2, &m.shpGuy1Clipping3, &m.shpGuy1Clipping4, &m.shpGuy1Clipping5},
      {&m.ShpGuy2Clipping1, &m.ShpGuy2Clipping2, &m.ShpGuy2Clipping3, &m.shpGuy2Clipping4, &m.shpGuy2Clipping5},
      {&m.ShpGuy3Clipping1, &m.ShpGuy3Clipping2, &m.ShpGuy3Clipping3, &m.shpGuy3Clipping4, &m.shpGuy3Clipping5},
      {&m.ShpGuy4Clipping1, &m.ShpGuy4Clipping2, &m.ShpGuy4Clipping3, &m.shpGuy4Clipping4, &m.shpGuy4Clipping5},
  }};
  // The picture imgGuy3 was loaded with. Slot 2 never gets a picture, so this is what it must
  // still show afterwards.
  const std::string design = m.imgGuy3.Picture.name();
  Show([&](GameState& s) {
    for (size_t slot = 0; slot < 4; ++slot) {
      SlotScreen& shown = s.Screen.Slots[slot];
      shown.Taken = slot != 2;
      // Every slot gets the same four frame files, and they are loaded into that slot's frame
      // store whether or not the slot is taken.
      for (size_t k = 0; k < 4; ++k) shown.Frames[k] = Data("graphics/guyfr" + std::to_string(k + 1) + ".gif");
      if (slot != 2) {
        // The shown picture is the frame indexed by the slot number, so slot 1 shows guyfr2 and
        // slot 3 shows guyfr4.
        shown.Picture = shown.Frames[slot];
        // The places are (100,50), (110,50) and (130,50) for slots 0, 1 and 3.
        shown.At = Position{100 + 10 * static_cast<int>(slot), 50};
      }
      // Each rectangle's left and top are the slot and the index, so every rectangle is distinct.
      // For example, slot 3's fifth rectangle is (3,4,7,9).
      for (size_t n = 0; n < 5; ++n) shown.Clippings[n] = MakeArea(static_cast<int>(slot), static_cast<int>(n), 7, 9);
      // Only slots 0 and 1 are marked, and only slot 1 is the chainsaw man. The tag then reads "0"
      // for slot 0, "1" for slot 1, and stays empty for the unmarked slots 2 and 3.
      shown.ChainsawMarked = slot < 2;
      s.GuySlot[slot].ChainsawMan = slot == 1;
    }
  });
  for (size_t slot = 0; slot < 4; ++slot) {
    SCOPED_TRACE(slot);
    PictureBox& guy = *guys[slot];
    EXPECT_EQ(guy.Visible, slot != 2);
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ((*frames[slot])[k].Picture.name(), "graphics/guyfr" + std::to_string(k + 1) + ".gif");
    }
    if (slot != 2) {
      EXPECT_TRUE(guy.Picture == (*frames[slot])[static_cast<int>(slot)].Picture) << "the very picture of the store";
      EXPECT_EQ(guy.Left, 100 + 10 * static_cast<int>(slot));
      EXPECT_EQ(guy.Top, 50);
    } else {
      EXPECT_EQ(guy.Picture.name(), design) << "no picture set: the window's own stays";
    }
    EXPECT_EQ(guy.Tag, slot == 0 ? "0" : slot == 1 ? "1" : "") << "the chainsaw man, once a part has come";
    for (size_t n = 0; n < 5; ++n) {
      const Shape& r = *clippings[slot][n];
      EXPECT_EQ(r.Bounds(), (Rect{static_cast<int>(slot), static_cast<int>(n), 7, 9}));
    }
  }
}

// The background, the arrow in every direction and blink, and the targets are checked in turn.
// Before the first Show, the arrow is hidden and has no picture.
TEST_F(Views, TheSceneShowsTheBackgroundTheArrowAndTheTargets) {
  StartGame();
  MainWindow& m = w();
  EXPECT_TRUE(m.imgBackground.Visible);
  EXPECT_EQ(m.imgBackground.Picture.name(), "graphics/l1bg1.gif");
  EXPECT_FALSE(m.imgArrow.Visible);
  EXPECT_TRUE(m.imgArrow.Picture.empty()) << "no arrow yet: the window's own, none";

  // The stores are in the order of directions 1 to 4, so direction minus one picks the store and
  // blink picks the entry. For example, direction 3 with blink 1 gives imgArrowRight[1].
  const std::array<ElementArray<PictureBox>*, 4> stores = {&m.imgArrowLeft, &m.imgArrowUp, &m.imgArrowRight,
                                                           &m.imgArrowDown};
  for (int direction = 1; direction <= 4; ++direction) {
    for (int blink = 0; blink < 2; ++blink) {
      Show([&](GameState& s) {
        s.Screen.Arrow = {.Shown = true,
                          .Direction = static_cast<int16_t>(direction),
                          .Blink = static_cast<int16_t>(blink),
                          .At = Position{10 * direction, 20}};
        // The background follows the direction too, from l1bg2 for direction 1 to l1bg5 for
        // direction 4. This shows that a new background replaces the one loaded at the start.
        s.Screen.Background = Data("graphics/l1bg" + std::to_string(direction + 1) + ".gif");
      });
      EXPECT_TRUE(m.imgArrow.Picture == (*stores[static_cast<size_t>(direction - 1)])[blink].Picture)
          << "the very picture of the store: " << direction << "/" << blink;
      EXPECT_TRUE(m.imgArrow.Visible);
      EXPECT_EQ(m.imgArrow.Left, 10 * direction);
      EXPECT_EQ(m.imgArrow.Top, 20);
      EXPECT_EQ(m.imgBackground.Picture.name(), "graphics/l1bg" + std::to_string(direction + 1) + ".gif");
    }
  }

  // The targets start visible but placed at or below the client area's bottom edge, so they cannot
  // be seen until the game places them.
  const std::array<PictureBox*, 4> targets = {&m.imgTarget1, &m.imgTarget2, &m.imgTarget3, &m.imgTarget4};
  for (const PictureBox* t : targets) {
    EXPECT_TRUE(t->Visible) << "the window loads them shown, below its edge";
    EXPECT_GE(t->Top, kClientHeight);
  }
  Show([&](GameState& s) {
    for (size_t k = 0; k < 4; ++k) {
      // Target 3 is hidden and the others stand at x 200, 250 and 300. Target 0 takes one picture
      // and the rest another, so each target is shown to take its own picture.
      s.Screen.Targets[k] = {.Shown = k != 3,
                             .At = Position{200 + 50 * static_cast<int>(k), 180},
                             .Picture = k == 0 ? Data("graphics/target1.gif") : Data("graphics/targetbad.gif")};
    }
  });
  for (size_t k = 0; k < 4; ++k) {
    EXPECT_EQ(targets[k]->Visible, k != 3);
    EXPECT_EQ(targets[k]->Left, 200 + 50 * static_cast<int>(k));
    EXPECT_EQ(targets[k]->Top, 180);
    EXPECT_EQ(targets[k]->Picture.name(), k == 0 ? "graphics/target1.gif" : "graphics/targetbad.gif");
  }
  // Clearing the picture in the state empties the element. A slot that never had a picture set
  // keeps the window's own instead.
  Show([&](GameState& s) { s.Screen.Targets[0].Picture.clear(); });
  EXPECT_TRUE(m.imgTarget1.Picture.empty());
}

TEST_F(Views, TheMessageShowsInBothLayersWithItsTicks) {
  StartGame();
  MainWindow& m = w();
  EXPECT_TRUE(m.lblOnScreenMessage1[0].Visible) << "the window loads the empty lines shown";
  EXPECT_EQ(m.lblOnScreenMessage1[0].Tag, "") << "no ticks before the first message";
  // The same message is shown, then hidden. The captions and the tick tag are set either way, and
  // only visibility follows Shown.
  for (const bool shown : {true, false}) {
    Show([&](GameState& s) {
      s.Screen.Message = {
          .Headline = "RELOAD", .SubLine = "Click Your Ammo Down The Bottom Left", .Shown = shown, .Ticks = 3};
    });
    // Each line has two labels, indexed 0 and 1, and both must carry the same caption and
    // visibility.
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(m.lblOnScreenMessage1[i].Caption, "RELOAD");
      EXPECT_EQ(m.lblOnScreenMessage2[i].Caption, "Click Your Ammo Down The Bottom Left");
      EXPECT_EQ(m.lblOnScreenMessage1[i].Visible, shown);
      EXPECT_EQ(m.lblOnScreenMessage2[i].Visible, shown);
    }
    EXPECT_EQ(m.lblOnScreenMessage1[0].Tag, "3");  // where the dump has always shown them
  }
}

TEST_F(Views, TheHitTextThePointsAndTheInstructor) {
  StartGame();
  MainWindow& m = w();
  const std::string ownPoints = m.lblScoreBonus.Caption;
  const Color ownColour = m.lblScoreBonus.ForeColor;
  // Only Shown is set here, so the caption and colour read before the change must survive.
  Show([&](GameState& s) { s.Screen.Points.Shown = true; });
  EXPECT_TRUE(m.lblScoreBonus.Visible);
  EXPECT_EQ(m.lblScoreBonus.Caption, ownPoints) << "nothing set: the label's own";
  EXPECT_EQ(m.lblScoreBonus.ForeColor, ownColour);
  Show([&](GameState& s) {
    // Colours are given as 0xRRGGBB integers and compared through Color::Hex.
    s.Screen.Points = {.Shown = true, .At = Position{163, 198}, .Text = "2500", .Colour = 0xFFFFC0};
    s.Screen.TitleMessage = {.Text = "Head Shot", .Colour = 0xE60000};
  });
  EXPECT_EQ(m.lblScoreBonus.Caption, "2500");
  EXPECT_EQ(m.lblScoreBonus.ForeColor, Color::Hex(0xFFFFC0));
  EXPECT_EQ(m.lblScoreBonus.Left, 163);
  EXPECT_EQ(m.lblScoreBonus.Top, 198);
  EXPECT_EQ(m.lblTitleMessage.Caption, "Head Shot");
  EXPECT_EQ(m.lblTitleMessage.ForeColor, Color::Hex(0xE60000));

  EXPECT_EQ(m.imgTraining.Picture.name(), "instructor.gif");
  for (const bool shown : {true, false}) {
    Show([&](GameState& s) {
      s.Screen.Instructor = {.Shown = shown,
                             .Title = "Lesson",
                             .Text = "Text",
                             .Picture = shown ? PictureFile(Data("graphics/training2.gif")) : std::nullopt};
    });
    // The picture, the box and both labels must all show or hide together.
    for (const Element* e :
         std::initializer_list<const Element*>{&m.imgTraining, &m.shpTraining, &m.lblTraining1, &m.lblTraining2}) {
      EXPECT_EQ(e->Visible, shown) << e->Name();
    }
    EXPECT_EQ(m.lblTraining1.Caption, "Lesson");
    EXPECT_EQ(m.lblTraining2.Caption, "Text");
    EXPECT_EQ(m.imgTraining.Picture.name(), "graphics/training2.gif") << "a picture set stays until another is";
  }
}

TEST_F(Views, TheEndingShowsTheSparksAndOnceTheyRollTheCredits) {
  StartGame();
  MainWindow& m = w();
  const Rect ownPlace = m.lblCredits1.Bounds();
  Show([&](GameState& s) {
    // Explosion 0 carries phase 20, which must appear in its tag, while explosion 5 carries a fill
    // colour. Explosion 1 is never touched and must stay hidden.
    s.Screen.Explosion[0] = {.Shown = true, .At = Position{250, 260}, .Size = Extent{40, 40}, .Phase = 20, .Fill = {}};
    s.Screen.Explosion[5] = {
        .Shown = true, .At = Position{53, 8}, .Size = Extent{681, 441}, .Phase = 3, .Fill = 0xFF8000};
    s.Screen.Credits[0] = {
        .Shown = true, .At = Position{120, 300}, .Brightness = 40, .Colour = 0x282828, .Text = "Thanks"};
  });
  EXPECT_TRUE(m.shpExplosion[0].Visible);
  EXPECT_EQ(m.shpExplosion[0].Bounds(), (Rect{250, 260, 40, 40}));
  EXPECT_EQ(m.shpExplosion[0].Tag, "20");  // where the dump has always shown the phase
  EXPECT_EQ(m.shpExplosion[5].Bounds(), (Rect{53, 8, 681, 441}));
  EXPECT_EQ(m.shpExplosion[5].FillColor, Color::Hex(0xFF8000));
  EXPECT_FALSE(m.shpExplosion[1].Visible);
  EXPECT_EQ(m.lblCredits1.Bounds(), ownPlace) << "the credits keep their labels' places until they roll";
  EXPECT_EQ(m.lblCredits1.Caption, "Credits");

  // Once CreditsRolling is set, lblCredits1 takes credit 0's place, text and colour, and its
  // brightness goes into its tag as "40".
  Show([&](GameState& s) { s.Screen.CreditsRolling = true; });
  EXPECT_TRUE(m.lblCredits1.Visible);
  EXPECT_EQ(m.lblCredits1.Left, 120);
  EXPECT_EQ(m.lblCredits1.Top, 300);
  EXPECT_EQ(m.lblCredits1.Caption, "Thanks");
  EXPECT_EQ(m.lblCredits1.ForeColor, Color::Hex(0x282828));
  EXPECT_EQ(m.lblCredits1.Tag, "40");
}

TEST_F(Views, ThePanelShowsOrHidesAsOne) {
  StartGame();
  MainWindow& m = w();
  // These are the thirteen debug-panel elements, which must all start hidden and then all show at
  // once.
  const std::initializer_list<const Element*> panel = {
      &m.lblMousePos, &m.cmdHit,    &m.cmdGod,    &m.cmdCredit, &m.cmdKill,   &m.cmdOff,   &m.lblGuyNumber,
      &m.lblStats1,   &m.lblStats2, &m.lblStats3, &m.lblStats4, &m.lblStats5, &m.lblStats6};
  for (const Element* e : panel) EXPECT_FALSE(e->Visible) << e->Name();
  EXPECT_EQ(m.cmdGod.Caption, "God 0");
  EXPECT_EQ(m.lblGuyNumber.Caption, "Scn 1 - Guy 1");
  Show([&](GameState& s) {
    s.Screen.Debug = {.Shown = true,
                      .GodCaption = "God 1",
                      .Stats = {"1", "2", "3"},
                      .GuyNumber = "Sn 13Gy 11",
                      .MousePos = "X:7 Y:530"};
  });
  for (const Element* e : panel) EXPECT_TRUE(e->Visible) << e->Name();
  EXPECT_EQ(m.cmdGod.Caption, "God 1");
  EXPECT_EQ(m.lblStats2.Caption, "1");
  EXPECT_EQ(m.lblStats4.Caption, "2");
  EXPECT_EQ(m.lblStats6.Caption, "3");
  EXPECT_EQ(m.lblStats1.Caption, "Hits:");
  EXPECT_EQ(m.lblStats3.Caption, "Hosts:");
  EXPECT_EQ(m.lblStats5.Caption, "Misses:");
  EXPECT_EQ(m.lblGuyNumber.Caption, "Sn 13Gy 11");
  EXPECT_EQ(m.lblMousePos.Caption, "X:7 Y:530");
}

TEST_F(Views, TheWindowsTimersFollowTheGames) {
  StartGame();
  MainWindow& m = w();
  EXPECT_TRUE(m.tmrGuys.Enabled);
  EXPECT_EQ(static_cast<int>(m.tmrGuys.Interval), 525);
  // The deadline is saved and the clock is moved on by 100. Enabling a timer that is already
  // running must leave this deadline unchanged.
  const int64_t due = m.tmrGuys.Deadline();
  d().Advance(100);
  Show([&](GameState& s) { s.tmrGuys.SetEnabled(true); });  // already running: its cadence stays
  EXPECT_EQ(m.tmrGuys.Deadline(), due);
  Show([&](GameState& s) { s.tmrGuys.SetInterval(1050); });  // a fresh period from now
  // A new interval restarts the period from the current time rather than from the saved deadline.
  EXPECT_EQ(m.tmrGuys.Deadline(), d().Now() + 1050);
  // Several timer changes are made in one Show. tmrArrow starts with its own 250 period, and
  // tmrGuys takes interval 700 while disabled. When it is enabled later, it counts 700 from that
  // moment.
  Show([&](GameState& s) {
    s.tmrArrow.SetEnabled(true);
    s.tmrGuys.SetEnabled(false);
    s.tmrGuys.SetInterval(700);
  });
  EXPECT_TRUE(m.tmrArrow.Enabled);
  EXPECT_EQ(m.tmrArrow.Deadline(), d().Now() + 250);
  EXPECT_FALSE(m.tmrGuys.Enabled);
  EXPECT_EQ(static_cast<int>(m.tmrGuys.Interval), 700);
  Show([&](GameState& s) { s.tmrGuys.SetEnabled(true); });
  EXPECT_EQ(m.tmrGuys.Deadline(), d().Now() + 700);
}

}  // namespace
}  // namespace plink
