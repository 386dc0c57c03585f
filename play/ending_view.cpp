// The ending: the sparks and the flash (shpExplosion 0 to 5), and the five labels the
// credits scroll on once the game has taken them over.
#include "play/main_window.h"

namespace plink {

void MainWindow::RefreshEnding() {
  const GameState& s = game_.State();
  for (int i = 0; i < 6; ++i) {
    const SparkScreen& shown = s.Screen.Explosion[static_cast<size_t>(i)];
    Shape& spark = shpExplosion[i];
    if (shown.At) {
      spark.Left = shown.At->Left;
      spark.Top = shown.At->Top;
    }
    if (shown.Size) {
      spark.Width = shown.Size->Width;
      spark.Height = shown.Size->Height;
    }
    if (shown.Phase) spark.Tag = std::to_string(*shown.Phase);  // where the dump has always shown it
    if (shown.Fill) spark.FillColor = Color::Hex(*shown.Fill);
    spark.Visible = shown.Shown;
  }

  if (!s.Screen.CreditsRolling) return;  // the labels keep their places below the window
  for (size_t i = 0; i < creditsLabels_.size(); ++i) {
    const CreditsLine& line = s.Screen.Credits[i];
    Label& l = *creditsLabels_[i];
    l.Left = line.At.Left;
    l.Top = line.At.Top;
    l.Tag = std::to_string(line.Brightness);
    l.ForeColor = Color::Hex(line.Colour);
    if (line.Text) l.Caption = *line.Text;
    l.Visible = line.Shown;
  }
}

}  // namespace plink
