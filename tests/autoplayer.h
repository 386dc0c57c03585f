// A player for the tests: between guy ticks it shoots every bad guy on screen in the head
// (where his scene part file says his head is in the frame he shows), spares hostages,
// reloads when the magazine runs low and clicks the arrow at the end of each background.
// After the last background it follows the boss: it clicks the instructor, reads each code
// off the lit targets, repeats it, shoots the boss when he comes out, clicks the beaten boss
// and sits through the credits.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "formats/scene_part_file.h"
#include "game/boss_rules.h"
#include "tests/play_test_support.h"

namespace plink::test {

/// The areas of one frame of a scene part file, relative to the person.
struct PartAreas {
  Area cover, body, head, gun;
};

/// Reads the cover and the frame's areas; a frame still waiting (negative) has the first one's.
inline PartAreas ReadPartAreas(const std::string& path, int frame) {
  const ScenePart part = ReadScenePart(path);
  const FrameAreas& f = part.areas[static_cast<size_t>(std::clamp(frame, 0, 3))];
  return {part.cover, f.body, f.head, f.gun};
}

inline bool Inside(const Area& a, int x, int y) {
  return a.Left < x && x < a.Left + a.Width && a.Top < y && y < a.Top + a.Height;
}

class AutoPlayer {
 public:
  AutoPlayer(HeadlessDriver& driver, MainWindow& window) : d_(driver), w_(window) {}

  /// Plays until the game stops (finished, lost or the boss would start), at most `limit` ticks.
  void Play(int limit) {
    for (int tick = 0; tick < limit && !d_.Ended() && w_.game().State().PlayState != PlayState::Finished; ++tick) {
      d_.session().AdvanceTo(w_.tmrGuys.Deadline());
      if (d_.Ended()) return;
      Act();
    }
  }

  /// What the player does between two ticks: click the arrow, or reload and shoot.
  void Act() {
    if (w_.imgArrow.Visible) {
      d_.ClickOn("imgArrow");
      return;
    }
    int targets = 0;
    for (int s = 0; s < 4; ++s) targets += Target(s);
    if (targets > 0 && w_.game().State().Bullets < targets) Reload();
    for (int s = 3; s >= 0; --s) {  // the front-most slot first
      if (Target(s)) Shoot(s);
    }
  }

  /// Plays the boss sequence from the cut scene until the play window hands back to the
  /// title (or `limit` events have passed).
  void PlayTheBoss(int limit) {
    for (int event = 0; event < limit && !d_.Ended() && w_.IsLoaded(); ++event) {
      int64_t next = Timer::kNever;
      for (const Timer* t : {&w_.tmrGuys, &w_.tmrCutScene, &w_.tmrTheEnding, &w_.tmrCreditsScroll}) {
        next = std::min(next, t->Deadline());
      }
      if (next == Timer::kNever) return;
      d_.session().AdvanceTo(next);
      if (d_.Ended() || !w_.IsLoaded()) return;
      if (beforeActing) beforeActing();
      ActInTheBossSequence();
    }
  }

  /// Plays a whole game: every background, then the boss, the ending and the credits.
  void PlayToTheEnd() {
    Play(6000);
    PlayTheBoss(20000);
  }

  /// Shoots the man in slot `s` where he is most open.
  void Shoot(int s) {
    const GuySlotRecord& g = w_.game().State().GuySlot[static_cast<size_t>(s)];
    // The boss's hit areas are in the boss area's own file.
    const std::string file = s == 1 && w_.game().State().BossPhase > BossPhase::NoBoss ? "l1bg17pt2.dat" : g.DataName;
    const PartAreas a = ReadPartAreas(w_.game().State().DataFolder + file, g.Frame);
    const int left = w_.game().State().SceneLeft + g.X, top = w_.game().State().SceneTop + g.Y;
    // The head, or else the gun or the body, wherever the cover leaves it open.
    for (const Area* target : {&a.head, &a.gun, &a.body}) {
      if (target->Width <= 2 || target->Height <= 2) continue;
      const int x = target->Left + target->Width / 2, y = target->Top + target->Height / 2;
      if (Inside(a.cover, x, y)) continue;
      if (w_.game().State().Bullets < 1) Reload();
      d_.Click(left + x, top + y);
      ++shots;
      return;
    }
  }

