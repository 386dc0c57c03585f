// Where the program finds its Data folder, its built-in pictures and its save file, in the
// order the README gives.
#pragma once

#include <stdexcept>
#include <string>

#include "app/session.h"

namespace plink {

/// What the search starts from; the option and the variable are "" when not given.
struct FolderSearch {
  std::string dataOption;     ///< --data DIR
  std::string dataVariable;   ///< PLINKERTON_DATA
  std::string programFolder;  ///< the folder the program lives in
};

/// No Data folder or no built-in pictures: the message names every place tried.
class FolderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// True for a folder that holds the game's content: its pictures and its scene parts.
bool HoldsGameData(const std::string& folder);

/// The Data folder: the one given by --data, else the one PLINKERTON_DATA names (a folder
/// given either way is the only one tried), else Data beside the program, else
/// ../share/games/plinkerton/Data, else ../share/plinkerton/Data from it; `installed` when
/// it is one of those two, however it was found. The built-in pictures: assets beside the
/// program, else in the same two installed places. Throws FolderError.
Folders FindGameFolders(const FolderSearch& search);

/// The user's home folder: `home` (the HOME variable) when it is an absolute path, else the
/// one the system knows for the user; "" when neither is one.
std::string HomeFolder(const std::string& home);

/// The save file: l1hs.dat in the Data folder when it is a build's own or one named on the
/// command line, and the program can write there; else (an installed game's, even to root,
/// who can write anywhere) in "plinkerton" under `xdgDataHome` (under `home`/.local/share
/// when that is not an absolute path; the user's home from the system when `home` is not
/// one either), made on the way. When that folder cannot be made the file is still named
/// there, and `why` says what went wrong; with no absolute home at all, the Data folder's.
/// Either way the game then says why it cannot save.
std::string SaveFilePlace(const Folders& found, const std::string& xdgDataHome, const std::string& home,
                          std::string* why = nullptr);

}  // namespace plink
