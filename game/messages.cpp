// What the play window tells the player: the big blinking two-line message over the scene
// and the hit text that fades from red to black in the score area.
#include <algorithm>
#include <cmath>

#include "game/game.h"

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

void Game::ShowOnScreenMessage() {
  OnScreenMessage& m = Screen.Message;
  m.SubLine.clear();
  m.Ticks = 0;
  Randomize();
  const int pick = static_cast<int>(Rnd() * 4) + 1;
  if (m.Headline == "-1 LIFE") m.SubLine = kReproaches[pick - 1];
  for (const SubLine& s : kSubLines) {
    if (m.Headline == s.headline) m.SubLine = s.subLine;
  }
  m.Shown = true;
  tmrOnScreenMessages.SetEnabled(true);
}

void Game::ClearMessageCaptions() {
  Screen.TitleMessage.Text.clear();
  Screen.Message.Headline.clear();
  Screen.Message.SubLine.clear();
}

void Game::ClearAllMessages() {
  ClearMessageCaptions();
  Screen.Points.Text = "";
  Screen.Points.Shown = false;
}

void Game::HideOnScreenMessage() {
  Screen.Message.Shown = false;
  tmrOnScreenMessages.SetEnabled(false);
}

void Game::MessageTick() {
  OnScreenMessage& m = Screen.Message;
  int64_t ticks = m.Ticks.value_or(0);
  if (PlayState == PlayState::Finished) m.Ticks = ++ticks;
  if (ticks > 6) {
    ReturnToTitle();
    return;
  }
  const bool shown = m.Shown;
  m.Shown = !shown;
  if (shown && m.Headline == "-1 LIFE") HideOnScreenMessage();
}

void Game::HitTextTick() {
  ++TitleMessageStep;
  if (TitleMessageStep < 0) return;
  if (TitleMessageStep == 10) {
    tmrTitleMessage.SetEnabled(false);
    Screen.TitleMessage.Colour = 0xFF0000;
    Screen.TitleMessage.Text.clear();
    TitleMessageStep = -15;
  }
  // Ties go to the even value, as the game always rounded: 229.5 gives 230, 178.5 gives 178.
  const double red = std::min(255.0, std::nearbyint(255.0 - 25.5 * TitleMessageStep));
  Screen.TitleMessage.Colour = static_cast<Rgb>(std::clamp(red, 0.0, 255.0)) << 16;
}

}  // namespace plink
