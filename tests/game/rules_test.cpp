// The game's rules over its state alone: each test builds a GameState and nothing else (no
// window, no environment, no Data folder), which is the point of keeping them apart.
#include <gtest/gtest.h>

#include <string>

#include "formats/json_writer.h"
#include "game/boss_rules.h"
#include "game/game_state.h"
#include "game/hand_over.h"
#include "game/scoring.h"

namespace plink {
namespace {

/// A bad guy's areas in window pixels: cover on the left, then head over gun over body, the
/// groin below the body.
GameState BadGuyAreas() {
  // Each area is x, y, width, height. The body spans y 120 to 170, with the head's bottom edge and
  // the groin's top edge on its borders. The gun lies inside the body.
  GameState s;
  s.PersonType = PersonKind::BadGuy;
  s.CoverArea = {100, 100, 20, 100};
  s.HeadArea = {150, 100, 20, 20};
  s.GunArea = {150, 130, 20, 10};
  s.BodyArea = {140, 120, 40, 50};
  s.GroinArea = {150, 170, 20, 15};
  return s;
}

TEST(ShotRules, TheFirstAreaTheCursorLiesStrictlyInsideIsHit) {
  struct Case {
    const char* what;
    int x, y;
    bool groinMode, bulletProof;
    HitArea area;
  };
  // "gun over the body" lies in both areas and gives Gun. The two edge cases sit on borders and
  // hit nothing, because only points strictly inside count.
  const Case cases[] = {
      {"head", 160, 110, false, false, HitArea::Head},
      {"gun over the body", 160, 135, false, false, HitArea::Gun},
      {"body", 145, 150, false, false, HitArea::Body},
      {"body, bullet proof", 145, 150, false, true, HitArea::None},
      {"head, bullet proof", 160, 110, false, true, HitArea::Head},
      {"groin without the mode", 160, 177, false, false, HitArea::None},
      {"groin", 160, 177, true, false, HitArea::Groin},
      {"cover", 110, 150, true, false, HitArea::Cover},
      {"head's left edge", 150, 110, false, false, HitArea::None},
      {"head's bottom edge, the body below", 160, 120, false, false, HitArea::None},
      {"nowhere", 10, 10, true, false, HitArea::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState s = BadGuyAreas();
    s.CursorX = c.x;
    s.CursorY = c.y;
    s.GroinShotMode = c.groinMode;
    s.BulletProofGuys = c.bulletProof;
    // The stale Head shows that FindHitArea also writes None when nothing is hit.
    s.HitArea = HitArea::Head;  // left over from an earlier shot
    FindHitArea(s);
    EXPECT_EQ(Number(s.HitArea), Number(c.area));
    EXPECT_EQ(s.AreaIndex, 5);
    // The dump shows the last area the loop took up.
    EXPECT_EQ(s.TestArea, c.bulletProof ? s.HeadArea : s.BodyArea);
  }
}

TEST(ShotRules, ABadGuysHitScoresBySpeedAndPlaceAndCountsAsAHit) {
  struct Case {
    PersonKind person;
    HitArea area;
    int frame;
    int16_t points;
  };
  // At frame 0: groin 4500, gun 3500, head 2500, body 1250. Later frames score less: gun 3000 at
  // frame 1, head 1000 and body 500 at frame 3. Frame -3 scores as frame 0.
  const Case cases[] = {
      {PersonKind::BadGuy, HitArea::Groin, 0, 4500}, {PersonKind::BadGuy, HitArea::Gun, 0, 3500},
      {PersonKind::BadGuy, HitArea::Head, 0, 2500},  {PersonKind::BadGuy, HitArea::Body, 0, 1250},
      {PersonKind::BadGuy, HitArea::Gun, 1, 3000},   {PersonKind::BadGuy, HitArea::Head, 3, 1000},
      {PersonKind::BadGuy, HitArea::Body, 3, 500},   {PersonKind::BadGuy, HitArea::Head, -3, 2500},
      {PersonKind::BadGuy, HitArea::Cover, 0, 0},    {PersonKind::BadGuy, HitArea::None, 0, 0},
      {PersonKind::Hostage, HitArea::Hostage, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(Number(c.area)) + " on frame " + std::to_string(c.frame));
    GameState s;
    s.PersonType = c.person;
    s.HitArea = c.area;
    s.HitDataFrame = static_cast<int16_t>(c.frame);
    s.Score = 1000;
    s.Hits = 2;
    s.Misses = 5;  // the shot was counted as a miss when it was fired
    BookTheShot(s);
    EXPECT_EQ(s.ShotBonus, c.points);
    EXPECT_EQ(s.Score, 1000 + c.points);
    const bool hit = c.points > 0;
    EXPECT_EQ(s.Hits, hit ? 3 : 2);
    // A scoring shot moves one count from Misses to Hits; a shot worth 0 leaves both alone.
    EXPECT_EQ(s.Misses, hit ? 4 : 5);
  }
}

TEST(ShotRules, AHostageIsShotAnywhereButOnHisCover) {
  GameState s;
  s.PersonType = PersonKind::Hostage;
  // Of these areas, only None and Cover spare the hostage. A hostage shot is never a bad guy shot.
  for (const HitArea area : {HitArea::None, HitArea::Cover}) {
    s.HitArea = area;
    EXPECT_FALSE(HostageShot(s));
  }
  for (const HitArea area : {HitArea::Groin, HitArea::Gun, HitArea::Head, HitArea::Body}) {
    s.HitArea = area;
    EXPECT_TRUE(HostageShot(s));
    EXPECT_FALSE(BadGuyShot(s));
  }
}

TEST(ShotRules, ThePointsDisplayCountsDownFasterFromHigherPoints) {
  // From 4500 it falls by 750 to 3000, then by 500 to 1000, then by 250, and goes on below zero.
  const int16_t from4500[] = {3750, 3000, 2500, 2000, 1500, 1000, 750, 500, 250, 0, -250};
  int16_t bonus = 4500;
  for (const int16_t expected : from4500) {
    bonus = ShotBonusCountedDown(bonus);
    EXPECT_EQ(bonus, expected);
  }
  EXPECT_EQ(ShotBonusCountedDown(1250), 1000);  // 1000 is not above 1000
  // 1250 takes the 250 step and 1251 the 500 step, so the boundary falls between them.
  EXPECT_EQ(ShotBonusCountedDown(1251), 751);
}

TEST(LifeRules, ALifeLostCostsALifeACreditOrTheGame) {
  struct Case {
    const char* what;
    PlayState state;
    bool godMode;
    int16_t lives, credits;
    LifeLoss loss;
    int16_t livesAfter, creditsAfter;
    PlayState stateAfter;
  };
  // When the last life goes with credits left, one credit buys five lives. Outside Playing, and in
  // God Mode, nothing changes.
  const Case cases[] = {
      {"a life", PlayState::Playing, false, 3, 0, LifeLoss::Life, 2, 0, PlayState::Playing},
      {"the last life for a credit", PlayState::Playing, false, 1, 2, LifeLoss::Credit, 5, 1, PlayState::Playing},
      {"the last life", PlayState::Playing, false, 1, 0, LifeLoss::GameOver, 0, 0, PlayState::Finished},
      {"God Mode", PlayState::Playing, true, 1, 0, LifeLoss::None, 1, 0, PlayState::Playing},
      {"the arrow is up", PlayState::Cleared, false, 3, 0, LifeLoss::None, 3, 0, PlayState::Cleared},
      {"the ending", PlayState::Ended, false, 3, 0, LifeLoss::None, 3, 0, PlayState::Ended},
      {"just loaded", PlayState::JustLoaded, false, 3, 0, LifeLoss::None, 3, 0, PlayState::JustLoaded},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState s;
    s.PlayState = c.state;
    s.GodMode = c.godMode;
    s.Lives = c.lives;
    s.Credits = c.credits;
    EXPECT_EQ(TakeLife(s), c.loss);
    EXPECT_EQ(s.Lives, c.livesAfter);
    EXPECT_EQ(s.Credits, c.creditsAfter);
    EXPECT_EQ(s.PlayState, c.stateAfter);
    EXPECT_EQ(s.ShotDelay, c.loss == LifeLoss::None ? 0 : 2);  // the next fire waits
  }
}

TEST(LifeRules, FireGetsThroughOnceTheShotDelayHasRunDown) {
  GameState s;
  s.ShotDelay = 2;
  // With no incoming fire, the delay is neither used nor run down.
  EXPECT_FALSE(FireGetsThrough(s)) << "nobody fires";
  EXPECT_EQ(s.ShotDelay, 2);
  s.IncomingFire = IncomingFire::Chainsaw;
  // With ShotDelay 2, only the first call with fire incoming is held back.
  EXPECT_FALSE(FireGetsThrough(s));
  EXPECT_TRUE(FireGetsThrough(s));
  EXPECT_TRUE(FireGetsThrough(s)) << "and on every tick after";
}

TEST(ChallengeRules, TheDisplayAndTheGoalFollowTheChallenge) {
  struct Case {
    int challenge, counter;
    int64_t score;
    int64_t shown;
    bool met;
  };
  // Challenge 2 needs more than 200000: exactly 200000 shows 0 but is not met.
  const Case cases[] = {
      {0, 30, 999999, 999999, false},  // no challenge: the score, nothing to meet
      {1, 24, 0, 24, false},          {1, 25, 0, 25, true},    {2, 0, 150000, 50000, false},
      {2, 0, 200000, 0, false},       {2, 0, 200001, 0, true}, {3, 10, 0, 10, true},
      {6, 49, 0, 49, false},          {6, 50, 0, 50, true},    {5, 0, 1234, 1234, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("challenge " + std::to_string(c.challenge));
    GameState s;
    s.ChallengeNumber = static_cast<int16_t>(c.challenge);
    s.ChallengeCounter = static_cast<int16_t>(c.counter);
    s.Score = c.score;
    EXPECT_EQ(ScoreShown(s), c.shown);
    EXPECT_EQ(ChallengeMet(s), c.met);
  }
}

TEST(ChallengeRules, OnlyTheCountedAreaCounts) {
  GameState s;
  // Challenge 1 counts only head hits, challenge 4 only gun hits, and no challenge counts nothing.
  s.ChallengeNumber = 1;  // head shots
  s.HitArea = HitArea::Head;
  EXPECT_TRUE(HitCountsForChallenge(s));
  s.HitArea = HitArea::Gun;
  EXPECT_FALSE(HitCountsForChallenge(s));
  s.ChallengeNumber = 4;  // gun shots
  EXPECT_TRUE(HitCountsForChallenge(s));
  s.ChallengeNumber = 0;
  EXPECT_FALSE(HitCountsForChallenge(s));
}

TEST(BossRules, TheCodeLengthGoesByTheRoundsLeft) {
  struct Case {
    int16_t roundsLeft;
    int16_t length, inTheCodeChallenge;
  };
  // Outside challenge 3 the lengths go 7→1, 6→3, 5→4, 4 to 2→5, 1→2, and 10→5. Challenge 3 uses 5
  // for every count except 1, which still gives 2.
  const Case cases[] = {{7, 1, 5}, {6, 3, 5}, {5, 4, 5}, {4, 5, 5}, {3, 5, 5}, {2, 5, 5}, {1, 2, 2}, {10, 5, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.roundsLeft);
    GameState s;
    s.BossRoundsLeft = c.roundsLeft;
    EXPECT_EQ(BossCodeLengthFor(s), c.length);
    s.ChallengeNumber = 3;
    EXPECT_EQ(BossCodeLengthFor(s), c.inTheCodeChallenge);
  }
}

TEST(BossRules, AShortCodeIsShownWholeAtItsLastPosition) {
  GameState s;
  for (int16_t length = 1; length <= 5; ++length) {
    s.BossCodeLength = length;
    for (int position = 1; position <= 5; ++position) {
      // The five ShowingCode phases are numbered one after another, starting at ShowingCode1.
      s.BossPhase = static_cast<BossPhase>(Number(BossPhase::ShowingCode1) + position - 1);
      ASSERT_TRUE(ShowingCode(s.BossPhase));
      ASSERT_EQ(CodePosition(s.BossPhase), position);
      // A code of five runs to the last display step by itself.
      EXPECT_EQ(CodeShownWhole(s), length < 5 && position == length) << length << " at " << position;
    }
  }
  // Outside the showing phases the code is never shown whole.
  s.BossCodeLength = 1;
  s.BossPhase = BossPhase::InLair;
  EXPECT_FALSE(CodeShownWhole(s));
}

TEST(BossRules, ThePhasesFollowEachOther) {
  // The code display runs into turning round, and TurningRound3 leads to entering the code.
  EXPECT_EQ(NextPhase(BossPhase::InLair), BossPhase::ShowingCode1);
  EXPECT_EQ(NextPhase(BossPhase::ShowingCode5), BossPhase::TurningRound1);
  EXPECT_EQ(NextPhase(BossPhase::TurningRound3), BossPhase::EnteringCode);
  EXPECT_FALSE(ShowingCode(BossPhase::TurningRound1));
  EXPECT_TRUE(TurningRound(BossPhase::TurningRound2));
  EXPECT_FALSE(TurningRound(BossPhase::EnteringCode));
}

TEST(BossRules, TheCodeIsRepeatedPositionByPosition) {
  GameState s;
  // Index 0 is not used: pick k is checked against BossCode[k + 1].
  s.BossCode = {0, 2, 4, 1, 3, 3};
  for (int16_t pick = 0; pick < 5; ++pick) {
    s.BossPick = pick;
    for (int target = 1; target <= 4; ++target) {
      EXPECT_EQ(RepeatsTheCode(s, target), target == s.BossCode[static_cast<size_t>(pick + 1)]);
    }
  }
  s.BossPick = 5;  // the whole code is in: any further shot is wrong
  for (int target = 1; target <= 4; ++target) EXPECT_FALSE(RepeatsTheCode(s, target));
  // Corners pair up as 1 with 3 and 2 with 4.
  const int16_t opposite[] = {0, 3, 4, 1, 2};
  for (int16_t corner = 1; corner <= 4; ++corner) EXPECT_EQ(OppositeCorner(corner), opposite[corner]);
}

TEST(BossRules, SevenHitsBeatHim) {
  GameState s;
  s.BossRoundsLeft = 7;
  // Each hit before the seventh returns false and puts the boss back in his lair, whatever the
  // phase.
  for (int hit = 1; hit < 7; ++hit) {
    s.BossPhase = BossPhase::ShowingCode3;
    EXPECT_FALSE(BossHit(s));
    EXPECT_EQ(s.BossPhase, BossPhase::InLair);
  }
  // The seventh hit uses up the rounds and ends the boss.
  EXPECT_TRUE(BossHit(s));
  EXPECT_EQ(s.BossRoundsLeft, 0);
  EXPECT_EQ(s.BossPhase, BossPhase::NoBoss);
}

TEST(HandOverRules, TheSettingsGiveTheFlagsTheCreditsAndThePeriod) {
  struct Case {
    const char* what;
    const char* setting;
    int16_t credits, remix, trainingStep;
    bool flags;
    int16_t creditsAfter, interval;
  };
  // Only the exact "On" sets the flags, so "on" and "" do not. Credits are held to 0 to 10 (11
  // gives 10, -4 gives 0). The guy tick is 525 ms, 425 ms in Remix, and 650 ms in Training, even
  // in Remix.
  const Case cases[] = {
      {"Normal", "On", 3, 0, 0, true, 3, 525},
      {"Remix", "Off", 0, 1, 0, false, 0, 425},
      {"Training", "On", 10, 0, 1, true, 10, 650},
      {"Training in Remix", "Off", 2, 1, 1, false, 2, 650},
      {"a setting only On counts", "on", 11, 0, 0, false, 10, 525},
      {"no setting at all", "", -4, 0, 0, false, 0, 525},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameState s;
    // Entries with no setting or no flag are skipped, both here and in the check below.
    for (const Secret& secret : kSecrets) {
      if (secret.setting != nullptr) s.*secret.setting = c.setting;
    }
    s.CreditSetting = c.credits;
    s.RemixMode = c.remix;
    s.TrainingStep = c.trainingStep;
    DeriveSettings(s);
    for (const Secret& secret : kSecrets) {
      if (secret.flag != nullptr) {
        EXPECT_EQ(s.*secret.flag, c.flags) << secret.flagName;
      }
    }
    EXPECT_EQ(s.Credits, c.creditsAfter);
    EXPECT_EQ(s.GuyTickInterval, c.interval);
  }
}

TEST(HandOverRules, TheReturnActionTellsTheTitleWhatToDo) {
  struct Case {
    int64_t score;
    int16_t challenge, trainingStep, action;
  };
  // The third best score is 2500.
  const Case cases[] = {{2500, 0, 0, 1}, {2501, 0, 0, 2}, {100, 4, 0, 3}, {9000, 4, 0, 2}, {9000, 0, 100, 1}};
  for (const Case& c : cases) {
    GameState s;
    s.HighScore3 = 2500;
    s.Score = c.score;
    s.ChallengeNumber = c.challenge;
    s.TrainingStep = c.trainingStep;
    EXPECT_EQ(ReturnActionFor(s), c.action) << c.score << " " << c.challenge << " " << c.trainingStep;
  }
}

TEST(StateDump, CodedValuesAndFlagsAreWrittenAsTheNumbersTheyHaveAlwaysBeen) {
  GameState s;
  s.PlayState = PlayState::JustLoaded;
  s.BossPhase = BossPhase::EnteringCode;
  s.HitArea = HitArea::Hostage;
  s.PersonType = PersonKind::Hostage;
  s.GuySlot[2].Kind = PersonKind::BadGuy;
  s.IncomingFire = IncomingFire::Chainsaw;
  s.GodMode = true;
  s.SoundOn = false;
  s.ChallengeCounter = 17;
  s.GuySlot[0].ChainsawMan = true;
  JsonWriter out;
  out.BeginObject();
  DumpGameState(out, s);
  out.EndObject();
  const std::string& dump = out.str();
  // Enums and bools are written as their numbers, such as JustLoaded as 99 and true as 1. Unset
  // fields appear with their defaults, and the writer puts a space after each colon.
  for (const char* field : {R"("PlayState": 99)", R"("BossPhase": 10)", R"("HitArea": 6)", R"("PersonType": 2)",
                            R"("Kind": 1)", R"("IncomingFire": 2)", R"("GodMode": 1)", R"("SoundOn": 0)",
                            R"("ChallengeNumber": 0)", R"("HighScore3Name": "")", R"("DebugModeSetting": "")"}) {
    EXPECT_NE(dump.find(field), std::string::npos) << field;
  }
  // The dump has always shown these as element tags, not as variables.
  EXPECT_EQ(dump.find("ChallengeCounter"), std::string::npos);
  EXPECT_EQ(dump.find("Chainsaw"), std::string::npos);
}

}  // namespace
}  // namespace plink
