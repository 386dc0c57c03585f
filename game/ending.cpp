// The ending: sparks burst over the construction, a flash in changing colours while the lair
// falls, the beaten boss and "THE END"; his click shows him in jail while the credits scroll
// up the scene, and when the last rows have faded the game goes back to the title.
#include <algorithm>
#include <array>
#include <cmath>

#include "content/scene_tables.h"
#include "formats/data_names.h"
#include "game/game.h"

namespace plink {

namespace {

/// One row of the credits: the tick it enters on, the label (1 to 5) that carries it, its text.
struct CreditsRow {
  // CreditsTick matches this exactly against EndingTick, so a row appears only on that one tick,
  // and only up to tick 303.
  int16_t tick;
  // Selects Screen.Credits[label - 1]; a later row with the same label replaces that line's text.
  int label;
  const char* text;
};

constexpr std::array<CreditsRow, 22> kCreditsRows = {{
    {1, 1, "Credits"},
    {20, 2, "Design / Programming"},
    {30, 3, "The Plinkerton Team"},
    {50, 4, "Mouse Location / Play Wav"},
    {60, 5, "www.example.org"},
    {80, 1, "Boss Design"},
    {90, 2, "Datagen, Our Ray Caster"},
    {100, 3, "The Plinkerton Team"},
    {120, 4, "Sound"},
    {130, 5, "sound.example.org"},
    {140, 1, "Synthesised By Datagen"},
    {160, 2, "Produced With"},
    {170, 3, "SDL2 And SDL_mixer"},
    {180, 4, "cairo And giflib"},
    {190, 5, "libimagequant"},
    {200, 1, "libsndfile"},
    {220, 2, "Special Thanks To"},
    {230, 3, "You For Playing"},
    {250, 4, "Winners Don't Do Drugs"},
    {270, 5, "(c) 2026 The Plinkerton Team"},
    {280, 1, "The Plinkerton Team"},
    {290, 2, "plinkerton@example.org"},
}};

// BossDefeated starts the sparks at phases 0, -30, -60 and so on. At 20 per tick, spark 1 first
// shows on tick 2 and spark 2 on tick 4.
constexpr int kSparkPeriod = 20;    ///< phase added to a spark per tick
constexpr int16_t kFlashTick = 30;  ///< the sparks give way to the full-scene flash
constexpr int16_t kFlashEnd = 65;
constexpr int16_t kBeatenBossTick = 80;
constexpr int16_t kTheEndTick = 100;

constexpr int16_t kCreditsStill = 303;  ///< the list stops moving after this tick
constexpr int16_t kCreditsFade = 314;   ///< and fades out after this one
constexpr int kCreditsStartTop = 420;

// Repeats the clamped level in all three colour bytes, so 128 gives 0x808080 and 300 gives white.
Rgb Grey(int brightness) {
  const auto v = static_cast<Rgb>(std::clamp(brightness, 0, 255));
  return v << 16 | v << 8 | v;
}

}  // namespace

void Game::TheEndingTick() {
  ++EndingTick;

  // On ticks 1 to 29, each of the six sparks grows by 20 each way and jumps to a random point
  // within a 100 pixel square, kept centred there by subtracting half its size.
  if (EndingTick >= 1 && EndingTick < kFlashTick) {
    for (size_t i = 0; i <= 5; ++i) {
      SparkScreen& spark = Screen.Explosion[i];
      const int phase = spark.Phase.value_or(0) + kSparkPeriod;
      spark.Phase = phase;
      if (phase > 0) {
        spark.Shown = true;
        Extent size = spark.Size.value_or(Extent());
        size.Width += 20;
        size.Height += 20;
        spark.Size = size;
        Randomize();
        const int r1 = static_cast<int>(std::nearbyint(Rnd() * 100));
        const int left = SceneLeft + 210 + r1 - size.Width / 2;
        const int r2 = static_cast<int>(std::nearbyint(Rnd() * 100));
        spark.At = Position{left, SceneTop + 245 + r2 - size.Height / 2};
      }
      // Past phase 100 a spark hides and restarts at -100, so it shows again only six ticks later,
      // at size 20.
      if (phase > 100) {
        spark.Shown = false;
        spark.Size = Extent{0, 0};
        spark.Phase = -100;
      }
    }
  }

  SparkScreen& flash = Screen.Explosion[5];
  // The flash reuses the sixth spark slot, stretched over the whole scene; the other five sparks
  // are hidden.
  if (EndingTick == kFlashTick) {
    flash.At = Position{SceneLeft, SceneTop};
    flash.Size = Extent{681, 441};
    for (size_t i = 0; i <= 4; ++i) {
      Screen.Explosion[i].Shown = false;
      Screen.Explosion[i].Phase = 0;
    }
    flash.Shown = true;
    Screen.Background = DataFolder + data_names::Graphic(data_names::Background(scenes::kEnding));
    if (SoundOn) PlayWav(data_names::kNukeSound);
  }
  // The flash's phase runs 0 to 8 and wraps, changing colour on 0, 3 and 6, so each colour holds
  // for three ticks.
  if (EndingTick > kFlashTick) {
    int phase = flash.Phase.value_or(0) + 1;
    if (phase > 8) phase = 0;
    flash.Phase = phase;
    if (phase == 0) flash.Fill = 0xFF8000;
    if (phase == 3) flash.Fill = 0xFFFF00;
    if (phase == 6) flash.Fill = 0xFF0000;
  }
  if (EndingTick == kFlashEnd) {
    flash.Phase = 0;
    flash.Shown = false;
  }
  if (EndingTick == kBeatenBossTick) {
    flash.Phase = 0;
    flash.Shown = false;
    SlotScreen& boss = Slot(0);
    boss.Picture = DataFolder + data_names::Graphic(data_names::PartFrame(scenes::kEnding, 1, 1));
    boss.At = Position{SceneLeft + 435, SceneTop + 325};
    boss.Taken = true;
  }
  // Stops the ending timer here; the credits are started separately in ShowJail.
  if (EndingTick == kTheEndTick) {
    Screen.Message.Headline = "THE END";
    ShowOnScreenMessage();
    tmrTheEnding.SetEnabled(false);
  }
}

void Game::ShowJail() {
  ModesUnlocked = static_cast<int16_t>(std::min(ModesUnlocked + 1, 2));
  PlayState = PlayState::Ended;
  HaltTheScene();
  Screen.Background = DataFolder + data_names::Graphic(data_names::kJail);
  // EndingTick is reused as the credits' tick counter, and every line restarts hidden and black at
  // the bottom.
  EndingTick = 0;
  tmrCreditsScroll.SetEnabled(true);
  Screen.Message.Headline.clear();
  Screen.Message.SubLine.clear();
  Screen.CreditsRolling = true;
  for (CreditsLine& l : Screen.Credits) {
    l.At = Position{120, kCreditsStartTop};
    l.Brightness = 0;
    l.Shown = false;
    l.Colour = Grey(0);
  }
}

void Game::CreditsTick() {
  ++EndingTick;

  if (EndingTick > kCreditsFade) {
    CreditsLine& lastLine = Screen.Credits[4];
    int last = lastLine.Brightness - 8;
    if (last < 0) {
      last = 0;
      tmrCreditsScroll.SetEnabled(false);
    }
    lastLine.Brightness = last;
    for (CreditsLine* l : {&lastLine, &Screen.Credits[0], &Screen.Credits[1]}) l->Colour = Grey(last);
    if (last < 1) {
      ReturnToTitle();
      return;
    }
  }
  // Between ticks 304 and 314 nothing moves, holding the last rows still before the fade.
  if (EndingTick > kCreditsStill) return;

  for (const CreditsRow& row : kCreditsRows) {
    if (row.tick != EndingTick) continue;
    CreditsLine& l = Screen.Credits[static_cast<size_t>(row.label - 1)];
    l.Shown = true;
    l.Text = row.text;
  }

  for (CreditsLine& l : Screen.Credits) {
    if (!l.Shown) continue;
    // Each shown line rises 8 pixels a tick. Below SceneTop + 260 it brightens 20 a tick, up to
    // 255. Above SceneTop + 120 it dims 20 a tick until it hides and goes back to the bottom.
    l.At.Top -= 8;
    int brightness = l.Brightness;
    if (l.At.Top < SceneTop + 120) {
      brightness -= 20;
      if (brightness < 1) {
        l.Shown = false;
        l.At.Top = kCreditsStartTop;
        brightness = 0;
      }
    }
    if (l.At.Top > SceneTop + 260) brightness = std::min(brightness + 20, 255);
    l.Brightness = brightness;
    if (brightness < 255) l.Colour = Grey(brightness);
  }
}

}  // namespace plink
