// What the play window tells the player: the big two-line message (a red layer over a
// yellow one), the hit text in the score area, the points of a hit over the guy, and the
// instructor's panel.
#include "play/main_window.h"

namespace plink {

void MainWindow::RefreshMessages() {
  const GameState& s = game_.State();
  const OnScreenMessage& m = s.Screen.Message;
  for (int i = 0; i < 2; ++i) {
    lblOnScreenMessage1[i].Caption = m.Headline;
    lblOnScreenMessage2[i].Caption = m.SubLine;
    lblOnScreenMessage1[i].Visible = m.Shown;
    lblOnScreenMessage2[i].Visible = m.Shown;
  }
  if (m.Ticks) lblOnScreenMessage1[0].Tag = std::to_string(*m.Ticks);  // where the dump has always shown them

  lblTitleMessage.Caption = s.Screen.TitleMessage.Text;
  if (s.Screen.TitleMessage.Colour) lblTitleMessage.ForeColor = Color::Hex(*s.Screen.TitleMessage.Colour);

  const PointsDisplay& points = s.Screen.Points;
  if (points.Text) lblScoreBonus.Caption = *points.Text;
  if (points.Colour) lblScoreBonus.ForeColor = Color::Hex(*points.Colour);
  if (points.At) {
    lblScoreBonus.Left = points.At->Left;
    lblScoreBonus.Top = points.At->Top;
  }
  lblScoreBonus.Visible = points.Shown;

  const InstructorScreen& instructor = s.Screen.Instructor;
  for (Element* e : std::initializer_list<Element*>{&shpTraining, &imgTraining, &lblTraining1, &lblTraining2}) {
    e->Visible = instructor.Shown;
  }
  lblTraining1.Caption = instructor.Title;
  lblTraining2.Caption = instructor.Text;
  ShowPicture(imgTraining, instructor.Picture);
}

}  // namespace plink
