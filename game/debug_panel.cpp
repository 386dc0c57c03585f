// The tester's panel, shown when the Debug Mode setting is on: take a life, switch God Mode,
// add a credit, skip a scene part, switch the panel off; and the cursor read-out.
#include <limits>

#include "content/scene_tables.h"
#include "game/game.h"

namespace plink {

void Game::ShowDebugPanel(bool show) {
  tmrHitCheck.SetEnabled(show);
  Screen.Debug.Shown = show;
}

void Game::DebugHit() { LoseLife(); }

void Game::DebugGod() {
  GodMode = !GodMode;
  Screen.Debug.GodCaption = GodMode ? "God 1" : "God 0";
}

void Game::DebugCredit() {
  if (Credits < std::numeric_limits<int16_t>::max()) ++Credits;  // stops at the largest instead of wrapping
  UpdateHud();
}

void Game::DebugKill() {
  if (PlayState > PlayState::Playing) return;
  // Skipping past the last part would ask for a scene part file that does not exist and end
  // the program; so the skips stop at the last part (in training, at the last practice
  // target, whose end starts the next lesson).
  const int last = TrainingStep > 0 ? scenes::kLastPracticePart : PartsInBackground;
  if (PartNumber >= last) return;
  NextSlot = 0;
  ++PartNumber;
}

void Game::DebugOff() {
  DebugMode = false;
  ShowDebugPanel(false);
  for (int slot = 0; slot < 4; ++slot) ClearClippings(slot);
}

void Game::CursorTick(int32_t x, int32_t y) {
  CursorX = x;
  CursorY = y;
  Screen.Debug.MousePos = "X:" + std::to_string(CursorX) + " Y:" + std::to_string(CursorY);
}

}  // namespace plink
