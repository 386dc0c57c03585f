// The save files the title's tests start from, for the window-free title and the window
// alike: a new player's, one unlocked to some level, and the one a game leaves behind.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "formats/save_file.h"
#include "formats/secrets.h"

namespace plink::test {

/// The default file's content, as the play window would hold it.
inline PlaySaveVariables DefaultTitleSave() {
  PlaySaveVariables v;
  v.HighScore1 = save_codes::kDefaultScores[0];
  v.HighScore1Name = save_codes::kDefaultNames[0];
  v.HighScore2 = save_codes::kDefaultScores[1];
  v.HighScore2Name = save_codes::kDefaultNames[1];
  v.HighScore3 = save_codes::kDefaultScores[2];
  v.HighScore3Name = save_codes::kDefaultNames[2];
  v.CreditSetting = kDefaultCredits;
  return v;
}

/// The default file with this many modes and secrets unlocked.
inline PlaySaveVariables SaveUnlockedTo(int modes, int secrets) {
  PlaySaveVariables v = DefaultTitleSave();
  v.ModesUnlocked = static_cast<int16_t>(modes);
  v.SecretsUnlocked = static_cast<int16_t>(secrets);
  return v;
}

/// The file as the play window leaves it when a game ends with this score.
inline PlaySaveVariables SaveAfterGame(int64_t score) {
  PlaySaveVariables v = DefaultTitleSave();
  v.ReturnAction = 2;
  v.Score = score;
  v.Hits = 42;
  v.HostagesShot = 1;
  v.Misses = 7;
  return v;
}

/// Writes `v` at `path` as the game would; a refusal fails the test.
inline void WriteTestSave(PlaySaveVariables v, const std::string& path) {
  WriteSaveFile(v, path, [](const std::string& text) { FAIL() << text; });
}

}  // namespace plink::test
