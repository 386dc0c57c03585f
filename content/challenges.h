// The challenges of the settings screen: each unlocks the secret (formats/secrets.h) that names it, and
// this table is all the settings screen and the play window know of them. A challenge game
// starts as its row says, counts what its row says, and is won when its counter or the
// score passes the row's goal (or, for those that end before the boss, by getting there).
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "formats/secrets.h"

namespace plink::challenges {

/// What a challenge counts in lblTitleScore's counter.
enum class Counts {
  Nothing,
  HeadShots,  ///< hits on a bad guy's head (HitArea::Head, 4)
  GunShots,   ///< hits on a bad guy's gun (HitArea::Gun, 3)
  BossCodes,  ///< boss codes repeated whole
};

struct Challenge {
  std::string_view task;  ///< what it asks for, as the settings screen tells it
  Counts counts;
  int16_t counterGoal;       ///< won when the counter reaches it (0: not by the counter)
  int64_t scoreToBeat;       ///< won when the score passes it (0: not by the score); the HUD counts down to it
  int16_t lives;             ///< at the start; -1 as the mode has them
  int16_t credits;           ///< at the start; -1 as the settings have them
  int16_t bullets;           ///< at the start and after every reload; -1 a full magazine
  const char* counterTitle;  ///< lblTitleScore's caption over the counter; nullptr leaves it
  bool startsAtTheBoss;      ///< straight into the lair, for counterGoal rounds of the code game
  bool endsBeforeTheBoss;    ///< won by reaching the boss
  bool inRemix;              ///< played in Remix mode
};

/// Challenges 1 to 7, in the order they are unlocked; one for every secret.
inline constexpr auto kChallenges = std::to_array<Challenge>({
    {"You must score 25 head shots with just 1 life.", Counts::HeadShots, 25, 0, 1, 0, -1, "Shots:", false, false,
     false},
    {"Beat 200,000 points in Normal mode.", Counts::Nothing, 0, 200000, -1, -1, -1, nullptr, false, false, false},
    {"Repeat the boss code 10 times with 5 lives.", Counts::BossCodes, 10, 0, 5, 0, -1, "Right:", true, false, false},
    {"You must score 25 gun shots with just 1 life.", Counts::GunShots, 25, 0, 1, 0, -1, "Shots:", false, false, false},
    {"Complete Normal mode (no boss) with 3 bullets at a time.", Counts::Nothing, 0, 0, -1, 1, 3, nullptr, false, true,
     false},
    {"You must score 50 gun shots with just 1 life.", Counts::GunShots, 50, 0, 1, 0, -1, "Shots:", false, false, false},
    {"Complete Remix mode (no boss) with only 5 lives.", Counts::Nothing, 0, 0, 5, 1, -1, nullptr, false, true, true},
});

static_assert(kChallenges.size() == kSecrets.size());

/// The challenge of a ChallengeNumber (1 to 7); nullptr for 0 (no challenge) or any other number.
constexpr const Challenge* Find(int number) {
  return number >= 1 && number <= static_cast<int>(kChallenges.size()) ? &kChallenges[static_cast<size_t>(number - 1)]
                                                                       : nullptr;
}

/// Whether a hit on `hitArea` counts towards the challenge.
constexpr bool CountsHit(const Challenge* c, int hitArea) {
  return c != nullptr &&
         ((c->counts == Counts::HeadShots && hitArea == 4) || (c->counts == Counts::GunShots && hitArea == 3));
}

/// Whether the challenge counts boss codes repeated (every round then asks for five lights).
constexpr bool CountsBossCodes(const Challenge* c) { return c != nullptr && c->counts == Counts::BossCodes; }

/// Whether the challenge counts shots (the score bonus then shows the counter).
constexpr bool CountsShots(const Challenge* c) {
  return c != nullptr && (c->counts == Counts::HeadShots || c->counts == Counts::GunShots);
}

}  // namespace plink::challenges
