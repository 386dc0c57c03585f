// The secret settings, one row each: the challenge that unlocks it, the code the save file
// stores once it is unlocked, the save file's field that keeps it, the flag a game derives
// from it, and its name and box on the settings screen. The save file's read, write and
// dump, the hand-over into a game, the settings screen and its layout and the tests all walk
// this table, so a new secret is a row here (with its stored value and its flag below), the
// challenge that unlocks it, its effect and a test.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace plink {

/// The secret settings as stored: "On", "Off" or empty, and a number of credits.
struct SecretSettings {
  std::string GroinShotSetting;
  std::string AutoReloadSetting;
  int16_t CreditSetting = 0;
  std::string ShootHostagesSetting;
  std::string GodModeSetting;
  std::string BulletProofSetting;
  std::string DebugModeSetting;
};

/// What a game makes of its settings: each flag is set exactly for "On".
struct SecretFlags {
  bool GroinShotMode = false;
  bool AutoReload = false;
  bool ShootHostagesMode = false;
  bool GodMode = false;
  bool BulletProofGuys = false;
  bool DebugMode = false;
};

struct Secret {
  int challenge;  ///< the challenge that unlocks it (challenges::Find)
  /// The number the save file stores for the secrets level that unlocks it (its place + 1).
  int16_t code;
  std::string_view name;                 ///< as the settings screen names it
  std::string_view field;                ///< the save file's name for it, as the dumps write it
  std::string SecretSettings::*setting;  ///< "On" or "Off"; null for the credit count
  std::string_view flagName;             ///< the game's flag, as the dumps write it
  bool SecretFlags::*flag;               ///< null for the credit count
};

/// In the save file's order (lines 13 to 19), which is the order the challenges unlock them
/// and the order of the boxes on the settings screen.
inline constexpr auto kSecrets = std::to_array<Secret>({
    {1, 4817, "Secret Groin Shot Mode", "GroinShotSetting", &SecretSettings::GroinShotSetting, "GroinShotMode",
     &SecretFlags::GroinShotMode},
    {2, 2953, "Auto Reload", "AutoReloadSetting", &SecretSettings::AutoReloadSetting, "AutoReload",
     &SecretFlags::AutoReload},
    {3, 7361, "Credit Select", "CreditSetting", nullptr, "", nullptr},
    {4, 1598, "Shoot Hostages Mode", "ShootHostagesSetting", &SecretSettings::ShootHostagesSetting, "ShootHostagesMode",
     &SecretFlags::ShootHostagesMode},
    {5, 6024, "God Mode", "GodModeSetting", &SecretSettings::GodModeSetting, "GodMode", &SecretFlags::GodMode},
    {6, 3745, "Bullet Proof Guys", "BulletProofSetting", &SecretSettings::BulletProofSetting, "BulletProofGuys",
     &SecretFlags::BulletProofGuys},
    {7, 8190, "Debug Mode", "DebugModeSetting", &SecretSettings::DebugModeSetting, "DebugMode",
     &SecretFlags::DebugMode},
});

/// The credits a new player has.
inline constexpr int16_t kDefaultCredits = 2;

/// Every setting off and the default credits, as the title window starts and as a
/// challenge is played.
inline void DefaultSecrets(SecretSettings& s) {
  for (const Secret& secret : kSecrets) {
    if (secret.setting != nullptr) s.*secret.setting = "Off";
  }
  s.CreditSetting = kDefaultCredits;
}

}  // namespace plink
