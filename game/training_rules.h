// What the training's step holds back: the rules the guy tick and the shots ask about a
// lesson, over TrainingStep alone.
#pragma once

namespace plink {

/// While the instructor reads a lesson (steps 1 to 5, 7 and 8) the men on screen stand still.
constexpr bool LessonHoldsTheGuys(int step) { return (step >= 1 && step <= 5) || step == 7 || step == 8; }

/// The background and the first slot take no shot while a lesson is read, nor once the
/// training is over and waits for the arrow (past step 10).
constexpr bool TrainingHoldsFire(int step) { return LessonHoldsTheGuys(step) || step > 10; }

}  // namespace plink
