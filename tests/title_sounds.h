// The sounds the title played, as its tests read them, for the window-free title and the
// window alike: each sound is played by its path in the Data folder.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace plink::test {

/// How many of the sounds played were the file `name`.
inline long SoundCount(const std::vector<std::string>& sounds, const std::string& name) {
  return std::count_if(sounds.begin(), sounds.end(), [&](const std::string& path) {
    return path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0;
  });
}

/// The file name of the last sound played, or "".
inline std::string LastSoundName(const std::vector<std::string>& sounds) {
  if (sounds.empty()) return "";
  const std::string& path = sounds.back();
  return path.substr(path.find_last_of("/\\") + 1);
}

}  // namespace plink::test
