// frmMainWindow, the play window: one game, from the hand-over by the title window until
// it hands back. The window's variables live as long as the program; its elements are made
// afresh each time it loads. The procedures are spread over one source file per concern.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/form.h"
#include "play/game_state.h"

namespace plink {

/// The window inherits the game's state rather than holding it as a member: the procedures
/// keep talking through the game's own variable names (PartNumber, not state.PartNumber),
/// as they are written side by side with the game's description, while the state itself
/// stays a plain type that the rules (scoring.h, boss_rules.h, ...) take on their own.
class MainWindow : public Form, public GameState {
 public:
  explicit MainWindow(Environment& env);

  /// The title window that ReturnToTitle hands back to; without one the program ends there.
  void SetTitleWindow(Form* title) { frmTitleScreen = title; }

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

  // ---- procedures ----
  void ReadSaveFile();
  void ResetSaveFile();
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

  // Lessons, the boss and the ending.
  void AdvanceTraining();
  void StartBoss();
  void EnterBossLair();
  void ShowBossCode();
  void BossDefeated();
  void ShowJail();

  // ---- event handlers ----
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
  /// The slot reader: fills GuySlot(NextSlot) from the file named by PartFileName.
  void ReadScenePart(int slot);
  /// A data file that cannot be used: the message names it, and the program ends.
  [[noreturn]] void DamagedFile(const std::string& path, const std::string& what);
  /// The tester's read-out of the background and part being loaded.
  void ShowGuyNumber();
  /// Reads the part named by PartFileName into slot `slot`, shows its first frame and moves NextSlot on.
  void PutPartInSlot(int slot);
  /// The lair: the construction in slot 0 and the boss, hidden, in slot 1.
  void LoadBossParts();
  /// Places a slot's debug rectangles on the hit areas just read.
  void PlaceClippings(int slot);
  /// The points of a scoring hit (or the challenge's counter) over the guy, and the hit text.
  void ShowShotPoints();
  /// Shrinks a slot's five debug rectangles to nothing.
  void ClearClippings(int slot);
  /// Empties the hit text and both lines of the big message.
  void ClearMessageCaptions();
  /// Empties those and the points display too, and hides the points.
  void ClearAllMessages();
  /// The scene stops: no more guy ticks or points count-down, and slot 0's picture goes.
  void HaltTheScene();
  /// Shows the instructor's panel with a title and a text, or hides it with its captions emptied.
  void ShowInstructor(bool show, const char* title = "", const char* text = "");
  /// The input of a code starts: the targets stand on their own corners and count down from
  /// nine (ten, and the code mirrored, in the last round).
  void StartCodeInput();
  /// Draws the corner of a display step (never the last one again) and places the targets.
  void DrawCodeCorner();
  /// Puts imgTarget`target` (1 to 4) on a corner (1 to 4) of the construction.
  void PlaceTarget(int target, int corner);
  /// Shows or hides the tester's panel and the cursor read-out, and runs or stops its timer.
  void ShowDebugPanel(bool show);
  // The parts of Form_Load, in the order it runs them.
  /// Reads the save file the title window handed over and derives the secret modes from it.
  void ReadHandOver();
  /// Every value of a game at its start: magazine, lives, score, the first background.
  void ResetGameValues();
  /// A challenge game starts as its row of the challenge table says.
  void SetUpChallenge();
  /// The HUD, the instructor, the background and the first picture of the scene.
  void ShowStartingScene();
  /// Starts the guy tick, stops the other timers and loads the lair's parts in a boss game.
  void StartTheScene();
  // The parts of the guy tick (tmrGuys_Timer), in the order it runs them.
  /// The code game's clock and the end of an entered code; true when the tick ends there.
  bool CodeGameTick();
  /// A code repeated whole: the counting challenge counts it, or the boss pops out.
  void CodeEnteredWhole();
  /// The input's countdown on the four targets; at its end a life and the round are lost.
  void InputCountdown();
  /// One slot moves a frame on; false when the tick goes straight to the part bookkeeping
  /// (`walkedOff` set) or the training took over (not set).
  bool StepGuySlot(int slot, bool& walkedOff);
  /// The chainsaw's sound and the shot of a bad guy on his last frame.
  void IncomingFireTick();
  /// Counts the part's ticks, pulls further parts in and asks for the next part on an empty screen.
  void PartBookkeeping();
  /// Sets the challenge counter and keeps lblTitleScore's Tag, which shows it in the dump, in step.
  void SetChallengeCounter(int16_t count);
  /// Marks slot `slot`'s person as the man with the chainsaw or not, and keeps the slot
  /// picture's Tag ("1" or "0"), which shows it in the dump, in step.
  void MarkChainsawMan(int slot, bool chainsaw);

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

  Form* frmTitleScreen = nullptr;
};

}  // namespace plink
