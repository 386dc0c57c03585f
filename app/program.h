// The application object: owns the game's windows and opens the first one.
#pragma once

#include <memory>

#include "foundation/environment.h"

namespace plink {

class MainWindow;

class Program {
 public:
  explicit Program(Environment& env);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  /// Opens the first window.
  void Start();

  MainWindow& frmMainWindow() { return *main_; }

 private:
  std::unique_ptr<MainWindow> main_;
};

}  // namespace plink
