#include "app/program.h"

#include "app/demo_form.h"

namespace plink {

Program::Program(Environment& env) : demo_(std::make_unique<DemoForm>(env)) {}

Program::~Program() = default;

void Program::Start() { demo_->Show(); }

}  // namespace plink
