// frmMainWindow, the play window: a view of one game. It owns the game (game/game.h), hands
// it the player's input and its timers' ticks, answers the game's ports with the program's
// services, and shows the game's state in its elements, one view per part of the screen. The
// window object lives as long as the program; its elements are made afresh each time it loads.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/form.h"
#include "game/game.h"
#include "play/window_ports.h"

namespace plink {

class MainWindow : public Form {
 public:
  explicit MainWindow(Environment& env);

  /// The title window that ReturnToTitle hands back to; without one the program ends there.
  void SetTitleWindow(Form* title) { frmTitleScreen = title; }

  Game& game() { return game_; }
  const GameState& State() const { return game_.State(); }

  /// Shows the game's state in the elements and runs the timers as the game runs its own.
  /// Every handler ends with it.
  void Refresh();
  /// Shows the title window where this one stands and unloads this one; without a title
  /// window the program ends.
  void HandBackToTitle();

  // ---- elements, front-most first ----
  Button cmdOff{*this, "cmdOff"};
  Button cmdKill{*this, "cmdKill"};
  Button cmdCredit{*this, "cmdCredit"};
  Button cmdGod{*this, "cmdGod"};
  Button cmdHit{*this, "cmdHit"};
  Label lblTraining2{*this, "lblTraining2"};
  Label lblTraining1{*this, "lblTraining1"};
  Shape shpTraining{*this, "shpTraining"};
  PictureBox imgTraining{*this, "imgTraining"};
  Label lblCredits5{*this, "lblCredits5"};
  Label lblCredits4{*this, "lblCredits4"};
  Label lblCredits3{*this, "lblCredits3"};
  Label lblCredits2{*this, "lblCredits2"};
  Label lblCredits1{*this, "lblCredits1"};
  ElementArray<Shape> shpExplosion{*this, "shpExplosion", 6};
  Label lblScoreBonus{*this, "lblScoreBonus"};
  ElementArray<Label> lblOnScreenMessage2{*this, "lblOnScreenMessage2", 2};
  ElementArray<Label> lblOnScreenMessage1{*this, "lblOnScreenMessage1", 2};
  Shape shpHit{*this, "shpHit"};
  PictureBox imgTarget4{*this, "imgTarget4"};
  PictureBox imgTarget3{*this, "imgTarget3"};
  PictureBox imgTarget2{*this, "imgTarget2"};
  PictureBox imgTarget1{*this, "imgTarget1"};
  Label lblCredits{*this, "lblCredits"};
  Label lblGuyNumber{*this, "lblGuyNumber"};
  Label lblStats6{*this, "lblStats6"};
  Label lblStats5{*this, "lblStats5"};
  Label lblStats4{*this, "lblStats4"};
  Label lblStats3{*this, "lblStats3"};
  Label lblStats2{*this, "lblStats2"};
  Label lblStats1{*this, "lblStats1"};
  Shape shpGuy4Clipping5{*this, "shpGuy4Clipping5"};
  Shape shpGuy3Clipping5{*this, "shpGuy3Clipping5"};
  Shape shpGuy2Clipping5{*this, "shpGuy2Clipping5"};
  Shape shpGuy4Clipping4{*this, "shpGuy4Clipping4"};
  Shape shpGuy3Clipping4{*this, "shpGuy3Clipping4"};
  Shape shpGuy2Clipping4{*this, "shpGuy2Clipping4"};
  Shape ShpGuy4Clipping3{*this, "ShpGuy4Clipping3"};
  Shape ShpGuy3Clipping3{*this, "ShpGuy3Clipping3"};
  Shape ShpGuy2Clipping3{*this, "ShpGuy2Clipping3"};
  Shape ShpGuy4Clipping2{*this, "ShpGuy4Clipping2"};
  Shape ShpGuy3Clipping2{*this, "ShpGuy3Clipping2"};
  Shape ShpGuy2Clipping2{*this, "ShpGuy2Clipping2"};
  Shape ShpGuy4Clipping1{*this, "ShpGuy4Clipping1"};
  Shape ShpGuy3Clipping1{*this, "ShpGuy3Clipping1"};
  Shape ShpGuy2Clipping1{*this, "ShpGuy2Clipping1"};
  ElementArray<PictureBox> imgGuy4Frame{*this, "imgGuy4Frame", 4};
  ElementArray<PictureBox> imgGuy3Frame{*this, "imgGuy3Frame", 5};
  ElementArray<PictureBox> imgGuy2Frame{*this, "imgGuy2Frame", 4};
  PictureBox imgGuy4{*this, "imgGuy4"};
  PictureBox imgGuy3{*this, "imgGuy3"};
  PictureBox imgGuy2{*this, "imgGuy2"};
  Shape shpGuy1Clipping5{*this, "shpGuy1Clipping5"};
  PictureBox imgArrow{*this, "imgArrow"};
  ElementArray<PictureBox> imgArrowUp{*this, "imgArrowUp", 2};
  ElementArray<PictureBox> imgArrowRight{*this, "imgArrowRight", 2};
  ElementArray<PictureBox> imgArrowLeft{*this, "imgArrowLeft", 2};
  ElementArray<PictureBox> imgArrowDown{*this, "imgArrowDown", 2};
  Label lblTitleMessage{*this, "lblTitleMessage"};
  Label lblMousePos{*this, "lblMousePos"};
  Shape shpGuy1Clipping4{*this, "shpGuy1Clipping4"};
  Shape shpGuy1Clipping3{*this, "shpGuy1Clipping3"};
  Shape shpGuy1Clipping2{*this, "shpGuy1Clipping2"};
  Shape shpGuy1Clipping1{*this, "shpGuy1Clipping1"};
  ElementArray<PictureBox> imgGuy1Frame{*this, "imgGuy1Frame", 4};
  PictureBox imgGuy1{*this, "imgGuy1"};
  PictureBox imgHeartEmpty{*this, "imgHeartEmpty"};
  PictureBox imgHeartFull{*this, "imgHeartFull"};
  Shape shpBorder{*this, "shpBorder"};
  Label lblScore{*this, "lblScore"};
  PictureBox imgAmmoCounter{*this, "imgAmmoCounter"};
  ElementArray<PictureBox> imgAmmo{*this, "imgAmmo", 7};
  Label lblTitleScore{*this, "lblTitleScore"};
  PictureBox imgScoreBox{*this, "imgScoreBox"};
  ElementArray<PictureBox> imgLives{*this, "imgLives", 5};
  PictureBox imgBackground{*this, "imgBackground"};

