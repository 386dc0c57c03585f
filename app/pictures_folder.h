// Where the window's screenshots (F12) go: a folder of the game's own in the player's
// pictures folder, as the XDG user folders name it, whatever the current folder is (an
// installed game started from a menu runs in one it cannot write).
#pragma once

#include <string>
#include <string_view>

namespace plink {

/// What the pictures folder is found from; each is "" when not set.
struct PicturesSearch {
  std::string picturesVariable;  ///< XDG_PICTURES_DIR
  std::string configHome;        ///< XDG_CONFIG_HOME, where user-dirs.dirs is
  std::string home;              ///< the home folder (HomeFolder)
};

/// The pictures folder a user-dirs.dirs text names (its XDG_PICTURES_DIR line, "$HOME/..."
/// or an absolute path, read as xdg-user-dirs writes it); "" when it names none.
std::string PicturesInUserDirs(std::string_view text, const std::string& home);

/// "plinkerton" in $XDG_PICTURES_DIR when that is an absolute path, else in the folder
/// user-dirs.dirs names ($XDG_CONFIG_HOME, else ~/.config), else in ~/Pictures; "" when
/// there is no home to look in. Reads user-dirs.dirs; makes nothing.
std::string ScreenshotFolder(const PicturesSearch& search);

}  // namespace plink
