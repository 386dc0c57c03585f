// The arrow at the end of a background: it blinks at the edge of the scene, nags the
// player who waits too long, and its click moves on to the next background.
#include <algorithm>
#include <array>

#include "content/scene_tables.h"
#include "formats/data_names.h"
#include "play/main_window.h"

namespace plink {

namespace {

struct ArrowPlace {
  int left, top;
};
// By direction 1 left, 2 up, 3 right, 4 down.
constexpr std::array<ArrowPlace, 4> kPlaces = {{{80, 204}, {384, 18}, {680, 204}, {384, 398}}};

}  // namespace

void MainWindow::ShowArrow() {
  if (ArrowDirection == 0) return;
  tmrArrow.Enabled = true;
  if (RemixMode == 0) imgArrow.Visible = true;
  ArrowTicks = 0;
  ElementArray<PictureBox>* stores[] = {&imgArrowLeft, &imgArrowUp, &imgArrowRight, &imgArrowDown};
  const size_t d = static_cast<size_t>(std::clamp<int>(ArrowDirection, 1, 4) - 1);
  imgArrow.Picture = (*stores[d])[0].Picture;
  imgArrow.Left = kPlaces[d].left;
  imgArrow.Top = kPlaces[d].top;
  if (RemixMode == 1) imgArrow_Click();
}

void MainWindow::imgArrow_Click() {
  Randomize();
  RemixChoice = static_cast<int16_t>(static_cast<int>(2 * Rnd()) + 1);
  ArrowDirection = 0;
  tmrArrow.Enabled = false;
  imgArrow.Visible = false;
  if (ArrowTicks > 15) HideOnScreenMessage();
  ArrowTicks = 0;
  PartTicks = 0;
  PartNumber = 0;
  PlayState = PlayState::Playing;
  if (TrainingStep < 10) {
    ++BackgroundNumber;
    imgBackground.Picture = LoadPicture(DataFolder + data_names::Graphic(data_names::Background(BackgroundNumber)));
    if (const scenes::Background* b = scenes::Find(BackgroundNumber)) PartsInBackground = b->parts;
  } else {
    AdvanceTraining();
  }
}

void MainWindow::tmrArrow_Timer() {
  ++ArrowTicks;
  if (ArrowTicks > 35) {
    lblOnScreenMessage1[0].Caption = "TO CONTINUE";
    ShowOnScreenMessage();
  }
  if (ArrowTicks > 500) {
    lblOnScreenMessage1[0].Caption = "HELLO? HELLO?";
    ShowOnScreenMessage();
    ArrowTicks = 501;
  }
  // Blink: the picture shown is told by identity, never by its pixels.
  for (ElementArray<PictureBox>* store : {&imgArrowLeft, &imgArrowUp, &imgArrowRight, &imgArrowDown}) {
    for (int i = 0; i < 2; ++i) {
      if (imgArrow.Picture == (*store)[i].Picture) {
        imgArrow.Picture = (*store)[1 - i].Picture;
        return;
      }
    }
  }
}

}  // namespace plink
