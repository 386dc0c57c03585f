// The ending: sparks burst over the construction, a flash in changing colours while the lair
// falls, the beaten boss and "THE END"; his click shows him in jail while the credits scroll
// up the scene, and when the last rows have faded the game goes back to the title.
#include <algorithm>
#include <array>
#include <cmath>

#include "content/scene_tables.h"
#include "formats/data_names.h"
#include "formats/seq_file.h"
#include "play/main_window.h"

namespace plink {

namespace {

/// One row of the credits: the tick it enters on, the label (1 to 5) that carries it, its text.
struct CreditsRow {
  int16_t tick;
  int label;
  const char* text;
};

// Each tick appears once, so at most one row enters per tick. The rows reuse labels 1 to 5 in
// turn, and a reused label's caption is replaced. The last tick, 290, comes before kCreditsStill,
// so every row appears.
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

// BossDefeated starts spark i at phase -30 * i. Spark 2 goes -60, -40, -20, 0, 20, so it first
// appears on tick 4.
constexpr int kSparkPeriod = 20;    ///< phase added to a spark per tick
constexpr int16_t kFlashTick = 30;  ///< the sparks give way to the full-scene flash
constexpr int16_t kFlashEnd = 65;
constexpr int16_t kBeatenBossTick = 80;
constexpr int16_t kTheEndTick = 100;

constexpr int16_t kCreditsStill = 303;  ///< the list stops moving after this tick
constexpr int16_t kCreditsFade = 314;   ///< and fades out after this one
constexpr int kCreditsStartTop = 420;

// Reads an element's Tag as a whole number; the Tags hold the sparks' phases and the labels'
// brightness as text.
int TagNumber(const Element& e) {
  int64_t n = 0;
  ParseWholeNumber(e.Tag, n);
  return static_cast<int>(n);
}

// Clamps to 0 to 255 and uses the same value for red, green and blue.
Color Grey(int brightness) {
  const auto v = static_cast<uint8_t>(std::clamp(brightness, 0, 255));
  return {v, v, v};
}

}  // namespace

void MainWindow::tmrTheEnding_Timer() {
  ++EndingTick;

  if (EndingTick >= 1 && EndingTick < kFlashTick) {
    for (int i = 0; i <= 5; ++i) {
      Shape& spark = shpExplosion[i];
      const int phase = TagNumber(spark) + kSparkPeriod;
      spark.Tag = std::to_string(phase);
      // Each tick a shown spark grows by 20 and is re-centred on a random point within 100 pixels
      // of the construction.
      if (phase > 0) {
        spark.Visible = true;
        spark.Width += 20;
        spark.Height += 20;
        Randomize();
        const int r1 = static_cast<int>(std::nearbyint(Rnd() * 100));
        spark.Left = SceneLeft + 210 + r1 - spark.Width / 2;
        const int r2 = static_cast<int>(std::nearbyint(Rnd() * 100));
        spark.Top = SceneTop + 245 + r2 - spark.Height / 2;
      }
      // Past phase 100 the spark restarts at -100; it shows again six ticks later, at phase 20.
      if (phase > 100) {
        spark.Visible = false;
        spark.Width = 0;
        spark.Height = 0;
        spark.Tag = "-100";
      }
    }
  }

  // Spark 5 also serves as the flash. At the flash tick only sparks 0 to 4 are hidden.
  Shape& flash = shpExplosion[5];
  if (EndingTick == kFlashTick) {
    flash.Left = SceneLeft;
    flash.Top = SceneTop;
    flash.Width = 681;
    flash.Height = 441;
    for (int i = 0; i <= 4; ++i) {
      shpExplosion[i].Visible = false;
      shpExplosion[i].Tag = "0";
    }
    flash.Visible = true;
    imgBackground.Picture = LoadPicture(DataFolder + data_names::Graphic(data_names::Background(scenes::kEnding)));
    if (SoundOn) PlayWav(data_names::kNukeSound);
  }
  // The phase runs 1 to 8, then 0, so the colour changes every three ticks: orange, yellow, red,
  // over a nine-tick cycle.
  if (EndingTick > kFlashTick) {
    int phase = TagNumber(flash) + 1;
    if (phase > 8) phase = 0;
    flash.Tag = std::to_string(phase);
    if (phase == 0) flash.FillColor = Color::Hex(0xFF8000);
    if (phase == 3) flash.FillColor = Color::Hex(0xFFFF00);
    if (phase == 6) flash.FillColor = Color::Hex(0xFF0000);
  }
  if (EndingTick == kFlashEnd) {
    flash.Tag = "0";
    flash.Visible = false;
  }
  if (EndingTick == kBeatenBossTick) {
    flash.Tag = "0";
    flash.Visible = false;
    imgGuy1.Picture = LoadPicture(DataFolder + data_names::Graphic(data_names::PartFrame(scenes::kEnding, 1, 1)));
    imgGuy1.Left = SceneLeft + 435;
    imgGuy1.Top = SceneTop + 325;
    imgGuy1.Visible = true;
  }
  // The timer stops here, and "THE END" stays on screen.
  if (EndingTick == kTheEndTick) {
    lblOnScreenMessage1[0].Caption = "THE END";
    ShowOnScreenMessage();
    tmrTheEnding.Enabled = false;
  }
}

void MainWindow::ShowJail() {
  // ModesUnlocked rises by one each time and is capped at 2.
  ModesUnlocked = static_cast<int16_t>(std::min(ModesUnlocked + 1, 2));
  PlayState = PlayState::Ended;
  HaltTheScene();
  imgBackground.Picture = LoadPicture(DataFolder + data_names::Graphic(data_names::kJail));
  // EndingTick is reused from 0 as the credits' clock.
  EndingTick = 0;
  tmrCreditsScroll.Enabled = true;
  for (int i = 0; i < 2; ++i) {
    lblOnScreenMessage1[i].Caption = "";
    lblOnScreenMessage2[i].Caption = "";
  }
  for (Label* l : creditsLabels_) {
    l->Left = 120;
    l->Top = kCreditsStartTop;
    l->Tag = "0";
    l->Visible = false;
    l->ForeColor = Grey(0);
  }
}

void MainWindow::tmrCreditsScroll_Timer() {
  ++EndingTick;

  // After kCreditsFade, lblCredits5's Tag holds a shared brightness that drops 8 per tick for
  // three labels. Once it goes negative it is clamped to 0, the timer stops and the game returns
  // to the title.
  if (EndingTick > kCreditsFade) {
    int last = TagNumber(lblCredits5) - 8;
    if (last < 0) {
      last = 0;
      tmrCreditsScroll.Enabled = false;
    }
    lblCredits5.Tag = std::to_string(last);
    for (Label* l : {&lblCredits5, &lblCredits1, &lblCredits2}) l->ForeColor = Grey(last);
    if (last < 1) {
      ReturnToTitle();
      return;
    }
  }
  // After kCreditsStill, no row enters and nothing moves; only the fade above runs.
  if (EndingTick > kCreditsStill) return;

  for (const CreditsRow& row : kCreditsRows) {
    if (row.tick != EndingTick) continue;
    Label& l = *creditsLabels_[static_cast<size_t>(row.label - 1)];
    l.Visible = true;
    l.Caption = row.text;
  }

  // With SceneTop 8, a label entering at 420 moves up 8 per tick. It brightens 20 per move while
  // it is below 268, reaching the 255 cap by its 13th move. Above 128 it keeps its brightness;
  // once it rises past 128 it dims by 20 per tick, then is hidden and sent back to 420.
  for (Label* l : creditsLabels_) {
    if (!l->Visible) continue;
    l->Top -= 8;
    int brightness = TagNumber(*l);
    if (l->Top < SceneTop + 120) {
      brightness -= 20;
      if (brightness < 1) {
        l->Visible = false;
        l->Top = kCreditsStartTop;
        brightness = 0;
      }
    }
    if (l->Top > SceneTop + 260) brightness = std::min(brightness + 20, 255);
    l->Tag = std::to_string(brightness);
    if (brightness < 255) l->ForeColor = Grey(brightness);
  }
}

}  // namespace plink
