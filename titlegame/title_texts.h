// Texts the title's screens share.
#pragma once

#include <array>
#include <string_view>

namespace plink::title_texts {

/// Hover texts of the five mode buttons while they are open to the player.
inline constexpr std::array<std::string_view, 5> kModeHover = {
    "Learn How To Play", "Play In Normal Mode", "Bad Guys Can Appear In Different Orders",
    "Complete Challenges To Unlock Secrets", "See Who Has The Top Three Scores"};
/// Hover texts of Remix and Challenges while they are locked.
inline constexpr std::string_view kRemixLocked = "Complete Normal Mode First";
inline constexpr std::string_view kChallengesLocked = "Complete All Other Modes First";

}  // namespace plink::title_texts
