// The play window's state: every variable of a game, what its timers do and what its
// elements show, as a plain type that the rules work on without a window. The names are the
// game's own. Coded values are enums that keep the numbers the save file, the state dump and
// the scene tables carry; the setting flags are bools (the dump still writes them as 0 and
// 1, through its table in game_state_dump.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "formats/save_file.h"
#include "formats/scene_part_file.h"
#include "game/game_timer.h"
#include "game/screen_state.h"

namespace plink {

class JsonWriter;

/// Where a game stands.
enum class PlayState : int16_t {
  NotLoaded = 0,    ///< the window has not run a game yet
  Playing = 1,      ///< the scene runs
  Cleared = 2,      ///< the background is done and the arrow is up
  Finished = 3,     ///< game over, a met challenge, or the boss's cut scene
  Ended = 4,        ///< the ending runs, or the game has gone back to the title
  JustLoaded = 99,  ///< loaded, before the first guy tick
};

/// Where the fight with the boss stands; NoBoss outside his lair.
enum class BossPhase : int16_t {
  NoBoss = 0,
  InLair = 1,        ///< the construction idles; the boss pops out after a code repeated whole
  ShowingCode1 = 2,  ///< the targets show the code, one position (1 to 5) a step
  ShowingCode2 = 3,
  ShowingCode3 = 4,
  ShowingCode4 = 5,
  ShowingCode5 = 6,
  TurningRound1 = 7,  ///< before the last round the construction turns round (7 to 9)
  TurningRound2 = 8,
  TurningRound3 = 9,
  EnteringCode = 10,  ///< the player shoots the code back while the targets count down
};

/// What a shot hit: the areas of a scene part in the order they are tested, and a hostage.
enum class HitArea : int16_t { None = 0, Cover = 1, Groin = 2, Gun = 3, Head = 4, Body = 5, Hostage = 6 };

/// What a scene part's person is (its file's kind field); None in a slot never filled.
enum class PersonKind : int16_t { None = 0, BadGuy = 1, Hostage = 2 };

/// What fires at the player on this guy tick.
enum class IncomingFire : int16_t { None = 0, Gun = 1, Chainsaw = 2 };

/// The number a coded value stands for: what the save file, the dump and the tables hold.
template <typename Enum>
constexpr int16_t Number(Enum value) {
  return static_cast<int16_t>(value);
}

/// One on-screen bad-guy slot.
struct GuySlotRecord {
  std::string FramePicture1, FramePicture2, FramePicture3, FramePicture4;
  std::string DataName;  ///< the scene part file with this person's hit areas
  int16_t X = 0, Y = 0;  ///< relative to the scene area
  int16_t Frame = 0;     ///< 0..3 the frame shown; negative while waiting
  PersonKind Kind = PersonKind::None;
  /// The man with the chainsaw; the window shows it as the slot picture's Tag "1".
  bool ChainsawMan = false;
};

/// Every variable of the play window (PlaySaveVariables holds what the save file carries,
/// PlayTimers its timers, Screen what its elements show).
struct GameState : PlaySaveVariables, SecretFlags, PlayTimers {
  int16_t RemixChoice = 0;
  plink::PlayState PlayState = plink::PlayState::NotLoaded;
  int16_t BackgroundNumber = 0;
  int16_t PartNumber = 0;
  int16_t PartsInBackground = 0;
  int16_t PartTicks = 0;
  int16_t NextSlot = 0;
  int16_t ArrowDirection = 0;
  int16_t ArrowTicks = 0;
  int16_t SceneLeft = 0;
  int16_t SceneTop = 0;
  std::array<GuySlotRecord, 4> GuySlot;

  // hit data of the guy being tested
  std::string HitDataFile;
  PersonKind PersonType = PersonKind::None;
  int16_t HitDataFrame = 0;
  int16_t HitDataLeft = 0;
  int16_t HitDataTop = 0;
  Area CoverArea, BodyArea, HeadArea, GunArea, GroinArea;

  // player resources and score
  int16_t Bullets = 0;
  int16_t Lives = 0;
  int16_t Credits = 0;
  int16_t ShotBonus = 0;
  int16_t ShotDelay = 0;
  plink::IncomingFire IncomingFire = plink::IncomingFire::None;
  int64_t PointsNeeded = 0;
  /// What a counting challenge has counted; the window shows it in lblTitleScore's Tag.
  int16_t ChallengeCounter = 0;

  bool SoundOn = false;
  int16_t GuyTickInterval = 0;

  // the boss
  plink::BossPhase BossPhase = plink::BossPhase::NoBoss;
  int16_t BossRoundsLeft = 0;
  int16_t BossCodeLength = 0;
  std::array<int16_t, 6> BossCode{};  ///< positions 1 to 5
  int16_t BossPick = 0;
  int16_t BossLastPick = 0;
  int16_t BossInputTime = 0;

  int16_t EndingTick = 0;
  int16_t TitleMessageStep = 0;

  // the shot
  int32_t CursorX = 0;
  int32_t CursorY = 0;
  plink::HitArea HitArea = plink::HitArea::None;
  int16_t AreaIndex = 0;
  Area TestArea;

  // files and scratch texts
  std::string DataFolder;
  std::string PartFileName;
  std::string PicturePath;
  std::string SoundPath;
  std::string LineBuffer;

  ScreenState Screen;
};

/// Writes the state into the window's dump, every variable under the name it has always had.
void DumpGameState(JsonWriter& out, const GameState& s);

}  // namespace plink
