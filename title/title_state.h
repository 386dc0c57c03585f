// The title window's variables as a plain type: what the save file carries (TitleSaveVariables)
// and the window's own, under the game's names.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "formats/save_file.h"

namespace plink {

/// What the player chose to launch. The numbers are those the dump has always shown in
/// tmrUnloading's Tag: the mode button's index, or 9 for a challenge.
enum class LaunchChoice : int16_t { Training = 0, Normal = 1, Remix = 2, Challenge = 9 };

struct TitleState : TitleSaveVariables {
  std::string DataFolder;
  std::string SaveFilePath;
  /// 1 title background, 2 mode select, 3 high scores or name entry, 4 settings.
  int16_t TitleStage = 0;
  /// Per mode button: 0 still, 1 closing, 2 opening.
  std::array<int16_t, 5> ModeButtonState{};
  int16_t SettingsShown = 0;
  int16_t CodeKeyCount = 0;
  int16_t ChallengeInRemix = 0;
  /// What tmrUnloading launches; the window mirrors it in that timer's Tag.
  LaunchChoice Launch = LaunchChoice::Training;
};

}  // namespace plink
