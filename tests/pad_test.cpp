// The gamepad and the touch screen: the stick's dead zone and curve, the pad's pointer on
// the logical clock, and whole games played with nothing but pad events, replayed the same.
#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include <SDL.h>

#include "app/pad_input.h"
#include "app/pad_pointer.h"
#include "app/pause_banner.h"
#include "tests/autoplayer.h"
#include "tests/pad_player.h"
#include "tests/real_game.h"

namespace plink {
namespace {

TEST(PadStick, TheDeadZoneAndTheCurve) {
  struct Case {
    int value;
    int speed;  ///< pixels a second
  };
  const Case cases[] = {
      {0, 0},
      {pad::kStickDeadZone, 0},
      {-pad::kStickDeadZone, 0},  // at rest, worn sticks too
      {8001, 12},
      {-8001, -12},  // just out: a crawl
      {14000, 30},
      {20000, 160},
      {26000, 514},  // the cube
      {32767, 1320},
      {-32768, -1320},  // full tilt both ways
  };
  for (const Case& c : cases) EXPECT_EQ(StickSpeed(c.value), c.speed) << c.value;
  for (int v = pad::kStickDeadZone; v < pad::kStickFull; v += 97) {
    EXPECT_LE(StickSpeed(v), StickSpeed(v + 97)) << "the curve only rises, at " << v;
  }
  const Case dpad[] = {{0, 0}, {299, 0}, {300, 12}, {600, 339}, {900, 1320}, {5000, 1320}};  // ms held
  for (const Case& c : dpad) EXPECT_EQ(DpadSpeed(c.value), c.speed) << c.value << " ms";
}

/// How many milliseconds the pointer takes from the left edge to the right one, and the
/// largest step it makes, with the stick at `value` (0 when it never gets there in 100 s).
std::pair<int, int> CrossTheScene(int value) {
  PadPointer p;
  p.SetStick(false, value);
  Point at{0, 200};
  int largest = 0;
  for (int ms = pad::kTickMs; ms <= 100000; ms += pad::kTickMs) {
    const Point to = p.Step(at, ms, pad::kTickMs);
    largest = std::max(largest, to.x - at.x);
    EXPECT_EQ(to.y, 200);
    at = to;
    if (at.x == kClientWidth - 1) return {ms, largest};
  }
  return {0, largest};
}

TEST(PadStick, FullTiltCrossesTheSceneInAboutHalfASecondAndALightTouchMovesAPixelAtATime) {
  const auto [fast, fastStep] = CrossTheScene(32767);
  EXPECT_GE(fast, 560);
  EXPECT_LE(fast, 640);
  EXPECT_GE(fastStep, 21);
  const auto [slow, slowStep] = CrossTheScene(9000);
  EXPECT_GT(slow, 0);
  EXPECT_EQ(slowStep, 1) << "a light touch never jumps a pixel";
  // Fractions of pixels add up: 12 pixels a second is a pixel every 5 or 6 steps.
  PadPointer p;
  p.SetStick(true, 8001);
  Point at{100, 100};
  for (int step = 1; step <= 6; ++step) at = p.Step(at, step * pad::kTickMs, pad::kTickMs);
  EXPECT_EQ(at, (Point{100, 101}));
  // Against the edge the pointer stops, and leaves it again at once.
  p.SetStick(true, -32768);
  for (int step = 0; step < 60; ++step) at = p.Step(at, 0, pad::kTickMs);
  EXPECT_EQ(at, (Point{100, 0}));
  p.SetStick(true, 8001);
  for (int step = 0; step < 6; ++step) at = p.Step(at, 0, pad::kTickMs);
  EXPECT_EQ(at, (Point{100, 1}));
}

class PadSession : public testing::Test {
 protected:
  void SetUp() override {
    folders_ = test::MakePlayFixture(test::ScratchFolder());
    test::WriteHandOver(folders_.data, "Normal");
  }
  void Start() {
    driver_ = std::make_unique<HeadlessDriver>(folders_);
    driver_->session().onInput = [this](const InputEvent& e) { record_ << FormatInputEvent(e) << "\n"; };
  }
  HeadlessDriver& d() { return *driver_; }
  /// The save file as the play window leaves it after a game that scored `score`.
  void ComeBackWith(int64_t score) const {
    const std::string path = folders_.data + "/l1hs.dat";
    const ShowMessage ignore = [](const std::string&) {};
    PlaySaveVariables v;
    ResetSaveFile(v, path, ignore);
    v.ReturnAction = 2;
    v.Score = score;
    v.ModesUnlocked = 2;  // the challenges are open
    WriteSaveFile(v, path, ignore);
  }
  /// The next time the event loop wakes for, with no timer of any window counted.
  int64_t PadWake() {
    HeadlessDriver& h = *driver_;
    return h.session().loop().NextDeadline([](const Timer&) { return true; });
  }

