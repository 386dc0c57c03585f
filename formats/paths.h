// File names as the game writes them ("graphics\l1bg1.gif", "\Data\") and as the host
// needs them, and the rule that names read from data files stay inside the Data folder.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace plink {

/// Turns a game path into a host path: backslashes become "/". When the path starts with
/// one of `folders` (folders the player named, such as the Data folder), that part is
/// taken as it is: only the game's own names use "\\" as a separator.
std::string HostPath(std::string path, std::span<const std::string> folders = {});

/// True for a name that stays inside the folder it is relative to: not empty, not
/// absolute, no drive, no ".." part. A name from a data file that fails this is damage.
bool StaysInside(std::string_view name);

}  // namespace plink
