// The save file's lines by what they hold. The settings (one line a secret, from line 13)
// push the lines after them down, so the tests name those by the secrets' table.
#pragma once

#include <cstddef>

#include "formats/secrets.h"

namespace plink::test::save_lines {

inline constexpr int kModes = 2;
inline constexpr int kSecretsLevel = 3;
/// The setting of secret `k` (kSecrets' row).
constexpr int Setting(size_t k) { return 13 + static_cast<int>(k); }
inline constexpr int kGameMode = Setting(kSecrets.size());
inline constexpr int kReturnAction = kGameMode + 1;
inline constexpr int kLastScore = kGameMode + 2;
inline constexpr int kLastMisses = kGameMode + 5;
inline constexpr int kChallengeNumber = kGameMode + 6;

}  // namespace plink::test::save_lines