  Folders folders_;
  std::unique_ptr<HeadlessDriver> driver_;
  std::ostringstream record_;
};

TEST_F(PadSession, TheStickStepsThePointerOnTheClockOnlyWhileItIsHeldAndNotWhilePaused) {
  Start();
  d().Advance(100);
  EXPECT_EQ(PadWake(), Timer::kNever) << "a pad at rest wakes nothing";
  d().PadAdded();
  d().PadAxis("leftx", 4000);  // in the dead zone
  EXPECT_EQ(PadWake(), Timer::kNever);
  d().PadAxis("leftx", 32767);
  EXPECT_EQ(PadWake(), 100 + pad::kTickMs);
  d().Advance(160);  // ten steps of 21 or 22 pixels
  EXPECT_EQ(d().Pointer().x, 211);
  EXPECT_EQ(d().Now(), 260);

  // Paused, the pointer stands; the pad still keeps up with the stick let go meanwhile.
  d().PadDown("start");
  d().PadUp("start");
  EXPECT_TRUE(d().session().Paused());
  EXPECT_EQ(PadWake(), Timer::kNever);
  d().PadAxis("leftx", 0);
  d().PadDown("start");
  EXPECT_FALSE(d().session().Paused());
  d().Advance(500);
  EXPECT_EQ(d().Pointer().x, 211);
  EXPECT_EQ(PadWake(), Timer::kNever);

  // A pad pulled out while the stick is pushed pauses the game, and its stick is at rest
  // when it comes back.
  d().PadAxis("lefty", 32767);
  d().Advance(32);
  const Point at = d().Pointer();
  d().PadRemoved();
  EXPECT_TRUE(d().session().Paused());
  d().PadAdded();
  d().Continue();
  d().Advance(500);
  EXPECT_EQ(d().Pointer(), at);
  EXPECT_EQ(PadWake(), Timer::kNever);
}

/// The middle of an element of the visible window, where a player aims to press it.
Point Middle(HeadlessDriver& d, const std::string& element) {
  const Rect r = ClipToClient(d.session().ActiveForm()->FindElement(element)->Bounds());
  return {r.x + r.w / 2, r.y + r.h / 2};
}

TEST_F(PadSession, TheNameEntryTheTableAndTheChallengesScreenWithThePad) {
  ComeBackWith(20000);
  Start();
  TitleScreen& t = d().session().program().frmTitleScreen();
  d().Advance(700);
  ASSERT_TRUE(t.txtNewHighScore.Visible);
  ASSERT_TRUE(d().session().Typing());
  test::PadPlayer pad(d());
  d().PadAdded();
  for (const char* button : {"dpup", "dpup", "dpup", "dpright", "dpup", "dpleft", "dpdown", "dpright", "dpright",
                             "dpdown", "dpup", "dpup"}) {
    pad.Tap(button);
  }
  // C; then A after it; back onto the C, down to B; past the A to the end, and down from
  // nothing wraps to the last letter, up round to the first and on.
  EXPECT_EQ(t.txtNewHighScore.Text, "BAB");
  EXPECT_EQ(d().Pointer(), (Point{0, 0})) << "the d-pad edits the name, it does not move the pointer";
  pad.Fire();
  EXPECT_EQ(t.State().HighScore1Name, "BAB");
  EXPECT_EQ(t.State().HighScore1, 20000);
  EXPECT_FALSE(t.txtNewHighScore.Visible);
  EXPECT_FALSE(d().session().Typing());

  // From the table back to the mode select, onto the Challenges button, and the first box
  // of the challenges screen starts challenge 1: A is a click wherever the cross-hair is.
  d().Advance(1200);
  ASSERT_TRUE(pad.Aim(Middle(d(), "imgClick2Return")));
  pad.Fire();
  ASSERT_EQ(t.State().TitleStage, 2);
  d().Advance(300);
  ASSERT_TRUE(pad.Aim({42 + 152 * 3 + 50, 380}));
  d().Advance(700);
  pad.Fire();
  ASSERT_EQ(t.State().TitleStage, 4);
  d().Advance(900);
  ASSERT_TRUE(pad.Aim(Middle(d(), "imgSettingsBox(0)")));
  d().Advance(500);
  pad.Fire();
  d().Advance(100);
  MainWindow& m = d().session().program().frmMainWindow();
  EXPECT_TRUE(m.IsVisible());
  EXPECT_EQ(m.game().State().ChallengeNumber, 1);

  // The recording replays to the same table.
  const std::string recorded = record_.str();
  EXPECT_EQ(recorded.find(" key "), std::string::npos) << "the pad's edits are not recorded as keys";
  const std::string dump = d().Dump();
  ComeBackWith(20000);
  HeadlessDriver again(folders_);
  for (const InputEvent& e : ParseInputScript(recorded)) again.session().Deliver(e);
  again.Advance(d().Now() - again.Now());
  EXPECT_EQ(again.Dump(), dump);
}

TEST_F(PadSession, ATapFiresWhereItLandsADragOnlyAims) {
  test::WriteHandOver(folders_.data, "Normal");
  Start();
  MainWindow& m = d().session().program().frmMainWindow();
  d().session().loop().At(0, [&] {
    m.Show();
    d().session().program().frmTitleScreen().Unload();
  });
  d().Advance(2000);
  ASSERT_TRUE(m.IsVisible());
  const int bullets = m.game().State().Bullets;
  d().TouchDown(400, 100);
  d().TouchMove(404, 96);  // a finger is never quite still
  d().TouchUp(404, 96);
  EXPECT_EQ(m.game().State().Bullets, bullets - 1) << "a tap fires";
  EXPECT_EQ(d().Pointer(), (Point{400, 100})) << "where it landed";
  d().TouchDown(300, 100);
  d().TouchMove(350, 150);
  d().TouchMove(380, 170);
  d().TouchUp(380, 170);
  EXPECT_EQ(m.game().State().Bullets, bullets - 1) << "a drag does not fire";
  EXPECT_EQ(d().Pointer(), (Point{380, 170}));
  // A pause in the middle of a tap changes nothing, as pauses never do.
  d().TouchDown(200, 100);
  d().Pause();
  d().TouchUp(200, 100);  // the paused game takes no input
  d().Continue();
  EXPECT_EQ(m.game().State().Bullets, bullets - 1);
  d().TouchUp(200, 100);
  EXPECT_EQ(m.game().State().Bullets, bullets - 2);
}

TEST_F(PadSession, OneTapOnEachScreenLeadsIntoAGameThroughADoorThatHasNotOpenedYet) {
  Start();
  TitleScreen& t = d().session().program().frmTitleScreen();
  const auto tap = [this](Point p) {
    d().TouchDown(p.x, p.y);
    d().Advance(80);
    d().TouchUp(p.x, p.y);
    d().Advance(300);
  };
  const auto door = [](int i) { return Point{42 + 152 * i + 50, 380}; };
  d().Advance(100);
  tap({400, 260});  // past the intro
  tap(Middle(d(), "imgClick2Start"));
  ASSERT_EQ(t.State().TitleStage, 2);
  // Remix is locked on a first game: a tap neither opens it nor goes through.
  tap(door(2));
  EXPECT_EQ(t.State().TitleStage, 2);
  EXPECT_EQ(t.imgModeSelect[2].Tag, "0");
  // Normal: the finger is lifted while the door is still at its first frames.
  d().TouchDown(door(1).x, door(1).y);
  d().Advance(80);
  ASSERT_LT(std::stoi(t.imgModeSelect[1].Tag), 8);
  d().TouchUp(door(1).x, door(1).y);
  EXPECT_EQ(t.State().Launch, LaunchChoice::Normal);
  d().Advance(500);
  EXPECT_TRUE(d().session().program().frmMainWindow().IsVisible());
  EXPECT_FALSE(d().session().env().tapping);
}

TEST_F(PadSession, OnATouchScreenThePauseBannerSaysTapInsteadOfP) {
  Start();
  d().Advance(100);
  d().Pause();
  const auto banner = [this] {
    const SDL_Surface* frame = d().session().Render();
    std::vector<Uint32> pixels;
    for (int y = kPauseBanner.y; y < kPauseBanner.y + kPauseBanner.h; ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(frame->pixels) + y * frame->pitch);
      pixels.insert(pixels.end(), row + kPauseBanner.x, row + kPauseBanner.x + kPauseBanner.w);
    }
    return pixels;
  };
  const std::vector<Uint32> withKey = banner();
  d().session().SetTouchScreen(true);
  EXPECT_NE(banner(), withKey);
  d().SavePng((test::ShotsFolder("pad") / "paused_touch.png").string());
  d().session().SetTouchScreen(false);
  EXPECT_EQ(banner(), withKey) << "the desktop keeps its own text";
}

TEST_F(PadSession, PointsAtTheEndsOfA32BitNumberAreTakenWithoutOverflowing) {
  // An input file may put the pointer or a finger anywhere a 32-bit number reaches; the
  // d-pad's step and a finger's distance are worked out in a wider type (the sanitizer
  // build stops on an overflow here).
  struct Case {
    const char* events;
    Point pointer;  ///< where the game's pointer ends
  };
  constexpr int kLeast = std::numeric_limits<int>::min(), kMost = std::numeric_limits<int>::max();
  const Case cases[] = {
      // A finger dragged from one end to the other: a drag, so no tap where it landed.
      {"0 touch down -2147483648 100\n1 touch move 2147483647 100\n2 touch up 2147483647 100\n", {kMost, 100}},
      {"0 touch down 100 2147483647\n1 touch move 100 -2147483648\n2 touch up 100 -2147483648\n", {100, kLeast}},
      // The d-pad steps from beyond either end into the window.
      {"0 move -2147483648 -2147483648\n0 pad added\n1 pad down dpleft\n", {0, 0}},
      {"0 move -2147483648 -2147483648\n0 pad added\n1 pad down dpup\n", {0, 0}},
      {"0 move 2147483647 2147483647\n0 pad added\n1 pad down dpright\n", {kClientWidth - 1, kClientHeight - 1}},
      {"0 move 2147483647 2147483647\n0 pad added\n1 pad down dpdown\n", {kClientWidth - 1, kClientHeight - 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.events);
    Start();
    for (const InputEvent& e : ParseInputScript(c.events)) d().session().Deliver(e);
    EXPECT_EQ(d().Pointer(), c.pointer);
  }
}

/// Where a player aims at the bad guy in slot `s` (his head, or what the cover leaves
/// open), or {-1, -1} when there is nothing to shoot there.
Point AimPoint(MainWindow& w, int s) {
  const std::array<PictureBox*, 4> guys = {&w.imgGuy1, &w.imgGuy2, &w.imgGuy3, &w.imgGuy4};
  const GuySlotRecord& g = w.game().State().GuySlot[static_cast<size_t>(s)];
  if (!guys[static_cast<size_t>(s)]->Visible || g.Frame < 0 || g.Kind != PersonKind::BadGuy ||
      w.game().State().PlayState != PlayState::Playing) {
    return {-1, -1};
  }
  const test::PartAreas a = test::ReadPartAreas(w.game().State().DataFolder + g.DataName, g.Frame);
  for (const Area* target : {&a.head, &a.body}) {
    if (target->Width <= 2 || target->Height <= 2) continue;
    const int x = target->Left + target->Width / 2, y = target->Top + target->Height / 2;
    if (!test::Inside(a.cover, x, y))
      return {w.game().State().SceneLeft + g.X + x, w.game().State().SceneTop + g.Y + y};
  }
  return {-1, -1};
}

class PadGame : public test::RealDataTest {
 protected:
  void SetUp() override {
    RealDataTest::SetUp();
    if (IsSkipped()) return;
    folders_ = test::RealData(test::ScratchFolder());
    driver_ = std::make_unique<HeadlessDriver>(folders_);
    driver_->session().onInput = [this](const InputEvent& e) { record_ << FormatInputEvent(e) << "\n"; };
  }

  /// From the program's start into a Normal game with the pad alone: a bad guy shot with A,
  /// a shot with the right trigger, a reload with the left trigger, a shot and a reload with X.
  void ShootAndReload() {
    HeadlessDriver& d = *driver_;
    test::PadPlayer pad(d);
    d.PadAdded();
    ASSERT_TRUE(pad.Aim({400, 260}));
    pad.Fire();  // past the intro
    ASSERT_TRUE(pad.Aim({404, 420}));
    pad.Fire();  // the start prompt
    ASSERT_TRUE(pad.Aim({246, 380}));
    d.Advance(700);  // the Normal button opens under the cross-hair
    pad.Fire();
    d.Advance(10);
    MainWindow& m = d.session().program().frmMainWindow();
    ASSERT_TRUE(m.IsVisible()) << "the mode select launched no game";
    EXPECT_EQ(m.game().State().RemixMode, 0);
    EXPECT_EQ(m.game().State().BackgroundNumber, 1);

    // The first bad guy who shows himself: aim at him, and fire when the cross-hair is on him.
    bool hit = false;
    for (int tick = 0; tick < 400 && !hit && !d.Ended(); ++tick) {
      d.session().AdvanceTo(m.tmrGuys.Deadline());
      for (int s = 0; s < 4 && !hit; ++s) {
        const Point target = AimPoint(m, s);
        if (target.x < 0 || !pad.Aim(target) || AimPoint(m, s) != target) continue;
        const int hits = m.game().State().Hits;
        pad.Fire();
        EXPECT_EQ(m.game().State().Bullets, 5);
        hit = m.game().State().Hits == hits + 1;
      }
    }
    ASSERT_TRUE(hit) << "no bad guy was shot";
    EXPECT_EQ(m.game().State().BackgroundNumber, 1);
    // The right trigger fires too, and the left one reloads; the cross-hair stays where it was.
    d.PadAxis("righttrigger", 32767);
    d.PadAxis("righttrigger", 12000);  // resting half way: no second shot
    d.PadAxis("righttrigger", 20000);
    d.PadAxis("righttrigger", 0);
    EXPECT_EQ(m.game().State().Bullets, 4);
    const Point aimed = d.Pointer();
    d.PadAxis("lefttrigger", 32767);
    d.PadAxis("lefttrigger", 0);
    d.Advance(6 * 50);
    EXPECT_EQ(m.game().State().Bullets, 6);
    EXPECT_EQ(d.Pointer(), aimed);
    pad.Fire();
    EXPECT_EQ(m.game().State().Bullets, 5);
    pad.Reload();
    d.Advance(6 * 50);
    EXPECT_EQ(m.game().State().Bullets, 6);
  }

  Folders folders_;
  std::unique_ptr<HeadlessDriver> driver_;
  std::ostringstream record_;
};

TEST_F(PadGame, ANormalGameFromTheTitleIsPlayedShotAndReloadedWithThePadAlone) {
  ShootAndReload();
  HeadlessDriver& d = *driver_;
  // Nothing but pad events was played, and they replay to the same game.
  std::istringstream lines(record_.str());
  for (std::string line; std::getline(lines, line);) ASSERT_NE(line.find(" pad "), std::string::npos) << line;
  const std::string dump = d.Dump();
  std::filesystem::remove(folders_.data + "/l1hs.dat");  // as the game found it
  HeadlessDriver replay(folders_);
  for (const InputEvent& e : ParseInputScript(record_.str())) replay.session().Deliver(e);
  replay.Advance(d.Now() - replay.Now());
  EXPECT_EQ(replay.Dump(), dump);
  d.SavePng((test::ShotsFolder("pad") / "normal_game.png").string());
}

/// Writes tests/replays/pad_game.txt: the game above, then a few taps and a drag on the
/// touch screen (run by hand when the content changes, as the other recordings).
TEST_F(PadGame, DISABLED_RecordThePadGame) {
  ShootAndReload();
  HeadlessDriver& d = *driver_;
  for (const Point p : {Point{300, 200}, Point{520, 260}}) {
    d.Advance(400);
    d.TouchDown(p.x, p.y);
    d.Advance(80);
    d.TouchUp(p.x, p.y);
  }
  d.Advance(300);
  d.TouchDown(100, 100);
  for (int step = 1; step <= 5; ++step) {
    d.Advance(30);
    d.TouchMove(100 + 40 * step, 100 + 20 * step);
  }
  d.TouchUp(300, 200);
  d.Advance(300);
  d.TouchDown(103, 493);  // the magazine
  d.Advance(60);
  d.TouchUp(103, 493);
  test::WriteRecording("pad_game.txt",
                       "# A Normal game from the start of the program with a gamepad alone: a bad guy shot, a\n"
                       "# shot with each fire control, reloads with X and the left trigger; then taps and a drag\n"
                       "# on the touch screen, and a tap on the magazine.\n",
                       record_.str());
}

}  // namespace
}  // namespace plink