  Timer tmrCutScene{*this, "tmrCutScene"};
  Timer tmrCreditsScroll{*this, "tmrCreditsScroll"};
  Timer tmrTheEnding{*this, "tmrTheEnding"};
  Timer tmrScoreBonus{*this, "tmrScoreBonus"};
  Timer tmrArrow{*this, "tmrArrow"};
  Timer tmrTitleMessage{*this, "tmrTitleMessage"};
  Timer tmrHitCheck{*this, "tmrHitCheck"};
  Timer tmrGuys{*this, "tmrGuys"};
  Timer tmrReloadAnimation{*this, "tmrReloadAnimation"};
  Timer tmrHitScreen{*this, "tmrHitScreen"};
  Timer tmrOnScreenMessages{*this, "tmrOnScreenMessages"};

  // ---- the game's procedures, each run by the game and then shown ----
  void ReadSaveFile();
  void WriteSaveFile();
  void PlayWav(const std::string& name);
  void ReturnToTitle();

  void LoadTempData();
  void LoadScenePart();
  void CheckLevelFrame();
  void BadGuysOrder();

  void FireShot();
  void CheckIfGuyIsHit();
  void UpdateHud();
  void LoseLife();
  void CompleteChallenge();
  void ShowOnScreenMessage();
  void HideOnScreenMessage();
  void ShowArrow();

  void AdvanceTraining();
  void StartBoss();
  void EnterBossLair();
  void ShowBossCode();
  void BossDefeated();
  void ShowJail();

