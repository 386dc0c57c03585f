// A player for the tests: between guy ticks it shoots every bad guy on screen in the head
// (where his scene part file says his head is in the frame he shows), spares hostages,
// reloads when the magazine runs low and clicks the arrow at the end of each background.
#pragma once

#include <algorithm>
#include <string>

#include "foundation/seq_file.h"
#include "tests/play_test_support.h"

namespace plink::test {

/// The areas of one frame of a scene part file, relative to the person.
struct PartAreas {
  Area cover, body, head, gun;
};

/// Reads the cover and the frame's areas the way the game's file holds them.
inline PartAreas ReadPartAreas(const std::string& path, int frame) {
  SeqReader in = SeqReader::Open(path);
  auto area = [&in] {
    Area a;
    a.Left = in.ReadInteger();
    a.Top = in.ReadInteger();
    a.Width = in.ReadInteger();
    a.Height = in.ReadInteger();
    return a;
  };
  for (int field = 1; field <= 13; ++field) in.ReadString();
  PartAreas p;
  p.cover = area();
  for (int skip = 0; skip < frame * 17; ++skip) in.ReadString();
  in.ReadString();
  p.body = area();
  p.head = area();
  p.gun = area();
  return p;
}

inline bool Inside(const Area& a, int x, int y) {
  return a.Left < x && x < a.Left + a.Width && a.Top < y && y < a.Top + a.Height;
}

class AutoPlayer {
 public:
  AutoPlayer(HeadlessDriver& driver, MainWindow& window) : d_(driver), w_(window) {}

  /// Plays until the game stops (finished, lost or the boss would start), at most `limit` ticks.
  void Play(int limit) {
    for (int tick = 0; tick < limit && !d_.Ended() && w_.PlayState != play_state::kFinished; ++tick) {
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
    if (targets > 0 && w_.Bullets < targets) Reload();
    for (int s = 3; s >= 0; --s) {  // the front-most slot first
      if (Target(s)) Shoot(s);
    }
  }

  /// Shoots the man in slot `s` where he is most open.
  void Shoot(int s) {
    const GuySlotRecord& g = w_.GuySlot[static_cast<size_t>(s)];
    const PartAreas a = ReadPartAreas(w_.DataFolder + g.DataName, g.Frame);
    const int left = w_.SceneLeft + g.X, top = w_.SceneTop + g.Y;
    // The head, or else the gun or the body, wherever the cover leaves it open.
    for (const Area* target : {&a.head, &a.gun, &a.body}) {
      if (target->Width <= 2 || target->Height <= 2) continue;
      const int x = target->Left + target->Width / 2, y = target->Top + target->Height / 2;
      if (Inside(a.cover, x, y)) continue;
      if (w_.Bullets < 1) Reload();
      d_.Click(left + x, top + y);
      ++shots;
      return;
    }
  }

  int shots = 0;

 private:
  PictureBox& Guy(int s) { return *std::array<PictureBox*, 4>{&w_.imgGuy1, &w_.imgGuy2, &w_.imgGuy3, &w_.imgGuy4}[static_cast<size_t>(s)]; }
  bool Target(int s) {
    const GuySlotRecord& g = w_.GuySlot[static_cast<size_t>(s)];
    return Guy(s).Visible && g.Frame >= 0 && g.Kind == 1 && w_.PlayState == play_state::kPlaying;
  }
  void Reload() {
    d_.ClickOn("imgAmmoCounter");
    d_.Advance(6 * 50);
  }

  HeadlessDriver& d_;
  MainWindow& w_;
};

}  // namespace plink::test
