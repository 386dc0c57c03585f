// The boss's code game: targets on the four corners of his construction light up one at a
// time to show a code, then count down while the player shoots the same corners in order.
// The guy tick drives the rounds; this file shows each step and judges each input.
#include <array>

#include "formats/data_names.h"
#include "game/boss_rules.h"
#include "game/game.h"

namespace plink {

namespace {

/// Where a target stands on each corner, relative to the construction's slot position.
constexpr std::array<Position, 5> kCorners = {{{0, 0}, {51, 48}, {255, 45}, {256, 255}, {50, 255}}};

/// The corner of imgTarget1..4 in a display step, by the corner drawn: the lit first target
/// stands on the drawn corner, the others fill the rest.
constexpr std::array<std::array<int, 4>, 5> kPlacement = {{
    {0, 0, 0, 0},
    {1, 2, 3, 4},
    {2, 1, 3, 4},
    {3, 1, 2, 4},
    {4, 1, 3, 2},
}};

/// The lit target for a position in the code (1 to 5): 1 and 5, 2 and 4, 3.
const char* LitTarget(int position) {
  switch (position) {
    case 1:
    case 5: return data_names::kTarget1;
    case 2:
    case 4: return data_names::kTarget2;
    case 3: return data_names::kTarget3;
    default: return nullptr;
  }
}

}  // namespace

void Game::PlaceTarget(int target, int corner) {
  const Position at = kCorners[static_cast<size_t>(corner)];
  Screen.Targets[static_cast<size_t>(target - 1)].At =
      Position{SceneLeft + GuySlot[0].X + at.Left, SceneTop + GuySlot[0].Y + at.Top};
}

void Game::ShowBossCode() {
  tmrGuys.SetInterval(2 * GuyTickInterval);
  BossPick = 0;
  BossCodeLength = BossCodeLengthFor(*this);

  BossPhase = NextPhase(BossPhase);
  if (BossPhase == BossPhase::TurningRound1) {
    if (BossRoundsLeft > 1) {
      BossPhase = BossPhase::EnteringCode;
    } else {
      BossInputTime = 99;  // the last round: the construction turns round first
      for (TargetScreen& t : Screen.Targets) t.Shown = false;
    }
  }

  if (BossInputTime > 98) {
    int16_t& frame = GuySlot[0].Frame;
    ++frame;
    if (frame > 3) frame = 0;
    Slot(0).Picture = Slot(0).Frames.at(static_cast<size_t>(frame));
  }

  if (BossPhase == BossPhase::EnteringCode) {
    StartCodeInput();
    return;
  }

  const std::string unlit = DataFolder + data_names::Graphic(data_names::kUnlitTarget);
  for (TargetScreen& t : Screen.Targets) t.Picture = unlit;
  if (ShowingCode(BossPhase)) {
    Screen.Targets[0].Picture = DataFolder + data_names::Graphic(LitTarget(CodePosition(BossPhase)));
  }

  if (BossPhase > BossPhase::InLair && GuySlot[0].Frame == 0) DrawCodeCorner();

  if (!TurningRound(BossPhase)) {
    for (TargetScreen& t : Screen.Targets) t.Shown = true;
  }
  BossPick = 0;
}

void Game::StartCodeInput() {
  BossInputTime = 9;
  if (BossRoundsLeft == 1) {
    BossInputTime = 10;
    for (size_t i = 1; i < BossCode.size(); ++i) BossCode[i] = OppositeCorner(BossCode[i]);
  }
  const std::string nine = DataFolder + data_names::Graphic(data_names::TimeLeftTarget(9));
  for (int k = 1; k <= 4; ++k) {
    TargetScreen& t = Screen.Targets[static_cast<size_t>(k - 1)];
    t.Shown = true;
    PlaceTarget(k, k);
    t.Picture = nine;
  }
}

void Game::DrawCodeCorner() {
  Randomize();
  do {
    BossPick = static_cast<int16_t>(static_cast<int>(Rnd() * 4) + 1);
  } while (BossPick == BossLastPick);
  BossLastPick = BossPick;
  for (int k = 1; k <= 4; ++k) PlaceTarget(k, kPlacement[static_cast<size_t>(BossPick)][static_cast<size_t>(k - 1)]);
  if (ShowingCode(BossPhase)) BossCode[static_cast<size_t>(CodePosition(BossPhase))] = BossPick;
  // A short code ends early: jump to the last display step.
  if (CodeShownWhole(*this)) BossPhase = BossPhase::ShowingCode5;
}

void Game::ShootTarget(int target) {
  FireShot();
  if (BossPhase < BossPhase::TurningRound1) return;
  for (TargetScreen& t : Screen.Targets) t.Picture.clear();

  if (RepeatsTheCode(*this, target)) {
    const std::string lit = data_names::Graphic(LitTarget(BossPick + 1));
    Screen.Targets[static_cast<size_t>(target - 1)].Picture = DataFolder + lit;
    ++BossPick;
  } else {
    LoseLife();
  }
}

}  // namespace plink
