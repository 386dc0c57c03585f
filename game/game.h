// The game without a window: one game of the play window, from the title window's hand-over
// until it hands back. It holds the whole state (GameState: the variables, the timers, what
// the elements show) and changes it only through the player's and the clock's operations
// below; what it needs from outside goes through its ports. The procedures keep the game's
// names and talk through its variables, as they are written side by side with the game's
// description; they are spread over one source file per concern.
#pragma once

#include <cstdint>
#include <string>

#include "game/game_ports.h"
#include "game/game_state.h"

namespace plink {

/// The state is a private base so that the procedures read the game's own names
/// (PartNumber, not state.PartNumber); outside, it is seen through State().
class Game : private GameState {
 public:
  explicit Game(GamePorts& ports) : ports_(ports) {}

  const GameState& State() const { return *this; }
  /// For a test (or a fuzz target) to set a scene up as it needs it.
  GameState& State() { return *this; }

  // ---- the player's and the clock's operations ----
  /// The window has loaded: read the hand-over and put the first scene up.
  void Start();
  /// A key pressed anywhere in the window: S switches the sound.
  void KeyDown(int keyCode);
  /// A tick of tmrGuys: the slots move on, the bad guys fire, the next part comes.
  void GuyTick();
  /// A shot at the scenery.
  void ShootScenery();
  /// A shot at guy slot `slot` (0 to 3), at (x, y) in the window's pixels.
  void ShootGuy(int slot, int32_t x, int32_t y);
  /// A shot at imgTarget`target` (1 to 4) of the boss's code game.
  void ShootTarget(int target);
  /// A click on the magazine; the reload itself runs on ReloadTick.
  void Reload();
  void ReloadTick();
  /// A tick of the points display's count-down.
  void PointsTick();
  /// The end of the red flash of a hit.
  void HitFlashTick();
  /// A tick of the big message: it blinks, and a finished game ends.
  void MessageTick();
  /// A tick of the hit text's fade.
  void HitTextTick();
  void ArrowClick();
  void ArrowTick();
  /// A click on the instructor: the next lesson, or the way into the boss's lair.
  void InstructorClick();
  void CutSceneTick();
  void TheEndingTick();
  void CreditsTick();
  /// A tick of the tester's cursor read-out, the cursor at (x, y).
  void CursorTick(int32_t x, int32_t y);
  // The tester's panel.
  void DebugHit();
  void DebugGod();
  void DebugCredit();
  void DebugKill();
  void DebugOff();

  // ---- the game's procedures ----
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

 private:
  void Randomize() { ports_.Randomize(); }
  double Rnd() { return ports_.Rnd(); }

  /// The slot reader: fills GuySlot(slot) from the file named by PartFileName.
  void ReadScenePart(int slot);
  /// A data file that cannot be used: the message names it, and the program ends.
  [[noreturn]] void DamagedFile(const std::string& path, const std::string& what);
  /// A fatal file error: its message, and the program ends.
  [[noreturn]] void FatalFileError(const std::string& message);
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
  // The parts of Start, in the order it runs them.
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
  // The parts of the guy tick, in the order it runs them.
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
  /// Marks slot `slot`'s person as the man with the chainsaw or not.
  void MarkChainsawMan(int slot, bool chainsaw);

  SlotScreen& Slot(int slot) { return Screen.Slots.at(static_cast<size_t>(slot)); }
  GuySlotRecord& Guy(int slot) { return GuySlot.at(static_cast<size_t>(slot)); }

  GamePorts& ports_;
};

}  // namespace plink
