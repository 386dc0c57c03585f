#include "app/program.h"

#include "play/main_window.h"
#include "title/title_screen.h"

namespace plink {

// The two windows know each other only as windows: the title window places and shows the
// play window, the play window hands back to the title window; everything else goes
// through the save file.
Program::Program(Environment& env)
    : main_(std::make_unique<MainWindow>(env)), title_(std::make_unique<TitleScreen>(env, *main_)) {
  main_->SetTitleWindow(title_.get());
}

Program::~Program() = default;

void Program::Start() { title_->Show(); }

}  // namespace plink
