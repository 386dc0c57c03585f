#include "app/game_folders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "foundation/save_file.h"

namespace plink {

namespace fs = std::filesystem;

namespace {

/// One place the search looked at, and what it found there.
struct Tried {
  std::string place;
  std::string how;  ///< how the place came to be tried
};

/// Where an installed game keeps its content, from the program's folder: the games layout
/// of a distribution's package (/usr/games and /usr/share/games), then a plain prefix
/// (bin/ and share/). Relative to the program, so that any prefix works.
constexpr const char* kInstalledFolders[] = {"/../share/games/plinkerton", "/../share/plinkerton"};

std::string Shown(const std::string& path) { return fs::path(path).lexically_normal().string(); }

std::string WhyNotData(const std::string& folder) {
  std::error_code error;
  if (!fs::is_directory(folder, error)) return "not there";
  return HoldsGameData(folder) ? "" : "not the game's Data folder (no graphics folder or scene parts)";
}

std::string WhyNotAssets(const std::string& folder) {
  std::error_code error;
  if (!fs::is_directory(folder, error)) return "not there";
  return fs::is_regular_file(fs::path(folder) / "title_background.gif", error) ? "" : "not the window pictures";
}

/// The first of the places that is right; FolderError naming them all when none is.
std::string FirstRight(const std::vector<Tried>& places, std::string (*whyNot)(const std::string&),
                       const std::string& what, const std::string& hint) {
  std::string text = "cannot find " + what + "; tried:\n";
  for (const Tried& t : places) {
    const std::string why = whyNot(t.place);
    if (why.empty()) return t.place;
    text += "  " + t.place + " (" + t.how + "): " + why + "\n";
  }
  throw FolderError(text + hint);
}

bool CanWriteIn(const std::string& folder) { return access(folder.c_str(), W_OK | X_OK) == 0; }

/// Makes a folder and the folders above it that are missing, each for the player alone.
bool MakeFolder(const fs::path& folder) {
  std::error_code error;
  if (fs::is_directory(folder, error)) return true;
  if (folder.has_parent_path() && folder.parent_path() != folder && !MakeFolder(folder.parent_path())) return false;
  return mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST;
}

}  // namespace

bool HoldsGameData(const std::string& folder) {
  std::error_code error;
  return fs::is_directory(fs::path(folder) / "graphics", error) &&
         fs::is_regular_file(fs::path(folder) / "l1bg1pt1.dat", error);
}

Folders FindGameFolders(const FolderSearch& search) {
  std::vector<Tried> data;
  if (!search.dataOption.empty()) {
    data.push_back({search.dataOption, "--data"});
  } else if (!search.dataVariable.empty()) {
    data.push_back({search.dataVariable, "PLINKERTON_DATA"});
  } else {
    data.push_back({Shown(search.programFolder + "/Data"), "beside the program"});
    for (const char* installed : kInstalledFolders) {
      data.push_back({Shown(search.programFolder + installed + "/Data"), "installed"});
    }
  }
  std::vector<Tried> assets = {{Shown(search.programFolder + "/assets"), "beside the program"}};
  for (const char* installed : kInstalledFolders) {
    assets.push_back({Shown(search.programFolder + installed + "/assets"), "installed"});
  }

  Folders found;
  const bool searched = data.size() > 1;
  found.data = FirstRight(data, WhyNotData, "the game's Data folder",
                          searched ? "Name it with --data DIR or the variable PLINKERTON_DATA.\n" : "");
  found.assets = FirstRight(assets, WhyNotAssets, "the window pictures", "");
  // Named or found, the installed content is the package's: the same folder by any name.
  for (const char* installed : kInstalledFolders) {
    std::error_code error;
    if (fs::equivalent(found.data, search.programFolder + installed + "/Data", error)) found.installed = true;
  }
  return found;
}

std::string HomeFolder(const std::string& home) {
  // A home that is not an absolute path would put files under whatever the current folder
  // happens to be.
  if (fs::path(home).is_absolute()) return home;
  if (const passwd* user = getpwuid(getuid()); user != nullptr && user->pw_dir != nullptr) {
    if (fs::path(user->pw_dir).is_absolute()) return user->pw_dir;
  }
  return "";
}

std::string SaveFilePlace(const Folders& found, const std::string& xdgDataHome, const std::string& home,
                          std::string* why) {
  std::string inData = (fs::path(found.data) / save_codes::kFileName).string();
  // An installed game never writes under its prefix, not even run by root, who could.
  if (!found.installed && CanWriteIn(found.data)) return inData;
  fs::path base;
  if (fs::path(xdgDataHome).is_absolute()) {
    base = xdgDataHome;
  } else {
    const std::string homeFolder = HomeFolder(home);
    if (homeFolder.empty()) {
      if (why != nullptr) *why = "no home folder to keep the save file in";
      return inData;
    }
    base = fs::path(homeFolder) / ".local" / "share";
  }
  const fs::path folder = base / "plinkerton";
  // When it cannot be made, the table still belongs there: the game says why it cannot save.
  if (!MakeFolder(folder) && why != nullptr) *why = "cannot make " + folder.string() + ": " + std::strerror(errno);
  return (folder / save_codes::kFileName).string();
}

}  // namespace plink