  int shots = 0;
  std::vector<std::vector<int>> codes;  ///< every code read off the targets, as shown
  /// Called in the boss sequence after each event, before the player acts on it.
  std::function<void()> beforeActing;  ///< every code read off the targets, as shown

 private:
  /// One look at the screen after an event of the boss sequence, and what a player does.
  void ActInTheBossSequence() {
    if (w_.tmrCutScene.Enabled && w_.imgTraining.Visible) {
      d_.Advance(300);
      d_.ClickOn("imgTraining");
      return;
    }
    if (w_.game().State().PlayState == PlayState::Ended && w_.imgGuy1.Visible &&
        w_.lblOnScreenMessage1[0].Caption == "THE END") {
      d_.Advance(500);
      d_.ClickOn("imgGuy1");
      return;
    }
    if (TurningRound(w_.game().State().BossPhase)) turned_ = true;  // the construction turns round
    PictureBox* targets[4] = {&w_.imgTarget1, &w_.imgTarget2, &w_.imgTarget3, &w_.imgTarget4};
    for (PictureBox* t : targets) {
      const std::string& name = t->Picture.name();
      const bool lit = t->Visible && (name == "graphics/target1.gif" || name == "graphics/target2.gif" ||
                                      name == "graphics/target3.gif");
      if (lit) code_.push_back(CornerAt(t->Left, t->Top));
    }
    if (w_.imgTarget1.Visible && w_.imgTarget1.Picture.name() == "graphics/targetno9.gif" && !code_.empty()) {
      codes.push_back(code_);
      if (w_.game().State().Bullets < static_cast<int>(code_.size())) Reload();
      for (int corner : code_) {
        d_.Advance(150);
        // Once the construction has turned, each corner stands where its opposite was.
        const int k = turned_ ? (corner + 1) % 4 + 1 : corner;
        d_.ClickOn("imgTarget" + std::to_string(k));
      }
      code_.clear();
      turned_ = false;
      return;
    }
    if (w_.game().State().BossPhase > BossPhase::NoBoss && w_.imgGuy2.Visible &&
        w_.game().State().GuySlot[1].Frame >= 0) {
      if (w_.game().State().Bullets < 1) Reload();
      Shoot(1);
    }
  }

  /// The corner (1 to 4) of the construction on which a target stands.
  int CornerAt(int left, int top) const {
    const int x = left - (w_.game().State().SceneLeft + w_.game().State().GuySlot[0].X),
              y = top - (w_.game().State().SceneTop + w_.game().State().GuySlot[0].Y);
    return y < 150 ? (x < 150 ? 1 : 2) : (x < 150 ? 4 : 3);
  }

  std::vector<int> code_;
  bool turned_ = false;

  PictureBox& Guy(int s) {
    return *std::array<PictureBox*, 4>{&w_.imgGuy1, &w_.imgGuy2, &w_.imgGuy3, &w_.imgGuy4}[static_cast<size_t>(s)];
  }
  bool Target(int s) {
    const GuySlotRecord& g = w_.game().State().GuySlot[static_cast<size_t>(s)];
    return Guy(s).Visible && g.Frame >= 0 && g.Kind == PersonKind::BadGuy &&
           w_.game().State().PlayState == PlayState::Playing;
  }
  void Reload() {
    d_.ClickOn("imgAmmoCounter");
    d_.Advance(6 * 50);
  }

  HeadlessDriver& d_;
  MainWindow& w_;
};

}  // namespace plink::test
