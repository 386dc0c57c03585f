// Police training: the instructor explains the game in five lessons. A click on him moves
// a lesson on; the practice targets and the hostage run on the ordinary machinery, held
// or let go by TrainingStep, and the lesson ends on the arrow.
#include <array>

#include "formats/data_names.h"
#include "game/game.h"

namespace plink {

namespace {

/// What one step puts in the instructor's panel; nullptr leaves that element as it is.
struct Lesson {
  int16_t step;
  const char* title;
  const char* text;
  const char* picture;
};

constexpr const char* kPointing = data_names::kInstructorPointing;
constexpr const char* kExplaining = data_names::kInstructorExplaining;

constexpr std::array<Lesson, 10> kLessons = {{
    {2, "Lesson 1 - Firing Your Weapon",
     "Your first target will appear in a moment. Before that you'll learn what to do. Click on me again...", nullptr},
    {3, nullptr,
     "When a bad guy appears, move your cross over him, then click to shoot. You must shoot him before he shoots "
     "you.",
     nullptr},
    {4, nullptr,
     "The faster you shoot him, the more points you earn. Bonus points also come from shooting his head, or more "
     "so, from shooting his gun.",
     nullptr},
    {5, "Lesson 1 - Reloading",
     "To reload, click on your Ammo down the bottom left of the screen. Right next to that are your lives, then the "
     "number of credits and score.",
     kExplaining},
    {6, "Lesson 2 - Shoot The Targets", "Ok shoot these five targets before they shoot you...", kPointing},
    {7, "Lesson 3 - Sound", "By the way, you can press the 'S' key during game play to turn on or off the sound.",
     nullptr},
    {8, "Lesson 4 - Hostages",
     "Sometimes people will come out with their hands up. These are hostages. Don't shoot them, but click me to "
     "watch one walk out.",
     kExplaining},
    {9, nullptr, "Here comes a Hostage. Remember, don't shoot or you'll loose a life.", nullptr},
    {10, "Lesson 5 - Moving On",
     "When it's time to move on, simply click on the arrow. I recommened reloading first. Ok, click the arrow to "
     "end your training. Well done!",
     kPointing},
    {11, "Lesson 5 - Moving On",
     "Your lucky this is just a simulation. Ok, click the arrow to end your training, but remember not to shoot "
     "hostages in the future.",
     kPointing},
}};

constexpr int16_t kFinished = 99;  // waiting for the arrow
constexpr int16_t kLeaving = 100;

}  // namespace

void Game::ShowInstructor(bool show, const char* title, const char* text) {
  Screen.Instructor.Shown = show;
  Screen.Instructor.Title = title;
  Screen.Instructor.Text = text;
}

void Game::InstructorClick() {
  // In the boss's cut scene the instructor's picture is the way into the lair.
  if (tmrCutScene.Enabled()) EnterBossLair();
  if (TrainingStep == 6 || TrainingStep == 9 || TrainingStep == kFinished) {
    Screen.Instructor.Title = "You Must Finish The Lesson First";
    return;
  }
  AdvanceTraining();
}

void Game::AdvanceTraining() {
  ++TrainingStep;
  if (TrainingStep == kLeaving) {
    ReturnToTitle();
    return;
  }
  for (const Lesson& lesson : kLessons) {
    if (lesson.step != TrainingStep) continue;
    if (lesson.title != nullptr) Screen.Instructor.Title = lesson.title;
    Screen.Instructor.Text = lesson.text;
    if (lesson.picture != nullptr) Screen.Instructor.Picture = DataFolder + data_names::Graphic(lesson.picture);
  }
  if (TrainingStep == 9) {
    // The hostage walks out, brought on as the tick brings the next part.
    ++PartNumber;
    NextSlot = 0;
    PartTicks = 0;
    LoadScenePart();
  } else if (TrainingStep == 10 || TrainingStep == 11) {
    TrainingStep = kFinished;  // so a further click on the instructor cannot end the training
  }
  if (TrainingStep > 9) {
    ArrowDirection = 3;
    tmrArrow.SetEnabled(true);
    Screen.Arrow.Shown = true;
    ShowArrow();
  }
}

}  // namespace plink
