#include "app/program.h"

#include "play/main_window.h"

namespace plink {

Program::Program(Environment& env) : main_(std::make_unique<MainWindow>(env)) {}

Program::~Program() = default;

// Until the title window opens the game, a game starts straight away in the mode the save
// file names, and the program ends when it hands back.
void Program::Start() { main_->Show(); }

}  // namespace plink