  // ---- event handlers: the player's input and the timers' ticks, handed to the game ----
  void tmrGuys_Timer();
  void imgBackground_Click();
  void imgTraining_Click();
  void cmdHit_Click();
  void cmdGod_Click();
  void cmdCredit_Click();
  void cmdKill_Click();
  void cmdOff_Click();
  void tmrHitCheck_Timer();
  void GuyClick(int slot);
  void imgAmmoCounter_Click();
  void imgArrow_Click();
  void tmrScoreBonus_Timer();
  void tmrReloadAnimation_Timer();
  void tmrHitScreen_Timer();
  void tmrOnScreenMessages_Timer();
  void tmrTitleMessage_Timer();
  void tmrArrow_Timer();
  void tmrCutScene_Timer();
  void TargetClick(int target);
  void tmrTheEnding_Timer();
  void tmrCreditsScroll_Timer();

 protected:
  void Form_Load() override;
  void Form_Unload() override;
  void Form_KeyDown(int keyCode, int shift) override;
  void DumpVariables(JsonWriter& out) const override;

 private:
  /// Runs one of the game's operations and shows what it changed.
  template <typename Operation>
  void Play(Operation&& operation) {
    operation();
    Refresh();
  }

  // The views, each showing one part of the game's state.
  /// The magazine, the hearts, the score or counter, the credits and the hit flash.
  void RefreshHud();
  /// The four guy slots: their pictures, frame stores and debug rectangles.
  void RefreshSlots();
  /// The background, the arrow and the boss's targets.
  void RefreshScene();
  /// The big message, the hit text, the points of a hit and the instructor.
  void RefreshMessages();
  /// The sparks, the flash and the credits of the ending.
  void RefreshEnding();
  /// The tester's panel.
  void RefreshDebugPanel();
  /// The window's timers follow the game's.
  void RefreshTimers();
  /// Shows a picture file the game names in `box`; none set leaves the box's own.
  void ShowPicture(PictureBox& box, const PictureFile& picture);

  PictureBox& GuyPicture(int slot) { return *guyPictures_[static_cast<size_t>(slot)]; }
  ElementArray<PictureBox>& GuyFrames(int slot) { return *guyFrames_[static_cast<size_t>(slot)]; }
  Shape& Clipping(int slot, int n) { return *clippings_[static_cast<size_t>(slot)][static_cast<size_t>(n - 1)]; }

  const std::array<PictureBox*, 4> guyPictures_{&imgGuy1, &imgGuy2, &imgGuy3, &imgGuy4};
  const std::array<ElementArray<PictureBox>*, 4> guyFrames_{&imgGuy1Frame, &imgGuy2Frame, &imgGuy3Frame, &imgGuy4Frame};
  const std::array<std::array<Shape*, 5>, 4> clippings_{{
      {&shpGuy1Clipping1, &shpGuy1Clipping2, &shpGuy1Clipping3, &shpGuy1Clipping4, &shpGuy1Clipping5},
      {&ShpGuy2Clipping1, &ShpGuy2Clipping2, &ShpGuy2Clipping3, &shpGuy2Clipping4, &shpGuy2Clipping5},
      {&ShpGuy3Clipping1, &ShpGuy3Clipping2, &ShpGuy3Clipping3, &shpGuy3Clipping4, &shpGuy3Clipping5},
      {&ShpGuy4Clipping1, &ShpGuy4Clipping2, &ShpGuy4Clipping3, &shpGuy4Clipping4, &shpGuy4Clipping5},
  }};
  const std::array<PictureBox*, 4> targets_{&imgTarget1, &imgTarget2, &imgTarget3, &imgTarget4};
  const std::array<Label*, 5> creditsLabels_{&lblCredits1, &lblCredits2, &lblCredits3, &lblCredits4, &lblCredits5};
  /// The window's timers, in the order of the game's (PlayTimers::kAll).
  std::array<Timer*, PlayTimers::kAll.size()> timers_{};
  /// The periods each game timer had begun when the window last started its timer.
  std::array<uint32_t, PlayTimers::kAll.size()> shownTimerPeriods_{};

  Form* frmTitleScreen = nullptr;
  WindowPorts ports_{*this};
  Game game_{ports_};
};

}  // namespace plink
