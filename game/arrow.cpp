// The arrow at the end of a background: it blinks at the edge of the scene, nags the
// player who waits too long, and its click moves on to the next background.
#include <algorithm>
#include <array>

#include "content/scene_tables.h"
#include "formats/data_names.h"
#include "game/game.h"

namespace plink {

namespace {

/// Where the arrow stands, by direction 1 left, 2 up, 3 right, 4 down.
constexpr std::array<Position, 4> kPlaces = {{{80, 204}, {384, 18}, {680, 204}, {384, 398}}};

}  // namespace

void Game::ShowArrow() {
  if (ArrowDirection == 0) return;
  tmrArrow.SetEnabled(true);
  if (RemixMode == 0) Screen.Arrow.Shown = true;
  ArrowTicks = 0;
  const int d = std::clamp<int>(ArrowDirection, 1, 4);
  Screen.Arrow.Direction = static_cast<int16_t>(d);
  Screen.Arrow.Blink = 0;
  Screen.Arrow.At = kPlaces[static_cast<size_t>(d - 1)];
  if (RemixMode == 1) ArrowClick();
}

void Game::ArrowClick() {
  Randomize();
  RemixChoice = static_cast<int16_t>(static_cast<int>(2 * Rnd()) + 1);
  ArrowDirection = 0;
  tmrArrow.SetEnabled(false);
  Screen.Arrow.Shown = false;
  if (ArrowTicks > 15) HideOnScreenMessage();
  ArrowTicks = 0;
  PartTicks = 0;
  PartNumber = 0;
  PlayState = PlayState::Playing;
  if (TrainingStep < 10) {
    ++BackgroundNumber;
    Screen.Background = DataFolder + data_names::Graphic(data_names::Background(BackgroundNumber));
    if (const scenes::Background* b = scenes::Find(BackgroundNumber)) PartsInBackground = b->parts;
  } else {
    AdvanceTraining();
  }
}

void Game::ArrowTick() {
  ++ArrowTicks;
  if (ArrowTicks > 35) {
    Screen.Message.Headline = "TO CONTINUE";
    ShowOnScreenMessage();
  }
  if (ArrowTicks > 500) {
    Screen.Message.Headline = "HELLO? HELLO?";
    ShowOnScreenMessage();
    ArrowTicks = 501;
  }
  // Blink: to the other picture of the direction shown (none before the first arrow).
  if (Screen.Arrow.Direction != 0) Screen.Arrow.Blink = static_cast<int16_t>(1 - Screen.Arrow.Blink);
}

}  // namespace plink
