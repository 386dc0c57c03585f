/*
 * Provides the environment's services: a seeded random generator, folder paths that each end in a
 * slash, the save-file path, message boxes that tell of an unwritable table only once, program
 * end, and the record of which window was shown last. The platform does the showing and playing;
 * the environment only decides what reaches it. ActiveForm depends on every Show calling
 * NoteShown.
 */
#include "foundation/environment.h"

#include <algorithm>

#include "formats/save_file.h"
#include "foundation/form.h"

namespace plink {

// The seed is XORed into the state rather than replacing it, and Next then advances it. Two seeds
// from the same clock reading therefore leave different states.
void Random::Seed(uint64_t seed) {
  state_ ^= seed * 0xD6E8FEB86659FD93ULL;
  Next();
}

double Random::Next() {
  // splitmix64: small, fast and good enough for a game, and the same everywhere.
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  z ^= z >> 31;
  // The top 53 bits scaled by 2^-53 give at most (2^53 − 1)/2^53, so the result stays below 1.
  return static_cast<double>(z >> 11) * 0x1.0p-53;
}

namespace {

std::string WithSlash(std::string folder) {
  // An empty folder stays empty, so names joined to it stay relative: "Data" becomes "Data/", and
  // "Data/" is kept as it is.
  if (!folder.empty() && folder.back() != '/') folder.push_back('/');
  return folder;
}

}  // namespace

// folders_ is declared before saveFile_ and pictures_, so both can read it here. An empty saveFile
// becomes DataFolder() + the save file's name.
Environment::Environment(Platform& platform, std::string dataFolder, std::string assetFolder, std::string saveFile)
    : platform_(platform),
      folders_{WithSlash(std::move(dataFolder)), WithSlash(std::move(assetFolder))},
      saveFile_(saveFile.empty() ? folders_[0] + std::string(save_codes::kFileName) : std::move(saveFile)),
      pictures_({folders_.begin(), folders_.end()}) {}

void Environment::SaveFileMessage(const std::string& text) {
  // Only the cannot-save message is limited to one showing; every other text reaches the platform
  // each time.
  if (text.starts_with(save_codes::kUnwritableMessage)) {
    if (saidCannotSave_) return;
    saidCannotSave_ = true;
  }
  platform_.ShowMessage(text);
}

// ended_ and status_ are set before the throw, so Ended() and Status() already read true wherever
// the exception is caught.
void Environment::End(ExitStatus status) {
  ended_ = true;
  status_ = status;
  throw ProgramEnded{status};
}

Form* Environment::ActiveForm() const {
  // Searches from the most recently shown window backwards. A hidden window is skipped, so hiding
  // the front window makes the one shown before it active; with none visible the result is null.
  const auto front =
      std::find_if(shownOrder_.rbegin(), shownOrder_.rend(), [](const Form* f) { return f->IsVisible(); });
  return front != shownOrder_.rend() ? *front : nullptr;
}

void Environment::NoteShown(Form& form) {
  // Removing the form before appending it keeps each form in the list once, moved to the end.
  shownOrder_.erase(std::remove(shownOrder_.begin(), shownOrder_.end(), &form), shownOrder_.end());
  shownOrder_.push_back(&form);
}

}  // namespace plink
