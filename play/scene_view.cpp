// The scene: the background picture, the arrow at the end of a background (blinking between
// the two pictures of its direction) and the four targets of the boss's code game.
#include <array>

#include "play/main_window.h"

namespace plink {

void MainWindow::RefreshScene() {
  const GameState& s = game_.State();
  imgBackground.Visible = s.Screen.BackgroundShown;
  ShowPicture(imgBackground, s.Screen.Background);

  const ArrowScreen& arrow = s.Screen.Arrow;
  if (arrow.Direction >= 1 && arrow.Direction <= 4) {
    const std::array<ElementArray<PictureBox>*, 4> stores = {&imgArrowLeft, &imgArrowUp, &imgArrowRight, &imgArrowDown};
    imgArrow.Picture = (*stores[static_cast<size_t>(arrow.Direction - 1)])[arrow.Blink].Picture;
  }
  if (arrow.At) {
    imgArrow.Left = arrow.At->Left;
    imgArrow.Top = arrow.At->Top;
  }
  imgArrow.Visible = arrow.Shown;

  for (size_t k = 0; k < targets_.size(); ++k) {
    const TargetScreen& shown = s.Screen.Targets[k];
    PictureBox& target = *targets_[k];
    target.Picture = LoadPicture(shown.Picture);
    if (shown.At) {
      target.Left = shown.At->Left;
      target.Top = shown.At->Top;
    }
    target.Visible = shown.Shown;
  }
}

}  // namespace plink
