// The page's "Load a save file" button: a file the player brings is read exactly as the
// game reads its own, before it may take the place of the save.
#include <emscripten.h>

#include <string>

#include "formats/save_file.h"

/// Reads the file at `path` (a copy of what the player chose, in a folder of its own) as
/// the title window reads the save file. 1 when the game would take it as it stands; 0 when
/// it would say something first, and then the page is told what (Module.plinkSaveRefused).
/// A damaged copy is reset in its own folder, as the game resets a damaged save; the save
/// itself is not touched either way.
extern "C" EMSCRIPTEN_KEEPALIVE int plink_check_save(const char* path) {
  std::string said;
  plink::TitleSaveVariables read;
  plink::ReadSaveFile(read, path, [&said](const std::string& message) {
    if (said.empty()) said = message;
  });
  if (said.empty()) return 1;
  EM_ASM({ Module.plinkSaveRefused(UTF8ToString($0)); }, said.c_str());
  return 0;
}
