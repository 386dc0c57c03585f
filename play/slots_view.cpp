// The four guy slots: the picture of each (imgGuy1..4) where it stands, its four frame
// stores, the chainsaw mark in its Tag, and the five rectangles that show a tester its hit
// areas.
#include "play/main_window.h"

namespace plink {

void MainWindow::RefreshSlots() {
  const GameState& s = game_.State();
  for (int slot = 0; slot < 4; ++slot) {
    const SlotScreen& shown = s.Screen.Slots[static_cast<size_t>(slot)];
    PictureBox& guy = GuyPicture(slot);
    for (int k = 0; k < 4; ++k) ShowPicture(GuyFrames(slot)[k], shown.Frames[static_cast<size_t>(k)]);
    ShowPicture(guy, shown.Picture);
    if (shown.At) {
      guy.Left = shown.At->Left;
      guy.Top = shown.At->Top;
    }
    guy.Visible = shown.Taken;
    if (shown.ChainsawMarked) guy.Tag = s.GuySlot[static_cast<size_t>(slot)].ChainsawMan ? "1" : "0";
    for (int n = 1; n <= 5; ++n) {
      const Area& a = shown.Clippings[static_cast<size_t>(n - 1)];
      Shape& r = Clipping(slot, n);
      r.Left = a.Left;
      r.Top = a.Top;
      r.Width = a.Width;
      r.Height = a.Height;
    }
  }
}

}  // namespace plink
