// The boss's code game: targets on the four corners of his construction light up one at a
// time to show a code, then count down while the player shoots the same corners in order.
// The guy tick drives the rounds; this file shows each step and judges each input.
#include <array>

#include "formats/data_names.h"
#include "play/boss_rules.h"
#include "play/main_window.h"

namespace plink {

namespace {

/// Where a target stands on each corner, relative to the construction's slot position.
constexpr std::array<Point, 5> kCorners = {{{0, 0}, {51, 48}, {255, 45}, {256, 255}, {50, 255}}};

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

void MainWindow::PlaceTarget(int target, int corner) {
  PictureBox& t = *targets_[static_cast<size_t>(target - 1)];
  const Point at = kCorners[static_cast<size_t>(corner)];
  t.Left = SceneLeft + GuySlot[0].X + at.x;
  t.Top = SceneTop + GuySlot[0].Y + at.y;
}

void MainWindow::ShowBossCode() {
  tmrGuys.Interval = 2 * GuyTickInterval;
  BossPick = 0;
  BossCodeLength = BossCodeLengthFor(*this);

  BossPhase = NextPhase(BossPhase);
  if (BossPhase == BossPhase::TurningRound1) {
    if (BossRoundsLeft > 1) {
      BossPhase = BossPhase::EnteringCode;
    } else {
      BossInputTime = 99;  // the last round: the construction turns round first
      for (PictureBox* t : targets_) t->Visible = false;
    }
  }

  if (BossInputTime > 98) {
    int16_t& frame = GuySlot[0].Frame;
    ++frame;
    if (frame > 3) frame = 0;
    imgGuy1.Picture = imgGuy1Frame[frame].Picture;
  }

  if (BossPhase == BossPhase::EnteringCode) {
    StartCodeInput();
    return;
  }

  const plink::Picture unlit = LoadPicture(DataFolder + data_names::Graphic(data_names::kUnlitTarget));
  for (PictureBox* t : targets_) t->Picture = unlit;
  if (ShowingCode(BossPhase)) {
    imgTarget1.Picture = LoadPicture(DataFolder + data_names::Graphic(LitTarget(CodePosition(BossPhase))));
  }

  if (BossPhase > BossPhase::InLair && GuySlot[0].Frame == 0) DrawCodeCorner();

  if (!TurningRound(BossPhase)) {
    for (PictureBox* t : targets_) t->Visible = true;
  }
  BossPick = 0;
}

void MainWindow::StartCodeInput() {
  BossInputTime = 9;
  if (BossRoundsLeft == 1) {
    BossInputTime = 10;
    for (size_t i = 1; i < BossCode.size(); ++i) BossCode[i] = OppositeCorner(BossCode[i]);
  }
  const plink::Picture nine = LoadPicture(DataFolder + data_names::Graphic(data_names::TimeLeftTarget(9)));
  for (int k = 1; k <= 4; ++k) {
    targets_[static_cast<size_t>(k - 1)]->Visible = true;
    PlaceTarget(k, k);
    targets_[static_cast<size_t>(k - 1)]->Picture = nine;
  }
}

void MainWindow::DrawCodeCorner() {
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

void MainWindow::TargetClick(int target) {
  FireShot();
  if (BossPhase < BossPhase::TurningRound1) return;
  for (PictureBox* t : targets_) t->Picture = plink::Picture();

  if (RepeatsTheCode(*this, target)) {
    const std::string lit = data_names::Graphic(LitTarget(BossPick + 1));
    targets_[static_cast<size_t>(target - 1)]->Picture = LoadPicture(DataFolder + lit);
    ++BossPick;
  } else {
    LoseLife();
  }
}

}  // namespace plink
