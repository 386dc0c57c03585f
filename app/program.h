// The application object: owns the game's two windows and opens the first one.
#pragma once

#include <memory>

#include "foundation/environment.h"

namespace plink {

class MainWindow;
class TitleScreen;

class Program {
 public:
  explicit Program(Environment& env);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  /// Opens the title window.
  void Start();

  MainWindow& frmMainWindow() { return *main_; }
  TitleScreen& frmTitleScreen() { return *title_; }

 private:
  std::unique_ptr<MainWindow> main_;
  std::unique_ptr<TitleScreen> title_;
};

}  // namespace plink
