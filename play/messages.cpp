// What the play window tells the player: the big blinking two-line message over the scene
// and the hit text that fades from red to black in the score area.
#include <algorithm>
#include <cmath>

#include "formats/seq_file.h"
#include "play/main_window.h"

namespace plink {

namespace {

struct SubLine {
  const char* headline;
  const char* subLine;
};
constexpr SubLine kSubLines[] = {
    {"RELOAD", "Click Your Ammo Down The Bottom Left"},
    {"YOU DID IT!", "Challenge Completed"},
    {"TO CONTINUE", "Click On The Arrow"},
    {"HELLO? HELLO?", "Is Anyone Even Out There?"},
    {"THE END", "Click Him To Continue"},
};
constexpr const char* kReproaches[] = {"You Shot A Hostage!", "That Was A Hostage!", "Do You Aim For Hostages?",
                                       "Don't Shoot The Hostages!"};

}  // namespace

// Shows the headline that callers have already put in lblOnScreenMessage1[0] (CheckIfGuyIsHit puts
// "-1 LIFE" there first). It fills in the matching sub line, copies both lines onto the second
// layer, shows all four labels and starts the blink timer.
void MainWindow::ShowOnScreenMessage() {
  lblOnScreenMessage2[0].Caption = "";
  lblOnScreenMessage2[1].Caption = "";
  // The Tag holds the tick count that tmrOnScreenMessages_Timer reads, so each new message starts
  // counting from zero.
  lblOnScreenMessage1[0].Tag = "0";
  Randomize();
  // pick is 1 to 4, and pick - 1 indexes the four reproaches, so a lost life gets one of them at
  // random.
  const int pick = static_cast<int>(Rnd() * 4) + 1;
  const std::string& headline = lblOnScreenMessage1[0].Caption;
  if (headline == "-1 LIFE") lblOnScreenMessage2[0].Caption = kReproaches[pick - 1];
  // A headline found neither here nor as "-1 LIFE" keeps the empty sub line set above.
  for (const SubLine& s : kSubLines) {
    if (headline == s.headline) lblOnScreenMessage2[0].Caption = s.subLine;
  }
  lblOnScreenMessage1[1].Caption = lblOnScreenMessage1[0].Caption;
  lblOnScreenMessage2[1].Caption = lblOnScreenMessage2[0].Caption;
  for (int i = 0; i < 2; ++i) {
    lblOnScreenMessage1[i].Visible = true;
    lblOnScreenMessage2[i].Visible = true;
  }
  tmrOnScreenMessages.Enabled = true;
}

// Blanks the texts only and leaves every label's visibility as it was. ClearAllMessages also
// blanks and hides the hit points.
void MainWindow::ClearMessageCaptions() {
  lblTitleMessage.Caption = "";
  for (int i = 0; i < 2; ++i) {
    lblOnScreenMessage1[i].Caption = "";
    lblOnScreenMessage2[i].Caption = "";
  }
}

void MainWindow::ClearAllMessages() {
  ClearMessageCaptions();
  lblScoreBonus.Caption = "";
  lblScoreBonus.Visible = false;
}

void MainWindow::HideOnScreenMessage() {
  for (int i = 0; i < 2; ++i) {
    lblOnScreenMessage1[i].Visible = false;
    lblOnScreenMessage2[i].Visible = false;
  }
  tmrOnScreenMessages.Enabled = false;
}

// Each tick swaps the visibility of both layers, which makes the message blink. Ticks are counted
// only once play is Finished: a Tag of "6" becomes 7, which is over 6, so the window returns to
// the title.
void MainWindow::tmrOnScreenMessages_Timer() {
  int64_t ticks = 0;
  ParseWholeNumber(lblOnScreenMessage1[0].Tag, ticks);
  if (PlayState == PlayState::Finished) lblOnScreenMessage1[0].Tag = std::to_string(++ticks);
  if (ticks > 6) {
    ReturnToTitle();
    return;
  }
  const bool shown = lblOnScreenMessage1[0].Visible;
  for (int i = 0; i < 2; ++i) {
    lblOnScreenMessage1[i].Visible = !shown;
    lblOnScreenMessage2[i].Visible = !shown;
  }
  // "-1 LIFE" is hidden at the first tick that turns it off, and the timer stops, so it shows only
  // once.
  if (shown && lblOnScreenMessage1[0].Caption == "-1 LIFE") HideOnScreenMessage();
}

// ShowShotPoints starts this at step -15. Steps -14 to -1 keep the text full red. Steps 0 to 9
// fade it by 25.5 a step, so step 5 gives 127.5, which rounds to 128. Step 10 stops the timer and
// blanks the text. Resetting to -15 makes 255 + 382.5 go past 255, which caps the colour back at
// red.
void MainWindow::tmrTitleMessage_Timer() {
  ++TitleMessageStep;
  if (TitleMessageStep < 0) return;
  if (TitleMessageStep == 10) {
    tmrTitleMessage.Enabled = false;
    lblTitleMessage.ForeColor = Color::Hex(0xFF0000);
    lblTitleMessage.Caption = "";
    TitleMessageStep = -15;
  }
  // Ties go to the even value, as the game always rounded: 229.5 gives 230, 178.5 gives 178.
  const double red = std::min(255.0, std::nearbyint(255.0 - 25.5 * TitleMessageStep));
  lblTitleMessage.ForeColor = {static_cast<uint8_t>(std::clamp(red, 0.0, 255.0)), 0, 0};
}

}  // namespace plink
